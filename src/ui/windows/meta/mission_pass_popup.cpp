/*
 * Opens the pass window and keeps its tabs, page and badges in step with which pass kinds still
 * have a running group. Show starts the opening routine, Awake binds the tabs to kinds, and
 * Refresh hides tabs without a running group, then picks one. A tab's callback goes through onTab
 * to SetPage, which fills the single page shared by all kinds. The page reports back through
 * OnUpdateItemStatus, which redraws the badge of that kind's tab.
 */
#include "ui/windows/meta/mission_pass_popup.h"

#include "core/game_context.h"
#include "data/mission_pass_group_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_mission_pass_page.h"
#include "ui/windows/meta/ui_mission_pass_toggle.h"

using ZELRA::Data::MissionPassGroupData;
using ZELRA::Data::MissionPassGroupDataTable;

namespace {

// A missing table gives an empty list, which AvailableGroup rejects, so the tab ends up hidden.
std::vector<const MissionPassGroupData*> GroupList(ZELRA::Data::MissionPassType type) {
  const auto* table = TableManager::Instance()->GetTable<MissionPassGroupDataTable>();
  return table != nullptr ? table->GetGroupList(type) : std::vector<const MissionPassGroupData*>{};
}

}  // namespace

void MissionPassPopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  // Checked before isLoading is set, so a refused opening leaves the flag clear for the next try.
  if (NetworkManager::ContentLock(ContentsType::MissionPass)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // Set before the routine starts, so further calls return at once until ResetLoading clears it.
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<MissionPassPopup>(platform::ObjectRef<GameScene>(scene)));
}

void MissionPassPopup::Awake() {
  UI::UIWindow::Awake();
  listToggle.clear();
  // Kinds go by position among the children that carry a UiMissionPassToggle, not by child index:
  // if child 0 has none, child 1 becomes Daily. The loop stops once listMissionPassType is used
  // up.
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs"))
    for (size_t i = 0; i < tabs->childCount() && listToggle.size() < listMissionPassType.size(); ++i)
      if (auto* tab = tabs->GetChild(i)->GetComponent<UiMissionPassToggle>()) {
        auto* group = tabs->GetComponent<platform::ToggleGroup>();
        auto* toggle = tab->node()->GetComponent<platform::Toggle>();
        if (group != nullptr && toggle != nullptr) toggle->SetGroup(group);
        // The callback holds an ObjectRef instead of the bare pointer and tests it, since a tab
        // may call after the popup is gone.
        const platform::ObjectRef<MissionPassPopup> self(this);
        tab->init(listMissionPassType[listToggle.size()], [self](MissionPassType type) {
          if (MissionPassPopup* popup = self.Get()) popup->onTab(type);
        });
        listToggle.push_back(tab);
      }
  uiMissionPassPage = UI::FindPart<UiMissionPassPage>(node(), "Page");
}

void MissionPassPopup::Refresh() {
  UI::UIWindow::Refresh();
  // Must come before GetEnableIndex and the search below, as both read the active state it sets.
  UpdateToggle();
  const MissionPassType kind = GetEnableIndex();
  bool anyShown = false;
  for (UiMissionPassToggle* tab : listToggle) anyShown = anyShown || tab->node()->activeSelf();
  if (!anyShown) {
    // Nothing runs: no tab and an empty page.
    activePassType = MissionPassType::None;
    if (uiMissionPassPage != nullptr) uiMissionPassPage->node()->SetActive(false);
    return;
  }
  if (kind != MissionPassType::None) {
    SetPage(kind);
  } else {
    // No visible tab is on, so one is chosen, with Daily preferred.
    SetEnableToggle(MissionPassType::Daily);
  }
  UpdateToggleNotibadge();
}

void MissionPassPopup::OnClose() {
  UI::UIWindow::OnClose();
  UI::UIManager::SetNewEventByMissionPass(GameContext::GetCurrentHeroData(), true);
}

void MissionPassPopup::SetPage(MissionPassType passType) {
  activePassType = passType;
  if (uiMissionPassPage == nullptr) return;
  // Undoes the hiding done by Refresh when no tab was shown.
  uiMissionPassPage->node()->SetActive(true);
  const platform::ObjectRef<MissionPassPopup> self(this);
  uiMissionPassPage->Refresh(passType, [self](MissionPassType type) {
    if (MissionPassPopup* popup = self.Get()) popup->OnUpdateItemStatus(type);
  });
}

void MissionPassPopup::onTab(MissionPassType passType) { SetPage(passType); }

void MissionPassPopup::OnUpdateItemStatus(MissionPassType passType) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  for (UiMissionPassToggle* tab : listToggle)
    if (tab->PassType() == passType) tab->EnableNotiBadge(hero != nullptr && hero->missionPassInfo.RewardAbleTo(passType));
}

// One running group is enough. An end below 1 means no end; otherwise the end itself is excluded:
// with an end of 1000, a server time of 999 passes and 1000 does not. An empty list gives false,
// and start times are not looked at.
bool MissionPassPopup::AvailableGroup(const std::vector<const MissionPassGroupData*>& groups) const {
  const int64_t now = NetworkManager::ServerTime();
  for (const MissionPassGroupData* group : groups)
    if (group->endTimeSec < 1 || now < group->endTimeSec) return true;
  return false;
}

void MissionPassPopup::UpdateToggle() {
  for (UiMissionPassToggle* tab : listToggle) tab->node()->SetActive(true);
  for (UiMissionPassToggle* tab : listToggle) tab->node()->SetActive(AvailableGroup(GroupList(tab->PassType())));
}

// Returns the kind, not an index, of the first tab both visible and on. A hidden tab may still be
// on, so both are tested.
MissionPassPopup::MissionPassType MissionPassPopup::GetEnableIndex() const {
  for (UiMissionPassToggle* tab : listToggle)
    if (tab->node()->activeSelf() && tab->isOn()) return tab->PassType();
  return MissionPassType::None;
}

// Takes the visible tab of the wanted kind, else the first visible one. With Daily over and Level
// and Season running, asking for Daily selects Level.
void MissionPassPopup::SetEnableToggle(MissionPassType passType) {
  UiMissionPassToggle* chosen = nullptr;
  for (UiMissionPassToggle* tab : listToggle)
    if (tab->node()->activeSelf() && tab->PassType() == passType) {
      chosen = tab;
      break;
    }
  if (chosen == nullptr)
    for (UiMissionPassToggle* tab : listToggle)
      if (tab->node()->activeSelf()) {
        chosen = tab;
        break;
      }
  if (chosen == nullptr) return;
  // A tab already on (hidden before) raises no change; open its page directly.
  if (chosen->isOn()) {
    SetPage(chosen->PassType());
  } else {
    // Going from off to on raises the tab's callback, which opens the page through onTab.
    chosen->SetIsOn(true);
  }
}

// Without a hero the badges of the visible tabs go off; hidden tabs are left as they are.
void MissionPassPopup::UpdateToggleNotibadge() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  for (UiMissionPassToggle* tab : listToggle)
    if (tab->node()->activeSelf()) tab->EnableNotiBadge(hero != nullptr && hero->missionPassInfo.RewardAbleTo(tab->PassType()));
}
