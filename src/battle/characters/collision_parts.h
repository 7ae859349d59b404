#pragma once
// Marks a collider as part of a unit: hit tests and pickups reach the unit through it, and the
// unit switches the collider through IsOn.
#include "platform/component.h"

class Unit;
namespace platform {
class Collider2D;
}

class CollisionParts : public platform::Component {
 public:
  CollisionParts() = default;
  CollisionParts(const CollisionParts& other) : Component(other), isOn(other.isOn) {}

  Unit* Owner() const { return owner; }
  platform::Collider2D* Sensor() const { return sensor; }
  bool IsOn() const { return isOn; }
  // Stores the flag and switches the sensor.
  void SetIsOn(bool on);

  // Set in the template; otherwise the nearest unit up the node tree when the object is created.
  Unit* owner = nullptr;

 protected:
  // Links the owner and the sensor and gives the sensor the stored flag.
  void Awake() override;

 private:
  platform::Collider2D* sensor = nullptr;
  bool isOn = true;
};
