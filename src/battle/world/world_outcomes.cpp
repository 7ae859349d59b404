// What the world does when something happens to its characters: who gets a monster's kill, the
// experience and its level-ups, the drops laid on the ground, hit effects, the save marks of an
// ended buff and of changed skills. The kinds of worlds add their own handling through the virtual
// steps.
#include <cstdint>
#include <limits>
#include <string>

#include "battle/characters/character_manager.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/i_item_drop_behaviour.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "battle/world/world.h"
#include "battle/characters/game_event_helper.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"

namespace {

void MarkSave(std::initializer_list<UserSheetType> types) { NetworkManager::Instance()->AddSaveDataType(types); }

// The goods that lie on the ground as a goods drop; gold has a drop kind of its own.
bool IsGroundGoods(GoodsType type) {
  // A type that isn't listed here, gold apart, makes DropGoods log a warning and lay nothing on
  // the ground.
  switch (type) {
    case GoodsType::UpgradeGem:
    case GoodsType::UpgradeGemSub:
    case GoodsType::EquipUpgradeGem:
    case GoodsType::EquipUpgradeGemSub:
    case GoodsType::PetCandy:
    case GoodsType::Dice:
    case GoodsType::StonePiece:
    case GoodsType::Relic:
    case GoodsType::Relic2:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Decides whether a monster's death is credited to the player's hero, then calls the virtual
// steps: the general one first, then the boss one for a boss. Summoned monsters are never
// credited.
void World::OnDeathStartMonster(Character* monster, MonsterData* data) {
  Hero* hero = CurrentHero();
  if (hero == nullptr || data == nullptr || data->IsSummoned()) return;
  if (monster == nullptr) return;
  // Kills by the hero's creatures and alter egos count too, even by ones removed lately.
  const int32_t attacker = monster->FinalAttackerID;
  const ZELRA::CreatureSummonData* summons = GetSummonData(hero->RuntimeID());
  // With no summon record, the hero's own id is the one attacker accepted. For a hero with id 7, a
  // kill by id 12 counts if the record for master 7 contains 12.
  if (attacker != hero->RuntimeID() && (summons == nullptr || !summons->Contains(attacker, true))) return;
  auto* heroData = hero->GetData<HeroData>();
  OnDeathStartMonsterProcess(heroData, monster, data);
  if (data->IsBoss()) OnBossDeath(heroData, data);
}

void World::OnDeathStartMonsterProcess(HeroData*, Character*, MonsterData*) {}

void World::OnBossDeath(HeroData*, MonsterData*) {}

void World::OnDeathStartMyHero(Character*) {}

void World::OnDeathFinishMyHero(Character*) {}

// A finished death and a vanish both hand the monster's data back to the spawner, so a world that
// overrides either step has to keep that call or the spawner isn't told.
void World::OnDeathFinishMonster(Character*, MonsterData* data) { ReturnToSpawner(data); }

void World::OnVanishMonster(Character*, MonsterData* data) { ReturnToSpawner(data); }

void World::ReturnToSpawner(MonsterData* data) {
  if (monsterSpawner == nullptr || data == nullptr) return;
  // The spawner holds its records shared; the finished one is found by its data.
  for (const MonsterSpawnBehaviour::Record& record : monsterSpawner->Monsters())
    if (record.get() == data) {
      // The loop variable refers into the spawner's own list. The copy keeps the record alive if
      // OnDeath removes it there, and the return ends the loop before a changed list could be
      // stepped through.
      const MonsterSpawnBehaviour::Record held = record;
      monsterSpawner->OnDeath(held);
      return;
    }
}

// Gives the monster's experience to the current hero. A monster worth 0 leaves early, so it marks
// nothing for saving; otherwise exp is marked each time and level on a level-up alone.
void World::AddExp(MonsterData* monsterData) {
  Hero* hero = CurrentHero();
  if (hero == nullptr || monsterData == nullptr) return;
  const uint64_t exp = monsterData->Exp();
  if (exp == 0) return;
  // One kill that gives several levels shows one toast with the final level.
  if (hero->AddExp(exp, true) > 0) {
    // Read after AddExp, so a kill that lifts the hero from level 4 to 6 shows 6.
    const int level = hero->Data != nullptr ? hero->Data->level : 0;
    ToastChannel::Pop("levelup_txt", false, "", {std::to_string(level)});
    MarkSave({UserSheetType::level});
  }
  MarkSave({UserSheetType::exp});
}

void World::OnLevelUp(Character* character) {
  auto* hero = dynamic_cast<Hero*>(character);
  if (hero == nullptr) return;
  PlayEffect(Game::Effect::EffectManager::HERO_LEVELUP_FX_NAME, hero, hero->RuntimeID());
  // The effect above plays for any hero that levels up, but the guide quest belongs to the player,
  // so other heroes stop here.
  if (hero != CurrentHero()) return;
  if (auto* heroData = hero->GetData<HeroData>())
    if (heroData->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::User_Level, heroData->level, 1))
      NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

// Rolls the monster's drops into dropItems and lays each reward down by its type. Without a
// current hero the roll still takes place, with null stats.
void World::DropItem(MonsterData* deathMonster) {
  if (itemDropHelper == nullptr || deathMonster == nullptr) return;
  const Hero* hero = CurrentHero();
  const CharacterRuntimeStat* stats = hero != nullptr && hero->Data != nullptr ? &hero->Data->RuntimeStat : nullptr;
  if (!itemDropHelper->GetDropItem(deathMonster, stats, dropItems)) return;
  DropObjectManager* drops = DropObjectManager::Instance();
  for (const Item::RewardItemData& reward : dropItems) {
    switch (reward.type()) {
      case RewardItemType::Item:
        // One object per item reward, whatever its count.
        if (GathersItemRewards()) {
          const Item::ItemInfo* info = TableManager::Instance()->Get<Item::ItemInfo>(reward.no);
          // In a world that gathers item rewards, only usable items are laid on the ground. This
          // break leaves the switch, so the loop goes on with the next reward. An item with no
          // table row isn't held back here and is spawned below.
          if (info != nullptr && info->itemType != ItemType::Usable) break;
        }
        drops->SpawnItem(reward.no, deathMonster, dropObjectRootTransform);
        break;
      case RewardItemType::Goods:
        DropGoods(reward, deathMonster);
        break;
      default:
        break;
    }
  }
}

// Lays one goods reward on the ground: gold through its own spawn call, the listed goods through
// the general one.
void World::DropGoods(const Item::RewardItemData& goodsData, CharacterData* spawner) {
  if (goodsData.type() != RewardItemType::Goods) return;
  const auto goodsType = static_cast<GoodsType>(goodsData.subType);
  // Drop objects carry 32-bit amounts: a larger reward lies on the ground as the largest amount
  // rather than wrapping into a small or negative one.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  int64_t count = goodsData.count;
  // Compared while still 64 bits wide, because the cast to int below would already have lost the
  // excess. An amount of 3000000000 becomes 2147483647 and is logged.
  if (count > kMax || count < kMin) {
    const int64_t clamped = count > kMax ? kMax : kMin;
    LogUtil::LogWarning("DropGoods: the amount " + std::to_string(count) + " of goods " +
                        std::to_string(goodsData.subType) + " does not fit a drop; it drops as " +
                        std::to_string(clamped));
    count = clamped;
  }
  const int amount = static_cast<int>(count);
  DropObjectManager* drops = DropObjectManager::Instance();
  if (goodsType == GoodsType::Gold) {
    drops->SpawnGold(amount, spawner, dropObjectRootTransform);
  } else if (IsGroundGoods(goodsType)) {
    drops->SpawnGoods(goodsType, amount, spawner, dropObjectRootTransform);
  } else {
    // Nothing is spawned in this branch; the message says that no drop rule is defined for these
    // goods.
    LogUtil::LogWarning(
        core::Format("해당 재화에 대한 드랍 규칙이 정의 되어 있지 않습니다. [{0}]", platform::EnumToString(goodsType)));
  }
}

// Plays the projectile's hit effect on its target. The target is looked up by id at this moment,
// so one that is already gone simply shows no effect.
void World::OnHitHero(const ProjectileHitData& hitData) {
  if (!CharacterManager::HasInstance() || hitData.hitEffectImg.empty()) return;
  if (Character* target = CharacterManager::Instance()->Get(hitData.targetID))
    PlayEffect(hitData.hitEffectImg, target, hitData.ownerID);
}

void World::OnHitMonster(const ProjectileHitData& hitData) { OnHitHero(hitData); }

// The event packs the target's id and the buff's number into one vector. A save is marked only
// when the buff ended on the player's own hero and its table row has the Item type.
void World::OnBuffEnd(platform::Vector2Int eventData) {
  const Hero* hero = CurrentHero();
  if (hero == nullptr || GameEventHelper::GetTargetID(eventData) != hero->RuntimeID()) return;
  const BuffTable* buffs = TableManager::HasInstance() ? TableManager::Instance()->GetTable<BuffTable>() : nullptr;
  const BuffInfo* buff = buffs != nullptr ? buffs->TryGetValue(GameEventHelper::GetValue(eventData)) : nullptr;
  if (buff != nullptr && buff->type == BuffType::Item)
    NetworkManager::Instance()->AddSaveDataType({SaveType::buff});
}

// Either flag runs both refreshes, passive first. Each step finds out for itself whether there is
// anything to save or load, so running the one that did not change is harmless to the save marks.
void World::OnChangeSkill(bool changeActive, bool changePassive) {
  if ((!changeActive && !changePassive) || CurrentHero() == nullptr) return;
  OnPassiveSkillChange();
  OnActiveSkillChange();
}

void World::OnPassiveSkillChange() {
  Hero* hero = CurrentHero();
  if (hero == nullptr || hero->Data == nullptr) return;
  // Taken before the refresh, which may change it; combat power is marked for saving only if the
  // two values differ.
  const int64_t before = hero->Data->RuntimeStat.Combat;
  hero->RefreshByPassiveSkillChange();
  if (hero->Data->RuntimeStat.Combat != before) MarkSave({UserSheetType::combatPower});
}

void World::OnActiveSkillChange() {
  Hero* hero = CurrentHero();
  auto* heroData = hero != nullptr ? dynamic_cast<HeroData*>(hero->Data) : nullptr;
  // The order of the tests matters: CheckRefreshSkills isn't called without hero data, and loading
  // starts only when it returns true.
  if (heroData != nullptr && hero->CheckRefreshSkills()) StartRoutine(heroData->LoadHeroSkillResources());
}

void World::PlayEffect(const std::string& effectName, Unit* target, int attackerId) {
  if (!Game::Effect::EffectManager::HasInstance()) return;
  Game::Effect::EffectManager::Instance()->Play(effectName, target, attackerId);
}
