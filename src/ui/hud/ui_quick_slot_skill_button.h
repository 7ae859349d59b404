#pragma once
// A skill slot of the battle screen: the quick-slot cell with the mark for automatic use, the
// empty mark and frame, and the busy overlay shown while the hero runs an active skill.
//
// Parts, by path, beside the cell's: "Auto" (optional), "Empty", "Frame" (image), "UseLock"
// (image, optional, with its tween animation). Template properties: frameEmpty, frameEquip
// (sprite names of the UI atlas).
#include <string>

#include "ui/windows/growth/ui_quick_slot_skill.h"

namespace UI {
class UITweenAnimation;
}

class UIQuickSlotSkillButton : public UIQuickSlotSkill {
 public:
  UIQuickSlotSkillButton() = default;
  UIQuickSlotSkillButton(const UIQuickSlotSkillButton& other)
      : UIQuickSlotSkill(other), frameEmpty(other.frameEmpty), frameEquip(other.frameEquip) {}

  using UIQuickSlotSkill::Refresh;
  // isAutoBattle: the hero's auto-battle type is not None.
  void Refresh(HeroData* heroData, bool isAutoBattle);
  void OnUpdate(float deltaTime, bool skillLock) override;
  // Shows or hides the busy overlay; its tween restarts only when it comes up.
  void SetUseLock(bool isLock);
  // Ticks again and shows the cooldown at once.
  void RefreshCooltimeFroce();
  bool SkillUseLock() const { return skillUseLock; }

  std::string frameEmpty;
  std::string frameEquip;
  platform::SceneNode* autoObj = nullptr;
  platform::SceneNode* emptyObj = nullptr;
  platform::Image* frameImamge = nullptr;
  platform::Image* skillUseLockObj = nullptr;
  UI::UITweenAnimation* lockAnimation = nullptr;

 protected:
  void Awake() override;

 private:
  bool skillUseLock = false;
};
