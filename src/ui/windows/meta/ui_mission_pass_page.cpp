/*
 * Fills the sub-tab bar and the pass panel for one pass kind and keeps the red dots in step with
 * claimable rewards. Awake collects the tabs into parallel lists in which one index stands for the
 * same tab and, after Refresh, the same group. Refresh loads the groups, sets up the tabs and
 * shows the selected group; later tab changes reach the panel through onTab. Status changes in the
 * panel come back through OnUpdateItemStatus, which updates one dot and then tells the owner.
 */
#include "ui/windows/meta/ui_mission_pass_page.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_pass_reward_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_mission_pass_group.h"

void UiMissionPassPage::Awake() {
  objFrameToggle = UI::FindNode(node(), "FrameToggle");
  uiMissionPassGroup = UI::FindPart<UiMissionPassGroup>(node(), "Group");
  if (objFrameToggle == nullptr) return;
  platform::ToggleGroup* group = objFrameToggle->GetComponent<platform::ToggleGroup>();
  for (size_t i = 0; i < objFrameToggle->childCount(); ++i) {
    platform::SceneNode* tab = objFrameToggle->GetChild(i);
    platform::Toggle* toggle = tab->GetComponent<platform::Toggle>();
    // Skipping a child without a Toggle before any push keeps the three lists aligned; a missing
    // badge or text is stored as null instead.
    if (toggle == nullptr) continue;
    if (group != nullptr) toggle->SetGroup(group);
    listToggle.push_back(toggle);
    listToggleNotibadge.push_back(UI::FindNode(tab, "NotiBadge"));
    listTxtToggle.push_back(UI::FindPart<platform::Label>(tab, "Text"));
    const platform::ObjectRef<UiMissionPassPage> self(this);
    toggle->onValueChanged().AddListener([self](bool on) {
      // The reference is resolved at each change, so a change that arrives once the page is gone
      // is dropped.
      if (UiMissionPassPage* page = self.Get()) page->onTab(on);
    });
  }
}

void UiMissionPassPage::Refresh(MissionPassType type, std::function<void(MissionPassType)> callback) {
  passType = type;
  updateItemStatus = std::move(callback);
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::MissionPassGroupDataTable>();
  listMissionPassGroupData = table != nullptr ? table->GetGroupList(type) : std::vector<const Group*>{};
  // The group list must already be replaced here, since switching a toggle on can lead through
  // onTab to RefreshGroupPage, which reads it.
  SetToggle(listMissionPassGroupData);
  // A single group leaves the toggles untouched, so this direct call is what fills the panel then.
  RefreshGroupPage(GetEnableIndex());
  UpdateNotiBadge();
}

void UiMissionPassPage::SetToggle(const std::vector<const Group*>& groups) {
  if (groups.size() == 1) {
    if (objFrameToggle != nullptr) objFrameToggle->SetActive(false);
    return;
  }
  if (objFrameToggle != nullptr) objFrameToggle->SetActive(true);
  for (platform::Toggle* toggle : listToggle) toggle->node()->SetActive(false);
  for (size_t i = 0; i < groups.size() && i < listToggle.size(); ++i) {
    listToggle[i]->node()->SetActive(true);
    if (i < listTxtToggle.size() && listTxtToggle[i] != nullptr)
      listTxtToggle[i]->SetText(StringManager::Instance()->GetText(groups[i]->name));
  }
  activePageIndex = -1;
  const int index = GetEnableIndex();
  if (static_cast<size_t>(index) < listToggle.size() && index < static_cast<int>(groups.size()))
    listToggle[index]->SetIsOn(true);
}

int UiMissionPassPage::GetEnableIndex() const {
  // A hidden bar means a single group, so index 0 is returned whatever the toggles still hold.
  if (objFrameToggle == nullptr || !objFrameToggle->activeSelf()) return 0;
  // The active check ignores a tab left on by a larger kind: with the third tab on and only two
  // groups now, the result falls back to 0.
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->node()->activeSelf() && listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void UiMissionPassPage::onTab(bool on) {
  // The tab being switched off also reports a change; ignoring it avoids a needless refresh.
  if (on) RefreshGroupPage(GetEnableIndex());
}

void UiMissionPassPage::RefreshGroupPage(int index) {
  if (index < 0 || index >= static_cast<int>(listMissionPassGroupData.size())) return;
  activePageIndex = index;
  if (uiMissionPassGroup == nullptr) return;
  uiMissionPassGroup->node()->SetActive(true);
  uiMissionPassGroup->Refresh(*listMissionPassGroupData[index], [this](const Group& group) { OnUpdateItemStatus(group); });
}

// Without a hero, reward table or reward data for the group the answer is false, which keeps the
// dot off.
bool UiMissionPassPage::RewardAbleTo(const Group& group) const {
  HeroData* hero = GameContext::GetCurrentHeroData();
  const auto* rewards = TableManager::Instance()->GetTable<ZELRA::Data::MissionPassRewardDataTable>();
  const ZELRA::Data::MissionPassGroupRewardData* steps = rewards != nullptr ? rewards->GetGroupData(group.id) : nullptr;
  return hero != nullptr && steps != nullptr && hero->missionPassInfo.RewardAbleTo(*steps);
}

void UiMissionPassPage::UpdateNotiBadge() {
  for (size_t i = 0; i < listToggleNotibadge.size(); ++i) {
    if (listToggleNotibadge[i] == nullptr) continue;
    // Tabs beyond the group list lose their dot: with four tabs and two groups, indexes 2 and 3
    // are switched off without reading the list.
    listToggleNotibadge[i]->SetActive(i < listMissionPassGroupData.size() && RewardAbleTo(*listMissionPassGroupData[i]));
  }
}

void UiMissionPassPage::OnUpdateItemStatus(const Group& group) {
  for (size_t i = 0; i < listMissionPassGroupData.size(); ++i) {
    // Matching is by id, and a group that is not in the current list changes nothing and notifies
    // nobody.
    if (listMissionPassGroupData[i]->id != group.id) continue;
    if (i < listToggleNotibadge.size() && listToggleNotibadge[i] != nullptr)
      listToggleNotibadge[i]->SetActive(RewardAbleTo(group));
    if (updateItemStatus) updateItemStatus(passType);
    return;
  }
}
