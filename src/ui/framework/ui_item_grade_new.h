#pragma once
// The row of rank marks that sizes its panel to the marks shown: each mark takes an equal share of
// the panel's width as first measured.
//
// The template's parts: the panel is this node's rectangle; every child with an Image is a mark.
#include <cstdint>
#include <vector>

#include "model/items/item_grade.h"
#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Item {
class ItemData;
}

class UIItemGrade_new : public platform::Component {
 public:
  UIItemGrade_new() = default;
  UIItemGrade_new(const UIItemGrade_new& other) : platform::Component(other) {}

  void Refresh(const Item::ItemData* item);
  void Refresh(ItemGrade grade, int32_t rank);
  // Every mark loses its picture (an image without a picture is switched off).
  void Clear();
  // Hides every mark, sizes the panel to `rank` marks, then shows the first `rank` with the grade's
  // picture. A rank beyond the marks shows them all.
  void Resolve(ItemGrade grade, int32_t rank);

  std::vector<platform::Image*> gradeImages;
  platform::RectTransform* panelRectTransform = nullptr;
  float starWidth = 0.0f;
  float rtWidth = 0.0f;

 protected:
  void Awake() override;

 private:
  void Measure();
};
