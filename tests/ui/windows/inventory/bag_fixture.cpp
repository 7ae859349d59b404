/*
 * Puts the hero on the town map without usable items, opens the bag, moves the server clock and
 * reads back what the bag lists. SetUp and TearDown both reset the statics of the bag and of the
 * box use, so state kept there does not pass from one case to the next. Cases give items first,
 * then open the bag or use boxes; serverTime is the running value that each clock update sends.
 */
#include "ui/windows/inventory/bag_fixture.h"

#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace bag_test {

void BagTest::SetUp() {
  BattleSceneTest::SetUp();
  if (HasFatalFailure()) return;
  BagWindow::ResetStatics();
  UseBoxBehaviour::ResetUseLockTime();
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  // The cases give the usable items they list.
  std::vector<Item::ItemData*> usables;
  HeroData_()->inventory.GetShowUsableItemList(usables, BagCategoryType::None);
  std::vector<std::pair<int, int>> held;
  // Numbers and counts are copied out first, because UseItem changes the inventory the listed
  // pointers belong to.
  for (const Item::ItemData* item : usables) held.emplace_back(item->no, item->count);
  for (const auto& [no, count] : held) HeroData_()->inventory.UseItem(no, count);
  net->UpdateServerTime(serverTime);
}

void BagTest::TearDown() {
  BagWindow::ResetStatics();
  UseBoxBehaviour::ResetUseLockTime();
  BattleSceneTest::TearDown();
}

HeroData* BagTest::HeroData_() const { return user->CurrentHero(); }

void BagTest::Give(int itemNo, int count) { ASSERT_NE(HeroData_()->inventory.AddItem(itemNo, count), nullptr); }

int BagTest::Count(int itemNo) const { return HeroData_()->inventory.GetItemCount(itemNo); }

BagWindow* BagTest::OpenedBag() {
  BagWindow* bag = UI::UIManager::Instance()->GetActiveWidget<BagWindow>();
  return bag != nullptr && bag->IsActive() ? bag : nullptr;
}

BagWindow* BagTest::OpenBag(BagCategoryType tab) {
  BagWindow::Show(tab);
  // Gives up after 120 frames, so a refused bag ends as nullptr.
  for (int i = 0; i < 120 && (BagWindow::IsLoading() || OpenedBag() == nullptr); ++i) Frames(1);
  return OpenedBag();
}

void BagTest::ServerSeconds(int seconds) {
  serverTime += seconds;
  net->UpdateServerTime(serverTime);
  Frames(1);
}

std::vector<int> BagTest::Listed(const BagWindow& bag) {
  std::vector<int> numbers;
  for (const Item::ItemData* item : bag.ItemList()) numbers.push_back(item->no);
  return numbers;
}

}  // namespace bag_test
