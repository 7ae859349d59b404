/*
 * Gives the stat-stone pages their shared show and hide steps, with init clearing the change flag
 * and Hide handing it over once.
 */
#include "ui/windows/growth/page_stat_stone.h"

#include "platform/scene_node.h"
#include "ui/windows/growth/ui_panel_stone_list.h"

void PageStatStone::Awake() {
  platform::Component::Awake();
  objPage = node();
  // The shop page has no list: looked up quietly.
  if (const platform::SceneNode* list = node()->Find("StoneList")) uiPanelList = list->GetComponent<UIPanelStoneList>();
}

void PageStatStone::init() { statChange = false; }

void PageStatStone::Refresh() {
  if (objPage != nullptr) objPage->SetActive(true);
}

bool PageStatStone::Hide() {
  if (objPage != nullptr) objPage->SetActive(false);
  // Copied before the reset, so a second Hide with no change in between returns false.
  const bool changed = statChange;
  statChange = false;
  return changed;
}

void PageStatStone::OnChangeItems(const std::vector<int>& changeItemNos) {
  if (uiPanelList != nullptr) uiPanelList->OnChangeItems(changeItemNos);
}
