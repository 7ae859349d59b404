/*
 * Holds the actions result windows share (exit, sounds, ticket check, entry log) and the re-entry
 * window that lets the player pick a level and start the mode again. RecordMap supplies the row
 * whose difficulty governs both the list and the entry. A click in the list reaches OnClickMap,
 * which stores the level and refreshes the name and the list; OnClickEnter then takes the level
 * from the list, runs its checks and enters through the battle scene.
 */
#include "ui/windows/dungeon/mode_result_window.h"

#include <vector>

#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "model/player/user_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/game_scene.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/dungeon_modes.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"
#include "ui/windows/dungeon/mode_map_button.h"
#include "ui/windows/dungeon/mode_map_button_list.h"

// --- ModeResultWindow ---

void ModeResultWindow::OnClickExit() {
  // Only a battle scene has a mode to leave; in other scenes the click does nothing.
  if (dynamic_cast<IBattleScene*>(ParentScene()) == nullptr) return;
  GameContext::ExitMode();
}

// Null when the scene has no user data or the user has no current hero, so callers must check.
HeroData* ModeResultWindow::Hero() const {
  UserData* user = SceneUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

void ModeResultWindow::SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void ModeResultWindow::PlayVictory() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_victory);
}

void ModeResultWindow::PlayDefeat() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
}

void ModeResultWindow::PopNewScore() { UIAlert::Pop("new_score", false); }

// A missing hero counts as having no ticket and brings up the same toast. A true result therefore
// also guarantees a hero, which OnClickEnter relies on when it uses the pointer unchecked.
bool ModeResultWindow::HoldsTicket(const HeroData* hero, GoodsType ticket) {
  if (hero != nullptr && hero->wealth.Enough(ticket, 1)) return true;
  UIAlert::NotEnoughPop(ticket, true);
  return false;
}

void ModeResultWindow::WriteEntryLog(MapType mode, GoodsType ticket, int64_t tickets, const MapInfo& row) {
  const DungeonModeInfo* info = FindDungeonMode(mode);
  if (info == nullptr || !NetworkManager::HasInstance()) return;
  // Writing the log takes no ticket, so the change is 0 and both counts are equal: with 5 held the
  // record reads 5, 0, 5.
  const std::vector<LogGoodsData> records{ModeLobby::TicketRecord(ticket, tickets, 0, tickets)};
  const int64_t now = NetworkManager::ServerTime();
  NetworkManager::Instance()->RequestGameLog(std::string(info->logTitle), records, now, now,
                                             ModeLobby::LogSubText(DungeonLogText::ENTER, row));
}

// --- ModeReentryWindow ---

void ModeReentryWindow::Awake() {
  ModeResultWindow::Awake();
  mapList = UI::FindPart<ModeMapButtonList>(node(), "Popup/mapList");
  ticketAmountLabel = UI::FindPart<platform::Label>(node(), "Popup/ticketAmountLabel");
  if (mapList != nullptr) {
    // The listener holds an object reference instead of the bare pointer, so a click that arrives
    // after the window is gone finds null and is dropped.
    const platform::ObjectRef<ModeReentryWindow> self(this);
    mapList->onClick.AddListener([self](ModeMapButton* button) {
      if (ModeReentryWindow* window = self.Get()) window->OnClickMap(button);
    });
  }
}

// A null result is passed on to the list, which then shows its levels as locked.
const ModeClearData* ModeReentryWindow::ClearData(HeroData* hero) const {
  return hero != nullptr ? hero->modeProgress.GetClearData(ModeType()) : nullptr;
}

int32_t ModeReentryWindow::MapKey(const MapInfo& row) const { return row.no; }

void ModeReentryWindow::PreselectNext() {
  const MapInfo* map = RecordMap();
  if (map == nullptr) return;
  // A row of level 7 with next_map 8 preselects 8; with next_map 0, or at the maximum level, it
  // stays at 7.
  selectedMapLevel = map->next_map != 0 && !IsMaxLevel(*map) ? map->next_map : map->CurrentLevel();
}

void ModeReentryWindow::RefreshMapList() {
  const MapInfo* map = RecordMap();
  if (map == nullptr) {
    if (mapList != nullptr) mapList->Clear();
    return;
  }
  // Without a row for the level the name would keep whatever it showed before.
  const MapInfo* row = SelectedRow();
  SetText(SelectedNameLabel(), row != nullptr ? row->GetMapName() : "");
  HeroData* hero = Hero();
  if (mapList != nullptr) mapList->Refresh(hero, ClearData(hero), map->difficulty, selectedMapLevel);
}

void ModeReentryWindow::RefreshGoods() {
  if (ticketAmountLabel == nullptr) return;
  const HeroData* hero = Hero();
  // Three held tickets show as "3 / 1", the 1 being the single ticket HoldsTicket asks for;
  // without a hero the text is "0 / 1".
  ticketAmountLabel->SetText(std::to_string(hero != nullptr ? hero->wealth.Get(TicketType()) : 0) + " / 1");
}

void ModeReentryWindow::ShowNothing() {
  selectedMapLevel = 0;
  if (mapList != nullptr) mapList->Clear();
  SetText(SelectedNameLabel(), "");
  // Left blank, unlike RefreshGoods, which would write a count even without a hero.
  SetText(ticketAmountLabel, "");
}

void ModeReentryWindow::OnClickMap(ModeMapButton* button) {
  const MapInfo* row = button != nullptr ? button->Data : nullptr;
  if (row == nullptr) return;
  selectedMapLevel = row->CurrentLevel();
  // The list has already moved its own selection before raising the click, so this normally
  // changes the name and only redraws the buttons.
  RefreshMapList();
}

// The checks run in order: ticket, chosen row, monster data, then whether the level is open. The
// first one to fail reports its reason and ends the click, so neither the entry log nor the mode
// change happens.
void ModeReentryWindow::OnClickEnter() {
  HeroData* hero = Hero();
  if (!HoldsTicket(hero, TicketType())) return;
  const MapInfo* map = RecordMap();
  // The level comes from the list and not from selectedMapLevel, since the list falls back to its
  // first row when the wanted level is not among its rows.
  const MapInfo* row = map != nullptr && mapList != nullptr ? RowAt(mapList->SelectedLevel(), map->difficulty) : nullptr;
  if (row == nullptr) {
    LogUtil::LogError(DungeonLogText::NO_SELECTED_MAP);
    return;
  }
  if (!row->IsValidMonsterData()) {
    LogUtil::LogError(core::Format(DungeonLogText::INVALID_MONSTER_AT_SWEEP, LogModeName(*row), row->CurrentLevel(),
                                   platform::EnumToString(row->difficulty)));
    return;
  }
  if (!hero->IsOpenMode(ModeType(), row->CurrentLevel(), static_cast<int>(row->difficulty))) {
    // prev_map holds a level where the key of a row is expected: without that row the toast names
    // the level the player chose.
    const MapInfo* prev = RowByKey(row->prev_map);
    UIAlert::Pop("youneedbeforeclear", true, "", {(prev != nullptr ? prev : row)->GetMapName()});
    return;
  }
  // Logged ahead of EnterMode, so the record carries the ticket count held before the mode starts.
  if (WritesEntryLog()) WriteEntryLog(ModeType(), TicketType(), hero->wealth.Get(TicketType()), *row);
  if (auto* battle = dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene())) battle->EnterMode(ModeType(), MapKey(*row));
}
