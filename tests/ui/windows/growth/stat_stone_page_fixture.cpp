/*
 * Drives the stat-stone window for the test cases: it prepares the hero's stones, opens the
 * window, clicks its controls and reads back the stored logs. A case first sets stones with Give,
 * opens a tab with OpenOn, then picks a cell with TapStone and clicks buttons with Press, with
 * frames run in between. Changes to the shared tables go through ChangeUpgradeRow or
 * DropStonePieceGrade, which each push an undo step onto restore_, and TearDown runs those steps.
 */
#include "ui/windows/growth/stat_stone_page_fixture.h"

#include "data/constant_data.h"
#include "data/stone_upgrade_info.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/page_stat_stone.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"

namespace stat_stone_test {

using namespace battle_scene_test;

void StatStonePageTest::SetUp() {
  BattleSceneTest::SetUp();
  if (HasFatalFailure()) return;
  StatStonePopup::ResetLoading();
  StatStoneInfoPopup::ResetLoading();
  DecomposeTargetConfirmPopup::ResetLoading();
  DecomposeTargetsConfirmPopup::ResetLoading();
  UseSampleEnglishTexts();
  // Equipment is emptied only once the map is up, and the save marks are cleared last, so a case
  // doesn't start with marks left by this setup.
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  for (const EquipSlot slot : HeroEquipData::StoneSlots) Hero_()->equip.Set(slot, 0);
  ClearSaveMarks();
}

void StatStonePageTest::TearDown() {
  // Newest first, because a case may change one row several times. If step 0 goes from the loaded
  // row to A and then to B, the second undo step holds A and the first the loaded row, so only the
  // reverse order ends on the loaded row.
  for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
  restore_.clear();
  StatStonePopup::ResetLoading();
  StatStoneInfoPopup::ResetLoading();
  DecomposeTargetConfirmPopup::ResetLoading();
  DecomposeTargetsConfirmPopup::ResetLoading();
  BattleSceneTest::TearDown();
}

HeroData* StatStonePageTest::Hero_() const { return user->CurrentHero(); }

Item::ItemData* StatStonePageTest::Stone(int32_t no) const { return Hero_()->inventory.Get(no); }

// Overwrites a stone already held instead of adding to it: Give(no, 3) followed by Give(no, 1)
// leaves one copy. Omitted arguments reset level, step and gauge to 0.
Item::ItemData* StatStonePageTest::Give(int32_t no, int32_t count, int32_t level, int32_t upgrade, int32_t failCount) {
  Item::ItemData* stone = Stone(no);
  if (stone == nullptr) stone = Hero_()->inventory.AddItem(no, count);
  EXPECT_NE(stone, nullptr) << no;
  if (stone == nullptr) return nullptr;
  stone->count = count;
  stone->level = level;
  stone->upgrade = upgrade;
  stone->failCount = failCount;
  stone->isNew = false;
  return stone;
}

// The collected document is a local that is dropped, so nothing is sent from here.
void StatStonePageTest::ClearSaveMarks() {
  nlohmann::ordered_json document;
  net->TryGetSaveDatas(document, true);
}

StatStonePopup* StatStonePageTest::OpenOn(StatStonePageType page) {
  StatStonePopup::Show();
  WaitFor([] { return Shown<StatStonePopup>() != nullptr; });
  StatStonePopup* window = Shown<StatStonePopup>();
  EXPECT_NE(window, nullptr);
  if (window == nullptr) return nullptr;
  // The page's enum value doubles as the index of its toggle.
  window->listToggle.at(static_cast<size_t>(page))->SetIsOn(true);
  EXPECT_EQ(window->CurrentPage(), page);
  return window;
}

void StatStonePageTest::CloseWindow(StatStonePopup* window) {
  window->OnClickClose();
  Frames(2);
}

bool StatStonePageTest::TapStone(PageStatStone* page, int32_t no) {
  const Item::ItemData* stone = Stone(no);
  if (stone == nullptr || page->uiPanelList == nullptr) return false;
  // Tabs follow the order of the sub-types, counted from P_Stone, which is tab 0.
  const auto tab = static_cast<size_t>(static_cast<int>(stone->GetSubType()) - static_cast<int>(StoneSubType::P_Stone));
  platform::Toggle* toggle = page->uiPanelList->listToggle.at(tab);
  if (!toggle->isOn()) toggle->SetIsOn(true);
  // Only cells the scroll currently shows are searched, so a held stone outside the visible rows
  // also gives false.
  for (UIItemStone* cell : page->uiPanelList->uiScroll->VisibleItems())
    if (cell->Data() != nullptr && cell->Data()->no == no) return cell->GetComponent<platform::Button>()->Click();
  return false;
}

bool StatStonePageTest::Press(platform::SceneNode* root, const std::string& path) {
  platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
  if (node == nullptr || !node->activeInHierarchy()) return false;
  return node->GetComponent<platform::Button>()->Click();
}

// The predicate is tested before each frame, so one that already holds costs none. Running out of
// frames is not reported; callers check the result themselves.
void StatStonePageTest::WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 60 && !done(); ++i) Frames(1);
}

std::vector<nlohmann::ordered_json> StatStonePageTest::LogsTitled(const std::string& title, size_t before,
                                                                  size_t expected) {
  std::vector<nlohmann::ordered_json> found;
  // Logs takes a total, not an increase: with 5 logs before and 1 expected it is asked for 6, and
  // the scan starts at index 5. Other titles are filtered out afterwards, so callers still assert
  // the size.
  const auto stored = Logs(before + expected);
  for (size_t i = before; i < stored.size(); ++i)
    if (stored[i].body.value("content", "") == title) found.push_back(stored[i].body);
  return found;
}

// Quantities are stored as text, so a payment of 10 from 25 reads "25", "-10", "15" after the
// code. The entry must exist; check the record's size first.
std::vector<std::string> StatStonePageTest::Record(const nlohmann::ordered_json& body, size_t index) {
  const auto& r = body["record"][index];
  return {r["code"].get<std::string>(), r["prevQty"].get<std::string>(), r["incDecQty"].get<std::string>(),
          r["nowQty"].get<std::string>()};
}

void StatStonePageTest::ChangeUpgradeRow(int32_t step,
                                         const std::function<void(ZELRA::Data::StoneUpgradeInfo&)>& edit) {
  using ZELRA::Data::StoneUpgradeInfo;
  Table<StoneUpgradeInfo>* table = TableManager::Instance()->GetTableByDataType<StoneUpgradeInfo>();
  ASSERT_NE(table, nullptr);
  const StoneUpgradeInfo* loaded = table->TryGetValue(step);
  ASSERT_NE(loaded, nullptr) << step;
  // Both copies are taken before Remove, since loaded points at the table's own row. The undo step
  // shares ownership of the original, which keeps it alive until TearDown.
  auto original = std::make_shared<StoneUpgradeInfo>(*loaded);
  auto changed = std::make_shared<StoneUpgradeInfo>(*loaded);
  edit(*changed);
  ASSERT_TRUE(table->Remove(step));
  ASSERT_TRUE(table->TryAdd(step, changed));
  restore_.push_back([table, step, original] {
    table->Remove(step);
    table->TryAdd(step, original);
  });
}

void StatStonePageTest::DropStonePieceGrade(ItemGrade grade) {
  ConstantDataTable* table = TableManager::Instance()->GetTable<ConstantDataTable>();
  ASSERT_NE(table, nullptr);
  const auto key = table->keyTable.find("docompose_stone_info");
  ASSERT_NE(key, table->keyTable.end());
  const int id = key->second;
  const ConstantData* loaded = table->TryGetValue(id);
  ASSERT_NE(loaded, nullptr);
  auto original = std::make_shared<ConstantData>(*loaded);
  auto changed = std::make_shared<ConstantData>(*loaded);
  // Requires that the grade had an entry, so a case can't pass by dropping nothing.
  ASSERT_EQ(changed->value_dic_ItemGrade_int.erase(grade), 1u);
  ASSERT_TRUE(table->Remove(id));
  ASSERT_TRUE(table->TryAdd(id, changed));
  restore_.push_back([table, id, original] {
    table->Remove(id);
    table->TryAdd(id, original);
  });
}

}  // namespace stat_stone_test
