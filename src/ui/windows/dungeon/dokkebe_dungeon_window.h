#pragma once
// The Dokkebe cave lobby: floors opened by the hero's level, the best floor with its kills and
// the expected drops per kill there, and the sweep of the best floor: monster_max kills per count,
// each kill paying one drop row drawn by its expected share.
//
// The template (base part/mode_dungeon_window.json) adds: "mapList" (a DokkebeMapButtonList of
// DokkebeMapButton items), the record panel "recordToggleObject" (ToggleObject: on shows the
// record, off the empty look) with "Record/levelRecrodLabel", "Record/killCountRecordLabel" and
// "Record/rewardIconRoot" holding the hidden icon template "IconTemplate" (a UIModeRewardIcon);
// "btnPrev" and "btnNext" are bound to OnClickPrev and OnClickNext.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/world/dokkebe_result_data.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "core/object_pool.h"
#include "core/ordered_dictionary.h"
#include "model/items/reward_item_data.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"
#include "ui/windows/dungeon/ui_mode_reward_icon.h"

extern template class ModeDungeonWindow<ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable>;

class DokkebeItemDropBehaviour;
class DokkebeMapButtonList;
class ModeMapButton;
namespace Game::Drop {
class DropInfo;
}
namespace UI {
class ToggleObject;
}

class DokkebeRewardIconPool : public ComponentPool<UIModeRewardIcon> {};

class DokkebeDungeonWindow : public ModeDungeonWindow<ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable> {
 public:
  static constexpr const char* ClassName = "DokkebeDungeonWindow";
  static constexpr const char* LOG_TITLE = "도깨비 동굴";
  static constexpr int REWARD_ICON_POOL_SIZE = 10;
  // A preview share becomes a draw weight at this scale.
  static constexpr float RATE_WEIGHT_SCALE = 100000.0f;

  // Drop row -> expected drops per kill, in the order the rows were first met.
  using PreviewRewards = core::OrderedDictionary<const Game::Drop::DropInfo*, float>;

  DokkebeDungeonWindow();
  DokkebeDungeonWindow(const DokkebeDungeonWindow& other);
  ~DokkebeDungeonWindow() override;

  MapType ModeType() const override { return MapType::Dokkebe; }
  GoodsType TicketType() const override { return GoodsType::Dokkebe; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using ModeDungeonWindow::Refresh;
  bool TryQuickClearMap(int32_t& quickClearLevel, int32_t& quickClearCountValue, const MapInfo*& mapInfo) override;
  bool IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) override;
  // The preview is taken before anything is: an empty one changes nothing.
  bool QuickClearCmd(const ZELRA::Dokkebe::DokkebeMapInfo& map, int32_t clearCount, SaveCallback callback) override;
  void OnCompleteQuickClear() override;
  void RefreshMapList() override;
  bool IsEnterable() override;

  void OnClickNext();
  void OnClickPrev();
  void RefreshRecord();
  // The expected drops per kill of each drop row on the Normal floor of that level; empty without it.
  void GetPreviewRewardData(int32_t level, PreviewRewards& previews);
  // The lobby's preview for the floor of that level; false when it is empty.
  bool PreparePreview(int32_t level);
  // Draws monster_max x clearCount kills from the current preview, grants what they paid and adds
  // the records of the rewards to log (IsLogItem).
  void PaySweep(const ZELRA::Dokkebe::DokkebeMapInfo& map, int32_t clearCount, std::vector<LogGoodsData>& records);
  // Unique and above are logged one by one.
  static bool IsLogItem(const Item::RewardItemData& reward);

  const PreviewRewards& Previews() const { return previewRewards; }
  // What the last sweep paid, in first-paid order.
  const std::vector<Item::RewardItemData>& SweepRewards() const { return quickClearRewards; }
  const ZELRA::Dokkebe::DokkebeResultData* QuickClearResult() const {
    return quickClearResult ? &*quickClearResult : nullptr;
  }

  DokkebeMapButtonList* mapList = nullptr;
  UI::ToggleObject* recordToggleObject = nullptr;
  platform::Label* levelRecrodLabel = nullptr;
  platform::Label* killCountRecordLabel = nullptr;
  DokkebeRewardIconPool* rewardIconPool = nullptr;
  platform::SceneNode* rewardIconRoot = nullptr;

 protected:
  void Awake() override;

 private:
  void SelectLinked(int32_t level);

  std::optional<ZELRA::Dokkebe::DokkebeResultData> quickClearResult;
  std::vector<Item::RewardItemData> quickClearRewards;
  PreviewRewards previewRewards;
  std::unique_ptr<DokkebeItemDropBehaviour> dropBehaviour;
  // Reused by every sweep.
  std::vector<int> weights;
  std::vector<const Game::Drop::DropInfo*> weightRows;
};
