#pragma once
// What a skill does at a level besides its description: the creatures it summons, or the buff it
// applies with one line per condition. Hidden for a skill that does neither.
//
// Parts: "BuffIcon" (image), "Title" and "ConditionExplain" (labels), "SummonExplain"
// (UISummonExplain).
#include <cstdint>

#include "platform/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class ActiveSkillInfo;
class UISummonExplain;

class UIActiveSkillLevelExpalin : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIActiveSkillLevelExpalin";

  UIActiveSkillLevelExpalin() = default;
  UIActiveSkillLevelExpalin(const UIActiveSkillLevelExpalin& other) : platform::Component(other) {}

  void Refresh(const ActiveSkillInfo* skill, int32_t level);

  platform::Image* buffIcon = nullptr;
  platform::Label* titleLabel = nullptr;
  platform::Label* conditionExplainLabel = nullptr;
  UISummonExplain* summonExplain = nullptr;

 protected:
  void Awake() override;
};
