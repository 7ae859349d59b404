#pragma once
// The Gold Cave's floor list: the floors the map table lists for a difficulty and record.
#include <vector>

#include "ui/windows/dungeon/mode_map_button_list.h"

class GoldCaveMapButtonList : public ModeMapButtonList {
 public:
  static constexpr const char* ClassName = "GoldCaveMapButtonList";

  GoldCaveMapButtonList() = default;
  GoldCaveMapButtonList(const GoldCaveMapButtonList& other) : ModeMapButtonList(other) {}

 protected:
  std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) override;
};
