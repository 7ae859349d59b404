// The battle screen's frame on the first battle map with a bottom menu: the menu's toggles and the
// icons of the hero panel's buff strip with their times. A toggle whose window is built is pressed
// once and its window closed again; the others are left alone, as they would only switch back off.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "demo/scripted_play.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"

namespace app {

namespace {

using WindowType = BattleBottomWidget::WindowType;

// The state of the play, kept across frames and scene loads. It moves only forward, from shown to
// opened to done, and no load resets it, so the menu is reported and a toggle tried once per run.
struct BottomPlay {
  bool shown = false;
  // Stays null when no toggle's window is built, which ends the play right after the report.
  platform::Toggle* pressed = nullptr;
  WindowType pressedType = WindowType::None;
  bool opened = false;
  bool done = false;
};

BottomPlay& State() {
  static BottomPlay play;
  return play;
}

void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

std::string TypeName(WindowType type) { return platform::EnumToString(type); }

// Takes a null bar and then prints nothing. An icon without a time label is still listed, with
// empty quotes after its number.
void PrintBuffStrip(CommonTopWidget* top) {
  const UIBuffStatus* strip =
      top != nullptr && top->node() != nullptr ? top->node()->GetComponentInChildren<UIBuffStatus>(true) : nullptr;
  // The strip shows in the hero panel once the panel holds one.
  if (strip == nullptr) return;
  std::string icons;
  for (const auto& [no, icon] : strip->ActiveIcons()) {
    if (!icons.empty()) icons += ", ";
    const std::string time = icon->remainTimeLabel != nullptr ? icon->remainTimeLabel->text() : std::string();
    icons += core::Format("{0} \"{1}\"", no, time);
  }
  Print("hero panel buffs: " + (icons.empty() ? std::string("none") : icons));
}

}  // namespace

void StepBattleBottomPlay(BattleScene* scene) {
  BottomPlay& play = State();
  if (play.done || scene == nullptr || !UI::UIManager::HasInstance()) return;
  BattleBottomWidget* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  // Until an active menu turns up nothing in the state changes, so the play simply waits through
  // maps without one.
  if (menu == nullptr || !menu->IsActive()) return;
  World* world = scene->CurrentSceneWorld();
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;

  if (!play.shown) {
    play.shown = true;
    std::string toggles;
    std::string available;
    for (platform::Toggle* toggle : menu->MainToggles()) {
      const BattleBottomWidget::ToggleInfo* info = menu->FindToggleInfo(toggle);
      const WindowType type = info != nullptr ? info->windowType : WindowType::None;
      if (!toggles.empty()) toggles += ", ";
      toggles += core::Format("{0} {1}", TypeName(type), toggle->isOn() ? "on" : "off");
      // The toggle is already in the full list by now; this keeps it out of the built windows and
      // out of the choice of what to press.
      if (!BattleBottomWidget::HasBottomWindowCreation(type)) continue;
      if (!available.empty()) available += ", ";
      available += TypeName(type);
      // Only the first toggle that qualifies is kept; later ones are just listed.
      if (play.pressed == nullptr) {
        play.pressed = toggle;
        play.pressedType = type;
      }
    }
    const std::string map =
        row != nullptr ? core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel()) : "the map";
    Print(core::Format("bottom menu on {0}: {1}; windows built: {2}", map, toggles,
                       available.empty() ? std::string("none") : available));
    PrintBuffStrip(UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>());
    if (play.pressed == nullptr) {
      play.done = true;
      return;
    }
    Print(core::Format("presses the {0} toggle", TypeName(play.pressedType)));
    // The window is looked for from the next call on, so it may take several frames to open.
    play.pressed->Click();
    return;
  }
  UI::Battle::BottomWindow* open = menu->OpenBottomWindow();
  if (!play.opened) {
    // No window yet, or one of another type, keeps the play waiting here; there is no time limit.
    if (open == nullptr || open->Type() != play.pressedType) return;
    play.opened = true;
    Print(core::Format("the {0} window is open; its toggle is {1}", TypeName(play.pressedType),
                       play.pressed->isOn() ? "on" : "off"));
    // The second click on the same toggle switches it off again, which is what closes the window.
    // Its on state is printed before this click.
    play.pressed->Click();
    return;
  }
  // The end is reported only once the menu holds no open window at all, whatever its type.
  if (open != nullptr) return;
  play.done = true;
  Print(core::Format("the {0} window closed with its toggle; toggle {1}", TypeName(play.pressedType),
                     play.pressed->isOn() ? "on" : "off"));
}

}  // namespace app
