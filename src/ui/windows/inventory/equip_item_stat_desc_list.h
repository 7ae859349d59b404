#pragma once
// The option list of the equipment windows: an item's main options first, a divider under them,
// then its other options, each compared with the worn item; the explanation below and the column
// lines beside.
//
// The template's parts: the rows, every UIItemStatDescriptionDetail under "Rows" in order;
// "Rows/MainStatDownLine" (the divider, a sibling of the rows); "TxtExplain" (Label); "Column"
// (UIItemInfoColumn, optional).
#include <vector>

#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
class RectTransform;
class SceneNode;
}  // namespace platform
class UIItemInfoColumn;
class UIItemStatDescriptionDetail;

class EquipItemStatDescList : public platform::Component {
 public:
  EquipItemStatDescList() = default;
  EquipItemStatDescList(const EquipItemStatDescList& other) : platform::Component(other) {}

  // The item's options compared with equipItem (none: nothing compared; an option it lacks
  // compares with 0). Rows are cloned from the first when the template has too few.
  void Refresh(const Item::ItemData* item, const Item::ItemData* equipItem);
  void HideAll();

  std::vector<UIItemStatDescriptionDetail*> listUIItemStatDescriptionDetail;
  platform::SceneNode* rtMainStatDownLine = nullptr;
  platform::Label* txtExplain = nullptr;
  UIItemInfoColumn* column = nullptr;
  platform::RectTransform* rectTransform = nullptr;

 protected:
  void Awake() override;

 private:
  // Puts the divider directly after the node, or first among the rows without one.
  void PlaceDivider(const platform::SceneNode* after);
};
