// The top menu on the first field map: its Save entry tapped twice within the save throttle, with
// changes marked each time, and the fold button pressed, the entries hiding one per frame.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "demo/scripted_play.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "net/network_manager.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/ui_save.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"

namespace app {

namespace {

// The play moves through these in order. FirstSave and Fold can also jump straight to Done when
// their button cannot be pressed.
enum class Stage { WaitField, FirstSave, WaitFirstAnswer, SecondSave, WaitSecondAnswer, Fold, Folding, Done };

struct TopMenuPlay {
  Stage stage = Stage::WaitField;
  // Negative means the wait on a field map has not begun.
  float fieldSince = -1.0f;
  float firstTapAt = 0.0f;
  // Calls spent waiting for the current toast, set back to 0 at each tap.
  int waitFrames = 0;
  int foldFrames = 0;
  // The number of toasts up just before a tap; a higher count afterwards is taken as the answer to
  // it.
  size_t toastsBefore = 0;
};

// One play for the whole process, so once Done is reached later battle scenes do not repeat it.
TopMenuPlay& State() {
  static TopMenuPlay play;
  return play;
}

void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

// Without a network manager nothing can be marked, which counts as no changes.
bool HasMarkedChanges() { return NetworkManager::HasInstance() && NetworkManager::Instance()->HasChangeData(); }

size_t ToastCount() {
  UIAlert* alert = UIAlert::Instance();
  return alert != nullptr ? alert->ActiveLines().size() : 0;
}

// The newest toast when one came after `before` toasts were up.
std::string NewToast(size_t before) {
  UIAlert* alert = UIAlert::Instance();
  if (alert == nullptr || alert->ActiveLines().size() <= before) return {};
  const platform::Label* label = alert->ActiveLines().back()->Label();
  return label != nullptr ? label->text() : std::string();
}

// Names the toast by its text key.
std::string ToastKey(const std::string& text) {
  for (const char* key : {"saved", "save_cooltime"})
    if (StringManager::Instance()->GetText(key) == text) return key;
  return "\"" + text + "\"";
}

// False when the entry or its button is missing, or when the button does not take the click.
bool TapSave(UITopMenuButtonWidget* menu) {
  UITopMenuButton* save = menu->Button(TopWindowType::Save);
  auto* button = save != nullptr ? save->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

}  // namespace

// Does one stage's work per call and returns, so that game frames can run between a tap and its
// answer.
void StepBattleTopMenuPlay(BattleScene* scene) {
  TopMenuPlay& play = State();
  if (play.stage == Stage::Done || scene == nullptr || !UI::UIManager::HasInstance()) return;
  UITopMenuButtonWidget* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  World* world = scene->CurrentSceneWorld();
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;
  const float now = platform::Time::time();
  if (menu == nullptr || !menu->IsActive() || row == nullptr || row->type != MapType::Field) {
    // Leaving the field before the first tap restarts the five seconds. Later stages keep their
    // place and go on when a field map and the menu are back.
    if (play.stage == Stage::WaitField) play.fieldSince = -1.0f;
    return;
  }

  switch (play.stage) {
    case Stage::WaitField:
      // A few seconds into the first field map, once the fight has marked something for saving.
      if (play.fieldSince < 0.0f) play.fieldSince = now;
      // Both must hold: five seconds on the field and something marked. At 3 s with changes, or at
      // 8 s without, the play keeps waiting.
      if (now - play.fieldSince < 5.0f || !HasMarkedChanges()) return;
      play.stage = Stage::FirstSave;
      // The tap goes out in the same call, while the changes just seen are still marked.
      [[fallthrough]];
    case Stage::FirstSave:
      // Must be counted before the tap, or a toast shown at once would be taken for an old one.
      play.toastsBefore = ToastCount();
      if (!TapSave(menu)) {
        Print("the top menu's Save entry does not take a tap");
        play.stage = Stage::Done;
        return;
      }
      play.firstTapAt = now;
      play.waitFrames = 0;
      play.stage = Stage::WaitFirstAnswer;
      return;
    case Stage::WaitFirstAnswer: {
      const std::string toast = NewToast(play.toastsBefore);
      // The count goes up only on calls without a toast. The 120th such call gives up and prints
      // "none", so a missing answer cannot hold up the play.
      if (toast.empty() && ++play.waitFrames < 120) return;
      Print(core::Format("taps the top menu's Save with changes marked: toast {0}",
                         toast.empty() ? std::string("none") : ToastKey(toast)));
      play.stage = Stage::SecondSave;
      return;
    }
    case Stage::SecondSave:
      // Waits for new changes after the first save, but no longer than 50 s after the first tap.
      // Past that the tap goes out anyway and the line below says "no" for changes marked.
      if (!HasMarkedChanges() && now - play.firstTapAt < 50.0f) return;
      play.toastsBefore = ToastCount();
      // Printed before the tap, so that the marks are reported as the tap finds them.
      Print(core::Format("taps Save again {0} s after the first (the throttle is {1} s), changes marked: {2}",
                         static_cast<int>(now - play.firstTapAt), static_cast<int>(UISave::COOLTIME),
                         HasMarkedChanges() ? "yes" : "no"));
      // The result is not looked at: a tap that does nothing shows up in the next stage as toast
      // "none".
      TapSave(menu);
      play.waitFrames = 0;
      play.stage = Stage::WaitSecondAnswer;
      return;
    case Stage::WaitSecondAnswer: {
      const std::string toast = NewToast(play.toastsBefore);
      if (toast.empty() && ++play.waitFrames < 120) return;
      Print(core::Format("the second tap shows toast {0}", toast.empty() ? std::string("none") : ToastKey(toast)));
      play.stage = Stage::Fold;
      return;
    }
    case Stage::Fold: {
      platform::SceneNode* fold = menu->node()->Find("BtnEx");
      auto* button = fold != nullptr ? fold->GetComponent<platform::Button>() : nullptr;
      if (!menu->IsOpen() && button != nullptr) button->Click();  // a folded start opens first
      // On an open menu this is the one click that folds it. On a folded menu it is the second
      // click, closing what the line above has just opened.
      if (button == nullptr || !button->Click()) {
        Print("the top menu has no fold button to press");
        play.stage = Stage::Done;
        return;
      }
      play.foldFrames = 0;
      play.stage = Stage::Folding;
      return;
    }
    case Stage::Folding: {
      ++play.foldFrames;
      // Stops at the first call that finds the folding over, or at the 60th call, so the frame
      // count printed below is 60 at most.
      if (menu->IsFolding() && play.foldFrames < 60) return;
      size_t shown = 0;
      for (const platform::SceneNode* entry : menu->MenuEntries()) shown += entry->activeSelf() ? 1 : 0;
      const platform::Label* label = menu->FoldLabel();
      // The entries, the stored preference and the label are printed together so that they can be
      // compared. The preference reads as 1 when it has not been stored.
      Print(core::Format("folds the top menu: {0} of {1} entries shown after {2} frames, \"UIMenuOpen\" {3}, fold "
                         "label \"{4}\"",
                         shown, menu->MenuEntries().size(), play.foldFrames,
                         platform::Preferences::GetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1),
                         label != nullptr ? label->text() : std::string()));
      play.stage = Stage::Done;
      return;
    }
    case Stage::Done:
      return;
  }
}

}  // namespace app
