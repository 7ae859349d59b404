#pragma once
// The skill at its current level (level 1 while unlearned) with its main traits: class, weapons,
// damage type, range, MP cost, cool time, the hero level needed and the prerequisite.
//
// Parts beyond the base layout's: "ClassIcon" (image), "WeaponType", "DamageType", "Range",
// "UseMp", "Cooltime" (labels), and the optional "ActiveLevel", "PrevSkill" (labels) and
// "PrevSkillIcon" (UIPrevActiveSkillIcon).
#include <cstdint>

#include "ui/windows/growth/ui_active_skill_layout.h"

namespace platform {
class Image;
}
class UIPrevActiveSkillIcon;

class UIActiveSkillLayoutCurrent : public UIActiveSkillLayout {
 public:
  static constexpr const char* ClassName = "UIActiveSkillLayoutCurrent";

  UIActiveSkillLayoutCurrent() = default;
  UIActiveSkillLayoutCurrent(const UIActiveSkillLayoutCurrent& other) : UIActiveSkillLayout(other) {}

  void Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero) override;
  void RefreshCost() override;
  virtual void RefreshPrevSkillIcon();

  platform::Image* classIcon = nullptr;
  platform::Label* useWeaponTypeLabel = nullptr;
  platform::Label* damageTypeLabel = nullptr;
  platform::Label* rangeLabel = nullptr;
  platform::Label* useMpLabel = nullptr;
  platform::Label* cooltimeLabel = nullptr;
  platform::Label* activeLevelLabel = nullptr;
  platform::Label* prevSkillLabel = nullptr;
  UIPrevActiveSkillIcon* prevSkillIcon = nullptr;

 protected:
  void Awake() override;

 private:
  void RefreshClassIcon();
  void RefreshMainTypeLabels();
  void RefreshActiveLevel();
  void RefreshDamageTypeLabel();
  void RefreshCooltimeLabel();
  void RefreshUpseMpLabel();
  void RefreshRangeLabel();
  void RefreshWeaponType();
};
