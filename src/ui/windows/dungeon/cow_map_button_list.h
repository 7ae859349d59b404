#pragma once
// The Cow ranch's level list: the floors of one difficulty up to three past the record.
#include "ui/windows/dungeon/mode_map_button_list.h"

class CowMapButtonList : public ModeMapButtonList {
 public:
  static constexpr const char* ClassName = "CowMapButtonList";

  CowMapButtonList() = default;
  CowMapButtonList(const CowMapButtonList& other) : ModeMapButtonList(other) {}

 protected:
  std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) override;
};
