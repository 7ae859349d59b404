#pragma once
// The Gold Cave lobby: open on the server clock from 00:00:00 to 23:54:59 UTC, one free entry per
// UTC date with its own button, the best run (floor, kills, gold of the wave and of the boss), and
// the sweep of the best floor: free entries before tickets, paid only in gold from the best run
// times the hero's gold bonus. The pay is worked out before anything is taken.
//
// The template (base part/mode_dungeon_window.json) adds: "mapList" (a GoldCaveMapButtonList of
// GoldCaveMapButton items), "remainTimeOpentimeLabel", "freeTicketAmountLabel", "btnEnterFree"
// (bound to OnClickEnterFree) and the record panel "recordToggleObject" (ToggleObject) with
// "Record/levelRecrodLabel", "Record/killCountRecordLabel", "Record/gotGoldNormalRecrodLabel",
// "Record/gotGoldBossRecrodLabel" and "Record/gotGoldSumRecrodLabel".
#include <cstdint>
#include <optional>

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

extern template class ModeDungeonWindow<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable>;

class GoldCaveMapButtonList;
namespace ZELRA::GoldCave {
class GoldCaveClearData;
}
namespace UI {
class ToggleObject;
}

class GoldCaveDungeonWindow
    : public ModeDungeonWindow<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable> {
 public:
  static constexpr const char* ClassName = "GoldCaveDungeonWindow";
  static constexpr const char* LOG_TITLE = "황금 동굴";
  // The log code of the free entry.
  static constexpr const char* FREE_TICKET_LOG_CODE = "황금 동굴 무료입장권";

  GoldCaveDungeonWindow();
  GoldCaveDungeonWindow(const GoldCaveDungeonWindow& other);
  ~GoldCaveDungeonWindow() override;

  void Refresh() override;
  using ModeDungeonWindow::Refresh;
  bool OnUpdate(float deltaTime) override;
  MapType ModeType() const override { return MapType::GoldCave; }
  GoodsType TicketType() const override { return GoodsType::GoldCave; }
  void RefreshMapList() override;
  void OnClickQuickClear() override;
  bool TryQuickClearMap(int32_t& quickClearLevel, int32_t& quickClearCountValue, const MapInfo*& mapInfo) override;
  bool IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) override;
  bool QuickClearCmd(const ZELRA::GoldCave::GoldCaveMapInfo& map, int32_t clearCount, SaveCallback callback) override;
  void OnCompleteQuickClear() override;
  bool IsEnterable() override;

  void OnClickEnterFree();
  // The server time in seconds.
  static int64_t Now();
  // Seconds from now to 23:55:00 of now's UTC date; 0 past it.
  static int64_t GetCloseRemainTime(int64_t now);
  // Seconds from now to 00:00:00 of the next UTC date.
  static int64_t GetOpenRemainTime(int64_t now);
  // Open while the closing is at least a second away; closed, it toasts "enter_unable".
  static bool CheckOpenTime(int64_t now);
  // The free entries left now; 0 without a record or before the server client exists.
  int32_t GetFreeTicketCount() const;
  bool IsEnterableFree();
  void RefreshRecord();
  // The labels of the free entries and the closing, at most once per server second.
  void RefreshFreeTicket();

  const ZELRA::GoldCave::GoldCaveResultData* QuickClearResult() const {
    return quickClearResult ? &*quickClearResult : nullptr;
  }

  GoldCaveMapButtonList* mapList = nullptr;
  UI::ToggleObject* recordToggleObject = nullptr;
  platform::Label* levelRecrodLabel = nullptr;
  platform::Label* remainTimeOpentimeLabel = nullptr;
  platform::Label* killCountRecordLabel = nullptr;
  platform::Label* gotGoldNormalRecrodLabel = nullptr;
  platform::Label* gotGoldBossRecrodLabel = nullptr;
  platform::Label* gotGoldSumRecrodLabel = nullptr;
  platform::Label* freeTicketAmountLabel = nullptr;

 protected:
  void Awake() override;

 private:
  ZELRA::GoldCave::GoldCaveClearData* Record() const;

  std::optional<ZELRA::GoldCave::GoldCaveResultData> quickClearResult;
  ZELRA::GoldCave::GoldCaveClearData* clearData = nullptr;
  int64_t lastDisplayTime = -1;
};
