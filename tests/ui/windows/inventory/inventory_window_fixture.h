#pragma once
// The battle scene with the inventory window of the sample content: the bottom menu's Inventory
// toggle opens it over the field map, and the hero's items and saves are the scene's own.
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/items/equip_slot.h"
#include "model/items/item_type.h"

class InventoryWIndow;
class PageEquipment;
class UIInventoryItem;
class HeroData;
namespace Item {
class ItemData;
}

namespace inventory_test {

class InventoryWindowTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;

  HeroData& Hero() const;
  // Taps the bottom menu's Inventory toggle and waits for the window; none when it did not come.
  InventoryWIndow* Open();
  // Closes the open window by its close button and lets the close run.
  void Close();
  InventoryWIndow* Window() const;
  PageEquipment* Page() const;
  // The item numbers the list shows, in order.
  std::vector<int> Listed() const;
  // The visible cells of the list.
  std::vector<UIInventoryItem*> Cells() const;
  // Forgets every save mark, so a test sees only the marks it makes.
  void ClearSaveMarks();
  // The user-sheet entries marked for saving, by name, in mark order.
  std::vector<std::string> SheetMarks() const;
};

}  // namespace inventory_test
