/*
 * Runs layout on a fixed list of elements, in the order of their paths. Awake turns the paths into
 * fitters or layout groups, and Refresh applies them one by one, so it has no effect until Awake
 * has filled the list.
 */
#include "ui/framework/ui_layout_sorter.h"

#include "ui/framework/ui_parts.h"

using platform::ContentSizeFitter;

void UILayoutSorter::Element::Refresh() {
  if (fitter == nullptr) {
    if (layout != nullptr) {
      layout->SetLayoutHorizontal();
      layout->SetLayoutVertical();
    }
    return;
  }
  // Width goes before height, since a height can depend on the width, as with wrapped text.
  // Unconstrained axes are left alone.
  if (fitter->horizontalFit() != ContentSizeFitter::FitMode::Unconstrained) fitter->SetLayoutHorizontal();
  if (fitter->verticalFit() != ContentSizeFitter::FitMode::Unconstrained) fitter->SetLayoutVertical();
}

UILayoutSorter::UILayoutSorter(const UILayoutSorter& other) : platform::Component(other), elementPaths(other.elementPaths) {}

void UILayoutSorter::Awake() {
  elements.clear();
  for (const std::string& path : elementPaths) {
    const platform::SceneNode* at = path.empty() ? node() : node()->Find(path);
    ContentSizeFitter* fitter = at != nullptr ? at->GetComponent<ContentSizeFitter>() : nullptr;
    platform::LayoutGroup* layout = at != nullptr ? at->GetComponent<platform::LayoutGroup>() : nullptr;
    if (fitter == nullptr && layout == nullptr) fitter = UI::FindPart<ContentSizeFitter>(node(), path);  // reports the miss
    // Added even when nothing was found, keeping elements parallel to elementPaths; refreshing
    // such an entry does nothing.
    elements.push_back({fitter, layout});
  }
}

void UILayoutSorter::Refresh() {
  for (Element& element : elements) element.Refresh();
}
