// The hero's companions on the field road, one look after every road frame: the pet (the one the
// save equips; the pet window changes it later, pet_play.cpp), its magnet, the drops it pulls, its
// walks back to the master, its stats) with the worn items' glows and auras, and the summons (the alter ego and the twin wolves,
// their lives, the second cast replacing the first, the kills credited to the hero).
#include "demo/flows.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/alter.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/alter_look.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/equipment_enhance_fx_player.h"
#include "battle/characters/equipment_grade_fx_player.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/monster.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_ai_controller.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/combat/character_action_type.h"
#include "battle/combat/cooltime_manager.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "data/item_upgrade_gem_data.h"
#include "data/table_manager.h"
#include "demo/play_steps.h"
#include "model/player/hero_data.h"
#include "model/player/map_progress.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/ui/sprite_renderer.h"

namespace demo {

// The pet and the worn items' effects: the saved pet once the road reaches a field map, its magnet
// and speed on each load, the drops it pulled against those the hero touched, its walks back to the master, its stats on the hero, and the
// glow clips and grade aura each worn item shows.
namespace {

std::string Playing(const platform::SkeletonInstance* skeleton) {
  if (skeleton == nullptr || !skeleton->enabled() || skeleton->state() == nullptr) return "none";
  const platform::TrackEntry* entry = skeleton->state()->GetCurrent(0);
  return entry != nullptr && !entry->animationName().empty() ? entry->animationName() : "none";
}

class PetRoad {
 public:
  void Step();
  std::string Summary() const;

 private:
  void OnLoad(World* world);
  void CountDrops(const ZELRA::Pet* pet);
  void ReportEffects(const Hero* hero);

  platform::ObjectRef<World> world_;
  platform::ObjectRef<ZELRA::Pet> pet_;
  bool effectsReported_ = false;
  bool statsReported_ = false;
  int walksCounted_ = 0;
  int walks_ = 0, pulled_ = 0, touched_ = 0, spawns_ = 0;
  // Per registered drop: whether the pet has pulled it, and whether its pickup was counted.
  struct Seen {
    bool pulled = false;
    bool counted = false;
  };
  std::unordered_map<int, Seen> drops_;
};

void PetRoad::Step() {
  if (!GameSceneManager::HasInstance()) return;
  auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  if (scene == nullptr || !scene->IsLoadingComplete || hero == nullptr) return;
  World* world = scene->CurrentSceneWorld();
  if (world == nullptr || world->CurrentMapData() == nullptr) return;
  if (world != world_.Get()) {
    world_ = platform::ObjectRef<World>(world);
    OnLoad(world);
  }
  ZELRA::Pet* pet = world->CurrentPet();
  if (pet != pet_.Get()) {
    // A pet taken back to its pool leaves its walks behind.
    walksCounted_ = 0;
    pet_ = platform::ObjectRef<ZELRA::Pet>(pet);
  }
  if (pet != nullptr) {
    const auto* ai = dynamic_cast<const ZELRA::PetAIController*>(pet->AI());
    if (ai != nullptr && ai->moveToMasterCount > walksCounted_) {
      walks_ += ai->moveToMasterCount - walksCounted_;
      walksCounted_ = ai->moveToMasterCount;
    }
  }
  CountDrops(pet);
  if (!effectsReported_ && world->CurrentMapData()->type == MapType::Field) {
    if (const Hero* mine = world->CurrentHero()) ReportEffects(mine);
  }
}

void PetRoad::OnLoad(World* world) {
  drops_.clear();
  const MapInfo* row = world->CurrentMapData();
  const std::string map = MapName(row);
  const ZELRA::Pet* pet = world->CurrentPet();
  const auto* data = pet != nullptr ? pet->GetData<ZELRA::PetRuntimeData>() : nullptr;
  if (data == nullptr) {
    std::printf("pet: none on %s (%s)\n", map.c_str(),
                row->IsUsablePet() ? "no pet equipped" : "this map does not allow pets: the pet is finished");
    return;
  }
  ++spawns_;
  std::printf("pet: pet %d follows the hero on %s: magnet range %.0f (radius %.1f in world units), move speed %.0f\n",
              data->id, map.c_str(), data->MagnetRange, pet->dropItemCollisionRadius, data->MoveSpeed);
  if (statsReported_) return;
  statsReported_ = true;
  std::string stats;
  for (const auto& [option, value] : data->GetBuffStats())
    stats += core::Format("{0}{1} +{2}", stats.empty() ? "" : ", ", platform::EnumToString(option), value);
  std::printf("pet: its upgrade levels add to the hero: %s\n", stats.empty() ? "nothing" : stats.c_str());
}

void PetRoad::CountDrops(const ZELRA::Pet* pet) {
  if (!DropObjectManager::HasInstance()) return;
  const int petId = pet != nullptr ? pet->RuntimeID() : -1;
  for (DropObject* drop : DropObjectManager::Instance()->GetAll<DropObject>(false)) {
    Seen& seen = drops_[drop->RuntimeID()];
    // A pooled drop handed out again under an id seen before starts a new life.
    if (seen.counted && !drop->IsGet) seen = Seen{};
    if (petId != -1 && drop->followTargetId == petId) seen.pulled = true;
    if (drop->IsGet && !seen.counted) {
      seen.counted = true;
      ++(seen.pulled ? pulled_ : touched_);
    }
  }
}

void PetRoad::ReportEffects(const Hero* hero) {
  const auto* look = dynamic_cast<const HeroLook*>(hero->Look());
  if (look == nullptr) return;
  effectsReported_ = true;
  if (!hero->GetData<HeroData>()->optionInfo.EnableSkillEffect())
    std::printf("effects: the skill-effect option is off: the glows are chosen but not shown; the grade auras do not "
                "follow the option\n");
  std::vector<std::pair<LookType, HeroEquipParts*>> parts(look->equipSlotTable.begin(), look->equipSlotTable.end());
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [type, part] : parts) {
    const auto skin = look->SkinNames().find(type);
    if (skin == look->SkinNames().end()) continue;
    const HeroLook::SkinData& item = skin->second;
    const EquipmentEnhanceFxPlayer* glow = part->enchanceFxPlayer;
    const EquipmentGradeFxPlayer* aura = part->gradeFxPlayer;
    // The clips the step's effect number picks, and what the layers show under the effect option.
    const auto* row = TableManager::Instance()->Get<ZELRA::Data::WeaponUpgradeGemData>(item.upgrade);
    std::string bg, fg;
    const bool chosen = row != nullptr && HeroFxData::TryClipName(row->effect, item.itemSubType, bg, fg);
    std::printf("effects: %s %s (%s, %s step %d, upgrade %d): glow %s (back %s, front %s), shown back %s, front %s; "
                "grade aura %s\n",
                platform::EnumToString(type).c_str(), item.spriteName.c_str(),
                platform::EnumToString(item.itemSubType).c_str(), platform::EnumToString(item.grade).c_str(),
                item.itemStep, item.upgrade,
                row != nullptr ? core::Format("effect {0}", row->effect).c_str() : "no upgrade row",
                chosen && !bg.empty() ? bg.c_str() : "none", chosen && !fg.empty() ? fg.c_str() : "none",
                glow != nullptr ? Playing(glow->bgAnimation).c_str() : "none",
                glow != nullptr ? Playing(glow->fgAnimation).c_str() : "none",
                aura != nullptr && aura->IsShown() ? Playing(aura->animator).c_str() : "none");
  }
}

std::string PetRoad::Summary() const {
  return core::Format("pet summary: field loads with the pet={0} drops pulled by the pet={1} drops touched by the "
                      "hero={2} walks back to the master={3}\n",
                      spawns_, pulled_, touched_, walks_);
}

}  // namespace

void StepPetPlay() { Kept<PetRoad>().Step(); }

std::string PetPlaySummary() { return Kept<PetRoad>().Summary(); }

// The summons: the hero learns and casts the alter-ego skill and the twin summon; the summons with
// their lives, the twin summon's second cast replacing its first wolves, the kills its summons are
// credited with (also by removed ones), the alter ego's stats against its master's and its end.
namespace {

// The sample's twin summon and its alter-ego skill; the slot they take turns in.
constexpr int32_t kTwinSummon = 203;
constexpr int32_t kAlterEgo = 210;
constexpr int kSlot = 2;
// The casts start a little into the first field map the road has not cleared yet, where the hero
// stays to fight; the second summon of the twin skill comes this long after the first.
constexpr float kStartAfterSeconds = 4.0f;
constexpr float kReplaceAfterSeconds = 1.0f;
// The alter ego is struck down this long after the second summon, to show its fade.
constexpr float kStrikeAfterSeconds = 2.0f;
// Kills printed one by one; the rest are counted.
constexpr int kKillLines = 6;

class SummonRoad {
 public:
  void Step();

 private:
  enum class Phase { Wait, CastAlter, CastTwin, Replace, Strike, Watch, Done };

  void Print(const std::string& line) { std::printf("summons: %s\n", line.c_str()); }
  // Puts the skill in the slot the summons share and asks the world to refresh the skill action.
  void Slot(World* world, Hero* hero, int32_t skillNo);
  bool Cast(Hero* hero, int32_t skillNo);
  const ZELRA::CreatureSummonData::SummonData* Group(int32_t skillNo) const;
  void ReportAlter(ZELRA::Alter* alter, const Hero* master);
  void ReportGroup(int32_t skillNo);
  void WatchKills();
  void WatchAlter();

  platform::ObjectRef<World> world_;
  platform::ObjectRef<Hero> hero_;
  Phase phase_ = Phase::Wait;
  float mapTime_ = 0.0f;
  float lastTime_ = -1.0f;
  float twinAt_ = 0.0f;
  int32_t alterId_ = -1;
  float alterLife_ = 0.0f;
  float alterLeft_ = 0.0f;
  bool alterDying_ = false;
  bool fadeShown_ = false;
  std::vector<int32_t> firstTwins_;
  std::set<int32_t> seenDeaths_;
  int creditedByLive_ = 0, creditedByRemoved_ = 0, killLines_ = 0;
};

void SummonRoad::Step() {
  if (phase_ == Phase::Done || !GameSceneManager::HasInstance() || !CharacterManager::HasInstance()) return;
  auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
  World* world = scene != nullptr && scene->IsLoadingComplete ? scene->CurrentSceneWorld() : nullptr;
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;
  Hero* hero = world != nullptr ? world->CurrentHero() : nullptr;
  const float now = GameSceneManager::GameTime();
  const float deltaTime = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
  lastTime_ = now;
  if (row == nullptr || row->type != MapType::Field || hero == nullptr || !hero->IsLive()) return;
  if (world != world_.Get() || hero != hero_.Get()) {
    world_ = platform::ObjectRef<World>(world);
    hero_ = platform::ObjectRef<Hero>(hero);
    mapTime_ = 0.0f;
    // Another map: the summons and the record of the last one are gone with its world; the hero's
    // auto battle calls the slotted summon up again on the new one.
    if (alterId_ != -1) {
      Print(core::Format("alter ego #{0} went with the last map after {1:F1} s of life", alterId_, alterLife_ - alterLeft_));
      alterId_ = -1;
    }
    if (phase_ != Phase::Wait && phase_ != Phase::Watch) {
      Print("the map changed before the summons were through: they start again here once the skills are ready");
      alterDying_ = false;
      firstTwins_.clear();
      Slot(world, hero, kAlterEgo);
      phase_ = Phase::CastAlter;
    }
  }
  mapTime_ += deltaTime;
  WatchKills();
  WatchAlter();

  switch (phase_) {
    case Phase::Wait:
      if (mapTime_ < kStartAfterSeconds || hero->GetData<HeroData>() == nullptr ||
          hero->GetData<HeroData>()->progress.IsClear(row->no))
        return;
      if (auto* data = hero->GetData<HeroData>()) {
        for (const int32_t no : {kTwinSummon, kAlterEgo}) data->activeSkill.Learn(no);
        Print("the hero learns skills 203 (two wolves) and 210 (alter ego) and slots 210 (standing in for the "
              "skill window)");
      }
      Slot(world, hero, kAlterEgo);
      phase_ = Phase::CastAlter;
      return;
    case Phase::CastAlter:
      if (Group(kAlterEgo) == nullptr) {
        Cast(hero, kAlterEgo);
        return;
      }
      if (auto* alter = dynamic_cast<ZELRA::Alter*>(CharacterManager::Instance()->Get(Group(kAlterEgo)->idList.back())))
        ReportAlter(alter, hero);
      Slot(world, hero, kTwinSummon);
      phase_ = Phase::CastTwin;
      return;
    case Phase::CastTwin:
      if (Group(kTwinSummon) == nullptr) {
        Cast(hero, kTwinSummon);
        return;
      }
      firstTwins_ = Group(kTwinSummon)->idList;
      ReportGroup(kTwinSummon);
      twinAt_ = mapTime_;
      phase_ = Phase::Replace;
      return;
    case Phase::Replace:
      if (mapTime_ - twinAt_ < kReplaceAfterSeconds) return;
      if (Group(kTwinSummon) != nullptr && Group(kTwinSummon)->idList == firstTwins_) {
        // The wolves live as long as the cool-down: a second summon while they stand needs the
        // skill's cool-down lifted.
        if (CooltimeManager::HasInstance() && !Cast(hero, kTwinSummon)) {
          CooltimeManager* cooltimes = CooltimeManager::Instance();
          cooltimes->activeSkillTable[CooltimeManager::GetID(hero)].SetLockTime(kTwinSummon, CooltimeManager::Now() - 1.0f);
          Cast(hero, kTwinSummon);
        }
        return;
      }
      {
        std::string gone;
        for (const int32_t id : firstTwins_)
          gone += core::Format(" #{0} {1}", id, CharacterManager::Instance()->Get(id) != nullptr ? "stands" : "finished");
        Print("skill 203 again (its cool-down lifted, standing in for a reset): the first wolves" + gone);
      }
      ReportGroup(kTwinSummon);
      if (const ZELRA::CreatureSummonData* record = world->GetSummonData(hero->RuntimeID())) {
        std::string counted;
        for (const int32_t id : firstTwins_)
          counted += core::Format(" #{0} {1}", id,
                                  record->Contains(id, true) && !record->Contains(id, false) ? "yes" : "no");
        Print("the removed wolves still count for the hero's kills:" + counted);
      }
      twinAt_ = mapTime_;
      phase_ = Phase::Strike;
      return;
    case Phase::Strike:
      if (mapTime_ - twinAt_ < kStrikeAfterSeconds) return;
      // Stands in for a blow the alter ego cannot take: its death and fade.
      if (auto* alter = dynamic_cast<ZELRA::Alter*>(CharacterManager::Instance()->Get(alterId_));
          alter != nullptr && alter->IsLive()) {
        alter->Data->RuntimeStat.Set(StatType::HP, 0);
        alter->PlayDeathAction(false);
      }
      phase_ = Phase::Watch;
      return;
    case Phase::Watch:
      if (alterId_ == -1 && killLines_ >= kKillLines) {
        Print(core::Format("kills credited through the record: {0} by standing summons, {1} by removed ones",
                           creditedByLive_, creditedByRemoved_));
        phase_ = Phase::Done;
      }
      return;
    case Phase::Done:
      return;
  }
}

void SummonRoad::Slot(World* world, Hero* hero, int32_t skillNo) {
  auto* data = hero->GetData<HeroData>();
  if (data == nullptr) return;
  data->activeSkill.SetEquipSlot(data->level, skillNo, kSlot, false);
  world->OnActiveSkillChange();
}

bool SummonRoad::Cast(Hero* hero, int32_t skillNo) {
  if (hero->IsActiveSkillAction() || !hero->IsUsableSkillSkill(skillNo, false)) return false;
  return hero->UseActiveSkill(skillNo, false);
}

const ZELRA::CreatureSummonData::SummonData* SummonRoad::Group(int32_t skillNo) const {
  const World* world = world_.Get();
  const Hero* hero = hero_.Get();
  const ZELRA::CreatureSummonData* record = world != nullptr && hero != nullptr ? world->GetSummonData(hero->RuntimeID()) : nullptr;
  if (record == nullptr) return nullptr;
  const auto it = record->Summons().find(skillNo);
  return it != record->Summons().end() ? it->second.get() : nullptr;
}

void SummonRoad::ReportAlter(ZELRA::Alter* alter, const Hero* master) {
  const ZELRA::AlterData* data = alter->alterData;
  if (data == nullptr) return;
  alterId_ = alter->RuntimeID();
  alterLife_ = data->lifeTime;
  alterLeft_ = data->lifeTime;
  alterDying_ = false;
  std::string skills;
  for (const ActiveSkillData& skill : data->skills) skills += core::Format("{0}{1}", skills.empty() ? "" : ",", skill.no);
  Print(core::Format("skill 210 calls up alter ego #{0}: life {1:F1} s, stat rate {2:F1}, skills [{3}], hands R{4} L{5}",
                     alterId_, data->lifeTime, data->StatRate, skills, data->RightAttackable ? 1 : 0,
                     data->LeftAttackable ? 1 : 0));
  const CharacterRuntimeStat& mine = alter->Data->RuntimeStat;
  const CharacterRuntimeStat& his = master->Data->RuntimeStat;
  std::string line;
  const std::pair<StatType, const char*> stats[] = {{StatType::MaxHP, "MaxHP"},
                                                     {StatType::MaxMP, "MaxMP"},
                                                     {StatType::PhysicalDamage, "PhysicalDamage"},
                                                     {StatType::RangeRight, "RangeRight"}};
  for (const auto& [stat, name] : stats)
    line += core::Format("{0}{1} {2:F0}/{3:F0}", line.empty() ? "" : ", ", name, mine.Get(stat), his.Get(stat));
  Print("alter ego against its master: " + line);
  const auto* look = dynamic_cast<const ZELRA::AlterLook*>(alter->Look());
  const HeroLookParts* body = look != nullptr ? const_cast<ZELRA::AlterLook*>(look)->GetParts(CharacterLook::MainType::Body) : nullptr;
  if (body != nullptr) {
    const platform::Color tint = body->GetTintColor();
    Print(core::Format("alter ego's look: weapon {0}, tint ({1:F0},{2:F0},{3:F0},{4:F0}), costume {5}",
                       look->EquipData().Get(EquipSlot::Weapon), tint.r, tint.g, tint.b, tint.a,
                       look->LookData().costume.IsEmpty() ? "none" : "shown"));
  }
}

void SummonRoad::ReportGroup(int32_t skillNo) {
  const ZELRA::CreatureSummonData::SummonData* group = Group(skillNo);
  if (group == nullptr) return;
  for (const int32_t id : group->idList) {
    const auto* creature = dynamic_cast<const ZELRA::Creature*>(CharacterManager::Instance()->Get(id));
    const CreatureData* data = creature != nullptr ? creature->GetCreatureData() : nullptr;
    if (data == nullptr) continue;
    Print(core::Format("skill {0} summons creature #{1} (row {2}): life {3:F1} s, MaxHP {4:F0}", skillNo, id, data->No,
                       data->lifeTime, creature->Data->RuntimeStat.Get(StatType::MaxHP)));
  }
}

void SummonRoad::WatchKills() {
  const World* world = world_.Get();
  const Hero* hero = hero_.Get();
  const ZELRA::CreatureSummonData* record = world != nullptr && hero != nullptr ? world->GetSummonData(hero->RuntimeID()) : nullptr;
  for (const Monster* monster : CharacterManager::Instance()->GetAll<Monster>(false)) {
    if (monster->IsLive() || !seenDeaths_.insert(monster->RuntimeID()).second) continue;
    const int32_t killer = monster->FinalAttackerID;
    if (record == nullptr || killer == hero->RuntimeID() || !record->Contains(killer, true)) continue;
    const bool removed = !record->Contains(killer, false);
    ++(removed ? creditedByRemoved_ : creditedByLive_);
    if (killLines_ >= kKillLines && !removed) continue;
    ++killLines_;
    const Character* summon = CharacterManager::Instance()->Get(killer);
    Print(core::Format("monster #{0} killed by {1} #{2}{3}: credited to the hero", monster->RuntimeID(),
                       summon != nullptr && summon->Type() == CharacterType::Alter ? "alter ego" : "creature", killer,
                       removed ? " (already removed from the record)" : ""));
  }
}

void SummonRoad::WatchAlter() {
  if (alterId_ == -1) return;
  auto* alter = dynamic_cast<ZELRA::Alter*>(CharacterManager::Instance()->Get(alterId_));
  if (alter != nullptr && alter->IsActiveAction(CharacterActionType::Death) && !alterDying_) {
    alterDying_ = true;
    fadeShown_ = false;
    Print(core::Format("alter ego #{0} dies and fades out", alterId_));
  }
  if (alter != nullptr && alterDying_ && !fadeShown_) {
    const auto* look = dynamic_cast<ZELRA::AlterLook*>(alter->Look());
    const HeroEquipParts* weapon = look != nullptr ? const_cast<ZELRA::AlterLook*>(look)->GetEquipSlot(LookType::WeaponMain) : nullptr;
    if (weapon != nullptr && weapon->spriteRederer != nullptr && weapon->spriteRederer->color().a < 0.6f) {
      fadeShown_ = true;
      const platform::Color tint = weapon->spriteRederer->color();
      Print(core::Format("alter ego #{0} fading: tint ({1:F0},{2:F0},{3:F0},{4:F2})", alterId_, tint.r, tint.g, tint.b,
                         tint.a));
    }
  }
  if (alter != nullptr) {
    if (alter->alterData != nullptr) alterLeft_ = alter->alterData->lifeTime;
    return;
  }
  Print(core::Format("alter ego #{0} is gone ({1}) after {2:F1} s of life", alterId_,
                     alterDying_ ? "its fade ended" : "its life ran out", alterLife_ - alterLeft_));
  alterId_ = -1;
}

}  // namespace

void StepSummonPlay() { Kept<SummonRoad>().Step(); }

}  // namespace demo
