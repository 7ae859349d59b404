#pragma once
// The level list of a mode lobby: the rows of one difficulty up to a few levels past the record,
// the selected level marked, cleared and locked levels marked by the mode's clear record. A
// concrete list says which rows it shows (GetMapDataList); the lobby hears clicks through the
// list's onClick event.
//
// The template: a ScrollRect on the list's node with its viewport and content, and the item
// template named by itemPrefabPath (a part/mode_map_button.json instance, kept inactive).
#include <cstdint>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "ui/framework/infinity_scroll_rect.h"
#include "ui/windows/dungeon/mode_map_button.h"

class HeroData;
class ModeClearData;

class ModeMapButtonList : public UI::InfinityScrollRect<ModeMapButton, const MapInfo*, ModeMapButtonPool> {
 public:
  using Base = UI::InfinityScrollRect<ModeMapButton, const MapInfo*, ModeMapButtonPool>;
  static constexpr int32_t MOVE_TERM = 1;

  ModeMapButtonList() = default;
  ModeMapButtonList(const ModeMapButtonList& other) : Base(other) {}

  using Base::Refresh;
  // Shows the difficulty's rows with the level selected (the first row when it is not among them),
  // centred; the same difficulty and level again only redraws the buttons. Rows none: the list
  // empties and selects no level.
  void Refresh(const HeroData* heroData, const ModeClearData* clearData, MapDifficulty difficulty, int32_t selectedLevel);

  // No rows and no level selected (a lobby without a chosen row).
  void Clear();

  void OnClickNext();
  void OnClickPrev();
  // Selects a level kept within 1 .. maxSelectLevel and raises onClick with its button.
  void SetNewSelect(int32_t level);

  int32_t SelectedLevel() const { return selectedLevel; }
  MapDifficulty Difficulty() const { return difficulty; }
  int32_t MaxSelectLevel() const { return maxSelectLevel; }
  // The rows shown, in order.
  const std::vector<const MapInfo*>& Rows() const { return rows; }

 protected:
  void OnRedrawItem(int32_t index, ModeMapButton* item) override;
  void OnClickItem(ModeMapButton* clickedItem) override;
  // The rows to show for a difficulty and its record; empty for none.
  virtual std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) = 0;

  const HeroData* heroData = nullptr;
  const ModeClearData* clearData = nullptr;
  int32_t selectedLevel = -1;
  MapDifficulty difficulty = MapDifficulty::Normal;
  int32_t maxSelectLevel = 0;

 private:
  // The list holds its rows by pointer: they live here.
  std::vector<const MapInfo*> rows;
};

extern template class UI::InfinityScrollRect<ModeMapButton, const MapInfo*, ModeMapButtonPool>;
