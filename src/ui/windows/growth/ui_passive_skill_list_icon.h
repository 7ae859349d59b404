#pragma once
// The icon of one passive skill: its picture, grade frame, level and the state marks (learnable,
// can level up, locked). The tree's nodes and the detail window show skills through it.
//
// The template's parts: "Icon" (image), "Frame" (image, optional), "Level" (the level's backing)
// with its label "Level/Label", "Name" (label, optional), and the marks "Learnable", "LevelUpAble"
// and "Inactive". Template property: frameSprites (by grade, the first for grade 1). A click is
// bound to OnClick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

class PassiveSkillInfo;
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UIPassiveSkillListIcon : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillListIcon";

  UIPassiveSkillListIcon() = default;
  // A copy keeps the settings; it finds its own parts.
  UIPassiveSkillListIcon(const UIPassiveSkillListIcon& other)
      : platform::Component(other), frameSprites(other.frameSprites) {}

  void Refresh(const PassiveSkillInfo* row, int32_t level, bool isLearn, bool learnable);
  virtual void RefreshLevelLabel();
  virtual void RefreshObjects();
  // Learned, below the max level, and the current hero's points pay one level.
  bool IsEnoughLevelUp() const;
  // No skill: no pictures, every mark hidden (the level label keeps its text).
  void Clear();
  void SetOnClick(std::function<void(UIPassiveSkillListIcon*)> callback) { onClick = std::move(callback); }
  void OnClick();

  const PassiveSkillInfo* Data() const { return data_; }
  int32_t Level() const { return level_; }
  bool IsLearn() const { return isLearn_; }
  bool IsLearnable() const { return isLearnable_; }

  std::vector<std::string> frameSprites;

  platform::Image* icon = nullptr;
  platform::Image* frame = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::SceneNode* levelObj = nullptr;
  platform::Label* namelabel = nullptr;
  platform::SceneNode* learnableObj = nullptr;
  platform::SceneNode* levelupAbleObj = nullptr;
  platform::SceneNode* inactiveObj = nullptr;

 protected:
  void Awake() override;

  const PassiveSkillInfo* data_ = nullptr;
  int32_t level_ = 0;
  bool isLearn_ = false;
  bool isLearnable_ = false;
  std::function<void(UIPassiveSkillListIcon*)> onClick;
};
