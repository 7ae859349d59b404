/*
 * Maps layer names to ids and registers the reader that fills a SortingGroup from template JSON.
 */
#include "platform/sorting_group.h"

#include <string>

#include "platform/component_types.h"

namespace platform {

// The id is the position in NAMES, so "World" gives 3; reordering the array changes the ids.
int SortingLayer::NameToID(std::string_view name) {
  for (size_t i = 0; i < std::size(NAMES); ++i)
    if (NAMES[i] == name) return static_cast<int>(i);
  return 0;
}

void RegisterSortingComponentTypes() {
  ComponentTypes::Register<SortingGroup>("SortingGroup", [](SortingGroup& group, const AssetJson& p) {
    std::string layer;
    if (ReadProperty(p, "sortingLayer", layer)) group.sortingLayerID = SortingLayer::NameToID(layer);
    ReadProperty(p, "sortingOrder", group.sortingOrder);
  });
}

}  // namespace platform
