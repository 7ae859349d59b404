/*
 * Shows one tab of missions at a time in a pool of reused rows and claims a whole tab at once.
 * Show leaves the wanted type in a static and starts the creation; Refresh then subscribes to
 * mission updates, builds the page and switches to that tab. SetPage is the centre: it stores
 * currentPage, binds the rows, sorts and places them and sends the badges. Later changes come back
 * through callbacks, which re-sort the bound rows or call SetPage again. Callbacks hold an
 * ObjectRef and do nothing once the window is gone.
 */
#include "ui/windows/meta/quest_popup.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/text_key.h"
#include "data/mission_achievement_data.h"
#include "data/mission_daily_data.h"
#include "data/mission_repeat_data.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mission_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/meta/quest_list_item.h"
#include "ui/windows/meta/quest_log.h"

namespace {

using ZELRA::Data::IMissionData;
using ZELRA::Data::MissionAchievementData;
using ZELRA::Data::MissionAchievementDataTable;
using ZELRA::Data::MissionDailyDataTable;
using ZELRA::Data::MissionRepeatDataTable;
using ZELRA::Data::MissionRepeatTabType;
using ZELRA::Data::MissionType;
using ZELRA::Data::QuickMove;
using Status = QuestListItem::MissionStatus;

HeroMissionData* Missions() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? &hero->missionInfo : nullptr;
}

// Spare rows stay in listItem, only inactive, so every loop over the pool has to ask this before
// using a row.
bool Shown(const QuestListItem* row) { return row->node()->activeSelf(); }

// The moves this window follows; every other move only closes it.
bool Follows(QuickMove move) {
  // A QuickMove value missing from this list falls to default, so a new destination has to be
  // added here before its shortcut leads anywhere.
  switch (move) {
    case QuickMove::Field:
    case QuickMove::Chaos:
    case QuickMove::Cow:
    case QuickMove::EquipInven:
    case QuickMove::Summon:
    case QuickMove::Attendance:
    case QuickMove::Shop_Gem:
    case QuickMove::CharacterStatus:
    case QuickMove::CharacterTitle:
    case QuickMove::Dokkebe:
    case QuickMove::Decompose:
    case QuickMove::GoldCave:
    case QuickMove::SlotOption:
    case QuickMove::DragonDungeon:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The order must match the toggles, as onTab uses a toggle's index to pick the entry here.
QuestPopup::QuestPopup() {
  tabList.reserve(4);
  tabList.push_back({MissionType::Daily, MissionRepeatTabType::None});
  tabList.push_back({MissionType::Repeat, MissionRepeatTabType::Rep});
  tabList.push_back({MissionType::Repeat, MissionRepeatTabType::Sum});
  tabList.push_back({MissionType::Achievement, MissionRepeatTabType::None});
}

// Only the tab list is copied. The listener id stays empty, otherwise two windows would own one
// subscription and the first destroyed would remove it for both.
QuestPopup::QuestPopup(const QuestPopup& other) : UI::UIWindow(other), tabList(other.tabList) {}

QuestPopup::~QuestPopup() {
  // Covers a window destroyed without OnClose; after OnClose the id is empty and nothing is
  // removed twice.
  if (missionListener) HeroMissionData::RemoveOnUpdateMission(*missionListener);
}

void QuestPopup::Show(MissionType missionType) {
  if (isLoading) return;
  if (NetworkManager::ContentLock(ContentsType::Quest)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  // Both statics are set before the creation starts: Refresh reads the type, and a callback that
  // ran at once would otherwise have its reset of isLoading overwritten.
  openPopupPage = missionType;
  isLoading = true;
  scene->CreateWidgetAsync<QuestPopup>([](QuestPopup*) { isLoading = false; });
}

void QuestPopup::Awake() {
  UI::UIWindow::Awake();
  listToggle.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Popup/Tabs"))
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<UI::ToggleObject>()) listToggle.push_back(toggle);
  listItemParent = UI::FindNode(node(), "Popup/List/Content");
  rowTemplate = UI::FindNode(node(), "Popup/List/RowTemplate");
}

void QuestPopup::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // The window is reused, so a second OnCreate must not add the tab listeners again, or one click
  // would build the page several times.
  if (tabsBound) return;
  tabsBound = true;
  const platform::ObjectRef<QuestPopup> self(this);
  for (UI::ToggleObject* toggle : listToggle)
    toggle->onValueChange.AddListener([self](bool isOn) {
      if (QuestPopup* window = self.Get()) window->onTab(isOn);
    });
}

void QuestPopup::Refresh() {
  UI::UIWindow::Refresh();
  // Refresh can run again while the window is open; the held id keeps it to one subscription until
  // OnClose clears it.
  if (!missionListener) {
    const platform::ObjectRef<QuestPopup> self(this);
    missionListener = HeroMissionData::AddOnUpdateMission([self](MissionType type, int32_t id) {
      if (QuestPopup* window = self.Get()) window->OnUpdateMission(type, id);
    });
  }
  // Rebuilds the tab left open last time, or the first tab on a new window, before any requested
  // type is applied.
  SetPage(currentPage ? *currentPage : tabList[0]);
  // Only the toggle is set here; the page follows through its listener, onTab. The first match
  // wins, so Repeat picks index 1, the Rep tab, and never index 2. The type is then cleared so
  // that later refreshes leave the player's tab alone.
  if (openPopupPage != MissionType::None) {
    for (size_t i = 0; i < tabList.size(); ++i) {
      if (tabList[i].missionType != openPopupPage) continue;
      if (i < listToggle.size()) listToggle[i]->SetIsOn(true);
      break;
    }
    openPopupPage = MissionType::None;
  }
}

void QuestPopup::OnClose() {
  UI::UIWindow::OnClose();
  if (missionListener) HeroMissionData::RemoveOnUpdateMission(*missionListener);
  missionListener.reset();
}

void QuestPopup::onTab(bool isOn) {
  // A toggle being switched off also reports a change; only the one switched on should build a
  // page.
  if (!isOn) return;
  size_t index = 0;
  for (size_t i = 0; i < listToggle.size(); ++i) {
    if (listToggle[i]->IsOn()) {
      index = i;
      break;
    }
  }
  SetPage(index < tabList.size() ? tabList[index] : tabList[0]);
}

void QuestPopup::SetPage(const TabInfo& tab) {
  // Must be stored before the build, because SortList reads currentPage to choose its order.
  currentPage = tab;
  if (tab.missionType == MissionType::Achievement)
    BuildAchievementPage();
  else
    BuildMissionPage(tab);
  SendBadges();
}

// Grows the pool up to the index and returns null when a row can't be made. Sorting reorders
// listItem, so an index names a slot to fill, not a fixed node or mission.
QuestListItem* QuestPopup::RowAt(size_t index) {
  while (listItem.size() <= index) {
    if (rowTemplate == nullptr || listItemParent == nullptr) return nullptr;
    platform::SceneNode* made = platform::Instantiate(*rowTemplate, listItemParent);
    auto* row = made != nullptr ? made->GetComponent<QuestListItem>() : nullptr;
    if (row == nullptr) {
      if (made != nullptr) platform::Destroy(made);
      return nullptr;
    }
    listItem.push_back(row);
  }
  return listItem[index];
}

void QuestPopup::ShowRow(size_t index, const IMissionData* mission) {
  QuestListItem* row = RowAt(index);
  if (row == nullptr) return;
  row->node()->SetActive(true);
  RefreshRow(row, mission);
}

void QuestPopup::RefreshRow(QuestListItem* row, const IMissionData* mission) {
  const platform::ObjectRef<QuestPopup> self(this);
  row->Refresh(
      mission,
      [self](QuickMove move) {
        if (QuestPopup* window = self.Get()) window->OnShortCut(move);
      },
      [self] {
        if (QuestPopup* window = self.Get()) window->OnRewardComplete();
      });
}

// Hides the whole pool before a build, so a page with 5 missions after one with 8 leaves 3 rows
// inactive instead of showing old missions.
void QuestPopup::HideRows() {
  for (QuestListItem* row : listItem) row->node()->SetActive(false);
}

void QuestPopup::BuildMissionPage(const TabInfo& tab) {
  HideRows();
  // Counts only the missions that pass the filter, so the rows are filled without gaps.
  size_t n = 0;
  if (tab.missionType == MissionType::Repeat) {
    if (const auto* table = TableManager::Instance()->GetTable<MissionRepeatDataTable>())
      for (const auto& entry : table->Entries())
        if (entry.row->open && entry.row->tabType == tab.repeatTab) ShowRow(n++, entry.row.get());
  } else if (const auto* table = TableManager::Instance()->GetTable<MissionDailyDataTable>()) {
    for (const auto& entry : table->Entries())
      if (entry.row->open) ShowRow(n++, entry.row.get());
  }
  SortList();
  PlaceRows();
}

void QuestPopup::BuildAchievementPage() {
  HideRows();
  const auto* table = TableManager::Instance()->GetTable<MissionAchievementDataTable>();
  const HeroMissionData* missions = Missions();
  if (table != nullptr && missions != nullptr) {
    size_t n = 0;
    for (const int32_t group : table->GetListGroup()) {
      const int32_t last = table->GetLastStep(group);
      const int32_t s = missions->GetCurrentAchievementStep(group);
      // Shows the step after the current one, capped at the last. With last 5, step 2 shows 3 and
      // step 5 stays at 5; in that second case a listClose group is dropped below.
      int32_t c = std::min(s + 1, last);
      const MissionAchievementData* row = table->GetValue(group, c);
      if (row == nullptr) continue;
      // If the next step isn't open, the row falls back to the current step; a group with no row
      // for that step is left out.
      if (!row->open) {
        c = s;
        row = table->GetValue(group, s);
        if (row == nullptr) continue;
      }
      // A listClose group leaves the list once its last step is claimed, not while that step is open to claim.
      if (row->listClose != 0 && c >= last && s >= last) continue;
      ShowRow(n++, row);
    }
  }
  SortList();
  PlaceRows();
}

// Puts shown rows first, then complete ones, then the rest by id; outside the repeat tabs, claimed
// rows sink to the end. With 3 playing, 5 complete and 1 claimed, a daily page reads 5, 3, 1 and a
// repeat page 5, 1, 3.
void QuestPopup::SortList() {
  const bool repeatPage = currentPage && currentPage->missionType == MissionType::Repeat;
  std::stable_sort(listItem.begin(), listItem.end(), [repeatPage](const QuestListItem* a, const QuestListItem* b) {
    const bool shownA = Shown(a), shownB = Shown(b);
    if (shownA != shownB) return shownA;
    // Two hidden rows must compare as equal, as the sort needs a consistent order; their old order
    // is kept.
    if (!shownA) return false;
    if (!repeatPage) {
      const bool claimedA = a->Status() == Status::RewardComplete, claimedB = b->Status() == Status::RewardComplete;
      if (claimedA != claimedB) return claimedB;
    }
    const bool completeA = a->Status() == Status::Complete, completeB = b->Status() == Status::Complete;
    if (completeA != completeB) return completeA;
    const int32_t idA = a->MissionData() != nullptr ? a->MissionData()->GetId() : 0;
    const int32_t idB = b->MissionData() != nullptr ? b->MissionData()->GetId() : 0;
    return idA < idB;
  });
}

void QuestPopup::PlaceRows() {
  // Sorting changes only the vector, so this must follow each sort to move the nodes. Row 0 gets
  // sibling index 1, leaving 0 to the container's own first child.
  for (size_t i = 0; i < listItem.size(); ++i) listItem[i]->node()->SetSiblingIndex(static_cast<int>(i + 1));
}

void QuestPopup::SendBadges() {
  const HeroMissionData* missions = Missions();
  if (missions == nullptr) return;
  for (const NewMarkType badge : {NewMarkType::TopQuestDaily, NewMarkType::TopQuestRepeat,
                                  NewMarkType::TopQuestAchievement, NewMarkType::TopQuestRepeatSummon})
    UI::UIManager::SendEventNewMark(badge, missions->GetNewMark(badge));
}

// Runs after a single row's claim. It reorders the rows but binds none to another mission; that
// waits for the next SetPage.
void QuestPopup::OnRewardComplete() {
  SortList();
  PlaceRows();
  SendBadges();
}

void QuestPopup::OnBtnGetAllReward() {
  // Stays set from the claim until OnSaveAll, so a second press can't start another claim while
  // the save is running.
  if (playReward) return;
  HeroMissionData* missions = Missions();
  if (missions == nullptr || !currentPage) return;
  playReward = true;
  std::vector<Item::RewardItemData> total;
  std::vector<std::pair<std::vector<Item::RewardItemData>, const IMissionData*>> taken;
  for (QuestListItem* row : listItem) {
    if (!Shown(row) || row->MissionData() == nullptr) continue;
    std::vector<Item::RewardItemData> rewards = QuestListItem::TakeReward(*missions, *row->MissionData());
    if (rewards.empty()) continue;
    // Copied into the total before the move below empties the vector.
    total.insert(total.end(), rewards.begin(), rewards.end());
    taken.emplace_back(std::move(rewards), row->MissionData());
  }
  if (total.empty()) {
    UIAlert::Pop("quest_null");
    // No save is requested on this path, so no callback would release the flag.
    playReward = false;
    return;
  }
  // Goes through taken rather than listItem, so a re-sort of the rows during granting can't skip
  // or repeat a mission.
  for (const auto& [rewards, mission] : taken) QuestListItem::GrantReward(rewards, *mission);
  for (const Item::RewardItemData& reward : total) UIAlert::GetRewardPop(reward);
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<QuestPopup> self(this);
  const SaveType parts[] = {SaveType::asgmt};
  NetworkManager::Instance()->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string&) {
        if (QuestPopup* window = self.Get()) window->OnSaveAll(result);
      },
      parts);
  // Sent without waiting for the save's result; GrantReward has queued the records by now.
  quest_log::Save(quest_log::SubTitle(currentPage->missionType, currentPage->repeatTab));
}

void QuestPopup::OnSaveAll(NetworkRequestResult result) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = 0;
  if (result != NetworkRequestResult::Success) quest_log::OnSaveFailed();
  // Rebuilds after a failure too, since the claims stay applied. An achievement group that went
  // from step 2 to 3 now shows step 4, if open.
  if (currentPage) SetPage(*currentPage);
  playReward = false;
}

void QuestPopup::OnUpdateMission(MissionType missionType, int32_t missionId) {
  if (!currentPage || !IsActive() || missionType != currentPage->missionType) return;
  if (missionType == MissionType::Repeat) {
    // Both repeat tabs share one mission type, so the mission's own row decides whether it belongs
    // to the open tab.
    const auto* table = TableManager::Instance()->GetTable<MissionRepeatDataTable>();
    const auto* row = table != nullptr ? table->TryGetValue(missionId) : nullptr;
    if (row == nullptr || row->tabType != currentPage->repeatTab) return;
  }
  const HeroMissionData* missions = Missions();
  for (QuestListItem* row : listItem) {
    if (!Shown(row) || row->MissionData() == nullptr || row->MissionData()->GetId() != missionId) continue;
    // Worked out before RefreshRow, while Status() still holds what the row last showed. Only a
    // mission that has just become complete changes the order; plain progress redraws its row in
    // place.
    const bool becameComplete = missions != nullptr && missions->GetMissionComplete(missionType, missionId) &&
                                row->Status() != Status::Complete;
    RefreshRow(row, row->MissionData());
    if (becameComplete) {
      SortList();
      PlaceRows();
    }
    return;
  }
}

void QuestPopup::OnShortCut(QuickMove quickMove) {
  // The shortcut runs before the close, and the window closes whether or not the move is followed.
  if (Follows(quickMove)) UIShortcut::Shortcut(quickMove);
  OnClickClose();
}
