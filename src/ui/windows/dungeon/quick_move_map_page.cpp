/*
 * Lists the chapters of one difficulty as tabs and the maps of the chosen chapter as rows. Refresh
 * stores the caller's settings, fills the tabs, picks a starting chapter, fills its rows and
 * scrolls its tab into place. A later tab change comes in through onTab, which moves the cover and
 * calls RefreshLevelList. Both lists reuse their entries from the front and hide the rest, and a
 * pressed row reaches the caller's callback through OnSelectMap.
 */
#include "ui/windows/dungeon/quick_move_map_page.h"

#include <algorithm>
#include <utility>

#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_difficulty.h"
#include "core/game_context.h"
#include "data/field_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "ui/windows/dungeon/quick_move_map_list_item.h"

namespace {

// Numbers of 0 or less mean no map and give null, as does a missing table manager.
const FieldMapInfo* FieldRow(int32_t no) {
  if (!TableManager::HasInstance() || no <= 0) return nullptr;
  return TableManager::Instance()->Get<FieldMapInfo>(no);
}

// The row of the hero's current map; on a town map the last field map played, or the town's next
// map when that is the town too.
const FieldMapInfo* HeroShownMap() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return nullptr;
  const FieldMapInfo* row = FieldRow(hero->lastMap);
  // A current map without a row takes the same fallback as a town.
  if (row != nullptr && row->type != MapType::Town) return row;
  const int32_t last = hero->progress.LastPlayFieldMap();
  // With no field map played the number is not above 0, so the town's row is fetched and, being a
  // town, leads on to its next_map.
  row = FieldRow(last > 0 ? last : FieldMapTable::TownMapID);
  if (row != nullptr && row->type == MapType::Town) row = FieldRow(row->next_map);
  return row;
}

}  // namespace

void QuickMoveMapPage::Awake() {
  platform::Component::Awake();
  chapterContent = UI::FindNode(node(), "Chapters/Content");
  levelContent = UI::FindNode(node(), "Levels/Content");
  chapterTemplate = UI::FindNode(node(), "TabTemplate");
  levelTemplate = UI::FindNode(node(), "RowTemplate");
  if (chapterContent != nullptr) {
    chapterToggleGroup = chapterContent->GetComponent<platform::ToggleGroup>();
    // Prepared tabs enter the list in child order, which later serves as their position in the
    // strip. No listener is added here, unlike in MakeChapterTab.
    for (size_t i = 0; i < chapterContent->childCount(); ++i)
      if (auto* tab = chapterContent->GetChild(i)->GetComponent<QuickMoveItemFrame>()) {
        if (auto* toggle = tab->GetComponent<platform::Toggle>(); toggle != nullptr && chapterToggleGroup != nullptr)
          toggle->SetGroup(chapterToggleGroup);
        listChapter.push_back(tab);
      }
  }
  if (levelContent != nullptr)
    for (size_t i = 0; i < levelContent->childCount(); ++i)
      if (auto* row = levelContent->GetChild(i)->GetComponent<QuickMoveMapListItem>()) listLevel.push_back(row);
}

void QuickMoveMapPage::Refresh(MapDifficulty newDifficulty, Callback onSelect, const FieldMapInfo* offlineMap,
                               int64_t heroViability) {
  // These are stored first because SetChapterList and RefreshLevelList read them from the members.
  difficulty = newDifficulty;
  callback = std::move(onSelect);
  offlineBattleMap = offlineMap;
  viability = heroViability;
  const FieldMapTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<FieldMapTable>() : nullptr;
  const ZELRA::Data::FieldDifficultyInfo* info = table != nullptr ? table->GetDifficultyInfo(difficulty) : nullptr;
  SetChapterList(info);
  if (info == nullptr) return;
  int32_t chapter = 0;
  // The hero's map decides the chapter only when it belongs to the difficulty shown; otherwise the
  // lowest chapter number other than 0 is taken, so chapters 0, 4 and 2 give 2.
  if (const FieldMapInfo* shown = HeroShownMap(); shown != nullptr && shown->difficulty == difficulty) {
    chapter = shown->chapter;
  } else {
    bool found = false;
    for (const auto& [number, chapterInfo] : info->dicChapter) {
      if (number == 0) continue;
      if (!found || number < chapter) chapter = number;
      found = true;
    }
  }
  QuickMoveItemFrame* tab = GetUIChapterFrame(chapter);
  if (tab == nullptr) return;
  if (tab->uiToggle != nullptr) tab->uiToggle->SetIsOn(true);
  if (tab->objBlind != nullptr) tab->objBlind->SetActive(false);
  // If switching the toggle on has already run onTab, this chapter is the active one and the call
  // returns at once. If the toggle was on before and reported no change, this call fills the rows.
  RefreshLevelList(tab->Id());
  StopRoutine(scrollRoutine);
  scrollRoutine = StartRoutine(SetChapterScrollPos(tab->Id()));
}

// Hides the old tabs, then fills them from the front: with five tabs made and three chapters to
// show, the first three are reused and two stay hidden. A null info leaves them all hidden.
void QuickMoveMapPage::SetChapterList(const ZELRA::Data::FieldDifficultyInfo* info) {
  for (QuickMoveItemFrame* tab : listChapter) tab->node()->SetActive(false);
  if (info == nullptr) return;
  size_t next = 0;
  for (const auto& [number, chapterInfo] : info->dicChapter) {
    // Must come before front(), which is undefined on an empty vector.
    if (chapterInfo.listLevel.empty()) continue;
    const FieldMapInfo* first = chapterInfo.listLevel.front();
    if (first->type == MapType::Town) continue;
    QuickMoveItemFrame* tab = next < listChapter.size() ? listChapter[next] : MakeChapterTab();
    if (tab == nullptr) return;
    ++next;
    tab->node()->SetActive(true);
    tab->Refresh(first->chapter, first->chapter_name, first->chapter_img, difficulty);
    // Has to follow the tab's Refresh, which takes the cover off. Every tab starts covered and the
    // caller uncovers the chosen one.
    if (tab->objBlind != nullptr) tab->objBlind->SetActive(true);
  }
}

QuickMoveItemFrame* QuickMoveMapPage::MakeChapterTab() {
  if (chapterTemplate == nullptr || chapterContent == nullptr) return nullptr;
  platform::SceneNode* made = platform::Instantiate(*chapterTemplate, chapterContent);
  if (made == nullptr) return nullptr;
  // The template is inactive, and uiToggle is only set by the tab's Awake, so the copy is switched
  // on before uiToggle is read.
  made->SetActive(true);
  auto* tab = made->GetComponent<QuickMoveItemFrame>();
  if (tab == nullptr) return nullptr;
  if (tab->uiToggle != nullptr) {
    // Set silently and before the listener is added, so that making a tab does not count as
    // choosing it.
    tab->uiToggle->SetIsOnWithoutNotify(false);
    if (chapterToggleGroup != nullptr) tab->uiToggle->SetGroup(chapterToggleGroup);
    const platform::ObjectRef<QuickMoveMapPage> self(this);
    tab->uiToggle->onValueChanged().AddListener([self](bool isOn) {
      if (QuickMoveMapPage* page = self.Get()) page->onTab(isOn);
    });
  }
  listChapter.push_back(tab);
  return tab;
}

// The copy is left as the template had it; RefreshLevelList switches the row on before filling it.
QuickMoveMapListItem* QuickMoveMapPage::MakeLevelRow() {
  if (levelTemplate == nullptr || levelContent == nullptr) return nullptr;
  platform::SceneNode* made = platform::Instantiate(*levelTemplate, levelContent);
  if (made == nullptr) return nullptr;
  auto* row = made->GetComponent<QuickMoveMapListItem>();
  if (row != nullptr) listLevel.push_back(row);
  return row;
}

// A hidden tab keeps the id of the chapter it last showed, so only active ones may match.
QuickMoveItemFrame* QuickMoveMapPage::GetUIChapterFrame(int32_t chapter) const {
  for (QuickMoveItemFrame* tab : listChapter)
    if (tab->Id() == chapter && tab->node()->activeSelf()) return tab;
  return nullptr;
}

void QuickMoveMapPage::RefreshLevelList(int32_t chapter) {
  // Difficulty 0 is the value before the first Refresh, when there is nothing to list. Repeating
  // the active chapter is skipped, which lets Refresh and onTab both ask for the same one.
  if (static_cast<int32_t>(difficulty) == 0 || chapter == activeChapter) return;
  activeChapter = chapter;
  for (QuickMoveMapListItem* row : listLevel) row->node()->SetActive(false);
  const FieldMapTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<FieldMapTable>() : nullptr;
  const ZELRA::Data::FieldDifficultyInfo* info = table != nullptr ? table->GetDifficultyInfo(difficulty) : nullptr;
  if (info == nullptr) return;
  const auto found = info->dicChapter.find(chapter);
  if (found == info->dicChapter.end()) return;
  const platform::ObjectRef<QuickMoveMapPage> self(this);
  size_t next = 0;
  for (const FieldMapInfo* map : found->second.listLevel) {
    QuickMoveMapListItem* row = next < listLevel.size() ? listLevel[next] : MakeLevelRow();
    if (row == nullptr) return;
    ++next;
    row->node()->SetActive(true);
    // The offline map is recognised by address, so it must be the same table object as the one
    // listed; null matches no row. The row's callback goes through an ObjectRef, so it does
    // nothing once the page is gone.
    row->Refresh(
        *map,
        [self](const FieldMapInfo& chosen) {
          if (QuickMoveMapPage* page = self.Get()) page->OnSelectMap(chosen);
        },
        map == offlineBattleMap, viability);
  }
}

void QuickMoveMapPage::onTab(bool isOn) {
  if (!isOn) return;
  // activeChapter still names the previous chapter here. It must be covered before
  // RefreshLevelList overwrites that number.
  if (QuickMoveItemFrame* active = GetUIChapterFrame(activeChapter); active != nullptr && active->objBlind != nullptr)
    active->objBlind->SetActive(true);
  const int32_t index = GetEnableIndex();
  // GetEnableIndex answers 0 when no toggle is on, which is out of range while the list is empty.
  if (index < 0 || index >= static_cast<int32_t>(listChapter.size())) return;
  QuickMoveItemFrame* tab = listChapter[static_cast<size_t>(index)];
  if (tab->objBlind != nullptr) tab->objBlind->SetActive(false);
  RefreshLevelList(tab->Id());
}

int32_t QuickMoveMapPage::GetEnableIndex() const {
  for (size_t i = 0; i < listChapter.size(); ++i)
    if (listChapter[i]->uiToggle != nullptr && listChapter[i]->uiToggle->isOn()) return static_cast<int32_t>(i);
  return 0;
}

void QuickMoveMapPage::OnSelectMap(const FieldMapInfo& map) {
  if (callback) callback(map);
}

// Tabs are filled from the front of the list, so the list index is also the place in the strip.
// Index 3 moves the content to x = -265 * 3 = -795 and keeps y and z; an unknown chapter scrolls
// to the start.
platform::Routine QuickMoveMapPage::SetChapterScrollPos(int32_t chapter) {
  co_await platform::NextFrame{};
  int32_t position = 0;
  for (size_t i = 0; i < listChapter.size(); ++i)
    if (listChapter[i]->Id() == chapter && listChapter[i]->node()->activeSelf()) {
      position = static_cast<int32_t>(i);
      break;
    }
  if (chapterContent != nullptr) {
    platform::Vector3 at = chapterContent->localPosition();
    at.x = -QuickMoveItemFrame::ITEM_WIDTH * static_cast<float>(position);
    chapterContent->SetLocalPosition(at);
  }
  scrollRoutine = {};
}

std::vector<QuickMoveItemFrame*> QuickMoveMapPage::ShownChapters() const {
  std::vector<QuickMoveItemFrame*> shown;
  for (QuickMoveItemFrame* tab : listChapter)
    if (tab->node()->activeSelf()) shown.push_back(tab);
  return shown;
}

std::vector<QuickMoveMapListItem*> QuickMoveMapPage::ShownLevels() const {
  std::vector<QuickMoveMapListItem*> shown;
  for (QuickMoveMapListItem* row : listLevel)
    if (row->node()->activeSelf()) shown.push_back(row);
  return shown;
}

void QuickMoveMapPage::OnDisable() {
  callback = nullptr;
  // Without this reset, reopening on the same chapter would be skipped by RefreshLevelList,
  // although the rows forget their map and callback when they are disabled.
  activeChapter = 0;
  platform::Component::OnDisable();
}

void QuickMoveMapPage::OnDestroy() {
  callback = nullptr;
  activeChapter = 0;
  platform::Component::OnDestroy();
}
