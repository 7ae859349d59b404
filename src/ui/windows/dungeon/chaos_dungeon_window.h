#pragma once
// The Chaos tower lobby: three difficulties up to Nightmare, the floor's reward preview, and the
// sweep of the best floor cleared on the selected difficulty, paying its reward group once per
// count with each row's amount summed over the count's draws.
//
// The template (base part/mode_dungeon_window.json) adds: "mapList" (a ChaosMapButtonList) and
// "rewards" (UIModeRewards); the lobby's buttons are bound to OnClickEnter, OnClickQuickClear and
// OnClickClose.
#include <optional>
#include <vector>

#include "battle/world/chaos_result_data.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "model/items/reward_item_data.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

extern template class ModeDungeonWindow<ChaosMapInfo, ChaosMapTable>;

class ChaosMapButtonList;
class ModeMapButton;
class UIModeRewards;

class ChaosDungeonWindow : public ModeDungeonWindow<ChaosMapInfo, ChaosMapTable> {
 public:
  static constexpr const char* ClassName = "ChaosDungeonWindow";
  static constexpr const char* LOG_TITLE = "혼돈의 탑";

  ChaosDungeonWindow() = default;
  ChaosDungeonWindow(const ChaosDungeonWindow& other) : ModeDungeonWindow(other) {}

  MapType ModeType() const override { return MapType::Chaos; }
  GoodsType TicketType() const override { return GoodsType::Chaos; }
  MapDifficulty OpenDifficulty() const override { return MapDifficulty::Nightmare; }
  void RefreshMapList() override;
  void RefreshRewards() override;
  // The swept row is checked before anything is taken: without it nothing changes.
  bool QuickClearCmd(const ChaosMapInfo& map, int32_t clearCount, SaveCallback callback) override;
  void OnCompleteQuickClear() override;
  void OnClose() override;

  // The level list's click.

  // The sweep record, made at the first sweep; none before.
  const ChaosResultData* QuickClearResult() const { return quickClearResult ? &*quickClearResult : nullptr; }

  ChaosMapButtonList* mapList = nullptr;
  UIModeRewards* rewards = nullptr;

 protected:
  void Awake() override;

 private:
  std::optional<ChaosResultData> quickClearResult;
  // The record's rewards point here.
  std::vector<Item::RewardItemData> quickClearRewards;
};
