/*
 * Times a monster's idle and decides what follows when the time runs out. OnEnter takes the next
 * duration from the shared samples, OnUpdate counts it down and reports the end by returning
 * false, and OnExit reads the remaining time to tell a finished idle from one cut short. Refresh
 * supplies the spawn area for the walk.
 */
#include "battle/combat/monster_idle.h"

#include "battle/characters/character.h"
#include "battle/characters/gold_monster.h"
#include "battle/combat/character_action_controller.h"
#include "battle/world/monster_data.h"
#include "platform/random.h"

MonsterIdle::MonsterIdle(CharacterActionController* controller) : CharacterIdle(controller) {
  if (idleTimeSamples.empty()) {
    idleTimeSamples.reserve(IDLE_SAMPLE_COUNT);
    for (int i = 0; i < IDLE_SAMPLE_COUNT; ++i)
      idleTimeSamples.push_back(IDLE_LIMIT_TIME + IDLE_LIMIT_TIME_RANDOM_RANGE * platform::Random::Value());
  }
  // A random start keeps monsters made together from idling in step.
  idleIndex = platform::Random::Range(0, IDLE_SAMPLE_COUNT);
}

void MonsterIdle::Refresh() {
  AnimationAction::Clear();
  const Character* owner = Owner();
  if (const MonsterData* data = owner != nullptr ? owner->GetData<MonsterData>() : nullptr) {
    spawnPosition = {data->spawnPosition.x, data->spawnPosition.y};
    spawnRadius = data->idleRadius;
  }
  isGoldMonster = dynamic_cast<const GoldMonster*>(owner) != nullptr;
}

void MonsterIdle::OnEnter() {
  CharacterIdle::OnEnter();
  idleRemainTime = idleTimeSamples[static_cast<size_t>(idleIndex)];
  // Wraps after the last sample: 9 goes to 0.
  idleIndex = (idleIndex + 1) % static_cast<int32_t>(idleTimeSamples.size());
}

bool MonsterIdle::OnUpdate(float deltaTime) {
  if (!CharacterIdle::OnUpdate(deltaTime)) return false;
  const Character* owner = Owner();
  // Leaves before the countdown, so the time stays positive and OnExit neither turns nor walks
  // such a monster.
  if (owner != nullptr && owner->IsUI) return true;
  idleRemainTime -= deltaTime;
  return idleRemainTime > 0.0f;
}

void MonsterIdle::OnExit() {
  Character* owner = Owner();
  if (idleRemainTime <= 0.0f && owner != nullptr) {
    if (isGoldMonster || platform::Random::Value() < TURN_RATE) {
      owner->SetDirection(owner->Direction == Character::DirectionType::Left ? Character::DirectionType::Right
                                                                             : Character::DirectionType::Left,
                          false);
    } else if (Controller != nullptr) {
      // Measured from the spawn point, not from where the monster stands, so repeated walks do not
      // drift away.
      const platform::Vector2 point = spawnPosition + platform::Random::InsideUnitCircle() * spawnRadius;
      Controller->StartMoveToPositionAction({point.x, point.y, 0.0f}, false);
    }
  }
  CharacterIdle::OnExit();
}
