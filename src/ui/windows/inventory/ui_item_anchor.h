#pragma once
// The item picture of the window icons: the base drawing, then the weapon tilt of the row and the
// row's icon scale from the window manager's icon scale data.
#include "battle/characters/item_anchor.h"

class UIItemAnchor : public ItemAnchor {
 public:
  float DefalutScale() const override { return 1.0f; }
  void Refresh(const Item::ItemData* item) override;
  // The factor passed in is not used: windows draw rewards at 1. Only an item reward of a row that
  // is not goods takes the tilt and the icon scale; other rewards keep the anchor's scale.
  void Refresh(const Item::RewardItemData* reward, float scale) override;
  using ItemAnchor::Refresh;

 private:
  void ApplyRow(const Item::ItemInfo* row);
};
