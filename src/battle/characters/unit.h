#pragma once
// A placed battle object that a registry updates and reaches by its runtime id. A unit belongs to
// at most one party; its position is its node's local position.
#include <cstdint>
#include <string_view>

#include "battle/combat/projectile_types.h"
#include "platform/component.h"
#include "platform/math_types.h"

class Character;
class Party;
struct ProjectileHitData;

enum class UnitType : int32_t {
  Projectile = 0,
  Character = 1,
  DropObject = 2,
  Gate = 3,
  Effect = 4,
  MapObstacle = 5,
};

class Unit : public platform::Component {
 public:
  static constexpr int INVALID_RUNTIME_ID = -1;
  static constexpr int NoRuntimeID = INVALID_RUNTIME_ID;

  Unit() = default;
  // A copy is a new unit: same runtime id field, but in no party.
  Unit(const Unit& other) : platform::Component(other), runtimeID(other.runtimeID) {}
  // Leaves its party's member set, so the relations never hold a freed unit.
  ~Unit() override;

  int RuntimeID() const { return runtimeID; }
  bool HasValidRuntimeID() const { return runtimeID != NoRuntimeID; }
  void SetRuntimeID(int newRuntimeID) { runtimeID = newRuntimeID; }

  // The node's local position; the origin without a node.
  virtual platform::Vector3 LocalPosition() const;
  virtual void LocalPosition(platform::Vector3 position);
  virtual UnitType GetUnitType() const = 0;
  // The unit as a character, or nullptr: a virtual call where a cast would walk the class tree.
  virtual Character* AsCharacter() { return nullptr; }
  virtual const Character* AsCharacter() const { return nullptr; }
  // Leaves the current party and joins the party of that id; an id no party has leaves the unit in
  // no party, with an error log.
  virtual void SetParty(int32_t partyID);
  // Leaves the party.
  virtual void UnregistParty();
  // The unit's world position.
  virtual platform::Vector3 GetEffectTargetPosition(std::string_view baseBoneName);
  // One step of the unit's manager pass; true when the unit has finished and is to leave it.
  virtual bool OnUpdate(float deltaTime);
  // Takes a hit; the target writes what happened into the payload. Nothing in the base.
  virtual void OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData);
  // The world y.
  virtual float GetZPosition() const;

  void SetLocalPosition(platform::Vector3 position) { LocalPosition(position); }

  // Whether the mask lets an owner of that id and party hit the target: any character for All, the
  // owner itself for Self, only the traced id for exactly TargetOnly, else by the parties' relation.
  static bool IsTarget(int ownerID, int traceID, const Party* ownerParty, ProjectileTarget targetMask,
                       const Unit* target);

  // The party the unit belongs to, or none; owned by the relation manager.
  Party* CurrentParty = nullptr;

 private:
  int runtimeID = NoRuntimeID;
};
