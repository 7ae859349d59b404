/*
 * Wires the sub-tabs of a rankings page to one callback that asks for a ranking. Awake collects
 * the toggles and their tab buttons by position, and that position is the index into LIST_PAGE, so
 * the three lists have to keep the same order. A press runs through onTab to the callback given to
 * init; SetToggle marks a tab without asking for data.
 */
#include "ui/windows/meta/page_rank.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tab_button.h"

void PageRank::Awake() {
  platform::SceneNode* root = node();
  txtNotData = UI::FindPart<platform::Label>(root, "NotData");
  listToggle.clear();
  listUiTabButton.clear();
  platform::SceneNode* tabs = UI::FindNode(root, "Tabs");
  auto* group = tabs != nullptr ? tabs->GetComponent<platform::ToggleGroup>() : nullptr;
  const platform::ObjectRef<PageRank> self(this);
  for (size_t i = 0; tabs != nullptr && i < tabs->childCount(); ++i) {
    auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>();
    if (toggle == nullptr) continue;
    if (group != nullptr) toggle->SetGroup(group);
    // The listener looks the page up again when it fires, so a toggle that outlives the page calls
    // nothing.
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (PageRank* page = self.Get()) page->onTab(isOn);
    });
    listToggle.push_back(toggle);
    // A null is stored for a tab without a UITabButton, so that an index means the same tab here
    // and in listToggle.
    listUiTabButton.push_back(tabs->GetChild(i)->GetComponent<UITabButton>());
  }
  UI::SetPartActive(txtNotData, false);
}

void PageRank::init(RankCallback callback) { callbackRankType = std::move(callback); }

void PageRank::ShowNotData(const std::string& text) {
  UI::SetPartActive(txtNotData, true);
  UIHelper::SetText(txtNotData, text);
}

void PageRank::SetToggle(RankType rankType) {
  const auto at = std::find(LIST_PAGE.begin(), LIST_PAGE.end(), rankType);
  if (at == LIST_PAGE.end()) return;
  const size_t index = static_cast<size_t>(at - LIST_PAGE.begin());
  if (index >= listToggle.size()) return;
  listToggle[index]->SetIsOnWithoutNotify(true);
  for (UITabButton* tab : listUiTabButton)
    if (tab != nullptr) tab->OnToggle(false);
  if (index < listUiTabButton.size() && listUiTabButton[index] != nullptr) listUiTabButton[index]->OnToggle(true);
}

int PageRank::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // 0 is also the answer when no tab is on; GetToggleIndex tells that case apart.
  return 0;
}

RankType PageRank::GetToggleIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return i < LIST_PAGE.size() ? LIST_PAGE[i] : RankType::None;
  return RankType::None;
}

void PageRank::onTab(bool isOn) {
  // A switch also reports the tab that goes off; that half is dropped.
  if (!isOn || !callbackRankType) return;
  const size_t index = static_cast<size_t>(GetEnableIndex());
  if (index < LIST_PAGE.size()) callbackRankType(LIST_PAGE[index]);
}
