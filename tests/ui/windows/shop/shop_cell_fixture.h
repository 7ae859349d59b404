#pragma once
// Product cells and the buy popup over the sample shop, on the field map of the battle scene: cells
// are made from the cell's own part file, the popup from its built template; the server clock and
// the hero's purchases are set by the case.
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/shop_data.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"

namespace shop_cell_test {

class ShopCellTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;
  // False: the popup loads from the built content as the game loads it, over frames.
  virtual bool PopupBuiltIn() const { return true; }
  void TearDown() override;

  HeroData& Hero() const;
  static const ShopData& Row(int32_t id);
  // A new cell from part/shop_item.json under the main root, showing the row.
  UIShopItem* Cell(const ShopData& row);
  static BuyItemPopup* Popup();
  // Runs frames until the popup is open; nullptr when it did not open.
  BuyItemPopup* WaitPopup();
  // Moves the server clock on, then runs a frame.
  void ServerSeconds(int64_t seconds);
  // A text as the toasts show it.
  static std::string Text(const std::string& key);
  // Puts a copy of a row in the shop table for the case (removed at its end) and gives it back.
  ShopData& AddRow(const ShopData& row);

  int64_t serverTime = 1798700000;

 private:
  std::unique_ptr<platform::SceneNode> cellTemplate;
  std::vector<int32_t> addedRows;
};

}  // namespace shop_cell_test
