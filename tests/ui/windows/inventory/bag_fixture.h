#pragma once
// The bag on the town map of the battle scene, the hero holding what a case gives it and the
// server clock set by the case, so that the box lock runs out when the case says so.
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/items/item_data.h"
#include "ui/windows/inventory/bag_window.h"

namespace bag_test {

class BagTest : public battle_scene_test::BattleSceneTest {
 protected:
  static constexpr int kWeaponBox = 22001, kSubWeaponBox = 22002, kArmorBox = 22003, kAccessoryBox = 22004;
  static constexpr int kHpPotion = 20001, kMpPotion = 20011, kPowerBuff = 20101;

  void SetUp() override;
  void TearDown() override;

  HeroData* HeroData_() const;
  void Give(int itemNo, int count);
  int Count(int itemNo) const;
  // Shows the bag and runs frames until it is open; nullptr when it did not open.
  BagWindow* OpenBag(BagCategoryType tab);
  static BagWindow* OpenedBag();
  // Moves the server clock on, then runs a frame.
  void ServerSeconds(int seconds);
  // The item numbers the bag lists, in order.
  static std::vector<int> Listed(const BagWindow& bag);
  // Open widgets of class T under its root.
  template <class T>
  static int Open() {
    int count = 0;
    T* any = UI::UIManager::Instance()->GetActiveWidget<T>();
    if (any == nullptr) return 0;
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(any->AttachType()))
      if (dynamic_cast<T*>(widget) != nullptr && widget->IsActive()) ++count;
    return count;
  }

  int64_t serverTime = 100000;
};

}  // namespace bag_test
