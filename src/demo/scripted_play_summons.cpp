/*
 * Drives the hero through a fixed sequence of summons and prints what the world records about
 * them: an alter ego, a pair of wolves, a second pair replacing the first, then the alter ego's
 * death and fade. StepSummonPlay forwards to one long-lived SummonRoad, whose Step is a state
 * machine that has to be called repeatedly, since its phases wait for game time or for the world's
 * summon record instead of blocking. Cast only asks for a skill; Group tells whether the summon
 * has arrived. Kills and the alter ego are watched before the phase runs, and a change of world or
 * hero restarts an unfinished sequence.
 */
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "battle/characters/alter.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/alter_look.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/monster.h"
#include "battle/combat/character_action_type.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/cooltime_manager.h"
#include "model/player/hero_data.h"
#include "model/player/map_progress.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/object.h"
#include "platform/ui/sprite_renderer.h"

namespace app {

namespace {

// The sample's twin summon and its alter-ego skill; the slot they take turns in.
constexpr int32_t kTwinSummon = 203;
constexpr int32_t kAlterEgo = 210;
// Both skills go into this one slot, so the alter ego has to be out before the twin summon is
// slotted.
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
  // The phases run in this order; a map change during CastAlter to Strike leads back to CastAlter,
  // while Wait and Watch carry on.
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

  // The world and hero of the last accepted frame. Step compares against them to notice a new map,
  // and Group and WatchKills read the summon record through them, so they must be updated before
  // either is called.
  platform::ObjectRef<World> world_;
  platform::ObjectRef<Hero> hero_;
  Phase phase_ = Phase::Wait;
  // Seconds played on the current map with a live hero; the phase delays are measured on it, and
  // it returns to 0 when the world or hero changes.
  float mapTime_ = 0.0f;
  // Negative until the first frame, which then counts as 0 seconds long instead of the whole game
  // time so far.
  float lastTime_ = -1.0f;
  // The mapTime_ of the latest twin summon: first the original one, then the replacement, from
  // which the strike is timed.
  float twinAt_ = 0.0f;
  // The alter ego being watched, or -1 for none; WatchAlter does nothing while it is -1.
  int32_t alterId_ = -1;
  float alterLife_ = 0.0f;
  // Life left when the alter ego was last seen, kept here because its data cannot be read once it
  // is gone.
  float alterLeft_ = 0.0f;
  bool alterDying_ = false;
  bool fadeShown_ = false;
  // A copy of the first wolves' ids, needed after the record's own list has moved on to the second
  // pair.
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
  // Updated before the early return below, so time spent off a field map or with a dead hero is
  // not added later as one jump. After five seconds dead, the next accepted frame adds only its
  // own length.
  lastTime_ = now;
  if (row == nullptr || row->type != MapType::Field || hero == nullptr || !hero->IsLive()) return;
  // Also true on the first accepted frame, when both references are still empty.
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
    // Restarts at CastAlter and not at Wait: the skills are already learned, so neither that step
    // nor the opening delay is repeated.
    if (phase_ != Phase::Wait && phase_ != Phase::Watch) {
      Print("the map changed before the summons were through: they start again here once the skills are ready");
      alterDying_ = false;
      firstTwins_.clear();
      Slot(world, hero, kAlterEgo);
      phase_ = Phase::CastAlter;
    }
  }
  mapTime_ += deltaTime;
  // The watchers run ahead of the switch, so the Watch phase sees an alter ego that vanished this
  // frame as already cleared.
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
      // The cast is asked for again on each frame until the record holds a group for the skill,
      // since Cast may be refused or the summon may come later than the request.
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
      // With the twins called at 6.0 on the map clock, nothing happens here before 7.0.
      if (mapTime_ - twinAt_ < kReplaceAfterSeconds) return;
      // An unchanged id list means that the first pair is still the recorded one, so the second
      // summon has not arrived yet.
      if (Group(kTwinSummon) != nullptr && Group(kTwinSummon)->idList == firstTwins_) {
        // The wolves live as long as the cool-down: a second summon while they stand needs the
        // skill's cool-down lifted.
        if (CooltimeManager::HasInstance() && !Cast(hero, kTwinSummon)) {
          CooltimeManager* cooltimes = CooltimeManager::Instance();
          // Moves the end of the lock one second into the past, for example to 49.0 when the clock
          // reads 50.0, so the cast right after it no longer meets the cool-down.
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
        // The death action alone would leave the health as it was, so it is emptied first.
        // WatchAlter picks the death up on a later frame and reports the fade.
        alter->Data->RuntimeStat.Set(StatType::HP, 0);
        alter->PlayDeathAction(false);
      }
      phase_ = Phase::Watch;
      return;
    case Phase::Watch:
      // Ends only when the alter ego is gone and enough kills were printed; until then the totals
      // keep growing.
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

// Without hero data nothing is slotted and the world is not told of a change.
void SummonRoad::Slot(World* world, Hero* hero, int32_t skillNo) {
  auto* data = hero->GetData<HeroData>();
  if (data == nullptr) return;
  data->activeSkill.SetEquipSlot(data->level, skillNo, kSlot, false);
  world->OnActiveSkillChange();
}

// Returns false while another active skill is running or the skill is not usable, so callers can
// simply try again on the next frame.
bool SummonRoad::Cast(Hero* hero, int32_t skillNo) {
  if (hero->IsActiveSkillAction() || !hero->IsUsableSkillSkill(skillNo, false)) return false;
  return hero->UseActiveSkill(skillNo, false);
}

// Null when there is no world, hero, record or entry for the skill. The group belongs to the
// record, so callers fetch it anew instead of keeping the pointer across frames.
const ZELRA::CreatureSummonData::SummonData* SummonRoad::Group(int32_t skillNo) const {
  const World* world = world_.Get();
  const Hero* hero = hero_.Get();
  const ZELRA::CreatureSummonData* record = world != nullptr && hero != nullptr ? world->GetSummonData(hero->RuntimeID()) : nullptr;
  if (record == nullptr) return nullptr;
  const auto it = record->Summons().find(skillNo);
  return it != record->Summons().end() ? it->second.get() : nullptr;
}

// Also starts the watch by setting alterId_ and the life values; without alter data it returns
// early and no alter ego is watched.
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
  // Each stat is printed as alter ego/master, so "MaxHP 500/1000" would mean half the master's
  // health.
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

// Ids that no longer resolve to a creature with data are passed over silently.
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

// Looks for monsters that died since the last frame and counts those whose final attacker is in
// the hero's summon record, standing or removed.
void SummonRoad::WatchKills() {
  const World* world = world_.Get();
  const Hero* hero = hero_.Get();
  const ZELRA::CreatureSummonData* record = world != nullptr && hero != nullptr ? world->GetSummonData(hero->RuntimeID()) : nullptr;
  for (const Monster* monster : CharacterManager::Instance()->GetAll<Monster>(false)) {
    // The order matters: a live monster stops at the first test and is not marked as seen. A dead
    // one is inserted once, so a body that stays listed for many frames counts once.
    if (monster->IsLive() || !seenDeaths_.insert(monster->RuntimeID()).second) continue;
    const int32_t killer = monster->FinalAttackerID;
    // The hero's own kills are skipped, as are those by attackers the record does not know.
    if (record == nullptr || killer == hero->RuntimeID() || !record->Contains(killer, true)) continue;
    const bool removed = !record->Contains(killer, false);
    ++(removed ? creditedByRemoved_ : creditedByLive_);
    // Past the sixth line, a kill by a standing summon only raises its counter, while one by a
    // removed summon is still printed as the rarer case being shown.
    if (killLines_ >= kKillLines && !removed) continue;
    ++killLines_;
    // May be null, since a removed summon can have left the manager before its kill is noticed;
    // the line then says "creature".
    const Character* summon = CharacterManager::Instance()->Get(killer);
    Print(core::Format("monster #{0} killed by {1} #{2}{3}: credited to the hero", monster->RuntimeID(),
                       summon != nullptr && summon->Type() == CharacterType::Alter ? "alter ego" : "creature", killer,
                       removed ? " (already removed from the record)" : ""));
  }
}

// Follows the alter ego through three reports: the start of its death, one sample of the fade, and
// its disappearance, which ends the watch.
void SummonRoad::WatchAlter() {
  if (alterId_ == -1) return;
  auto* alter = dynamic_cast<ZELRA::Alter*>(CharacterManager::Instance()->Get(alterId_));
  // alterDying_ makes this print once, although the death action lasts for many frames.
  if (alter != nullptr && alter->IsActiveAction(CharacterActionType::Death) && !alterDying_) {
    alterDying_ = true;
    fadeShown_ = false;
    Print(core::Format("alter ego #{0} dies and fades out", alterId_));
  }
  if (alter != nullptr && alterDying_ && !fadeShown_) {
    const auto* look = dynamic_cast<ZELRA::AlterLook*>(alter->Look());
    const HeroEquipParts* weapon = look != nullptr ? const_cast<ZELRA::AlterLook*>(look)->GetEquipSlot(LookType::WeaponMain) : nullptr;
    // Waits until the weapon sprite is clearly see-through, so the one sample printed shows a fade
    // in progress, such as an alpha of 0.58.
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
  // Time lived is the starting life minus the last value seen: 20 s at the start with 12.5 left
  // gives 7.5. alterDying_ decides which ending is named.
  Print(core::Format("alter ego #{0} is gone ({1}) after {2:F1} s of life", alterId_,
                     alterDying_ ? "its fade ended" : "its life ran out", alterLife_ - alterLeft_));
  alterId_ = -1;
}

// Built on the first call and kept from then on, so the phase and the counters last between
// frames.
SummonRoad& Road() {
  static SummonRoad road;
  return road;
}

}  // namespace

void StepSummonPlay() { Road().Step(); }

}  // namespace app
