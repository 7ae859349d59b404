#pragma once
// The Cow ranch lobby: the level list, the best experience run and its sweep. A sweep repeats the
// stored best run on its level: its experience with the time bonus, times the count, raised by
// the hero's experience bonus, is granted to the hero at once.
//
// The template (base part/mode_dungeon_window.json) adds: "mapList" (a CowMapButtonList), the
// record panel "recordToggleObject" (ToggleObject: on shows the record, off the empty look) with
// the labels "Record/levelRecrodLabel", "Record/remainTimeRecordLabel", "Record/killCountRecordLabel"
// and "Record/gotExpRecrodLabel" below it; "btnPrev" and "btnNext" are bound to OnClickPrev and
// OnClickNext, the other buttons as in every lobby.
#include <optional>

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "model/player/cow_mode_clear_data.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

extern template class ModeDungeonWindow<CowMapInfo, CowMapTable>;

class CowMapButtonList;
class ModeMapButton;
namespace UI {
class ToggleObject;
}

class CowDungeonWindow : public ModeDungeonWindow<CowMapInfo, CowMapTable> {
 public:
  static constexpr const char* ClassName = "CowDungeonWindow";
  static constexpr const char* LOG_TITLE = "카우 목장";

  CowDungeonWindow() = default;
  CowDungeonWindow(const CowDungeonWindow& other) : ModeDungeonWindow(other) {}

  MapType ModeType() const override { return MapType::Cow; }
  GoodsType TicketType() const override { return GoodsType::Cow; }
  void Refresh() override;
  using ModeDungeonWindow::Refresh;
  // The sweep's level is the best run's, whatever level is chosen.
  bool TryQuickClearMap(int32_t& quickClearLevel, int32_t& quickClearCountValue, const MapInfo*& mapInfo) override;
  bool IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) override;
  bool QuickClearCmd(const CowMapInfo& map, int32_t clearCount, SaveCallback callback) override;
  void OnCompleteQuickClear() override;
  void RefreshMapList() override;

  // Along the chosen row's next_map / prev_map.
  void OnClickNext();
  void OnClickPrev();
  void RefreshRecord();

  const std::optional<CowExpRecordData>& ExpRecord() const { return expRecord; }
  const CowResultData* QuickClearResult() const { return quickClearResult ? &*quickClearResult : nullptr; }

  CowMapButtonList* mapList = nullptr;
  UI::ToggleObject* recordToggleObject = nullptr;
  platform::Label* levelRecrodLabel = nullptr;
  platform::Label* remainTimeRecordLabel = nullptr;
  platform::Label* killCountRecordLabel = nullptr;
  platform::Label* gotExpRecrodLabel = nullptr;

 protected:
  void Awake() override;

 private:
  void SelectLinked(int32_t level);

  std::optional<CowExpRecordData> expRecord;
  std::optional<CowResultData> quickClearResult;
};
