/*
 * Handles the hub's buttons and its two Dragon notes. A click goes through the content lock and
 * then asks BattleBottomWidget for the mode's window on the hub's parent scene; Dragon adds a hero
 * level check in between. The level note is set once per enable, while a routine redraws the
 * countdown about once a second from the last ping's times. OnEnable starts that routine, and both
 * OnDisable and OnDestroy stop it.
 */
#include "ui/windows/dungeon/dungeon_window.h"

#include <optional>
#include <string>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/dungeon/dungeon_modes.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

namespace {

// Without hero data the answer is false, so the Dragon button is not held back and the level note
// stays hidden.
bool BelowDragonLevel(int32_t openLevel) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr && hero->level < openLevel;
}

// The lobby of a mode opens unless its content lock is on.
bool Locked(MapType mode) {
  // Shows the alert itself, so a caller only has to return. A map type with no row in
  // DUNGEON_MODES counts as unlocked.
  const DungeonModeInfo* info = FindDungeonMode(mode);
  if (info == nullptr || !NetworkManager::ContentLock(info->contentLock)) return false;
  UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
  return true;
}

}  // namespace

void DungeonWindow::Awake() {
  UI::Battle::BottomWindow::Awake();
  txtDragonLevel = UI::FindPart<platform::Label>(node(), "txtDragonLevel");
  txtDragonCheckTime = UI::FindPart<platform::Label>(node(), "txtDragonCheckTime");
}

void DungeonWindow::OnClickChaos() {
  if (!Locked(MapType::Chaos)) BattleBottomWidget::CreateModeWindow(MapType::Chaos, ParentScene());
}

void DungeonWindow::OnClickCow() {
  if (!Locked(MapType::Cow)) BattleBottomWidget::CreateModeWindow(MapType::Cow, ParentScene());
}

void DungeonWindow::OnClickDokke() {
  if (!Locked(MapType::Dokkebe)) BattleBottomWidget::CreateModeWindow(MapType::Dokkebe, ParentScene());
}

void DungeonWindow::OnClickGoldCave() {
  if (!Locked(MapType::GoldCave)) BattleBottomWidget::CreateModeWindow(MapType::GoldCave, ParentScene());
}

void DungeonWindow::OnClickDragon() {
  // The lock comes before the level, so a hero who fails both sees one alert, not two.
  if (Locked(MapType::Dragon)) return;
  const int32_t openLevel = ModeLobby::DragonOpenLevel();
  if (BelowDragonLevel(openLevel)) {
    UIAlert::PopText(
        StringManager::Instance()->GetText(TextKey::UI_TEXT_LEVEL_LIMIT_MESSAGE_FORMAT, false, {std::to_string(openLevel)}));
    return;
  }
  BattleBottomWidget::CreateModeWindow(MapType::Dragon, ParentScene());
}

void DungeonWindow::UpdateDragonLimitLevel() {
  if (txtDragonLevel == nullptr) return;
  // Hidden first, so the early return below leaves no old note on screen.
  txtDragonLevel->node()->SetActive(false);
  const int32_t openLevel = ModeLobby::DragonOpenLevel();
  if (!BelowDragonLevel(openLevel)) return;
  txtDragonLevel->SetText(StringManager::Instance()->GetText("enter_limit_level", false, {std::to_string(openLevel)}));
  txtDragonLevel->node()->SetActive(true);
}

void DungeonWindow::UpdateDragonCheckTime() {
  if (txtDragonCheckTime == nullptr) return;
  txtDragonCheckTime->node()->SetActive(false);
  if (!NetworkManager::HasInstance()) return;
  const auto& ping = NetworkManager::Instance()->LastPingData();
  if (!ping || !ping->dragonTime || ping->dragonTime->size() < 2) return;
  const int64_t now = NetworkManager::ServerTime();
  const auto& times = *ping->dragonTime;
  // Counts down to times[0], then to times[1] under the second key; past both, the label stays
  // hidden. With now 1000 and times {4600, 8200}, t is 3600 and shows as "01:00"; at 4600 it turns
  // to 3600 again, now towards 8200.
  int64_t t = times[0] - now;
  const char* key = "rank_limit_time";
  if (t < 1) {
    key = "rank_maintenance";
    t = times[1] - now;
    if (t < 1) return;
  }
  StringManager* strings = StringManager::Instance();
  // From one day up only whole days are shown: 90000 gives 1 and the day text. Below that come
  // hours and minutes with the seconds dropped, so 5400 gives "01:30" and 59 gives "00:00".
  const std::string time = t >= 86400 ? std::to_string(t / 86400) + strings->GetText("day")
                                      : core::Format("{0:00}:{1:00}", t / 3600, (t % 3600) / 60);
  txtDragonCheckTime->SetText(strings->GetText(key, false, {time}));
  txtDragonCheckTime->node()->SetActive(true);
}

platform::Routine DungeonWindow::runDragonCheckTime() {
  playDragonCheckTime = true;
  while (true) {
    UpdateDragonCheckTime();
    // The flag is read after the wait, so a cleared flag ends the loop before another redraw.
    co_await waitOneSecond;
    if (!playDragonCheckTime) break;
  }
  dragonCheckTimeRoutine = {};
}

void DungeonWindow::OnEnable() {
  UI::Battle::BottomWindow::OnEnable();
  UpdateDragonLimitLevel();
  // Ends a routine left from an earlier enable, so two never tick at once.
  StopCheckTime();
  dragonCheckTimeRoutine = StartRoutine(runDragonCheckTime());
}

void DungeonWindow::StopCheckTime() {
  playDragonCheckTime = false;
  // Clearing the handle makes a second call harmless, as when OnDestroy follows OnDisable.
  if (dragonCheckTimeRoutine.IsRunning()) StopRoutine(dragonCheckTimeRoutine);
  dragonCheckTimeRoutine = {};
}

void DungeonWindow::OnDisable() {
  StopCheckTime();
  UI::Battle::BottomWindow::OnDisable();
}

void DungeonWindow::OnDestroy() {
  StopCheckTime();
  UI::Battle::BottomWindow::OnDestroy();
}
