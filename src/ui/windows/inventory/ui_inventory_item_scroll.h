#pragma once
// The inventory's recycling list of items: 20 pooled cells, each with the equipped mark of the
// shown hero. The list keeps the numbers of its entries apart from the entries, so it can tell
// which items it holds after an item has left the inventory.
#include <cstdint>
#include <span>
#include <vector>

#include "ui/framework/ui_item_scroll.h"
#include "ui/windows/inventory/ui_inventory_item.h"

class HeroData;
class HeroEquipData;

class UIInventoryItemScroll : public UI::UIItemScroll<UIInventoryItem, UIInventoryItemPool> {
 public:
  static constexpr const char* ClassName = "UIInventoryItemScroll";
  static constexpr int32_t POOL_SIZE = 20;

  UIInventoryItemScroll() = default;
  UIInventoryItemScroll(const UIInventoryItemScroll& other) = default;

  void Refresh(const DataList* newDataList) override;
  using UI::UIItemScroll<UIInventoryItem, UIInventoryItemPool>::Refresh;

  const HeroEquipData* EquipData() const;
  void SetHeroData(HeroData* hero) { heroData = hero; }
  // The equipped mark of an item for the shown hero's equipment.
  bool GetShowEquipMark(const Item::ItemData* item) const;
  // The visible cells are redrawn in place.
  void OnChangeItems(std::span<const int> itemNos);
  // Whether the list holds an entry of that item number.
  bool HasItem(int32_t itemNo) const;

  HeroData* heroData = nullptr;

 protected:
  int32_t DefaultPoolSize() const override { return POOL_SIZE; }
  void OnRedrawItem(int32_t index, UIInventoryItem* item) override;
  void OnDisable() override;

 private:
  std::vector<int32_t> itemNos_;
};

extern template class UI::InfinityScrollRect<UIInventoryItem, const Item::ItemData*, UIInventoryItemPool>;
