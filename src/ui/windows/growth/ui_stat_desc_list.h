#pragma once
// A column of stat rows for one stone: its main options with their current value and next-level
// increase, each compared with a second stone when one is given.
//
// The template's parts: every UIItemStatDescriptionDetail below the list's node, in order (rows are
// copied from the first when there are too few).
#include <vector>

#include "model/items/item_option.h"
#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class RectTransform;
}
class UIItemStatDescriptionDetail;

class UIStatDescList : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIStatDescList";

  UIStatDescList() = default;
  UIStatDescList(const UIStatDescList& other) : platform::Component(other) {}

  // equipItemData may be null: nothing is compared. An option the compare stone lacks compares with 0.
  void Refresh(const Item::ItemData* itemData, const Item::ItemData* equipItemData);
  void HideAll();
  // The rows shown, in order.
  int ShownRows() const;

  std::vector<UIItemStatDescriptionDetail*> listUIItemStatDescriptionDetail;
  platform::RectTransform* rectTransform = nullptr;

 protected:
  void Awake() override;

 private:
  void RefreshEquipStats(const Item::ItemData& targetItemData, const Item::ItemData* equipItemData, int& labelIndex,
                         const std::vector<ItemOption>* mainOption, bool isMainDraw);
};
