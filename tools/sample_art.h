#pragma once
// The sample art: what each sprite the content names looks like, painted from its name and, for
// items, the kind and grade the item table gives its icon and picture.
#include <map>
#include <string>

#include "tools/sample_painter.h"

namespace tools {

struct ItemLook {
  std::string itemType;  // "Weapon", "Goods", ...
  std::string subType;   // "Sword", "Posion", ...
  int grade = 0;         // 0 none, 1 normal ... 6 legend, 7 the second legend tier
};

// Icon and picture names of the item table (its "icon" and "img" columns) with their look; the
// first row naming a sprite decides it.
std::map<std::string, ItemLook> ReadItemLooks(const std::string& itemTableCsv);

// The grade's colour, as the item windows tint it; grey for none.
paint::Rgba GradeColour(int grade);

// What the tables say of the sprites they name: items by icon and picture, monsters' icons by family.
struct SampleLooks {
  std::map<std::string, ItemLook> items;
  std::map<std::string, std::string> monsterIcons;  // "icon_slime" -> "slime"
};

// Adds the monsters' icons of a monster table (its "img" and "mob_img" columns).
void ReadMonsterIcons(const std::string& monsterTableCsv, std::map<std::string, std::string>& icons);

// Paints the sprite on a canvas of its size; false when the sample art has no design for it.
bool PaintSampleSprite(const std::string& name, const SampleLooks& looks, paint::Canvas& canvas);

}  // namespace tools
