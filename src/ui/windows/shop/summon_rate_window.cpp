/*
 * Shows one rate page at a time: Awake collects the page nodes in index order, and Refresh hides
 * them before showing the requested one.
 */
#include "ui/windows/shop/summon_rate_window.h"

#include <string>

#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

void SummonRateWindow::Awake() {
  UI::UIWindow::Awake();
  pageObjects.clear();
  // Null results keep their slot, so position still equals page index.
  for (int i = 0; i < pageCount; ++i) pageObjects.push_back(UI::FindNode(node(), "Popup/pageObjects/page" + std::to_string(i)));
}

void SummonRateWindow::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const int* index = std::any_cast<int>(&data);
  if (index == nullptr) return;
  for (platform::SceneNode* page : pageObjects)
    if (page != nullptr) page->SetActive(false);
  if (*index >= 0 && *index < static_cast<int>(pageObjects.size()) && pageObjects[static_cast<size_t>(*index)] != nullptr)
    pageObjects[static_cast<size_t>(*index)]->SetActive(true);
}
