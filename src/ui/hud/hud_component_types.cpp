#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/focus_tween.h"
#include "ui/hud/joystick.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/user_input_controller.h"

void RegisterHudComponentTypes() {
  platform::ComponentTypes::Register<CommonTopWidget>(
      CommonTopWidget::ClassName, [](CommonTopWidget& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "dropGetEvent", bar.dropGetEventKey);
      });
  platform::ComponentTypes::Register<AlertText>("AlertText", [](AlertText& line, const platform::AssetJson& p) {
    platform::ReadProperty(p, "textPath", line.textPath);
    platform::ReadProperty(p, "iconPath", line.iconPath);
  });
  platform::ComponentTypes::Register<SleepingModeCanvas>("SleepingModeCanvas");
  platform::ComponentTypes::Register<UserInputController>(
      UserInputController::ClassName, [](UserInputController& controller, const platform::AssetJson& p) {
        platform::ReadProperty(p, "inputEvent", controller.inputEventKey);
        platform::ReadProperty(p, "levelUpEvent", controller.levelUpEventKey);
        platform::ReadProperty(p, "skillResetEvent", controller.skillResetEventKey);
        platform::ReadProperty(p, "useSkillEvent", controller.useSkillEventKey);
        platform::ReadProperty(p, "activeSkillChangeEvent", controller.activeSkillChangeEventKey);
      });
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "OnClickAttack",
                                                        &UserInputController::OnClickAttack);
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "OnClickGotoNextButton",
                                                        &UserInputController::OnClickGotoNextButton);
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "GotoNextMap",
                                                        &UserInputController::GotoNextMap);
  platform::ComponentTypes::Register<Joystick>("Joystick", [](Joystick& joystick, const platform::AssetJson& p) {
    platform::ReadProperty(p, "maxRadius", joystick.maxRadius);
  });
  platform::ComponentTypes::Register<UIQuickSlotSkillButton>(
      "UIQuickSlotSkillButton", [](UIQuickSlotSkillButton& button, const platform::AssetJson& p) {
        platform::ReadProperty(p, "index", button.index);
        platform::ReadProperty(p, "frameEmpty", button.frameEmpty);
        platform::ReadProperty(p, "frameEquip", button.frameEquip);
      });
  platform::UIOperations::Register<UIQuickSlotSkillButton>("UIQuickSlotSkillButton", "OnClick",
                                                           &UIQuickSlotSkillButton::OnClick);
  platform::ComponentTypes::Register<UIQuickSlotItemButton>(
      "UIQuickSlotItemButton", [](UIQuickSlotItemButton& button, const platform::AssetJson& p) {
        int slot = static_cast<int>(button.equipSlot);
        platform::ReadProperty(p, "equipSlot", slot);
        button.equipSlot = static_cast<EquipSlot>(slot);
        platform::ReadProperty(p, "useCountLabel", button.useCountLabel);
      });
  platform::UIOperations::Register<UIQuickSlotItemButton>("UIQuickSlotItemButton", "OnClick",
                                                          &UIQuickSlotItemButton::OnClick);
  platform::ComponentTypes::Register<AutoBattleToggleButton>(
      "AutoBattleToggleButton", [](AutoBattleToggleButton& toggle, const platform::AssetJson& p) {
        platform::ReadProperty(p, "spriteNone", toggle.spriteNone);
        platform::ReadProperty(p, "spriteAutoBattle", toggle.spriteAutoBattle);
        platform::ReadProperty(p, "spriteHold", toggle.spriteHold);
      });
  platform::UIOperations::Register<AutoBattleToggleButton>("AutoBattleToggleButton", "OnToggle",
                                                           &AutoBattleToggleButton::OnToggle);
  platform::ComponentTypes::Register<FocusTween>("FocusTween", [](FocusTween& tween, const platform::AssetJson& p) {
    platform::ReadProperty(p, "lifeTime", tween.lifeTime);
    platform::ReadProperty(p, "sycleTime", tween.sycleTime);
    platform::ReadProperty(p, "minScale", tween.minScale);
    platform::ReadProperty(p, "maxScale", tween.maxScale);
    if (const auto it = p.find("scaleCurve"); it != p.end()) tween.scaleCurve = platform::AnimationCurve::FromJson(*it);
  });
}
