/*
 * Switches between the two pages from a tab's listener, a refresh with an InvenPage payload or a
 * plain refresh, all ending in ShowPage. ShowPage compares the wanted page with activePage to
 * decide whether the equipment page must be hidden or started anew, then turns on the matching
 * tab. Hide is the equipment page's leave step, so OnClose runs it too when that page is showing.
 */
#include "ui/windows/inventory/inventory_window.h"

#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/page_slot_option.h"

void InventoryWIndow::Awake() {
  UI::Battle::BottomWindow::Awake();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) listToggle.push_back(toggle);
    // The tabs form the group of their parent, when it has one.
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : listToggle) toggle->SetGroup(group);
  }
  objEquipment = UI::FindNode(node(), "objEquipment");
  pageEquipment = UI::FindPart<PageEquipment>(node(), "PageEquipment");
  pageSlotOption = UI::FindNode(node(), "PageSlotOption");
  const platform::ObjectRef<InventoryWIndow> self(this);
  for (platform::Toggle* toggle : listToggle) {
    // The listener keeps an ObjectRef and asks it for the window on each call, so an event
    // arriving after the window is gone does nothing.
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (InventoryWIndow* window = self.Get()) window->onTab(isOn);
    });
  }
  if (objEquipment != nullptr) objEquipment->SetActive(false);
  if (pageEquipment != nullptr) pageEquipment->node()->SetActive(false);
  if (pageSlotOption != nullptr) pageSlotOption->SetActive(false);
}

int InventoryWIndow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // No tab on, or no tabs at all, counts as the equipment page, index 0.
  return 0;
}

void InventoryWIndow::Refresh() {
  UI::Battle::BottomWindow::Refresh();
  // Forgetting the shown page makes ShowPage refresh the equipment page as newly opened, with
  // true.
  activePage = InvenPage::None;
  ShowPage(static_cast<InvenPage>(GetEnableIndex()));
}

void InventoryWIndow::Refresh(const std::any& data) {
  // 1.
  if (SceneUserData() == nullptr) return;
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* page = std::any_cast<InvenPage>(&data);
  if (page == nullptr) {
    Close();
    return;
  }
  ShowPage(*page);
}

void InventoryWIndow::ShowPage(InvenPage page) {
  const InvenPage shown = activePage;
  // 2.
  if (page == InvenPage::PageSlotOption && NetworkManager::ContentLock(ContentsType::SlotOption)) {
    UIAlert::Pop("content_lock_txt");
    // With equipment showing and slot options locked, page returns to 0 and Hide is skipped;
    // Refresh then gets false.
    page = InvenPage::PageEquipment;
  } else if (page != InvenPage::PageEquipment && shown == InvenPage::PageEquipment && pageEquipment != nullptr) {
    pageEquipment->Hide();
  }
  // 3.
  activePage = page;
  if (objEquipment != nullptr) objEquipment->SetActive(false);
  if (pageEquipment != nullptr) pageEquipment->node()->SetActive(false);
  if (pageSlotOption != nullptr) pageSlotOption->SetActive(false);
  // 4.
  if (page == InvenPage::PageSlotOption) {
    if (pageSlotOption != nullptr) {
      pageSlotOption->SetActive(true);
      if (auto* slotOption = pageSlotOption->GetComponent<PageSlotOption>()) slotOption->Refresh();
    }
  } else if (page == InvenPage::PageEquipment) {
    if (objEquipment != nullptr) objEquipment->SetActive(true);
    if (pageEquipment != nullptr) {
      pageEquipment->node()->SetActive(true);
      // Shown again without having been hidden (a locked tab fell back to it): the page cycle goes
      // on, so its equipment backup is kept and the changes made so far are still marked on Hide.
      pageEquipment->Refresh(shown != InvenPage::PageEquipment);
    }
  }
  // 5.
  const int index = static_cast<int>(page);
  // The isOn test ends the round trip: switching a tab on calls onTab, which comes back here.
  // None, -1, selects no tab.
  if (index >= 0 && index < static_cast<int>(listToggle.size()) && !listToggle[static_cast<size_t>(index)]->isOn())
    listToggle[static_cast<size_t>(index)]->SetIsOn(true);
}

void InventoryWIndow::onTab(bool isOn) {
  // A switch between tabs also reports the one turned off; acting on it would show the page twice.
  if (!isOn) return;
  Refresh(std::any(static_cast<InvenPage>(GetEnableIndex())));
}

void InventoryWIndow::OnClose() {
  UI::Battle::BottomWindow::OnClose();
  if (activePage == InvenPage::PageEquipment && pageEquipment != nullptr) pageEquipment->Hide();
}

void InventoryWIndow::OnChangeItemWhenSleep(const std::vector<int>& itemNos) {
  if (pageEquipment != nullptr) pageEquipment->OnChangeItemWhenSleep(itemNos);
}
