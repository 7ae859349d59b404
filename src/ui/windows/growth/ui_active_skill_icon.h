#pragma once
// Icons of one active skill row. UIAcitveSkillIcon shows the skill's picture and grade frame and
// whether the current hero learned it and keeps it in a quick slot; UISkillListIcon, the tree's
// pooled cell, adds the level and the learnable, can-level-up, in-a-slot and unavailable marks.
//
// Parts, by path from the icon: "Icon" (image), "Frame" (image, optional); the list icon adds
// "Level" (image, the level's backing) with its label "Level/Label", "Name" (label, optional) and
// the marks "Learnable", "LevelUpAble", "Equip" and "Inactive". Template property: frameSprites
// (sprite names by grade, the first for grade 1). The icon's button is bound to OnClick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "platform/component.h"

class ActiveSkillInfo;
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UIAcitveSkillIcon : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIAcitveSkillIcon";
  using Callback = std::function<void(UIAcitveSkillIcon*)>;

  UIAcitveSkillIcon() = default;
  UIAcitveSkillIcon(const UIAcitveSkillIcon& other) : platform::Component(other), frameSprites(other.frameSprites) {}

  virtual void Refresh(const ActiveSkillInfo* row);
  virtual void Clear();
  void set_on_click(Callback callback) { _callback = std::move(callback); }
  void OnClick();

  const ActiveSkillInfo* Data() const { return data_; }
  bool IsLearn() const { return isLearn_; }
  bool IsEquip() const { return isEquip_; }
  int32_t Level() const { return level; }
  // The frame sprite's name for a grade: the first below grade 1, the last beyond the list.
  std::string FrameSpriteName(int grade) const;

  platform::Image* icon = nullptr;
  platform::Image* frame = nullptr;
  std::vector<std::string> frameSprites;

 protected:
  void Awake() override;

  Callback _callback;
  const ActiveSkillInfo* data_ = nullptr;
  bool isLearn_ = false;
  bool isEquip_ = false;
  int32_t level = 0;
};

class UISkillListIcon : public UIAcitveSkillIcon, public IPoolItem {
 public:
  static constexpr const char* ClassName = "UISkillListIcon";

  UISkillListIcon() = default;
  UISkillListIcon(const UISkillListIcon& other) : UIAcitveSkillIcon(other) {}

  void Refresh(const ActiveSkillInfo* row) override;
  void Clear() override;
  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override { Clear(); }
  void OnPoolDestroy() override { Clear(); }

  bool IsEnoughLevelUp() const;
  // Recomputes the two state flags; the marks change only when a flag did.
  void RefreshCondition(int32_t remainSkillPoint);
  void RefreshBySkillPointChange(int32_t remainSkillPoint) { RefreshCondition(remainSkillPoint); }
  void RefreshByGoodsChange(int32_t remainSkillPoint) { RefreshCondition(remainSkillPoint); }
  void RefreshLevelLabel();
  void RefreshObjects();

  bool IsLearnable() const { return isLearnable_; }
  bool IsEnoughLevelUpFlag() const { return isEnoughLevelUp; }
  // How many times the marks were redrawn.
  int ObjectRefreshCount() const { return objectRefreshCount; }

  platform::Label* levelLabel = nullptr;
  platform::SceneNode* levelObj = nullptr;
  platform::Label* namelabel = nullptr;
  platform::SceneNode* learnableObj = nullptr;
  platform::SceneNode* levelupAbleObj = nullptr;
  platform::SceneNode* equipObj = nullptr;
  platform::SceneNode* inactiveObj = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ComputeLearnable(int32_t remainSkillPoint) const;

  bool isLearnable_ = false;
  bool isEnoughLevelUp = false;
  int objectRefreshCount = 0;
};

class UISkillListIconPool : public ComponentPool<UISkillListIcon> {};
