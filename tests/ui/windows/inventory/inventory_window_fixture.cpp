/*
 * Sets up the scene for the inventory window tests and gives them shortcuts for driving the
 * window. SetUp registers the window, popup and info templates with the resource manager, then
 * loads a field map. Open and Close act through the real toggle and close button and advance
 * frames. The getters look the window up afresh on each call, so they answer null or an empty list
 * while it is closed.
 */
#include "ui/windows/inventory/inventory_window_fixture.h"

#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"

namespace inventory_test {

void InventoryWindowTest::SetUp() {
  BattleSceneTest::SetUp();
  // A fatal assertion in the base SetUp only returns from that function, so the failure has to be
  // checked here before building on it.
  if (HasFatalFailure()) return;
  std::string error;
  auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/prefab/window/inven_window.json", error);
  ASSERT_NE(prefab, nullptr) << error;
  // The template is stored under the address the resource manager derives from the class name, so
  // a lookup by that address finds it.
  ResourceManager::AddBuiltInPrefab(ResourceManager::Instance()->GetPrefabAddress(InventoryWIndow::ClassName),
                                    std::move(prefab));
  // The confirm dialog of the promote-all button and the equipment info window of a tap, as the
  // content ships them.
  for (const char* className : {"UICommonPopup", "EqupItemInfoWindow"}) {
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(className);
    auto built = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(built, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(built));
  }
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
}

HeroData& InventoryWindowTest::Hero() const { return *user->CurrentHero(); }

InventoryWIndow* InventoryWindowTest::Window() const { return UI::UIManager::Instance()->GetActiveWidget<InventoryWIndow>(); }

PageEquipment* InventoryWindowTest::Page() const {
  InventoryWIndow* window = Window();
  return window != nullptr ? window->pageEquipment : nullptr;
}

InventoryWIndow* InventoryWindowTest::Open() {
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (menu == nullptr || menu->MainToggles().size() < 2) return nullptr;
  // The toggles are indexed from zero while the window type is one higher, hence the subtraction.
  platform::Toggle* toggle = menu->MainToggles()[static_cast<size_t>(UI::Battle::BottomWindow::WindowType::Inventory) - 1];
  if (!toggle->isOn()) toggle->Click();
  // Opening may take several frames; after 30 without a window the caller gets null.
  for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1);
  return Window();
}

void InventoryWindowTest::Close() {
  InventoryWIndow* window = Window();
  if (window == nullptr) return;
  if (auto* button = UI::FindPart<platform::Button>(window->node(), "btnClose")) button->Click();
  Frames(2);
}

std::vector<int> InventoryWindowTest::Listed() const {
  std::vector<int> numbers;
  if (PageEquipment* page = Page())
    for (const Item::ItemData* item : page->ItemList()) numbers.push_back(item->no);
  return numbers;
}

std::vector<UIInventoryItem*> InventoryWindowTest::Cells() const {
  std::vector<UIInventoryItem*> cells;
  PageEquipment* page = Page();
  if (page == nullptr || page->itemScroll == nullptr) return cells;
  for (int32_t index : page->itemScroll->ActiveIndexes()) cells.push_back(page->itemScroll->ActiveItem(index));
  return cells;
}

void InventoryWindowTest::ClearSaveMarks() {
  // The collected document is thrown away; the call is made for its effect of emptying the pending
  // marks.
  nlohmann::ordered_json document;
  net->TryGetSaveDatas(document, true);
}

std::vector<std::string> InventoryWindowTest::SheetMarks() const {
  std::vector<std::string> names;
  for (UserSheetType type : net->SaveUserSheetTypeList()) names.push_back(platform::EnumToString(type));
  return names;
}

}  // namespace inventory_test
