#pragma once
// Lays out a list of size fitters in the order the template gives, at once, so that nested fitters
// are sized inside out within the frame in which window code changed their texts.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"

class UILayoutSorter : public platform::Component {
 public:
  struct Element {
    // Either may be empty; an element with both uses only the fitter.
    platform::ContentSizeFitter* fitter = nullptr;
    platform::LayoutGroup* layout = nullptr;
    void Refresh();
  };

  UILayoutSorter() = default;
  // A copy keeps the element paths; its elements are found on its own node when it wakes.
  UILayoutSorter(const UILayoutSorter& other);

  // The elements by path below this node ("" for the node itself), in layout order.
  std::vector<std::string> elementPaths;
  std::vector<Element> elements;

  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};
