#pragma once
// The marker under the player's attack target: it follows the target, shows the distance to it in
// "M" (50 units each, two decimals cut off), and a mark when the target is the hero's fixed target.
#include <cstdint>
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

  TargetPoint() = default;
  TargetPoint(const TargetPoint& other)
      : Component(other), rootObj(other.rootObj), scaleRoot(other.scaleRoot), distanceLabel(other.distanceLabel),
        fixTargetObj(other.fixTargetObj), fixTargetOffset(other.fixTargetOffset) {}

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

 protected:
  void Update() override { Refresh(); }
};
