#pragma once
// One node of the passive tree: the skill's icon, its learned background, the filter highlight,
// the lines from its prerequisites and the decoration lines that light with it.
//
// The template's parts: "Icon" (UIPassiveSkillListIcon), "ActiveBg", "FilterSelect" (optional),
// the PassiveSkillConditionLines under "PrevLines" and under "DecoLines". Template property: skillNo.
#include <cstdint>
#include <vector>

#include "model/items/item_option.h"
#include "platform/component.h"

class PassiveSkillConditionLine;
class PassiveSkillInfo;
class UIPassiveSkillListIcon;
namespace platform {
class SceneNode;
}

class UIPassiveSkillIconSet : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillIconSet";

  UIPassiveSkillIconSet() = default;
  UIPassiveSkillIconSet(const UIPassiveSkillIconSet& other) : platform::Component(other), skillNo(other.skillNo) {}

  int32_t SkillNo() const { return skillNo; }
  UIPassiveSkillListIcon* Icon() const { return skillIcon; }
  const PassiveSkillInfo* Data() const { return data; }

  void Refresh(const PassiveSkillInfo* row, int32_t level, bool isLearn, bool learnable, ItemOption filter);
  // Highlights the node when its row gives that option.
  void SetFilter(ItemOption filter);

  int32_t skillNo = 0;
  platform::SceneNode* filterSelectBg = nullptr;
  platform::SceneNode* activeBg = nullptr;
  UIPassiveSkillListIcon* skillIcon = nullptr;
  std::vector<PassiveSkillConditionLine*> prevLines;
  std::vector<PassiveSkillConditionLine*> decoLines;

 protected:
  void Awake() override;

 private:
  const PassiveSkillInfo* data = nullptr;
};
