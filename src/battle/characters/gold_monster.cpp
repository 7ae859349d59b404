#include "battle/characters/gold_monster.h"

#include "battle/combat/gold_boss_ai_controller.h"
#include "battle/combat/gold_monster_ai_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"

void GoldMonster::OnCreat() {
  Monster::OnCreat();
  // The creation made a fresh AI of its own, which belongs to no flag.
  activeAIFlag.reset();
}

std::unique_ptr<AIController> GoldMonster::CreateAIController() {
  return std::make_unique<GoldMonsterAIController>(this);
}

void GoldMonster::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  Monster::Refresh(data, refreshRuntimeStat);
  isHit = false;
  RefreshAIController();
}

void GoldMonster::RefreshAIController() {
  const bool flag = IsBoss;
  if (activeAIFlag != flag) {
    // Park the controller in use under its flag; the one made at creation is let go.
    if (activeAIFlag.has_value()) aiControllerTable[*activeAIFlag] = std::move(aiController);
    std::unique_ptr<AIController>& kept = aiControllerTable[flag];
    if (kept == nullptr) {
      if (flag)
        kept = std::make_unique<GoldBossAIController>(this);
      else
        kept = std::make_unique<GoldMonsterAIController>(this);
    }
    aiController = std::move(kept);
    aiControllerTable.erase(flag);
    activeAIFlag = flag;
  }
  aiController->Refresh();
}

AIController* GoldMonster::GetAIController(bool isBoss) const {
  if (activeAIFlag == isBoss) return aiController.get();
  const auto it = aiControllerTable.find(isBoss);
  return it != aiControllerTable.end() ? it->second.get() : nullptr;
}

void GoldMonster::ChangeDamageOne(ProjectileHitData& hitData) {
  if (hitData.physicalDamage.finalDamage >= 1) hitData.physicalDamage.finalDamage = 1;
  if (hitData.spellDamage.finalDamage >= 1) hitData.spellDamage.finalDamage = 0;
  if (hitData.targetHpDamage > 0.0f) hitData.targetHpDamage = 0.0f;
  hitData.bossDamageBonus = 1.0f;
}

void GoldMonster::OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) {
  if (!IsLive() || IsFinish) return;
  if (!isHit) {
    remainTime = DISAPER_TIME;
    isHit = true;
  }
  ChangeDamageOne(hitData);
  Monster::OnHit(hitAction, hitData);
}

void GoldMonster::OnDOT(ProjectileHitData hitData) {
  ChangeDamageOne(hitData);
  Monster::OnDOT(hitData);
}

void GoldMonster::OnRefrectDamage(ProjectileHitData hitData) {
  ChangeDamageOne(hitData);
  Monster::OnRefrectDamage(hitData);
}

bool GoldMonster::OnUpdate(float deltaTime) {
  if (Monster::OnUpdate(deltaTime)) return true;
  if (isHit) {
    remainTime -= deltaTime;
    // It goes without dying: no death event, but the world's spawner takes its place back as
    // after a death, so another gold monster may come and the map refills in full.
    if (remainTime <= 0.0f) {
      IsFinish = true;
      if (World* world = World::CurrentWorld()) world->OnVanishMonster(this, GetData<MonsterData>());
    }
  }
  return IsFinish;
}
