#pragma once
// The pet window's recycling list of upgrade rows, over their contexts; a page-step change redraws
// the shown rows from the changed contexts without rebuilding the list.
#include "ui/framework/infinity_scroll_rect.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"
#include "ui/windows/shop/pool_pet_upgrade_list_item.h"

class UIPetUpgradeItemScroll
    : public UI::InfinityScrollRect<PetUpgradeListItem, PetUpgradeListItem::Context, PoolPetUpgradeListItem> {
 public:
  static constexpr const char* ClassName = "UIPetUpgradeItemScroll";
  using Base = UI::InfinityScrollRect<PetUpgradeListItem, PetUpgradeListItem::Context, PoolPetUpgradeListItem>;

  UIPetUpgradeItemScroll() = default;
  UIPetUpgradeItemScroll(const UIPetUpgradeItemScroll& other) : Base(other) {}
  static void RegisterType();
};

extern template class UI::InfinityScrollRect<PetUpgradeListItem, PetUpgradeListItem::Context, PoolPetUpgradeListItem>;
