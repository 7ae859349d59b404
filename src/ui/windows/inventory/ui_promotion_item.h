#pragma once
// A row of the promotion lists: the item's name.
//
// The template's parts: "TxtName" (Label).
#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
}

class UIPromotionItem : public platform::Component {
 public:
  UIPromotionItem() = default;
  UIPromotionItem(const UIPromotionItem& other) : platform::Component(other) {}

  // The item's name in its grade's colour ("{0} +{1}" when upgraded); empty for none.
  void Refresh(const Item::ItemData* item);

  platform::Label* txtName = nullptr;

 protected:
  void Awake() override;
};
