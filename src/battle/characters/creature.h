#pragma once
// A creature a summon skill of the hero calls up: a monster-like ally that fights its master's
// enemies by itself for as long as its data's life time lasts.
#include <memory>

#include "battle/characters/npc.h"

class CreatureData;
class Hero;

namespace ZELRA {

class Creature : public NPC {
 public:
  Creature() = default;
  Creature(const Creature& other) : NPC(other) {}

  CharacterType Type() const override { return CharacterType::Creature; }
  // The life time runs down while the creature lives and ends it at 0; then the NPC step.
  bool OnUpdate(float deltaTime) override;
  // The data goes back to its class pool.
  void OnPush() override;
  void OnPoolDestroy() override;
  // The NPC refresh, then auto battle.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  // Keeps the pooled data the creature was refreshed with until it is pushed back; other data goes
  // straight back to its pool.
  void HoldData(std::shared_ptr<CreatureData> data);
  std::unique_ptr<AIController> CreateAIController() override;

  // The registered hero of the data's master id; none without data or master.
  Hero* Master() const;
  CreatureData* GetCreatureData() const;

 private:
  void ReleaseData();

  std::shared_ptr<CreatureData> creatureData;
};

}  // namespace ZELRA
