#pragma once
// The dressing room's recycling list of clothes: the clothes the hero wears come first, each cell
// marked worn or not owned.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "data/costume_price_info.h"
#include "ui/framework/infinity_scroll_rect.h"
#include "ui/windows/shop/dressing_room_item.h"

class HeroData;

class DressingRoomItemScroll : public UI::InfinityScrollRect<DressingRoomItem, CostumeItemData, DressingRoomItemPool> {
 public:
  static constexpr const char* ClassName = "DressingRoomItemScroll";
  using Base = UI::InfinityScrollRect<DressingRoomItem, CostumeItemData, DressingRoomItemPool>;

  DressingRoomItemScroll() { equipItems.reserve(2); }
  DressingRoomItemScroll(const DressingRoomItemScroll& other) : Base(other) { equipItems.reserve(2); }

  // Moves the worn entries of the list to its front, in their order, and shows it; the list is
  // held, not copied.
  void Refresh(const HeroData* hero, std::vector<CostumeItemData>& list);
  using Base::Refresh;

  bool IsEquipItem(const CostumeItemData& data) const;
  bool IsHasItem(const CostumeItemData& data) const;

 protected:
  void OnRedrawItem(int32_t index, DressingRoomItem* item) override;
  int32_t DefaultPoolSize() const override { return 20; }

 private:
  std::vector<CostumeItemData> equipItems;
  std::unordered_set<int32_t> hasItemSet;
};

extern template class UI::InfinityScrollRect<DressingRoomItem, CostumeItemData, DressingRoomItemPool>;
