#pragma once
// The parts of the buy popup that depend on the product: the default one adds nothing, the stone
// one lists the stats of the stone that a stone-shop row grants.
//
// The stone layout's parts: "StatList" (UIStatDescList).
#include <memory>

#include "core/ordered_dictionary.h"
#include "model/items/reward_item_data.h"
#include "platform/component.h"

class ShopData;
class UIStatDescList;
namespace Item {
class FakeItemData;
}

class BuyItemPopupItemTypeLayout : public platform::Component {
 public:
  BuyItemPopupItemTypeLayout() = default;
  BuyItemPopupItemTypeLayout(const BuyItemPopupItemTypeLayout& other) : platform::Component(other) {}
  virtual void Refresh(const ShopData& shopData) = 0;
};

class BuyItemPopupDefaultLayout : public BuyItemPopupItemTypeLayout {
 public:
  static constexpr const char* ClassName = "BuyItemPopupDefaultLayout";
  BuyItemPopupDefaultLayout() = default;
  BuyItemPopupDefaultLayout(const BuyItemPopupDefaultLayout& other) : BuyItemPopupItemTypeLayout(other) {}
  void Refresh(const ShopData&) override {}
};

class BuyItemPopupStoneLayout : public BuyItemPopupItemTypeLayout {
 public:
  static constexpr const char* ClassName = "BuyItemPopupStoneLayout";
  BuyItemPopupStoneLayout();
  BuyItemPopupStoneLayout(const BuyItemPopupStoneLayout& other);
  ~BuyItemPopupStoneLayout() override;

  void Refresh(const ShopData& shopData) override;

  const Item::FakeItemData* PreviewItem() const { return previewItemData.get(); }

  UIStatDescList* statList = nullptr;
  core::OrderedDictionary<int32_t, Item::RewardItemData> previewItems;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<Item::FakeItemData> previewItemData;
};
