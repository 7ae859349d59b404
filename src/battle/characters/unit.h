#pragma once
// A placed battle object that a registry updates and reaches by its runtime id.
#include "platform/component.h"

class Unit : public platform::Component {
 public:
  static constexpr int NoRuntimeID = -1;

  int RuntimeID() const { return runtimeID; }
  bool HasValidRuntimeID() const { return runtimeID != NoRuntimeID; }
  void SetRuntimeID(int newRuntimeID) { runtimeID = newRuntimeID; }

  // One step of the unit's manager pass; true when the unit has finished and is to leave it.
  virtual bool OnUpdate(float deltaTime) = 0;

 private:
  int runtimeID = NoRuntimeID;
};
