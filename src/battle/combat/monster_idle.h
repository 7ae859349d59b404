#pragma once
// A monster standing about: idles of 3 to 5 s taken in turn from samples shared by all monsters,
// each followed by a turn or a short walk around the spawn point, unless something interrupted it.
#include <cstdint>
#include <vector>

#include "battle/combat/character_idle.h"
#include "platform/math_types.h"

class MonsterIdle : public CharacterIdle {
 public:
  static constexpr float IDLE_LIMIT_TIME = 3.0f;
  static constexpr float IDLE_LIMIT_TIME_RANDOM_RANGE = 2.0f;
  static constexpr int IDLE_SAMPLE_COUNT = 10;
  // Below this uniform value a monster turns instead of walking.
  static constexpr float TURN_RATE = 0.3f;

  explicit MonsterIdle(CharacterActionController* controller);

  void Refresh() override;
  void OnEnter() override;
  // A monster shown in a window idles without end.
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;

  // Filled once per run, by the first monster idle made.
  static const std::vector<float>& IdleTimeSamples() { return idleTimeSamples; }

  platform::Vector2 spawnPosition;
  float spawnRadius = 0.0f;
  float idleRemainTime = 0.0f;
  int32_t idleIndex = 0;
  bool isGoldMonster = false;

 private:
  static inline std::vector<float> idleTimeSamples;
};
