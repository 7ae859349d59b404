#pragma once
// The Dragon lobby: the one Dragon map, this week's best step and score from the weekly ranking,
// a preview of one roll of the Dragon reward group, the countdown to the ranking maintenance (or
// to its end), and the sweep: allowed once the hero has a best score, one fresh roll of the reward
// group per count, merged.
//
// The template (base part/mode_dungeon_window.json) adds the record panel "recordToggleObject"
// (ToggleObject) with "Record/txtBestScore", "Record/txtBestStep" and "Record/rewardIconRoot"
// holding the hidden icon template "IconTemplate" (a UIModeRewardIcon), and "txtRewardCheckTime".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/dragon_result_data.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "model/items/reward_item_data.h"
#include "net/network_request_result.h"
#include "platform/routine.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

extern template class ModeDungeonWindow<ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable>;

class UIRewardIconPool;
namespace ZELRA::Dragon {
class DragonClearData;
}
namespace UI {
class ToggleObject;
}

class DragonDungeonWindow : public ModeDungeonWindow<ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable> {
 public:
  static constexpr const char* ClassName = "DragonDungeonWindow";
  static constexpr const char* LOG_TITLE = "드래곤 던전";
  static constexpr int REWARD_ICON_POOL_SIZE = 10;

  DragonDungeonWindow();
  DragonDungeonWindow(const DragonDungeonWindow& other);
  ~DragonDungeonWindow() override;

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using ModeDungeonWindow::Refresh;
  void OnClose() override;
  MapType ModeType() const override { return MapType::Dragon; }
  GoodsType TicketType() const override { return GoodsType::Dragon; }
  // The Dragon has no level list.
  void RefreshMapList() override {}
  bool TryQuickClearMap(int32_t& quickClearLevel, int32_t& quickClearCountValue, const MapInfo*& mapInfo) override;
  void OnConfrimQuickClear(UICommonPopup::Response response) override;
  bool IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) override;
  // Rolls before a ticket goes: an empty roll takes nothing.
  bool QuickClearCmd(const ZELRA::Dragon::DragonMapInfo& map, int32_t clearCount, SaveCallback callback) override;
  void OnCompleteQuickClear() override;
  bool IsEnterable() override;

  void RefreshRecord();
  // Asks the weekly ranking for the player's own row and shows it once it answers with success.
  platform::Routine ReqMyRecord();
  platform::Routine runDragonCheckTime();
  void UpdateDragonCheckTime();
  // clearCount rolls of the Dragon reward group, equal items merged; empty without the map row.
  void GetPreviewRewardData(std::vector<Item::RewardItemData>& previews, int32_t clearCount);

  int32_t ThisWeekBestStep() const { return thisWeekBestStep; }
  const std::vector<Item::RewardItemData>& PreviewRewards() const { return previewRewards; }
  const ZELRA::Dragon::DragonResultData* QuickClearResult() const {
    return quickClearResult ? &*quickClearResult : nullptr;
  }
  bool IsCheckTimeRunning() const { return coroutineDragonCheckTime.IsRunning(); }

  UI::ToggleObject* recordToggleObject = nullptr;
  platform::Label* txtBestScore = nullptr;
  platform::Label* txtBestStep = nullptr;
  UIRewardIconPool* rewardIconPool = nullptr;
  platform::SceneNode* rewardIconRoot = nullptr;
  platform::Label* txtRewardCheckTime = nullptr;

 protected:
  void Awake() override;

 private:
  const ZELRA::Dragon::DragonClearData* Record() const;
  void StopCheckTime();

  int32_t thisWeekBestStep = 0;
  // The player's weekly score from the last ranking answer ("0" without one).
  std::string thisWeekScore = "0";
  std::optional<ZELRA::Dragon::DragonResultData> quickClearResult;
  const ZELRA::Dragon::DragonClearData* clearData = nullptr;
  std::vector<Item::RewardItemData> previewRewards;
  // What the last sweep paid; the result record points at it.
  std::vector<Item::RewardItemData> quickClearRewards;
  bool playDragonCheckTime = false;
  platform::RoutineHandle coroutineDragonCheckTime;
  const platform::WaitForSeconds waitOneSecond{1.0f};
  // The ranking request's state as its callback left it; shared with the routine that waits.
  struct RankRequest {
    NetworkRequestResult result = NetworkRequestResult::Wait;
  };
};
