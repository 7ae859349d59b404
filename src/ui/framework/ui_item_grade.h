#pragma once
// The row of rank marks of an item: the first `rank` marks show the grade's mark picture.
//
// The template's parts: every child of this node with an Image is a mark, in order.
#include <cstdint>
#include <vector>

#include "model/items/item_grade.h"
#include "platform/component.h"
#include "platform/ui/image.h"

namespace Item {
class ItemData;
}

class UIItemGrade : public platform::Component {
 public:
  UIItemGrade() = default;
  UIItemGrade(const UIItemGrade& other) : platform::Component(other) {}

  // No item clears the marks.
  void Refresh(const Item::ItemData* item);
  void Refresh(ItemGrade grade, int32_t rank);
  // The grade goes to None and every mark loses its picture and hides; the rank stays.
  void Clear();
  // A rank beyond the marks shows them all.
  void Resolve();

  std::vector<platform::Image*> gradeImages;
  ItemGrade grade = ItemGrade::None;
  int32_t rank = 0;

 protected:
  void Awake() override;
};
