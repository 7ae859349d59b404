#pragma once
// The explanation of a skill that summons creatures: the creature's picture, how many come, and
// the shares of the hero's stats they take at the skill level. Hidden for any other skill.
//
// Parts, by path from the widget: "Thumbnail" (image), "Count" and "Explain" (labels).
#include <cstdint>

#include "platform/component.h"

class ActiveSkillInfo;
namespace platform {
class Image;
class Label;
}  // namespace platform

class UISummonExplain : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISummonExplain";

  UISummonExplain() = default;
  UISummonExplain(const UISummonExplain& other) : platform::Component(other) {}

  void Refresh(const ActiveSkillInfo* row, int32_t level);
  bool IsActive() const { return isActive; }

  platform::Image* thumbnail = nullptr;
  platform::Label* countLabel = nullptr;
  platform::Label* explainLabel = nullptr;

 protected:
  void Awake() override;

 private:
  bool isActive = false;
};
