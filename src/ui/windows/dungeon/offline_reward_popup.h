#pragma once
// The offline reward: while the player is away the hero hunts on a field map; at login the time
// away becomes the expected experience and drops of the monsters and bosses that would have
// spawned there (nothing is rolled), granted and saved before the battle scene loads. The popup
// shows what was paid once, at the end of the next battle-scene load.
//
// The template's parts: "offlineTimeLabel", "lastConnectTimeLabel" (labels), "mapNameFrame"
// (with a ContentSizeFitter) holding "txtOfflineBattleMapNameLabel" (label with its own
// ContentSizeFitter), "imgDifficultyFrame" (image) and "txtDifficulty" (label), "tooltipPivot"
// (where the info tooltip is placed), "btnInfo" and "btnClose" (buttons), and the reward lists
// "normalRewardScroll" and "bossRewardScroll" (RewardItemScroll).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "model/items/reward_item_data.h"
#include "net/network_request_result.h"
#include "platform/routine.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_window.h"

class UserData;
namespace UI {
class RewardItemScroll;
}
class CharacterRuntimeStat;
class GameScene;
enum class MapDifficulty : int32_t;

namespace Game::Drop {
class DropGroup;
class MonsterDropInfo;
}  // namespace Game::Drop

class OfflineRewardPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "OfflineRewardPopup";
  static constexpr int64_t REWARD_MINIUM_SECONDS = 180;
  static constexpr int64_t REWARD_MAXIMUM_SECONDS = 50400;
  // The drop slots paid over the time away, and the stat-stone slot.
  static constexpr int32_t TIME_SLOT_COUNT = 8;
  static constexpr int32_t STAT_STONE_INDEX = 8;
  static constexpr const char* GAME_LOG_TITLE = "오프라인 보상";

  // Item number -> reward, in the order the items were first met.
  using RewardMap = core::OrderedDictionary<int32_t, Item::RewardItemData>;
  using FinishCallback = std::function<void(bool)>;

  struct UIData {
    int64_t lastSaveTime = 0;
    int64_t offlineBattleTime = 0;
    int32_t battleMapNo = 0;
    std::vector<Item::RewardItemData> rewards;
    std::vector<Item::RewardItemData> bossRewards;
  };

  OfflineRewardPopup() = default;
  OfflineRewardPopup(const OfflineRewardPopup& other) : UI::UIWindow(other) {}

  // Keeps the callback, then computes and grants the reward. The callback gets true when the
  // login may go on (also when nothing was due), false when granting or saving failed.
  static void RewardProcess(UserData* userData, const CharacterRuntimeStat* lastStat, FinishCallback onFinishReward);
  static void CheckOfflineReward(UserData* userData, const CharacterRuntimeStat* lastStat);
  // The expectation over drop slots 0 to 7 of one drop info.
  static void GetReward(RewardMap& rewards, const Game::Drop::MonsterDropInfo& dropInfo, int32_t spawnCount);
  // The expectation over one drop slot.
  static void GetRewardNewItem(int32_t slot, RewardMap& rewards, const Game::Drop::MonsterDropInfo& dropInfo,
                               int32_t spawnCount);
  // The expectation over one drop group at a slot rate, every product in single precision.
  static void GetReward(RewardMap& rewards, const Game::Drop::DropGroup& dropGroup, int32_t spawnCount, float rate);
  static void OnOfflineRewardSaveComplete(NetworkRequestResult result, const std::string& response);
  static void OnFinishReward(bool isSuccess);
  // At the end of a battle-scene load: opens the popup when a reward waits to be shown.
  static void CheckShow(GameScene* scene);
  static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }

  // The reward waiting for the popup, or none.
  static const std::optional<UIData>& Data() { return data; }
  static bool HasPendingCallback() { return static_cast<bool>(onFinishReward); }
  // Forgets the reward waiting and the callback, as a new process starts.
  static void Reset() {
    data.reset();
    onFinishReward = nullptr;
  }

  void Refresh() override;
  using UI::UIWindow::Refresh;
  platform::Routine SetMapName(MapDifficulty difficulty, std::string text);
  void SetUiDifficulty(MapDifficulty difficulty);
  // The shared tooltip with the offline reward's explanation, under tooltipPivot.
  void OnClickInfo();
  void OnClose() override;

  platform::Label* offlineTimeLabel = nullptr;
  platform::Label* lastConnectTimeLabel = nullptr;
  platform::Label* txtOfflineBattleMapNameLabel = nullptr;
  platform::ContentSizeFitter* sizeFiltterTxtOfflineBattleMapNameLabel = nullptr;
  platform::ContentSizeFitter* sizeFiltterOfflineBattleMapNameLabelFrame = nullptr;
  platform::Image* imgDifficultyFrame = nullptr;
  platform::Label* txtDifficulty = nullptr;
  platform::SceneNode* tooltipPivot = nullptr;
  UI::RewardItemScroll* normalRewardScroll = nullptr;
  UI::RewardItemScroll* bossRewardScroll = nullptr;

 protected:
  void Awake() override;

 private:
  static inline std::optional<UIData> data;
  static inline FinishCallback onFinishReward;

  platform::RoutineHandle mapNameRoutine;
  // The lists hold their data by reference: the popup keeps its own copies, so a new reward
  // process cannot pull the rows from under them.
  std::vector<Item::RewardItemData> shownRewards_;
  std::vector<Item::RewardItemData> shownBossRewards_;
};
