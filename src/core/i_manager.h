#pragma once
// What a scene drives: everything registered with a scene plays, pauses and takes one update per
// fixed step.

class IManager {
 public:
  virtual ~IManager() = default;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};
