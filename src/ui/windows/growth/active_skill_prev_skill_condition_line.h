#pragma once
// The line drawn above an active skill that has a prerequisite: bright in the skill's grade colour
// when the skill is learned or learnable, dim otherwise.
//
// Parts, by path from the line: "Active" and "Inactive" (images).
#include "core/object_pool.h"
#include "model/items/item_grade.h"
#include "platform/component.h"

namespace platform {
class Image;
}

class AcitveSkillPrevSkillConditionLine : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "AcitveSkillPrevSkillConditionLine";

  AcitveSkillPrevSkillConditionLine() = default;
  AcitveSkillPrevSkillConditionLine(const AcitveSkillPrevSkillConditionLine& other) : platform::Component(other) {}

  void Refresh(ItemGrade grade, bool isLearn, bool isLearnable);
  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override {}

  platform::Image* activeImg = nullptr;
  platform::Image* inactiveImg = nullptr;

 protected:
  void Awake() override;
};

class AcitveSkillPrevSkillConditionLinePool : public ComponentPool<AcitveSkillPrevSkillConditionLine> {};
