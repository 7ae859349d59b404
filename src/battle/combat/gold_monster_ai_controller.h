#pragma once
// A gold monster's AI: it follows the nearest enemy until it is hit, then flees in a random
// direction, changing it every RUN_CHANGE_DIRECTION_TIME seconds, until RUN_MAINTAIN_TIME whole
// seconds of the server clock have passed without a hit.
#include <cstdint>

#include "battle/combat/ai_controller.h"

class GoldMonsterAIController : public AIController {
 public:
  static constexpr float RUN_CHANGE_DIRECTION_TIME = 5.0f;
  static constexpr float RUN_MAINTAIN_TIME = 7.0f;
  // Beyond 50 units the monster walks up to its target.
  static constexpr float TRACE_SQR_DISTANCE = 2500.0f;

  using AIController::AIController;

  // Back to tracing; the base refresh does not run (the pause and ranges stay).
  void Refresh() override;
  // Every hit pushes the end of the flight back; the first one starts it.
  void OnHit() override;
  bool OnUpdate(float deltaTime) override;

  // The server clock in whole seconds.
  static int64_t Now();

  bool isRun = false;
  // Seconds since the flight last changed direction.
  float runTime = 0.0f;
  // Server-clock second of the last hit.
  int64_t lastHitTime = 0;

 private:
  void RunRandomDirection();
};
