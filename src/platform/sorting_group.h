#pragma once
// Draw layers by name and the sorting group that puts a whole subtree on one of them. Headless:
// state only; a renderer reads it.
#include <string_view>

#include "platform/component.h"

namespace platform {

class SortingLayer {
 public:
  // The id of a named draw layer; 0 ("Default") for a name that is not a layer.
  static int NameToID(std::string_view name);
  // The layers, back to front.
  static constexpr std::string_view NAMES[] = {"Default", "BG", "BG_FX", "World", "FX", "UI"};
};

class SortingGroup : public Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;
};

// The template name "SortingGroup" (properties "sortingLayer" by name, "sortingOrder").
void RegisterSortingComponentTypes();

}  // namespace platform
