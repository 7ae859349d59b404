/*
 * Runs the lobby shared by five dungeon modes: choosing a difficulty and level, entering a battle
 * and sweeping a cleared map. A choice by tab, list button or first showing ends in
 * Refresh(difficult, level), which sets selectMapInfo, the row that the labels, the list and the
 * entry checks read. A sweep goes from OnClickQuickClear through a confirm popup to
 * OnConfrimQuickClear, QuickClearCmd, OnResponseQuickClear and OnCompleteQuickClear, with its
 * level and count kept in members between the steps. While quickClearLockUIId is 1 or more a sweep
 * is still finishing, and the base checks refuse both closing the window and starting another
 * sweep.
 */
#include "ui/windows/dungeon/mode_dungeon_window.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "battle/world/cow_map_info.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/player/mode_progress.h"
#include "model/player/user_data.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/dungeon_modes.h"
#include "ui/windows/dungeon/mode_map_button.h"
#include "ui/windows/dungeon/mode_map_button_list.h"
#include "ui/windows/dungeon/ui_spawn_monsters.h"

namespace ModeLobby {

// The lowercased enum name is the text key, so a name such as Normal is looked up as normal.
// Without a StringManager the key itself is returned.
std::string DifficultyText(MapDifficulty difficulty) {
  std::string name(platform::EnumToString(difficulty));
  // The unsigned char parameter matters: std::tolower is undefined for a negative char value.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return StringManager::HasInstance() ? StringManager::Instance()->GetTextOrKey(name) : name;
}

std::string LogSubText(std::string_view format, const MapInfo& map) {
  return core::Format(format, DifficultyText(map.difficulty), map.CurrentLevel());
}

LogGoodsData TicketRecord(GoodsType ticket, int64_t prevQty, int64_t incDecQty, int64_t nowQty) {
  return LogGoodsData(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(ticket)), prevQty, incDecQty, nowQty);
}

// Takes the tickets and returns the log record of the change. Whether enough are held is for the
// caller to check first.
LogGoodsData TakeTickets(HeroData& hero, GoodsType ticket, int64_t count) {
  const int64_t after = hero.wealth.Consume(ticket, count);
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::tix});
  // The earlier amount is rebuilt from what is left: with 5 held and 2 taken, after is 3 and the
  // record reads 5, -2, 3.
  return TicketRecord(ticket, after + count, -count, after);
}

// Reads the hero level asked for by the Dragon row with key 1. Without the table or the row it is
// 0, which OnClickEnter's level check treats as no demand.
int32_t DragonOpenLevel() {
  const auto* row = TableManager::HasInstance() ? TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1) : nullptr;
  return row != nullptr ? row->open_level : 0;
}

}  // namespace ModeLobby

namespace {

std::string Text(std::string_view key, std::initializer_list<std::string_view> params = {}) {
  return StringManager::Instance()->GetText(key, false, params);
}

int32_t Difficulty(MapDifficulty difficulty) { return static_cast<int32_t>(difficulty); }

// The children of a node that carry T, in child order (a child without one stands as null).
template <class T>
std::vector<T*> ChildParts(const platform::SceneNode* root) {
  // Nulls keep their place because callers pair children by index: dropping one would shift each
  // later count toggle onto the wrong entry of quickClearCount.
  std::vector<T*> parts;
  if (root == nullptr) return parts;
  for (size_t i = 0; i < root->childCount(); ++i) parts.push_back(root->GetChild(i)->GetComponent<T>());
  return parts;
}

// Without a ToggleGroup on the parent the toggles are left as they are, each switching on its own.
void JoinGroup(const platform::SceneNode* root) {
  auto* group = root != nullptr ? root->GetComponent<platform::ToggleGroup>() : nullptr;
  if (group == nullptr) return;
  for (platform::Toggle* toggle : ChildParts<platform::Toggle>(root)) {
    if (toggle != nullptr) toggle->SetGroup(group);
  }
}

}  // namespace

template <class TMapInfo, class TMapTable>
ModeDungeonWindow<TMapInfo, TMapTable>::ModeDungeonWindow() = default;

// Only the sweep counts are carried over. Part pointers, tabs and the state of a running sweep
// belong to one window, and Awake and OnCreate set up the copy's own.
template <class TMapInfo, class TMapTable>
ModeDungeonWindow<TMapInfo, TMapTable>::ModeDungeonWindow(const ModeDungeonWindow& other)
    : UI::UIWindow(other), quickClearCount(other.quickClearCount) {}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::Awake() {
  UI::UIWindow::Awake();
  difficultyToggleRoot = UI::FindNode(node(), "difficultyToggleRoot");
  ticketCost = UI::FindPart<UIWealthCost>(node(), "ticketCost");
  imgIconDifficulty = ChildParts<platform::Image>(UI::FindNode(node(), "imgIconDifficulty"));
  mapNameLabel = UI::FindPart<platform::Label>(node(), "mapNameLabel");
  // Captions are appended one by one, so the list is emptied first; a second Awake would otherwise
  // double it and break the index lookup in RefreshMapName.
  imgTextDifficulty.clear();
  if (const platform::SceneNode* captions = UI::FindNode(node(), "imgTextDifficulty")) {
    for (size_t i = 0; i < captions->childCount(); ++i) imgTextDifficulty.push_back(captions->GetChild(i));
  }
  ticketAmountLabel = UI::FindPart<platform::Label>(node(), "ticketAmountLabel");
  spawnMonsters = UI::FindPart<UISpawnMonsters>(node(), "spawnMonsters");
  quickClearCountToggles = ChildParts<platform::Toggle>(UI::FindNode(node(), "quickClearCountToggles"));
  // The tabs and the count toggles each exclude each other when their parent carries a group.
  JoinGroup(difficultyToggleRoot);
  JoinGroup(UI::FindNode(node(), "quickClearCountToggles"));
}

template <class TMapInfo, class TMapTable>
HeroData* ModeDungeonWindow<TMapInfo, TMapTable>::Hero() const {
  const UserData* user = SceneUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

// Without a hero the count is 0, so the ticket checks refuse instead of reading through null.
template <class TMapInfo, class TMapTable>
int64_t ModeDungeonWindow<TMapInfo, TMapTable>::TicketCount() const {
  const HeroData* hero = Hero();
  return hero != nullptr ? hero->wealth.Get(TicketType()) : 0;
}

// Ties each tab to a difficulty and listens for its changes. It needs difficultyToggleRoot from
// Awake; without that node the lobby has no tabs and stays on the difficulty that Refresh picks.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  selectMapInfo = nullptr;
  difficultToggleDic.clear();
  if (difficultyToggleRoot == nullptr) return;
  int32_t difficulty = 1;
  const platform::ObjectRef<ModeDungeonWindow> self(this);
  for (platform::Toggle* toggle : ChildParts<platform::Toggle>(difficultyToggleRoot)) {
    if (toggle == nullptr) continue;
    // Tabs are numbered from 1 in child order, and a child without a Toggle uses up no number:
    // with toggles on the first and third child, the third stands for difficulty 2.
    difficultToggleDic.emplace_back(toggle, static_cast<MapDifficulty>(difficulty++));
    // The listener holds an ObjectRef and not this, so a change that comes after the lobby is gone
    // does nothing.
    toggle->onValueChanged().AddListener([self, toggle](bool isOn) {
      if (ModeDungeonWindow* lobby = self.Get()) lobby->OnToggleDifficult(toggle, isOn);
    });
  }
}

template <class TMapInfo, class TMapTable>
platform::Toggle* ModeDungeonWindow<TMapInfo, TMapTable>::DifficultyToggle(MapDifficulty difficulty) const {
  for (const auto& [toggle, tabDifficulty] : difficultToggleDic) {
    if (tabDifficulty == difficulty) return toggle;
  }
  return nullptr;
}

// Does nothing for a difficulty without a tab. Callers set currentDifficult beforehand, so a
// listener run by this call finds the difficulty already current and stops in OnToggleDifficult.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::SwitchOnTab(MapDifficulty difficulty) {
  if (platform::Toggle* tab = DifficultyToggle(difficulty)) tab->SetIsOn(true);
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::Refresh() {
  UI::UIWindow::Refresh();
  // A level of -1 means that nothing has been chosen yet. Later refreshes skip this block and keep
  // the player's choice.
  if (currentLevel == -1) {
    currentDifficult = MapDifficulty::Normal;
    const HeroData* hero = Hero();
    const ModeClearData* clearData = hero != nullptr ? hero->modeProgress.GetClearData(ModeType()) : nullptr;
    int32_t level = 1;
    // A stored current level wins over the record, so the lobby opens on that difficulty and
    // level.
    if (clearData != nullptr && clearData->current >= 1) {
      currentDifficult = static_cast<MapDifficulty>(clearData->currentDifficulty);
      currentLevel = clearData->current;
      SwitchOnTab(currentDifficult);
      Refresh(currentDifficult, currentLevel);
      RefreshMapList();
      RefreshGoods();
      return;
    }
    if (clearData != nullptr) {
      const int32_t record = clearData->GetRecord(Difficulty(currentDifficult));
      const int32_t maxLevel = TableManager::Instance()->GetMapMaxLevel<TMapInfo, TMapTable>(currentDifficult);
      // Suggests the level after the record, held between 1 and the table's last: with 50 levels,
      // a record of 0 gives 1, 7 gives 8 and 50 stays 50.
      level = std::min(std::max(record + 1, 1), maxLevel);
    }
    currentLevel = level;
  }
  Refresh(currentDifficult, currentLevel);
  RefreshMapList();
  RefreshGoods();
}

// Makes the given difficulty and level the current choice and redraws what depends on it. Ticket
// counts do not depend on it and are left to RefreshGoods.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::Refresh(MapDifficulty difficult, int32_t level) {
  currentDifficult = difficult;
  currentLevel = level;
  // The row is looked up before the redraws because they go by it. A level the table lacks leaves
  // it null, which RefreshMapName and RefreshLevelList both handle.
  selectMapInfo = TableManager::Instance()->GetMapInfoByLevel<TMapInfo, TMapTable>(level, difficult);
  RefreshMapList();
  RefreshMapName();
  if (spawnMonsters != nullptr) spawnMonsters->Refresh(selectMapInfo);
  RefreshRewards();
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnToggleDifficult(platform::Toggle* toggle, bool isActive) {
  // Switching tabs in a group also reports the tab that goes off; only the one that goes on
  // counts.
  if (!isActive) return;
  const auto tab = std::find_if(difficultToggleDic.begin(), difficultToggleDic.end(),
                                [toggle](const auto& entry) { return entry.first == toggle; });
  if (tab == difficultToggleDic.end()) return;
  const MapDifficulty difficulty = tab->second;
  // A difficulty above OpenDifficulty() is refused and the old tab is switched back on. With 1
  // current and 2 open, choosing tab 3 shows the message and returns to tab 1; that switch comes
  // back here and ends at the equality check below.
  if (Difficulty(difficulty) > Difficulty(OpenDifficulty())) {
    UIAlert::Pop("update_text");
    SwitchOnTab(currentDifficult);
    return;
  }
  if (difficulty == currentDifficult) return;
  RefreshMapList();
  const HeroData* hero = Hero();
  // A new difficulty opens on the level after its own record, capped at its last level. Without a
  // hero the record counts as 0, which gives level 1.
  int32_t level = (hero != nullptr ? hero->modeProgress.GetRecord(ModeType(), Difficulty(difficulty)) : 0) + 1;
  const int32_t maxLevel = TableManager::Instance()->GetMapMaxLevel<TMapInfo, TMapTable>(difficulty);
  if (level > maxLevel) level = maxLevel;
  currentLevel = level;
  Refresh(difficulty, level);
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::RefreshMapName() {
  if (mapNameLabel == nullptr) return;
  if (selectMapInfo == nullptr) {
    mapNameLabel->SetText("");
    return;
  }
  mapNameLabel->SetText(selectMapInfo->GetMapName());
  // All icons and captions go off before one goes on, since the one shown before is not
  // remembered.
  for (platform::Image* icon : imgIconDifficulty) UI::SetPartActive(icon, false);
  for (platform::SceneNode* caption : imgTextDifficulty) {
    if (caption != nullptr) caption->SetActive(false);
  }
  // The enum value is the child index with no shift, unlike the tabs, which count from 1:
  // difficulty 1 lights the second child. An index past the end lights nothing.
  const size_t index = static_cast<size_t>(Difficulty(currentDifficult));
  if (index < imgIconDifficulty.size()) UI::SetPartActive(imgIconDifficulty[index], true);
  if (index < imgTextDifficulty.size() && imgTextDifficulty[index] != nullptr) imgTextDifficulty[index]->SetActive(true);
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::RefreshGoods() {
  const int64_t count = TicketCount();
  if (ticketCost != nullptr) ticketCost->Refresh(TicketType(), count, nullptr, UIWealthCost::ValueFormatType::Comma);
  // The 1 is the price of one entry, so 3 held tickets read as 3 / 1.
  if (ticketAmountLabel != nullptr) ticketAmountLabel->SetText(std::to_string(count) + " / 1");
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnClickClose() {
  // An open confirm popup takes the close, and the lobby stays. The reference is cleared first, so
  // the lobby no longer counts the popup as open while it closes.
  if (UICommonPopup* popup = quickClearConfirmPopup.Get()) {
    quickClearConfirmPopup.Reset();
    popup->OnClickClose();
    return;
  }
  // During a sweep the window refuses to close, because OnCompleteQuickClear still has to run on
  // it to take down the wait window.
  if (quickClearLockUIId < 1) UI::UIWindow::OnClickClose();
}

template <class TMapInfo, class TMapTable>
bool ModeDungeonWindow<TMapInfo, TMapTable>::IsOpen(const HeroData* heroData, MapType mode, int32_t level,
                                                   MapDifficulty difficulty) const {
  if (heroData == nullptr) return false;
  return heroData->modeProgress.IsOpen(heroData, mode, level, Difficulty(difficulty));
}

// Checks the selected row, the tickets, the monster data and the open condition in that order,
// stopping at the first failure. It takes no ticket. The row comes first because the later checks
// read through it.
template <class TMapInfo, class TMapTable>
bool ModeDungeonWindow<TMapInfo, TMapTable>::IsEnterable() {
  if (selectMapInfo == nullptr) {
    LogUtil::LogError(DungeonLogText::NO_SELECTED_MAP);
    return false;
  }
  if (TicketCount() < 1) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  if (!selectMapInfo->IsValidMonsterData()) {
    LogUtil::LogError(DungeonLogText::INVALID_MONSTER_AT_ENTER);
    return false;
  }
  const int32_t level = selectMapInfo->CurrentLevel();
  const MapDifficulty difficulty = selectMapInfo->difficulty;
  if (IsOpen(Hero(), ModeType(), level, difficulty)) return true;
  // When the table knows which map has to be cleared first, the player is told its name; otherwise
  // the refusal is only logged.
  if (const TMapInfo* before = TableManager::Instance()->GetOpenConditionMap<TMapInfo, TMapTable>(difficulty, level))
    UIAlert::Pop("youneedbeforeclear", true, "", {before->GetMapName()});
  else
    LogUtil::LogError(DungeonLogText::OPEN_CONDITION_NOT_MET);
  return false;
}

// Logs the entry and hands the mode to the battle scene. The content lock and the Dragon level
// check sit inside the mode lookup, so they apply only to a mode that FindDungeonMode knows.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnClickEnter() {
  if (!IsEnterable()) return;
  std::vector<LogGoodsData> records;
  const int64_t now = NetworkManager::ServerTime();
  if (const DungeonModeInfo* mode = FindDungeonMode(ModeType())) {
    if (NetworkManager::ContentLock(mode->contentLock)) {
      UIAlert::Pop("content_lock_txt");
      return;
    }
    if (mode->mapType == MapType::Dragon) {
      const HeroData* hero = Hero();
      const int32_t openLevel = ModeLobby::DragonOpenLevel();
      if (hero == nullptr || hero->level < openLevel) {
        UIAlert::PopText(Text("need_more_level", {std::to_string(openLevel)}));
        return;
      }
    }
    const int64_t tickets = TicketCount();
    // No ticket is spent at this point, so the record carries a change of 0 and the same amount
    // before and after.
    records.push_back(ModeLobby::TicketRecord(TicketType(), tickets, 0, tickets));
    NetworkManager::Instance()->RequestGameLog(std::string(mode->logTitle), records, now, now,
                                               ModeLobby::LogSubText(DungeonLogText::ENTER, *selectMapInfo));
  }
  // The battle scene finds the row by its table's key: the Dokkebe table keys its rows by floor.
  int32_t mapKey = selectMapInfo->no;
  if constexpr (std::is_same_v<TMapInfo, ZELRA::Dokkebe::DokkebeMapInfo>) mapKey = selectMapInfo->floor;
  // When the current scene is not an IBattleScene the cast gives null and no battle is entered.
  if (auto* battle = dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene())) battle->EnterMode(ModeType(), mapKey);
}

// Toggles and counts pair by index, and extras on either side are ignored. The first toggle that
// is on decides; with none on the result is 0, which SweepCountHeld takes as no sweep.
template <class TMapInfo, class TMapTable>
int32_t ModeDungeonWindow<TMapInfo, TMapTable>::GetQuickClearToggleCount() const {
  const size_t count = std::min(quickClearCountToggles.size(), quickClearCount.size());
  for (size_t i = 0; i < count; ++i) {
    if (quickClearCountToggles[i] != nullptr && quickClearCountToggles[i]->isOn()) return quickClearCount[i];
  }
  return 0;
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnClickQuickClear() {
  const MapInfo* map = nullptr;
  // The level and count are written straight into the members, because OnConfrimQuickClear needs
  // them once the popup is answered.
  if (!TryQuickClearMap(quickClearLevel, quickClearCountValue, map)) return;
  StringManager* strings = StringManager::Instance();
  const std::string sweep =
      strings->GetTextReplace("sweep_text", "[n]", std::to_string(quickClearCountValue)).value_or(std::string());
  const std::string message = map->GetMapName() + "\n" + sweep;
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>(ParentScene());
  if (popup == nullptr) return;
  // Kept so that OnClickClose can send a close to the popup while it is open.
  quickClearConfirmPopup = platform::ObjectRef<UICommonPopup>(popup);
  const platform::ObjectRef<ModeDungeonWindow> self(this);
  popup->Open("", message, strings->GetText("cancel"), strings->GetText("confirm2"),
              [self](UICommonPopup::Response response) {
                if (ModeDungeonWindow* lobby = self.Get()) lobby->OnConfrimQuickClear(response);
              });
}

// A missing button or one without a row changes nothing. The row's own difficulty is used, so the
// choice follows the button and not the tab.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnClickMap(ModeMapButton* button) {
  const MapInfo* row = button != nullptr ? button->Data : nullptr;
  if (row != nullptr) Refresh(row->difficulty, row->CurrentLevel());
}

// Hero and clear data may both be null and are passed on as they are.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::RefreshLevelList(ModeMapButtonList* list) {
  if (list == nullptr) return;
  const HeroData* hero = Hero();
  const ModeClearData* clearData = hero != nullptr ? hero->modeProgress.GetClearData(ModeType()) : nullptr;
  // Without a chosen row the list is asked for the chosen difficulty and level, which it lacks.
  if (selectMapInfo == nullptr) {
    list->Refresh(hero, clearData, currentDifficult, currentLevel);
    return;
  }
  list->Refresh(hero, clearData, selectMapInfo->difficulty, selectMapInfo->CurrentLevel());
}

// Gives the number of sweeps that can be paid for now, or 0 when a sweep is running, no count is
// chosen or no ticket is held.
template <class TMapInfo, class TMapTable>
int32_t ModeDungeonWindow<TMapInfo, TMapTable>::SweepCountHeld() {
  if (quickClearLockUIId >= 1) {
    LogUtil::LogError(DungeonLogText::LOCK_UI_ERROR);
    return 0;
  }
  const int32_t count = GetQuickClearToggleCount();
  if (count < 1) return 0;
  const int64_t tickets = TicketCount();
  if (tickets < 1) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return 0;
  }
  // The count shrinks to the tickets held: 10 chosen with 3 tickets gives 3. The cast cannot
  // overflow, as it is reached only for a value below an int32_t.
  return tickets < count ? static_cast<int32_t>(tickets) : count;
}

// Works out what a sweep would run: the record level of the current difficulty, not the selected
// row. With level 12 selected and a record of 15, the map of level 15 is returned. The outputs
// hold a usable sweep only when the result is true.
template <class TMapInfo, class TMapTable>
bool ModeDungeonWindow<TMapInfo, TMapTable>::TryQuickClearMap(int32_t& level, int32_t& count, const MapInfo*& mapInfo) {
  level = 0;
  mapInfo = nullptr;
  count = SweepCountHeld();
  if (count < 1) return false;
  if (selectMapInfo == nullptr) {
    // A difficulty without listed rows leaves nothing selected.
    LogUtil::LogError(DungeonLogText::NO_SELECTED_MAP);
    return false;
  }
  if (!selectMapInfo->IsValidMonsterData()) {
    LogUtil::LogError(core::Format(DungeonLogText::INVALID_MONSTER_AT_SWEEP, platform::EnumToString(ModeType()),
                                   selectMapInfo->CurrentLevel(), platform::EnumToString(selectMapInfo->difficulty)));
    return false;
  }
  HeroData* hero = Hero();
  if (hero == nullptr ||
      !hero->IsOpenMode(ModeType(), selectMapInfo->CurrentLevel(), Difficulty(selectMapInfo->difficulty))) {
    UIAlert::Pop("youneedbeforeclear", true, "", {selectMapInfo->GetMapName()});
    return false;
  }
  level = hero->modeProgress.GetRecord(ModeType(), Difficulty(currentDifficult));
  // A record below 1 means that nothing was cleared, and the level must also count as cleared in
  // the mode progress.
  if (level < 1 || !hero->modeProgress.IsClear(ModeType(), level, Difficulty(currentDifficult))) {
    UIAlert::Pop("sweep_not_text");
    return false;
  }
  mapInfo = TableManager::Instance()->GetMapInfoByLevel<TMapInfo, TMapTable>(level, currentDifficult);
  if (mapInfo == nullptr) {
    LogUtil::LogError(core::Format(DungeonLogText::SWEEP_MAP_NOT_FOUND, level, platform::EnumToString(currentDifficult)));
    return false;
  }
  return true;
}

// Starts the sweep once the popup is confirmed. The conditions are checked again because tickets
// or the content lock may have changed while the popup was open.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnConfrimQuickClear(UICommonPopup::Response response) {
  quickClearConfirmPopup.Reset();
  if (response == UICommonPopup::Response::Cancel || !IsAbleQuickClear(quickClearLevel, currentDifficult)) return;
  const TMapInfo* map = TableManager::Instance()->GetMapInfoByLevel<TMapInfo, TMapTable>(quickClearLevel, currentDifficult);
  if (map == nullptr) {
    LogUtil::LogError(
        core::Format(DungeonLogText::SWEEP_MAP_NOT_FOUND, quickClearLevel, platform::EnumToString(currentDifficult)));
    return;
  }
  const platform::ObjectRef<ModeDungeonWindow> self(this);
  // The request time is the server time of this call; a save answered before the command returns
  // is held until the spinner is up.
  const int64_t previousRequestTime = quickClearRequestTime;
  quickClearRequestTime = NetworkManager::ServerTime();
  inQuickClearCmd_ = true;
  answeredInQuickClearCmd_.reset();
  const bool requested =
      QuickClearCmd(*map, quickClearCountValue, [self](NetworkRequestResult result, const std::string& responseData) {
        if (ModeDungeonWindow* lobby = self.Get()) lobby->OnResponseQuickClear(result, responseData);
      });
  inQuickClearCmd_ = false;
  if (!requested) {
    // Nothing was sent, so the former request time comes back and no wait window opens.
    quickClearRequestTime = previousRequestTime;
    answeredInQuickClearCmd_.reset();
    return;
  }
  // The wait window must be open before a held answer is handled. The other way round, completion
  // would close an old id, and the window opened afterwards would keep the lobby locked.
  quickClearLockUIId = UI::ServerWaitWindow::Pop();
  if (answeredInQuickClearCmd_) {
    // The answer is copied out, since the reset on the next line destroys the stored one.
    const auto [result, responseData] = *answeredInQuickClearCmd_;
    answeredInQuickClearCmd_.reset();
    OnResponseQuickClear(result, responseData);
  }
}

// The base check goes by the stored level and count and the current difficulty, not by its
// arguments. It takes nothing: false stops OnConfrimQuickClear before the command.
template <class TMapInfo, class TMapTable>
bool ModeDungeonWindow<TMapInfo, TMapTable>::IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) {
  (void)clearLevel;
  (void)difficulty;
  const HeroData* hero = Hero();
  if (hero == nullptr || !hero->modeProgress.IsClear(ModeType(), quickClearLevel, Difficulty(currentDifficult))) {
    LogUtil::LogError(DungeonLogText::SWEEP_NOT_CLEARED);
    return false;
  }
  if (const DungeonModeInfo* mode = FindDungeonMode(ModeType()); mode != nullptr && NetworkManager::ContentLock(mode->contentLock)) {
    UIAlert::Pop("content_lock_txt");
    return false;
  }
  if (!hero->wealth.Enough(TicketType(), quickClearCountValue)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  return true;
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnResponseQuickClear(NetworkRequestResult result,
                                                                 const std::string& responseData) {
  // An answer that arrives inside QuickClearCmd is only stored; OnConfrimQuickClear delivers it
  // once the wait window has its id.
  if (inQuickClearCmd_) {
    answeredInQuickClearCmd_.emplace(result, responseData);
    return;
  }
  // The sweep stands and stays marked for the next save; the player is told.
  if (result != NetworkRequestResult::Success) UIAlert::Pop(SWEEP_SAVE_FAIL);
  const int64_t now = NetworkManager::ServerTime();
  // Keeps the wait up until the cooltime since the request has passed. If the cooltime were 2, a
  // request at 100 answered at 101 would wait 1 second, at 102 go through a wait of 0 seconds, and
  // at 103 complete at once.
  if (quickClearRequestTime + QUICK_CLEAR_COOLTIME < now) {
    OnCompleteQuickClear();
    return;
  }
  CompleteLater(static_cast<float>(quickClearRequestTime + QUICK_CLEAR_COOLTIME - now));
}

template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::CompleteLater(float delaySec) {
  // The lobby and the delay are passed as parameters because a coroutine copies those into its
  // frame. Captures would live in the temporary lambda, which is gone by the time the wait ends.
  StartRoutine([](ModeDungeonWindow* lobby, float seconds) -> platform::Routine {
    co_await platform::WaitForSeconds{seconds};
    lobby->OnCompleteQuickClear();
  }(this, delaySec));
}

// Ends the sweep: closing by id takes down the wait window, and the id of 0 lets the lobby close
// and sweep again. Tickets are redrawn as the sweep may have used some.
template <class TMapInfo, class TMapTable>
void ModeDungeonWindow<TMapInfo, TMapTable>::OnCompleteQuickClear() {
  UI::ServerWaitWindow::Close(quickClearLockUIId);
  quickClearLockUIId = 0;
  RefreshGoods();
}

// The member bodies are defined in this source file, so each pair of row and table types needs its
// line here; a lobby on another pair would fail to link.
template class ModeDungeonWindow<ChaosMapInfo, ChaosMapTable>;
template class ModeDungeonWindow<CowMapInfo, CowMapTable>;
template class ModeDungeonWindow<ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable>;
template class ModeDungeonWindow<ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable>;
template class ModeDungeonWindow<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable>;
