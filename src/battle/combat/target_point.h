#pragma once
// The marker under the player's attack target: it follows the target, shows the distance to it in
// "M" (50 units each, two decimals cut off), and a mark when the target is the hero's fixed target.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math_types.h"

class Character;
class Hero;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class TargetPoint : public platform::Component {
 public:
  static constexpr float UNITS_PER_METER = 50.0f;

  // The template's parts, as paths below the marker's node; resolved when it wakes.
  struct Links {
    std::optional<std::string> rootObj, scaleRoot, distanceLabel, fixTargetObj;
  };

  TargetPoint() = default;
  // A copy (of the template) finds its own parts again from the links when it wakes.
  TargetPoint(const TargetPoint& other)
      : Component(other), rootObj(other.rootObj), scaleRoot(other.scaleRoot), distanceLabel(other.distanceLabel),
        fixTargetObj(other.fixTargetObj), fixTargetOffset(other.fixTargetOffset), links(other.links) {}

  // Keeps the hero whose target is marked; the marker's shown state is read from its object.
  void Initialize(Hero* newOwner);
  // One frame: hidden in sleep mode, without an owner or without a target; else placed on it.
  void Refresh();
  void Show();
  void Hide();

  // The distance in "M" as shown: 50 units a metre, cut to two decimals.
  static float ToMeters(float distance);
  // The label text of a distance in metres: its shortest decimal form and " M".
  static std::string FormatMeters(float meters);

  platform::SceneNode* rootObj = nullptr;
  platform::SceneNode* scaleRoot = nullptr;
  platform::Label* distanceLabel = nullptr;
  Character* target = nullptr;
  platform::SceneNode* fixTargetObj = nullptr;
  platform::Vector3 fixTargetOffset{};
  Hero* owner = nullptr;
  bool isActive = false;
  float lastDistance = -1.0f;
  bool isFixTarget = false;
  int32_t lastTargetID = -1;
  Links links;

 protected:
  void Awake() override;
  void Update() override { Refresh(); }
};

// The marker's component type, read from the world templates.
void RegisterTargetPointComponentType();
