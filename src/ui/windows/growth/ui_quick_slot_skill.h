#pragma once
// One quick slot of the hero's active skills: the skill in it, its lock by hero level, the weapon
// ban and the running cooldown. The component stays enabled while a cooldown is shown and turns
// itself off when there is none left; a refresh or a skill use turns it on again.
//
// Parts, by path from the slot: "Icon" (image, optional), "Lock" with its label "Lock/Level",
// "Cover" (the cooldown cover's fill), "CoolLabel", "Banned". Template property: index.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"

class ActiveSkillData;
class HeroData;
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UIQuickSlotSkill : public platform::Component {
 public:
  UIQuickSlotSkill() = default;
  // A copy keeps the settings; it finds its own parts.
  UIQuickSlotSkill(const UIQuickSlotSkill& other) : platform::Component(other), index(other.index) {}

  int32_t Index() const { return index; }
  // The skill in the slot; none for an empty or closed slot.
  ActiveSkillData* Data() const { return data_; }
  bool IsLock() const { return isLock_; }
  // The full cooldown of the slot's skill for the hero, 0 without a skill.
  float Cooltime() const { return cooltime; }

  virtual void Refresh(HeroData* heroData);
  virtual void OnUpdate(float deltaTime, bool skillLock);
  void RefreshCooltime();
  // Hides the cooldown and turns the display off.
  void EmptyCooltime();
  // Raises onClick with the slot.
  void OnClick();

  int32_t index = 0;
  std::vector<std::function<void(UIQuickSlotSkill*)>> onClick;

  platform::Image* icon = nullptr;
  platform::SceneNode* lockObj = nullptr;
  platform::Label* lockLevelLabel = nullptr;
  platform::Image* cooltimeCorverImg = nullptr;
  platform::Label* cooltimeLabel = nullptr;
  platform::Image* bannedImg = nullptr;

 protected:
  void Awake() override;

  ActiveSkillData* data_ = nullptr;
  bool isLock_ = false;
  float cooltime = 0.0f;
};
