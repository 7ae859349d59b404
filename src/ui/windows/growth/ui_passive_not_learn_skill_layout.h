#pragma once
// A passive skill not learned yet: its learn cost, whether it can be learned now, the learn
// button's look and its prerequisites, whose icons switch the open detail window to them.
//
// The template's parts: those of UIPassiveSkillLayout, and "Point" (the cost), "LearnStatus"
// (optional), "PreLearn" (optional), every UIPassiveSkillListIcon under "PrevSkills" (the
// prerequisite icons), "LearnButton" (the learn button's image). Template properties:
// enableLearnButtonSprite, disableLearnButtonSprite.
#include <string>
#include <vector>

#include "ui/windows/growth/ui_passive_skill_layout.h"

namespace platform {
class Image;
}

class UIPassiveNotLearnSkillLayout : public UIPassiveSkillLayout {
 public:
  static constexpr const char* ClassName = "UIPassiveNotLearnSkillLayout";

  UIPassiveNotLearnSkillLayout() = default;
  UIPassiveNotLearnSkillLayout(const UIPassiveNotLearnSkillLayout& other)
      : UIPassiveSkillLayout(other),
        enableLearnButtonSprite(other.enableLearnButtonSprite),
        disableLearnButtonSprite(other.disableLearnButtonSprite) {}

  using UIPassiveSkillLayout::Refresh;
  void Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero, bool isLearnable);
  void Clear() override;
  // Shows the prerequisite in the open detail window.
  static void OnClickPrevSkillIcon(UIPassiveSkillListIcon* icon);

  platform::Label* learnStatusLabel = nullptr;
  platform::Label* preLearnSkilsLabel = nullptr;
  std::vector<UIPassiveSkillListIcon*> prevSkillIcons;
  platform::Label* pointStatusLabel = nullptr;
  platform::Image* learnButtonImg = nullptr;
  std::string enableLearnButtonSprite;
  std::string disableLearnButtonSprite;

 protected:
  void Awake() override;
};
