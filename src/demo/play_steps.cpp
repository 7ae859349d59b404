/*
 * Works the game's own UI for the demo plays and reads back what came of it. The input helpers
 * look up a control in the scene tree or an active widget and click it. Waiting means calling the
 * caller's step function a limited number of times, so the game moves on only through that
 * function. A control that can't be found shows in the return value, which lets a play print its
 * reason and stop. The readers turn toasts, menu dots, maps, stored logs and the room's hero
 * record into text or values that can be compared before and after an action.
 */
#include "demo/play_steps.h"

#include <cstdio>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "net/mediation_ads_manager.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"
#include "platform/rooms/room_client.h"
#include "platform/enum_names.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"

namespace demo {

namespace {

constexpr int kWindowFrameLimit = 60;

}  // namespace

// Null during a warp or a scene load too, not just without a battle scene, so a non-null result
// also tells that the map is ready; RunPetWindowPlay steps until it gets one.
BattleScene* LoadedScene() {
  auto* scene = GameSceneManager::HasInstance() ? dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene())
                                                : nullptr;
  return scene != nullptr && scene->IsLoadingComplete && !scene->IsWarp() &&
                 GameSceneManager::Instance()->LoadingSceneType() == GameScene::SceneType::None
             ? scene
             : nullptr;
}

// Tests before each step and once more after the last, so a condition already true costs no frame
// and one met by the final step still counts: with maxFrames 2 the order is test, step, test,
// step, test. The predicate may therefore gather state as it runs, as the pet window's close does
// with its spinner flag.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

std::string LastToast() {
  const UIAlert* alert = UIAlert::Instance();
  // No active line and a line without a label both end as empty text.
  const AlertText* toast = alert != nullptr && !alert->ActiveLines().empty() ? alert->ActiveLines().back() : nullptr;
  return toast != nullptr && toast->Label() != nullptr ? toast->Label()->text() : std::string();
}

std::string TextOf(const platform::Label* label) { return label != nullptr ? label->text() : ""; }

std::string MapName(const MapInfo* row) {
  if (row == nullptr) return "none";
  return core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel());
}

ScenesRunning::ScenesRunning() : scenes_(GameSceneManager::HasInstance() ? GameSceneManager::Instance() : nullptr) {
  // Read before Resume, which would otherwise hide the pause that the destructor has to put back.
  wasPaused_ = scenes_ != nullptr && scenes_->IsPause;
  if (scenes_ != nullptr) scenes_->Resume();
}

ScenesRunning::~ScenesRunning() {
  // wasPaused_ can be true only when a manager was found, so scenes_ needs no null check here; the
  // manager has to outlive this object.
  if (wasPaused_) scenes_->Pause();
}

// Callers pass the log count taken before their play: with 5 logs already stored, from 5 starts at
// the first new one.
bool HasStoredGameLog(const nlohmann::ordered_json& logs, size_t from, const char* content) {
  for (size_t i = from; i < logs.size(); ++i)
    if (logs[i].value("content", "") == content) return true;
  return false;
}

void PrintStoredGameLogs(const nlohmann::ordered_json& logs, size_t from, const char* content, bool withSubText) {
  for (size_t i = from; i < logs.size(); ++i) {
    const nlohmann::ordered_json& log = logs[i];
    if (log.value("content", "") != content) continue;
    if (withSubText) std::printf("play: game log %s %s\n", content, log.value("subcontent", "").c_str());
    if (!log.contains("record")) continue;
    // The "" default covers a missing key only; a number under one of these keys would throw, so
    // quantities must be stored as strings. Quantities "10", "-3" and "7" print as "10 -3 -> 7".
    for (const auto& record : log["record"])
      std::printf("play: game log %s record %s %s %s -> %s\n", content, record.value("code", "").c_str(),
                  record.value("prevQty", "").c_str(), record.value("incDecQty", "").c_str(),
                  record.value("nowQty", "").c_str());
  }
}

// True means a button was found at the path, whatever its Click returned; Press passes on Click's
// own result instead.
bool ClickAt(platform::SceneNode* root, const char* path) {
  platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
  auto* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
  if (button == nullptr) return false;
  button->Click();
  return true;
}

// Searches by the bound handler's name, so callers need no node path. A match without an
// interactable button is passed over and the search goes on; the first usable one wins.
platform::Button* BoundButton(platform::SceneNode* root, const std::string& call) {
  if (root == nullptr) return nullptr;
  for (platform::EventBinding* binding : root->GetComponentsInChildren<platform::EventBinding>(false))
    for (const platform::EventBinding::Binding& entry : binding->bindings())
      if (entry.event == "onClick" && entry.call == call)
        if (auto* button = binding->node()->GetComponent<platform::Button>();
            button != nullptr && button->IsInteractable())
          return button;
  return nullptr;
}

bool Press(platform::SceneNode* root, const std::string& call) {
  platform::Button* button = BoundButton(root, call);
  return button != nullptr && button->Click();
}

bool PressBottomToggle(UI::Battle::BottomWindow::WindowType type) {
  if (!UI::UIManager::HasInstance()) return false;
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (menu == nullptr) return false;
  for (platform::Toggle* toggle : menu->MainToggles()) {
    const BattleBottomWidget::ToggleInfo* info = menu->FindToggleInfo(toggle);
    if (info == nullptr || info->windowType != type) continue;
    // A toggle that is already on is left unclicked and still counts as success.
    if (!toggle->isOn()) toggle->Click();
    return true;
  }
  return false;
}

// Build this before pressing the button that shows the video: the outcome must be scripted and
// both show counts taken by then, since Provider() looks for a count that has risen. If the ads
// aren't ready in time, the second provider is scripted unless the first reports Loaded.
WatchedVideo::WatchedVideo(MovieAdsManager& ads, const std::function<void()>& step) {
  StepUntil(step, [&ads] { return ads.IsReady(); }, kAnswerFrames);
  firstShows_ = platform::MediationAds::showCount();
  secondShows_ = platform::PlacementAds::showCount();
  if (ads.mediation() != nullptr && ads.mediation()->loadState() == MediationAdsManager::LoadState::Loaded)
    platform::MediationAds::ScriptShow(platform::AdShowOutcome::Watched);
  else
    platform::PlacementAds::ScriptShow(platform::AdShowOutcome::Watched);
}

const char* WatchedVideo::Provider() const {
  if (platform::MediationAds::showCount() > firstShows_) return "the first provider";
  if (platform::PlacementAds::showCount() > secondShows_) return "the second provider";
  return "no provider";
}

std::string TopMenuDot(TopWindowType type) {
  if (!UI::UIManager::HasInstance()) return "none";
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  UITopMenuButton* button = menu != nullptr ? menu->Button(type) : nullptr;
  if (button == nullptr || button->newMarker == nullptr) return "none";
  return button->newMarker->enable_badge() ? "on" : "off";
}

bool PressTopMenuButton(TopWindowType type, const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance()) return false;
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  if (menu == nullptr || !menu->IsActive()) return false;
  if (!menu->IsOpen()) {
    ClickAt(menu->node(), "BtnEx");
    // Waits out the unfolding before the entry is looked at; after 60 steps the press is tried
    // anyway.
    for (int i = 0; i < kWindowFrameLimit && menu->IsFolding(); ++i) step();
  }
  UITopMenuButton* entry = menu->Button(type);
  auto* button = entry != nullptr && entry->node()->activeInHierarchy() ? entry->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

bool PressCloseButton(platform::SceneNode* window) {
  auto* button = window != nullptr ? UI::FindPart<platform::Button>(window, "btnClose") : nullptr;
  return button != nullptr && button->Click();
}

namespace {

platform::RoomClient* RoomClientOfRun() {
  RoomClientListener* listener = NetworkManager::HasInstance() ? NetworkManager::Instance()->RoomListener() : nullptr;
  return listener != nullptr ? listener->Client() : nullptr;
}

}  // namespace

bool SwitchOnline(bool online, const std::function<void()>& step) {
  UIMinimap* minimap = OpenWidget<UIMinimap>();
  if (minimap == nullptr || minimap->onlineToggle == nullptr || !minimap->onlineToggle->node()->activeInHierarchy())
    return false;
  if (minimap->onlineToggle->isOn() != online) minimap->onlineToggle->Click();
  // The client is looked up anew on each test, and a missing one never counts as arrived, even
  // when going offline: without a client this runs all 600 steps and returns false.
  return StepUntil(step, [online] {
    platform::RoomClient* client = RoomClientOfRun();
    return client != nullptr && client->InRoom() == online;
  }, 600);
}

// Sets why only on failure and leaves it untouched on success, so read it only when the result is
// empty.
std::optional<Game::Network::Server::PhotonHeroData> RoomHeroRecord(std::string& why) {
  platform::RoomClient* client = RoomClientOfRun();
  if (client == nullptr) {
    why = "no room client";
    return std::nullopt;
  }
  if (!client->InRoom()) {
    why = "not in a room";
    return std::nullopt;
  }
  const platform::RoomPlayer me = client->LocalPlayer();
  const auto found = me.properties.find(RoomClientListener::HERO_DATA);
  // Points into me, which must stay alive until the record is parsed. A property that is absent or
  // holds something other than a string gives null, and both report "no hero record".
  const std::string* text = found != me.properties.end() ? std::get_if<std::string>(&found->second) : nullptr;
  if (text == nullptr) {
    why = "no hero record";
    return std::nullopt;
  }
  auto record = NetworkManager::DeserializeJsonStringForStruct<Game::Network::Server::PhotonHeroData>(*text);
  if (!record) why = "an unreadable hero record";
  return record;
}

}  // namespace demo
