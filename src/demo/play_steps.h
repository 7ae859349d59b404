#pragma once
// What the demo's flows share: the battle scene once a load or warp has settled, its world as a
// given kind, frames stepped until something holds, the windows a flow looks for and the taps it
// makes, and the steps one flow hands to another (the opening play's and the field road's).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/battle_scene.h"
#include "net/photon_hero_data.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "ui/framework/bottom_window.h"
#include "ui/hud/top_window_type.h"
#include "ui/framework/ui_manager.h"

class GameSceneManager;
class MovieAdsManager;
class MapInfo;
class UserData;
namespace platform {
class Button;
class Label;
}

namespace demo {

// The one state of a flow that looks after every frame, made on its first look and kept for the run.
template <class T>
T& Kept() {
  static T kept;
  return kept;
}

// The current battle scene once its load has completed and no warp or scene load is under way.
BattleScene* LoadedScene();

// The loaded battle scene's world when it is a TWorld, else none.
template <class TWorld>
TWorld* CurrentModeWorld() {
  BattleScene* scene = LoadedScene();
  return scene != nullptr ? dynamic_cast<TWorld*>(scene->CurrentSceneWorld()) : nullptr;
}

// Runs `step` until `done` holds, at most maxFrames frames (by default as many as a flow waits for
// one thing to happen: a load, a save, a run); whether it holds at the end.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxFrames = 20000);

// The newest open T of the window manager, once it is past its opening; none otherwise. A closed T
// may still be listed until the manager's close step has run, so the lists are walked newest first.
template <class T>
T* ActiveWindow() {
  UI::UIManager* ui = UI::UIManager::Instance();
  for (int root = 0; root < UI::UIWidget::ATTACH_ROOT_COUNT; ++root) {
    const std::vector<UI::UIWidget*> open = ui->GetActiveWidgets(static_cast<UI::UIWidget::AttachRootType>(root));
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (T* widget = dynamic_cast<T*>(*it); widget != nullptr && widget->IsActive()) return widget;
  }
  return nullptr;
}

// The T the window manager lists first, when it is active; none without a manager.
template <class T>
T* OpenWidget() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  T* widget = UI::UIManager::Instance()->GetActiveWidget<T>();
  return widget != nullptr && widget->IsActive() ? widget : nullptr;
}

// Whether the window manager holds no T, closing ones included: a closed window leaves it only
// while the scenes run.
template <class T>
bool WindowGone() {
  return UI::UIManager::Instance()->GetActiveWidget<T>() == nullptr;
}

// The scenes run while it lives, so that the window manager finishes the closes of a flow's
// windows; they are paused again afterwards when they were.
class ScenesRunning {
 public:
  ScenesRunning();
  ~ScenesRunning();
  ScenesRunning(const ScenesRunning&) = delete;
  ScenesRunning& operator=(const ScenesRunning&) = delete;

 private:
  GameSceneManager* scenes_ = nullptr;
  bool wasPaused_ = false;
};

// Whether a game log of that content is among the stored logs from index `from` on.
bool HasStoredGameLog(const nlohmann::ordered_json& logs, size_t from, const char* content);
// Prints the stored game logs of that content from index `from` on: the sub-text when asked, then
// each record as "play: game log <content> record <code> <before> <change> -> <after>".
void PrintStoredGameLogs(const nlohmann::ordered_json& logs, size_t from, const char* content, bool withSubText);

// The text of the newest toast on screen; empty when none shows.
std::string LastToast();
// A label's text; empty without the label.
std::string TextOf(const platform::Label* label);
// A map as the lines name it, "Field(3)"; "none" without one.
std::string MapName(const MapInfo* row);

// Clicks the button at the path below root; false when there is none.
bool ClickAt(platform::SceneNode* root, const char* path);
// The button below root, shown and clickable, whose template binding calls `call` on a click;
// none otherwise. Found by its binding, as a player finds it by its look, wherever the layout puts it.
platform::Button* BoundButton(platform::SceneNode* root, const std::string& call);
// That button clicked; false when there is none.
bool Press(platform::SceneNode* root, const std::string& call);

// Frames a bottom window may take to open or close.
inline constexpr int kBottomWindowFrames = 60;
// The bottom menu's toggle of that window type switched on as a player taps it (left as it is when
// on already); false when the menu or the toggle is not there.
bool PressBottomToggle(UI::Battle::BottomWindow::WindowType type);
// The bottom window T as the player opens it, through the bottom menu's toggle of its type, within
// kBottomWindowFrames frames; none when the menu, the toggle or the window is not there.
template <class T>
T* OpenBottomWindow(UI::Battle::BottomWindow::WindowType type, const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance() || !PressBottomToggle(type)) return nullptr;
  UI::UIManager* ui = UI::UIManager::Instance();
  for (int i = 0; i < kBottomWindowFrames && ui->GetActiveWidget<T>() == nullptr; ++i) step();
  return ui->GetActiveWidget<T>();
}
// The top menu's button of that type pressed, as a player taps it, unfolding the menu first when it
// is folded; false when the menu or the button is not on screen.
bool PressTopMenuButton(TopWindowType type, const std::function<void()>& step);
// The red dot of the top menu's button of that type: "on", "off", or "none" without the button.
std::string TopMenuDot(TopWindowType type);
// Frames a window opened from a button may take to open or close.
inline constexpr int kWindowFrames = 600;
// The newest T once its opening has run (its loading flag down), within kWindowFrames frames; none
// otherwise.
template <class T>
T* WaitOpened(const std::function<void()>& step) {
  T* window = nullptr;
  StepUntil(step, [&] { return !T::IsLoading() && (window = ActiveWindow<T>()) != nullptr; }, kWindowFrames);
  return window;
}
// Frames a save or a server's answer may take.
inline constexpr int kAnswerFrames = 3600;
// A reward cell's claim button tapped and the frames run until its save answered; false when the
// cell shows no claim button.
template <class TCell>
bool ClaimCell(TCell& cell, const std::function<void()>& step) {
  if (!Press(cell.node(), "OnBtnGetReward")) return false;
  StepUntil(step, [&] { return !cell.Busy(); }, kAnswerFrames);
  step();
  return true;
}
// A rewarded video the player watches to its end: frames run until a provider has one loaded
// (at most kAnswerFrames), and the loaded provider's next show is scripted as watched.
class WatchedVideo {
 public:
  WatchedVideo(MovieAdsManager& ads, const std::function<void()>& step);
  // Which provider showed it since: "the first provider", "the second provider" or "no provider".
  const char* Provider() const;

 private:
  int firstShows_ = 0;
  int secondShows_ = 0;
};
// Presses the window's close button ("btnClose"); false without one.
bool PressCloseButton(platform::SceneNode* window);
// Its close button pressed, and frames run until the window manager no longer lists a T.
template <class T>
void CloseBottomWindowByButton(T& window, const std::function<void()>& step) {
  PressCloseButton(window.node());
  for (int i = 0; i < kBottomWindowFrames && UI::UIManager::Instance()->GetActiveWidget<T>() != nullptr; ++i) step();
  step();
}

// The minimap's online toggle tapped to the wanted state, and frames run until the hero is in the
// map's room or out of it; false when the map shows no toggle.
bool SwitchOnline(bool online, const std::function<void()>& step);
// The player's hero record ("h_d") in the shared room; none, with why in `why` ("no room client",
// "not in a room", "no hero record", "an unreadable hero record"), when it cannot be read.
std::optional<Game::Network::Server::PhotonHeroData> RoomHeroRecord(std::string& why);

// The opening play's parts that the item flows' files hold, in the order it runs them.
// The growth windows' purse and the two swords they work on; the actions go through the windows
// after the mode runs (equipment_growth.cpp).
void RunGrowthPlay(UserData& user);
// The detail window of a reward item opened through the window manager, over the next frames; its
// rows are printed once it is open. A handle that runs nothing without a manager or a hero
// (bag_and_items.cpp).
platform::RoutineHandle RunItemDetailPlay(UserData& user);
// Promotes the spare weapon copies in bulk and prints the weapons before and after
// (equipment_growth.cpp).
void RunBulkPromotionPlay(UserData& user);

// The field road's looks that field_road.cpp's BattlePlay takes after every road frame.
// The pet and the worn items' effects: the saved pet once a field map is reached, its magnet,
// the drops it pulled against those the hero touched, its walks back to the master, its stats on
// the hero and each worn item's glow and aura (field_pet_and_summons.cpp).
void StepPetPlay();
std::string PetPlaySummary();
// The rest are field_hud.cpp's. The top bar and hero panel: what they show after each field map
// loads, and the gold counter after the first pick-ups of the map.
void StepBattleHudPlay();
// The offline reward popup: once per popup, the rewards of its two lists and the icons shown for them.
void StepOfflineRewardListPlay();
// The bottom menu and the hero panel's buff strip on the first battle map with a bottom menu: the
// toggles and the windows built behind them, the buff icons with their times; a toggle with a
// window is pressed and switched off again.
void StepBattleBottomPlay(BattleScene* scene);
// The top menu on the first field map: its Save entry tapped twice within the save throttle, then
// the fold button pressed.
void StepBattleTopMenuPlay(BattleScene* scene);
// The field HUD: the map banner of each load, the kill counter counting down, the boss summoned at
// the full count (by the counter itself, or the demo pressing its boss button) and the new count
// after the boss.
void StepFieldHudPlay(BattleScene* scene, const MapInfo* row);
// The minimap and the tutorial guide card: the icons around the hero on the first field map, and
// the tutorial card's completed quest claimed through its button (reward toast, save, the next
// quest on the card).
void StepGuidePlay(BattleScene* scene, const MapInfo* row);
// The world overlay on the field: once per map load, the plates it keeps (monsters on screen only)
// and, for the first hits of the hero, the numbers at their heights.
void StepOverlayPlay(BattleScene* scene, const MapInfo* row);
// What the death window's play did in a frame.
enum class DeathWindowPress { None, Paid, Town };
// The open death window, one look after every frame while the hero lies dead: its countdown and,
// once the paid rebirth is ready, a press of it (of the town rebirth when the gems do not reach).
DeathWindowPress StepDeathWindowPlay(bool enoughGems);

}  // namespace demo
