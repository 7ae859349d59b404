#pragma once
// A placed battle object that a registry updates and reaches by its runtime id. A unit belongs to
// at most one party.
#include <cstdint>

#include "platform/component.h"

class Party;

class Unit : public platform::Component {
 public:
  static constexpr int NoRuntimeID = -1;

  Unit() = default;
  // A copy is a new unit: same runtime id field, but in no party.
  Unit(const Unit& other) : platform::Component(other), runtimeID(other.runtimeID) {}
  // Leaves its party's member set, so the relations never hold a freed unit.
  ~Unit() override;

  int RuntimeID() const { return runtimeID; }
  bool HasValidRuntimeID() const { return runtimeID != NoRuntimeID; }
  void SetRuntimeID(int newRuntimeID) { runtimeID = newRuntimeID; }

  // Leaves the current party and joins the party of that id; an id no party has leaves the unit in
  // no party, with an error log.
  virtual void SetParty(int32_t partyID);
  // Leaves the party.
  virtual void UnregistParty();

  // One step of the unit's manager pass; true when the unit has finished and is to leave it.
  virtual bool OnUpdate(float deltaTime) = 0;

  // The party the unit belongs to, or none; owned by the relation manager.
  Party* CurrentParty = nullptr;

 private:
  int runtimeID = NoRuntimeID;
};
