#pragma once
// The Chaos tower's level list: the floors of one difficulty up to three past the record.
#include "ui/windows/dungeon/mode_map_button_list.h"

class ChaosMapButtonList : public ModeMapButtonList {
 public:
  static constexpr const char* ClassName = "ChaosMapButtonList";

  ChaosMapButtonList() = default;
  ChaosMapButtonList(const ChaosMapButtonList& other) : ModeMapButtonList(other) {}

 protected:
  std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) override;
};
