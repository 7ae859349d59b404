// The world overlay and the death window as the field road shows them: the plates kept for the
// characters on screen, the hero's hit numbers rising at their heights, and the death window
// counting down before the demo presses its paid rebirth.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "demo/scripted_play.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "data/constant_data.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_hit_label.h"

namespace app {

namespace {

// Sends one line to standard output under the battle prefix, which both step functions below
// share.
void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

// What has to survive from one call to the next. Both step functions do a little work and return,
// so they need to remember what has already been reported and for which scene or window.
struct OverlayState {
  platform::ObjectRef<BattleScene> scene;
  bool platesShown = false;
  // Unlike platesShown, this is not cleared when the scene changes, so the hit numbers are
  // reported once per process.
  bool numbersShown = false;
  platform::ObjectRef<UIDeathConfirmWindow> window;
  // The countdown texts seen so far, joined by spaces. lastCount holds the newest of them, so that
  // a repeat can be told from a change.
  std::string countdown;
  std::string lastCount;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

}  // namespace

// Polls the overlay and reports two things, the plates once per scene and the hit numbers once.
// Whatever is not ready yet is left for a later call. Once row is a field map, scene must not be
// null, because its loading flag is read.
void StepOverlayPlay(BattleScene* scene, const MapInfo* row) {
  OverlayState& state = State();
  if (scene != state.scene.Get()) {
    state.scene = platform::ObjectRef<BattleScene>(scene);
    state.platesShown = false;
  }
  if (row == nullptr || row->type != MapType::Field || !UI::UIManager::HasInstance() || !CharacterManager::HasInstance())
    return;
  FloatingUIWidget* overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
  if (overlay == nullptr) return;
  if (!state.platesShown && scene->IsLoadingComplete) {
    int monsters = 0, onScreen = 0, plates = 0;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(false)) {
      if (c->Type() != CharacterType::Monster || !c->IsLive()) continue;
      ++monsters;
      const platform::Vector3 at = overlay->WorldPositionToUIPosition(c->GetStatusBarWorldPosition());
      if (UI::UIManager::Instance()->ContainsUIPosition({at.x, at.y})) ++onScreen;
      if (overlay->GetStatus(c->RuntimeID()) != nullptr) ++plates;
    }
    // With no live monster yet, platesShown stays false and the next call counts again.
    if (monsters == 0) return;
    state.platesShown = true;
    Print(core::Format("the overlay on {0}({1}): {2} monsters, {3} with their anchor on screen, {4} plates",
                       platform::EnumToString(row->type), row->CurrentLevel(), monsters, onScreen, plates));
  }
  if (state.numbersShown) return;
  for (const auto& [id, plate] : overlay->ActiveStatus()) {
    // Fewer than three numbers would show little of the rise, so such a plate is passed over until
    // a later call finds it with more.
    if (plate->TargetType != CharacterType::Monster || plate->DamageLabels().size() < 3) continue;
    std::string heights;
    for (const UIHitLabel* label : plate->DamageLabels())
      heights += (heights.empty() ? "" : ", ") + core::Format("{0}", static_cast<int>(label->YOffset()));
    // Set before printing, and the return below ends the loop, so one plate is reported even when
    // several qualify.
    state.numbersShown = true;
    Print(core::Format("the hero's hits on a monster rise as {0} numbers at the heights {1}",
                       plate->DamageLabels().size(), heights));
    return;
  }
}

// Returns None while there is no active window or it is still counting. Paid or Town comes back in
// the call that settles the rebirth; enoughGems is the caller's judgement and is not checked
// against the price here.
DeathWindowPress StepDeathWindowPlay(bool enoughGems) {
  OverlayState& state = State();
  if (!UI::UIManager::HasInstance()) return DeathWindowPress::None;
  UIDeathConfirmWindow* window = UI::UIManager::Instance()->GetActiveWidget<UIDeathConfirmWindow>();
  if (window == nullptr || !window->IsActive()) return DeathWindowPress::None;
  // A different window object starts a fresh countdown text and prints its opening line once.
  if (window != state.window.Get()) {
    state.window = platform::ObjectRef<UIDeathConfirmWindow>(window);
    state.countdown.clear();
    state.lastCount.clear();
    const platform::Label* remain = window->txtRemainAutoRebirthCount;
    Print(core::Format("the death window opens: a wait of {0} s, paid rebirth {1} gems{2}",
                       ConstantDataTable::ResurrectionWaitTime(), window->costLabel->text(),
                       remain != nullptr && remain->node()->activeSelf() ? ", " + remain->text() : std::string()));
  }
  if (window->Cooltime() > 0.0f) {
    const std::string count = window->cooltimeLabel->text();
    // The label is read far more often than it changes, so readings of 3, 3, 2, 2, 1 are kept as
    // "3 2 1".
    if (count != state.lastCount) {
      state.countdown += (state.countdown.empty() ? "" : " ") + count;
      state.lastCount = count;
    }
    return DeathWindowPress::None;
  }
  // With the lock set the window makes its own request, so Paid is returned without a click.
  if (window->PaiedRebirthLock()) {
    Print("the death window counts down " + state.countdown + " and asks for its automatic rebirth");
    return DeathWindowPress::Paid;
  }
  Print("the death window counts down " + state.countdown + " and unlocks its paid rebirth");
  if (enoughGems) {
    Print("presses the paid rebirth of the death window");
    window->OnClickPaidRebirth();
    return DeathWindowPress::Paid;
  }
  Print("presses the town rebirth of the death window, the gems being spent");
  window->OnClickTownRebirth();
  return DeathWindowPress::Town;
}

}  // namespace app
