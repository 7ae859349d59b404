#pragma once
// The Dokkebe cave's level list: the floors up to three past the record, each labelled with the
// hero level that opens it and locked below that level (the Dokkebe clear record's rule).
#include <string>

#include "ui/windows/dungeon/mode_map_button_list.h"

class DokkebeMapButtonList : public ModeMapButtonList {
 public:
  static constexpr const char* ClassName = "DokkebeMapButtonList";

  DokkebeMapButtonList() = default;
  DokkebeMapButtonList(const DokkebeMapButtonList& other) : ModeMapButtonList(other) {}

 protected:
  std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) override;
};

// A floor button: "level_pass_level" with the floor's open level.
class DokkebeMapButton : public ModeMapButton {
 public:
  static constexpr const char* ClassName = "DokkebeMapButton";

  DokkebeMapButton() = default;
  DokkebeMapButton(const DokkebeMapButton& other) : ModeMapButton(other) {}

  std::string GetLevelString(const MapInfo& map) const override;
};
