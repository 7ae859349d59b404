#include "ui/framework/ui_layout_sorter.h"

#include "ui/framework/ui_parts.h"

using platform::ContentSizeFitter;

void UILayoutSorter::Element::Refresh() {
  if (fitter == nullptr) return;
  if (fitter->horizontalFit() != ContentSizeFitter::FitMode::Unconstrained) fitter->SetLayoutHorizontal();
  if (fitter->verticalFit() != ContentSizeFitter::FitMode::Unconstrained) fitter->SetLayoutVertical();
}

UILayoutSorter::UILayoutSorter(const UILayoutSorter& other) : platform::Component(other), elementPaths(other.elementPaths) {}

void UILayoutSorter::Awake() {
  elements.clear();
  for (const std::string& path : elementPaths) elements.push_back({UI::FindPart<ContentSizeFitter>(node(), path)});
}

void UILayoutSorter::Refresh() {
  for (Element& element : elements) element.Refresh();
}
