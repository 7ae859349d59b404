/*
 * Turns a hero's inventory and equipment into text lines on standard output, leaving the hero
 * unchanged. The item parts come first, one line per save type, then the worn slots, the quick
 * slots with the stones, and the charm totals.
 */
#include "demo/inventory_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/items/equip_slot_names.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "platform/enum_names.h"

namespace app {

void ReportInventory(const HeroData& hero) {
  const InventoryData& inventory = hero.inventory;
  for (const SaveType part : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                              SaveType::invtAcc, SaveType::invtUse, SaveType::statStone}) {
    // A part without server data becomes an empty list, which prints as "-".
    std::vector<std::vector<int32_t>> arrays = inventory.ToServerData(part).value_or(std::vector<std::vector<int32_t>>{});
    // Compares number by number from the left, so [2,9] comes before [10,1] and the line does not
    // depend on the order ToServerData gives.
    std::sort(arrays.begin(), arrays.end());
    std::string line;
    for (const auto& array : arrays) {
      line += line.empty() ? "" : " ";
      line += "[";
      for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(array[i]);
      }
      line += "]";
    }
    std::printf("inventory %s: %s\n", platform::EnumToString(*InventoryData::SaveTypeToItemType(part)).c_str(),
                line.empty() ? "-" : line.c_str());
  }
  std::string worn;
  for (const EquipSlot slot : HeroEquipData::Slots) {
    worn += worn.empty() ? "" : " ";
    worn += platform::EnumToString(slot) + "=" + std::to_string(hero.equip.Get(slot));
  }
  std::printf("worn: %s\n", worn.c_str());
  std::printf("quick slots: Usable1=%d Usable2=%d stones: %s\n", hero.equip.Get(EquipSlot::Usable1),
              hero.equip.Get(EquipSlot::Usable2), hero.equip.StoneSaveFormString().c_str());
  std::string charms;
  for (const auto& [option, value] : inventory.CharmStat()) {
    char text[64];
    // %g keeps six significant digits and drops trailing zeros: 0.150 prints as 0.15, 1234567 as
    // 1.23457e+06.
    std::snprintf(text, sizeof text, "%s%s=%g", charms.empty() ? "" : " ", platform::EnumToString(option).c_str(),
                  static_cast<double>(value));
    charms += text;
  }
  std::printf("charm totals: %s\n", charms.empty() ? "-" : charms.c_str());
}

}  // namespace app
