#pragma once
// One line of the passive tree: lit (its "Active" images drawn) or unlit (its "Inactive" objects
// shown). Template properties: prevSkillNo (the prerequisite it comes from), isDecoration.
#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace platform {
class Image;
class SceneNode;
}  // namespace platform

class PassiveSkillConditionLine : public platform::Component {
 public:
  static constexpr const char* ClassName = "PassiveSkillConditionLine";

  PassiveSkillConditionLine() = default;
  PassiveSkillConditionLine(const PassiveSkillConditionLine& other)
      : platform::Component(other), isDecoration(other.isDecoration), prevSkillNo(other.prevSkillNo) {}

  void Refresh(bool isActive);
  bool IsActive() const { return isActive_; }

  bool isDecoration = false;
  int32_t prevSkillNo = 0;
  std::vector<platform::Image*> activeImgs;
  std::vector<platform::SceneNode*> inactiveImgs;

 protected:
  void Awake() override;

 private:
  bool isActive_ = false;
};
