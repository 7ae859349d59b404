/*
 * Runs the part of a dungeon run's HUD that does not depend on the mode. Refresh takes the current
 * world if it belongs to the HUD's mode, along with its map row and the hero's clear data, and
 * points the stage listeners at that world. From then on the frame update redraws the countdown,
 * while spawn and death channels drive the counters. Giving up goes through a dialog whose answer
 * is checked again before the scene is told. OnClose drops everything Refresh took, so a reopened
 * HUD needs a new Refresh.
 */
#include "ui/hud/ui_monster_remain_count_in_mode.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/characters/character.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/mode_world.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "model/player/mode_progress.h"
#include "model/player/user_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/dungeon_modes.h"
#include "ui/windows/dungeon/mode_dungeon_window.h"

namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void Show(platform::SceneNode* node, bool show) {
  // The countdown calls this every frame, so a node already in the wanted state is left alone.
  if (node != nullptr && node->activeSelf() != show) node->SetActive(show);
}

// A listener node under the HUD whose channel is set later, world by world. It stays off until it
// has one, so that it never enables without a channel.
template <class Listener>
Listener* AddListener(platform::SceneNode* parent, const char* name) {
  platform::SceneNode* node = parent->CreateChild(name);
  node->SetActive(false);
  return node->AddComponent<Listener>();
}

// Points a listener at another channel: off, switched, on again when there is one.
template <class Listener, class Channel>
void Retarget(Listener* listener, Channel* channel) {
  if (listener == nullptr) return;
  platform::SceneNode* node = listener->node();
  // Nothing to do when both channel and on/off state already match. Testing the channel alone
  // would miss a listener still on after its channel became null.
  if (listener->gameEvent.Get() == channel && node->activeSelf() == (channel != nullptr)) return;
  // The node is off while gameEvent changes, so switching off still sees the old channel and
  // switching on sees the new one.
  node->SetActive(false);
  listener->gameEvent = platform::ObjectRef<Channel>(channel);
  node->SetActive(channel != nullptr);
}

}  // namespace

void UIMonsterRemainCountInMode::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  progressBar = UI::FindPart<platform::Slider>(node(), "Progress");
  startCountDownObj = UI::FindNode(node(), "StartCountDown");
  startCountDownLabel = UI::FindPart<platform::Label>(node(), "StartCountDown/Text");
  remainTimeObj = UI::FindNode(node(), "RemainTime");
  remainTimeCountDownLabel = UI::FindPart<platform::Label>(node(), "RemainTime/Text");
  // Parts are looked up again at each creation, but listeners are added once; a second set would
  // handle every event twice.
  if (!channels.empty() || stageClearListener != nullptr) return;
  const platform::ObjectRef<UIMonsterRemainCountInMode> self(this);
  channels.Listen<Character*>(node(), spawnEventKey, "spawn_listener", [self](Character* character) {
    if (UIMonsterRemainCountInMode* hud = self.Get()) hud->OnSpawnMonster(character);
  });
  channels.Listen<Character*>(node(), deathEventKey, "death_listener", [self](Character* character) {
    if (UIMonsterRemainCountInMode* hud = self.Get()) hud->OnDeathMonster(character);
  });
  // The two stage listeners get their handlers now and their channels from BindStageChannels at
  // the next Refresh.
  stageClearListener = AddListener<GameEventListener<int>>(node(), "stage_clear_listener");
  stageClearListener->response.push_back([self](int isFirstClear) {
    if (UIMonsterRemainCountInMode* hud = self.Get()) hud->OnStageClear(isFirstClear);
  });
  stageOverListener = AddListener<GameEventListener<>>(node(), "stage_over_listener");
  stageOverListener->response.push_back([self] {
    if (UIMonsterRemainCountInMode* hud = self.Get()) hud->OnStageOver();
  });
}

void UIMonsterRemainCountInMode::FindCounterParts() {
  currentSpawnCountLabel = UI::FindPart<platform::Label>(node(), "CurrentSpawnCount");
  totalKillCountLabel = UI::FindPart<platform::Label>(node(), "TotalKillCount");
}

// Null switches both listeners off, which is how OnClose uses it.
void UIMonsterRemainCountInMode::BindStageChannels(ModeWorld* current) {
  Retarget(stageClearListener, current != nullptr ? current->stageClearEvent : nullptr);
  Retarget(stageOverListener, current != nullptr ? current->stageOverEvent.get() : nullptr);
}

HeroData* UIMonsterRemainCountInMode::Hero() const {
  // The scene's own user comes first; the game-wide current hero serves when the scene has no user
  // or that user has no hero.
  if (UserData* user = SceneUserData(); user != nullptr && user->CurrentHero() != nullptr) return user->CurrentHero();
  return GameContext::GetCurrentHeroData();
}

int32_t UIMonsterRemainCountInMode::KillCount() const { return mapClearData != nullptr ? mapClearData->killCount : 0; }

// With monster_max 120, 30 kills give 0.25 and 130 kills are held at 1.
float UIMonsterRemainCountInMode::KillProgress() const {
  const int32_t needed = mapData != nullptr ? mapData->monster_max : 0;
  // A row without a maximum would divide by zero: any kill fills the bar.
  if (needed <= 0) return KillCount() > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(KillCount()) / static_cast<float>(needed), 0.0f, 1.0f);
}

// With notify the slider also tells its change listeners. Refreshes pass false, since redrawing a
// known state is not a change; a monster's death passes true.
void UIMonsterRemainCountInMode::SetProgress(float value, bool notify) {
  if (progressBar == nullptr) return;
  if (notify)
    progressBar->SetValue(value);
  else
    progressBar->SetValueWithoutNotify(value);
}

void UIMonsterRemainCountInMode::Refresh() {
  UIFloatingWdget::Refresh();
  World* current = World::CurrentWorld();
  // A world of another mode, or none, becomes null here, and the map row and stage channels then
  // become null with it.
  ModeWorld* mode = IsModeWorld(current) ? dynamic_cast<ModeWorld*>(current) : nullptr;
  world = platform::ObjectRef<ModeWorld>(mode);
  mapData = mode != nullptr ? mode->CurrentMapData() : nullptr;
  HeroData* hero = Hero();
  // The map row and clear data are plain pointers taken at this moment. After a change of world or
  // hero they stay as they were until the next Refresh.
  mapClearData = hero != nullptr ? hero->modeProgress.Current() : nullptr;
  BindStageChannels(mode);
}

void UIMonsterRemainCountInMode::RefreshCounters() {
  SetProgress(KillProgress(), false);
  RefreshCurrentMonsterCount();
  // Virtual, so a HUD that remembers its last written count can skip the write here.
  RereshTotalKillCountText();
  RefreshCountDown();
}

void UIMonsterRemainCountInMode::RefreshCurrentMonsterCount() {
  const ModeWorld* current = world.Get();
  // The label stays null in a HUD that does not call FindCounterParts, and the per-frame call then
  // does nothing.
  if (currentSpawnCountLabel != nullptr && current != nullptr)
    currentSpawnCountLabel->SetText(std::to_string(current->GetLiveMonsterCount()));
}

void UIMonsterRemainCountInMode::RereshTotalKillCountText() {
  if (totalKillCountLabel != nullptr && StringManager::HasInstance())
    totalKillCountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(KillCount()));
}

void UIMonsterRemainCountInMode::OnSpawnMonster(Character* character) {
  (void)character;
  RefreshCurrentMonsterCount();
}

void UIMonsterRemainCountInMode::OnDeathMonster(Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster) return;
  SetProgress(KillProgress(), true);
  RereshTotalKillCountText();
  RefreshCurrentMonsterCount();
}

bool UIMonsterRemainCountInMode::OnUpdate(float deltaTime) {
  RefreshEachFrame();
  return UIFloatingWdget::OnUpdate(deltaTime);
}

void UIMonsterRemainCountInMode::RefreshCountDown() {
  const ModeWorld* current = world.Get();
  // No world counts as None, so the Countdown and Playing cases can use current without a null
  // test.
  const World::Status status = current != nullptr ? current->CurrentStatus() : World::Status::None;
  switch (status) {
    case World::Status::Countdown:
      Show(startCountDownObj, true);
      Show(remainTimeObj, false);
      if (startCountDownLabel != nullptr) startCountDownLabel->SetText(std::to_string(current->StartDelay()));
      return;
    case World::Status::Playing: {
      Show(startCountDownObj, false);
      Show(remainTimeObj, true);
      // Past the limit the last frames before the finish show 00:00, not a negative time.
      const int64_t remain = std::max<int64_t>(current->RemainTime(), 0);
      if (remainTimeCountDownLabel != nullptr) {
        char text[32];
        // Minutes are not split into hours: 125 seconds show as 02:05 and 4000 as 66:40.
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(remain / 60),
                      static_cast<long long>(remain % 60));
        remainTimeCountDownLabel->SetText(text);
        // Set on each pass, so the text returns to white once the test no longer holds. The test
        // gets the time already held at 0 or more.
        remainTimeCountDownLabel->SetColor(IsRemainTimeRed(remain) ? kRed : kWhite);
      }
      OnPlayingCountDown();
      return;
    }
    case World::Status::None:
    case World::Status::Loading:
    case World::Status::Clear:
    case World::Status::GameOver:
    case World::Status::Finish:
      Show(startCountDownObj, false);
      Show(remainTimeObj, false);
      return;
  }
}

void UIMonsterRemainCountInMode::OnClickGiveup() {
  // One dialog at a time: another click, or the back key, does nothing while the first is open.
  if (!CheckGiveupCondition()) return;
  if (RefusesGiveup()) {
    UIAlert::Pop("equip_no_give_up_text");
    return;
  }
  if (!UI::UIManager::HasInstance() || !StringManager::HasInstance()) return;
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>(ParentScene());
  if (popup == nullptr) return;
  // Kept so that CheckGiveupCondition sees the open dialog and the end of the stage can close it.
  giveupPopup = platform::ObjectRef<UICommonPopup>(popup);
  StringManager* strings = StringManager::Instance();
  const platform::ObjectRef<UIMonsterRemainCountInMode> self(this);
  popup->Open("", strings->GetText("give_up_text"), strings->GetText("cancel"), strings->GetText("confirm2"),
              [self](UICommonPopup::Response response) {
                if (UIMonsterRemainCountInMode* hud = self.Get()) hud->OnConfirmGiveup(response);
              });
}

void UIMonsterRemainCountInMode::OnConfirmGiveup(UICommonPopup::Response response) {
  // Cleared for every answer, cancel included; otherwise the give-up button could stay blocked.
  giveupPopup.Reset();
  if (response != UICommonPopup::Response::Ok) return;
  auto* battle = dynamic_cast<IBattleScene*>(ParentScene());
  if (battle == nullptr) return;
  // A kill may have come while the dialog was open.
  if (RefusesGiveup()) return;
  const DungeonModeInfo* mode = FindDungeonMode(Mode());
  // The log is optional: without a mode entry, map row or network manager it is skipped and the
  // run is still given up.
  if (mode != nullptr && mapData != nullptr && NetworkManager::HasInstance()) {
    const HeroData* hero = Hero();
    const int64_t balance = hero != nullptr ? hero->wealth.Get(mode->ticket) : 0;
    // The same balance is passed on both sides of a 0, and is itself 0 without a hero.
    const std::vector<LogGoodsData> records{ModeLobby::TicketRecord(mode->ticket, balance, 0, balance)};
    const int64_t now = NetworkManager::ServerTime();
    NetworkManager::Instance()->RequestGameLog(
        std::string(mode->logTitle), records, now, now,
        core::Format(DungeonLogText::GIVE_UP, GiveupSubTextName(), mapData->CurrentLevel()));
  }
  // Comes after the log, which needs mapData; if ending the run closes this HUD, OnClose clears
  // that pointer.
  battle->OnGiveUpMode(Mode());
}

std::string UIMonsterRemainCountInMode::GiveupSubTextName() const {
  return mapData != nullptr ? ModeLobby::DifficultyText(mapData->difficulty) : std::string();
}

void UIMonsterRemainCountInMode::CloseGiveupPopup() {
  UICommonPopup* popup = giveupPopup.Get();
  // Cleared before the dialog is closed, so a call that returns here during the close finds no
  // dialog and stops.
  giveupPopup.Reset();
  if (popup != nullptr && popup->IsActive()) popup->OnClickClose();
}

void UIMonsterRemainCountInMode::OnStageClear(int isFirstClear) {
  (void)isFirstClear;
  // Closed explicitly first, because CloseOnStageEnd is virtual and an override need not close the
  // HUD.
  CloseGiveupPopup();
  CloseOnStageEnd();
}

void UIMonsterRemainCountInMode::OnStageOver() {
  CloseGiveupPopup();
  CloseOnStageEnd();
}

void UIMonsterRemainCountInMode::OnClose() {
  // The listeners go off with the world they heard: a HUD opened again for the next run would
  // otherwise enable them on the channels of a world that is gone.
  BindStageChannels(nullptr);
  mapData = nullptr;
  world.Reset();
  mapClearData = nullptr;
  // Does nothing if the stage's end or CloseActive has already closed the dialog.
  CloseGiveupPopup();
  UIFloatingWdget::OnClose();
}

UIMonsterRemainCountInMode* UIMonsterRemainCountInMode::Active() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  // Searches the floating widgets by type, so callers need not know the mode; the first active run
  // HUD is returned.
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(AttachRootType::Floating))
    if (auto* hud = dynamic_cast<UIMonsterRemainCountInMode*>(widget); hud != nullptr && hud->IsActive()) return hud;
  return nullptr;
}

void UIMonsterRemainCountInMode::CloseActive() {
  UIMonsterRemainCountInMode* hud = Active();
  if (hud == nullptr) return;
  hud->CloseGiveupPopup();
  hud->Close();
}
