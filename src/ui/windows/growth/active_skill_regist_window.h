#pragma once
// The quick-slot registration: the eight quick slots of the hero, where a touch puts the learned
// skill the window was opened with into the touched slot. Opened from the active skill detail with
// an ActiveSkillData*.
//
// The template's parts: "Popup/Slots" (its children are the quick-slot buttons, UIQuickSlotSkillButton
// each, with their index). Template values: the channel keys activeSkillChangeEvent (raised with
// the skill number after a registration) and useSkillEvent (the hero's skill uses). The close
// button is bound to OnClickClose.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vector_int.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"

class ActiveSkillData;
class UIQuickSlotSkill;
class UIQuickSlotSkillButton;

class ActiveSkillRegistWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ActiveSkillRegistWindow";

  ActiveSkillRegistWindow() = default;
  ActiveSkillRegistWindow(const ActiveSkillRegistWindow& other)
      : UI::UIWindow(other),
        activeSkillChangeEventKey(other.activeSkillChangeEventKey),
        useSkillEventKey(other.useSkillEventKey) {}

  void OnCreate(GameScene* scene) override;
  // An ActiveSkillData* becomes the skill to register and every slot is redrawn; other data
  // changes nothing.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  bool OnUpdate(float deltaTime) override;

  void OnClickSlot(UIQuickSlotSkill* slot);
  void OnUseSkill(platform::Vector2Int skillEvent);

  const std::vector<UIQuickSlotSkillButton*>& Slots() const { return slots; }
  ActiveSkillData* SelectedSkillData() const { return selectedSkillData; }

  std::string activeSkillChangeEventKey;
  std::string useSkillEventKey;

 protected:
  void Awake() override;

 private:
  void RefreshSlots();

  std::vector<UIQuickSlotSkillButton*> slots;
  std::vector<UIQuickSlotSkillButton*> boundSlots;
  GameEvent<int>* activeSkillChangeEvent = nullptr;
  ActiveSkillData* selectedSkillData = nullptr;
  UI::HudChannels channels_;
};
