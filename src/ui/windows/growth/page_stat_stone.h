#pragma once
// The base of the stat-stone window's pages: its display node (the page's own node), the stone
// list when the page has one (the child "StoneList"), and whether the page changed the worn stones'
// stats since it was last hidden.
//
// The four pages (wear, level-up, decompose, shop) derive from it and are listed on the window's
// template in StatStonePageType order.
#include <vector>

#include "platform/component.h"

namespace platform {
class SceneNode;
}
class UIPanelStoneList;

class PageStatStone : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageStatStone";

  PageStatStone() = default;
  PageStatStone(const PageStatStone& other) : platform::Component(other) {}

  // At every opening of the window.
  virtual void init();
  // When the page is shown.
  virtual void Refresh();
  // When the page is switched away or the window closes: whether the worn stones' stats changed.
  virtual bool Hide();
  void OnChangeItems(const std::vector<int>& changeItemNos);

  platform::SceneNode* objPage = nullptr;
  UIPanelStoneList* uiPanelList = nullptr;
  bool statChange = false;

 protected:
  void Awake() override;
};
