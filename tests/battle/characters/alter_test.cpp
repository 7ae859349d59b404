// The hero's alter ego on a map: called up by its skill with the skill's cool-down as life and
// half of its master's stats, drawn in black without costume, idle in town, fading out when it
// dies, and each one answering for the weapons its own master wore when it was called up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/characters/alter.h"
#include "battle/characters/alter_ai_controller.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/alter_look.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look_parts.h"
#include "model/items/inventory_data.h"
#include "platform/ui/sprite_renderer.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/character_action_type.h"
#include "battle/combat/skill_attack_action_behaviour.h"
#include "battle/world/world_fixture.h"
#include "core/class_pool.h"
#include "model/skills/active_skill_data.h"
#include "model/stats/character_runtime_stat.h"

namespace {

using namespace world_test;
using ZELRA::Alter;
using ZELRA::AlterData;
using ZELRA::AlterLook;

// An alter ego is brought onto a test map in one of two ways, and its data, look, AI and place in
// the manager are then checked. Cast goes through the master's skill action and so through the
// summon record, where a new cast replaces the old one; Spawn hands data straight to the manager,
// which lets several stand side by side. After either one the manager is updated with zero time
// before the alter ego is examined. Step then moves the manager and the engine forward together,
// which is what makes life, fading and AI progress.
constexpr int kField = 101;
constexpr int kAlterSkill = 210;
constexpr int kMonster = 10001;
constexpr int kSword = 30501;
constexpr int kBow = 31001;

// Counts the kills credited to the hero.
class CreditWorld : public FieldTestWorld {
 public:
  int credited = 0;

 protected:
  // Only counts. The base handling is not called, so a credited kill has no other effect on the
  // hero.
  void OnDeathStartMonsterProcess(HeroData*, Character*, MonsterData*) override { ++credited; }
};

// Every test starts with the sword in the hero's hand and the bow in the bag, and loads the map
// itself, since some change the map row first.
class AlterTest : public WorldFixture<CreditWorld> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The AI switch is static and outlives the fixture, so TearDown turns it off again for the
    // tests that follow.
    AIController::SetUse(true);
    for (int no : {kSword, kBow}) hero().inventory.AddItem(no, 1);
    Wear(kSword);
  }
  void TearDown() override {
    AIController::SetUse(false);
    WorldFixture::TearDown();
  }
  // Changes the master only. Alter egos already on the map are expected to keep the weapon they
  // were called up with.
  void Wear(int weapon) {
    hero().equip.Set(EquipSlot::Weapon, weapon);
    hero().RefreshAttackState();
  }
  // One step is a sixtieth of a second for the manager followed by one engine frame, so Step(30)
  // covers half a second.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      manager->OnUpdate(1.0f / 60.0f);
      Frames(1);
    }
  }
  Hero* Master() { return world->CurrentHero(); }
  // The master casts the alter-ego skill of the sample: its slot's skill action, as the skill does.
  Alter* Cast(int skillNo = kAlterSkill) {
    // A new slot action for every cast, so two casts have only the world's summon record in
    // common.
    SkillAttackActionBehaviour slot(Master());
    ActiveSkillData skill(skillNo, 1);
    slot.Refresh(0, &skill, nullptr);
    EXPECT_NE(slot.SkillData(), nullptr);
    slot.SkillAction(Master()->node()->position());
    // The update of zero seconds lets the manager take in the newcomer without using up any of its
    // life, which the tests compare exactly.
    manager->OnUpdate(0.0f);
    return Newest(skillNo);
  }
  // An alter ego of the master spawned straight from the manager.
  Alter* Spawn(float lifeTime, float statRate = 0.5f) {
    // The data comes from the pool and is moved into the manager, so it must be complete, position
    // included, before SpawnAlter is called.
    std::shared_ptr<AlterData> data = ClassPool<AlterData>::Get(true);
    data->Refresh(*Master(), 1, lifeTime, statRate);
    data->position = Master()->Data->position;
    Alter* alter = manager->SpawnAlter(std::move(data), world->unitAttachTransfrom);
    EXPECT_NE(alter, nullptr);
    manager->OnUpdate(0.0f);
    return alter;
  }
  // Goes from the master's runtime ID to its summon record, from there to the group of the skill
  // number, and takes the last ID in that group. The answer is null when there is no record, no
  // such group, an empty group, or when the manager's unit under that ID is not an alter ego.
  Alter* Newest(int skillNo) {
    const ZELRA::CreatureSummonData* record = world->GetSummonData(Master()->RuntimeID());
    if (record == nullptr || !record->Summons().contains(skillNo)) return nullptr;
    const std::vector<int32_t>& ids = record->Summons().at(skillNo)->idList;
    return ids.empty() ? nullptr : dynamic_cast<Alter*>(manager->Get(ids.back()));
  }
  static AlterLook* LookOf(Alter* alter) { return dynamic_cast<AlterLook*>(alter->Look()); }
  // The tint of the main weapon's sprite, which every tint of the look reaches.
  static platform::Color WeaponTint(Alter* alter) {
    // Without a weapon sprite the answer is white with full alpha, so the checks for black and for
    // fading fail instead of passing on nothing.
    HeroEquipParts* weapon = LookOf(alter)->GetEquipSlot(LookType::WeaponMain);
    return weapon != nullptr && weapon->spriteRederer != nullptr ? weapon->spriteRederer->color()
                                                                 : platform::Color::white();
  }
  // The sub-type the look plays the right hand's attack clip for.
  static SubType AttackClipSubType(Alter* alter) {
    AlterLook* look = LookOf(alter);
    // The clip is really played, and the sub-type is then read from the hand's last action. None
    // means that there was no hand part or no action.
    look->PlayAnimation(CharacterLook::MainType::HandRight, CharacterActionType::AttackWeapon, 0);
    HeroLookParts* hand = look->GetParts(CharacterLook::MainType::HandRight);
    return hand != nullptr && hand->LastAction ? hand->LastAction->subType : SubType::None;
  }
};

TEST_F(AlterTest, TheSkillCallsUpABlackCopyWithHalfTheStatsAndTheCooldownAsLife) {
  Load(kField);
  Alter* alter = Cast();
  ASSERT_NE(alter, nullptr);
  const ActiveSkillData skill(kAlterSkill, 1);
  ASSERT_NE(alter->alterData, nullptr);
  EXPECT_EQ(alter->Type(), CharacterType::Alter);
  EXPECT_EQ(alter->alterData->MasterID, Master()->RuntimeID());
  EXPECT_FLOAT_EQ(alter->alterData->lifeTime, skill.Cooltime());
  EXPECT_FLOAT_EQ(alter->alterData->lifeTime, 60.0f);
  EXPECT_FLOAT_EQ(alter->alterData->StatRate, 0.5f);
  EXPECT_EQ(alter->AutoBattleType, AIBattleType::AutoBattle);
  // The summon point may lie up to 50 units from the master; the small extra allows for rounding.
  EXPECT_LE((alter->Data->position - Master()->Data->position).magnitude(), 50.0f + 1e-3f);

  const CharacterRuntimeStat& mine = alter->Data->RuntimeStat;
  const CharacterRuntimeStat& his = Master()->Data->RuntimeStat;
  for (StatType stat : {StatType::MaxHP, StatType::MaxMP}) {
    SCOPED_TRACE(static_cast<int>(stat));
    // Half of an odd maximum is not whole: for 101 it is 50.5, and the tolerance accepts 50 as
    // well as 51.
    EXPECT_NEAR(mine.Get(stat), his.Get(stat) * 0.5, 1.0);
  }
  // A halved range would make the alter ego walk closer than its weapon needs.
  for (StatType stat : {StatType::Range, StatType::RangeLeft, StatType::RangeRight})
    EXPECT_DOUBLE_EQ(mine.Get(stat), his.Get(stat)) << "ranges are the master's";
  auto* ai = dynamic_cast<ZELRA::AlterAIController*>(alter->AI());
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->attackRange, alter->RangeRight());
  EXPECT_EQ(ai->master, Master());
  EXPECT_FALSE(ai->isTown);

  AlterLook* look = LookOf(alter);
  ASSERT_NE(look, nullptr);
  const platform::Color tint = WeaponTint(alter);
  // Colour parts are not negative, so a sum of 0 means that red, green and blue are each 0.
  EXPECT_EQ(tint.r + tint.g + tint.b, 0.0f) << "black";
  EXPECT_EQ(tint.a, 1.0f);
  EXPECT_EQ(look->tombtone, nullptr);
  EXPECT_EQ(alter->GetBaseWeaponFxName(true, EquipSlot::Weapon).empty(), false);

  // The skill's second cast replaces the first alter ego.
  const int32_t firstId = alter->RuntimeID();
  // The first alter ego is followed by its ID, not its pointer, because the object may be gone
  // after the replacement. It leaves the manager with the next step.
  Alter* second = Cast();
  ASSERT_NE(second, nullptr);
  Step();
  EXPECT_EQ(manager->Get(firstId), nullptr);
  EXPECT_EQ(manager->GetAll<Alter>(false).size(), 1u);

  // Only a hero calls one up.
  SkillAttackActionBehaviour foreign(second);
  // The slot belongs to the second alter ego, so the skill action must log the error and add
  // nobody: the count stays at 1.
  ActiveSkillData skillData(kAlterSkill, 1);
  foreign.Refresh(0, &skillData, nullptr);
  foreign.SkillAction(second->node()->position());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "분신스킬은 영웅만 사용 가능합니다."));
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->GetAll<Alter>(false).size(), 1u);
}

TEST_F(AlterTest, TheLifeCountsOnlyWhileItLivesAndADeathFadesOut) {
  Load(kField);
  // A life of 0 ends at the first step.
  Alter* brief = Spawn(0.0f);
  ASSERT_NE(brief, nullptr);
  // Taken before the step, since the alter ego must not be touched once it has finished.
  const int32_t briefId = brief->RuntimeID();
  Step();
  EXPECT_EQ(manager->Get(briefId), nullptr);

  struct Case {
    bool curve;
    int stepsToFinish;  // after the killing step
  };
  // With the curve the fade is over within 40 more steps, about two thirds of a second. Without it
  // one more step is enough.
  for (const Case& c : {Case{true, 40}, Case{false, 1}}) {
    SCOPED_TRACE(c.curve ? "with the curve" : "without a curve");
    Alter* alter = Spawn(5.0f);
    ASSERT_NE(alter, nullptr);
    AlterLook* look = LookOf(alter);
    ASSERT_NE(look, nullptr);
    // An empty curve stands for a look that has no fade.
    if (!c.curve) look->deathAlphaCurve = platform::AnimationCurve();
    const int32_t id = alter->RuntimeID();
    // The HP is set to 0 by hand before the death action, so no hit or attacker is involved.
    alter->Data->RuntimeStat.Set(StatType::HP, 0);
    ASSERT_TRUE(alter->PlayDeathAction(true));
    // Noted before the step because the data may be released when the alter ego finishes; the
    // noted value then takes its place in the comparison.
    const float life = alter->alterData->lifeTime;
    Step();
    EXPECT_FLOAT_EQ(alter->alterData != nullptr ? alter->alterData->lifeTime : life, life) << "no count-down when dead";
    if (c.curve) {
      EXPECT_NE(manager->Get(id), nullptr) << "fading";
      const platform::Color tint = WeaponTint(alter);
      // One step into the fade the alpha has already dropped, while the colour is untouched:
      // fading changes only the transparency.
      EXPECT_LT(tint.a, 1.0f);
      EXPECT_EQ(tint.r + tint.g + tint.b, 0.0f) << "still black";
    }
    Step(c.stepsToFinish);
    EXPECT_EQ(manager->Get(id), nullptr);
  }
}

TEST_F(AlterTest, InTownItNeverActs) {
  // The ordinary field row is copied and only its type changed, so the idleness below can come
  // from nothing but the town. The row must be set before Load reads it.
  FieldMapInfo town = *TableManager::Instance()->GetTable<FieldMapTable>()->TryGetValue(kField);
  town.type = MapType::Town;
  world->customRow = town;
  Load(kField, {{kMonster, false}});
  ASSERT_FALSE(Monsters().empty());
  Character* monster = Monsters().front();
  // The paused monster neither walks nor attacks, so it stays where it is put and only the alter
  // ego could start something.
  monster->AI()->Pause();
  monster->Data->position = Master()->Data->position + platform::Vector3(300, 0, 0);
  Alter* alter = Spawn(30.0f);
  ASSERT_NE(alter, nullptr);
  auto* ai = dynamic_cast<ZELRA::AlterAIController*>(alter->AI());
  ASSERT_NE(ai, nullptr);
  EXPECT_TRUE(ai->isTown);
  const platform::Vector3 before = alter->Data->position;
  // Half a second with an enemy 300 units away gives the AI ample chance to act if the town did
  // not hold it back.
  Step(30);
  EXPECT_EQ(alter->Data->position, before);
  EXPECT_FALSE(alter->GetMoveToTargetPosition().has_value());
  for (CharacterActionType type :
       {CharacterActionType::AttackWeapon, CharacterActionType::AttackAuxiliary, CharacterActionType::Skill})
    EXPECT_FALSE(alter->IsActiveAction(type));
}

TEST_F(AlterTest, OnAFieldItClosesInOnAFarEnemy) {
  Load(kField, {{kMonster, false}});
  ASSERT_FALSE(Monsters().empty());
  Character* monster = Monsters().front();
  monster->AI()->Pause();
  // 900 units away puts the enemy well out of reach, so the alter ego has to walk before it can
  // attack.
  const platform::Vector3 target = Master()->Data->position + platform::Vector3(900, 0, 0);
  monster->Data->position = target;
  Alter* alter = Spawn(30.0f);
  ASSERT_NE(alter, nullptr);
  Step();
  const std::optional<platform::Vector3> walking = alter->GetMoveToTargetPosition();
  ASSERT_TRUE(walking.has_value()) << "no sight limit";
  // The walk ends 30 units inside the right hand's range, not at its edge. With a range of 100 the
  // goal would lie 70 units from the enemy.
  const float reach = alter->RangeRight() - 30.0f;
  EXPECT_NEAR((target - *walking).magnitude(), reach, 1.0f);

  // Its master's death stops it where it stands.
  alter->Idle();
  // The alter ego was set to idle first, so any walk seen after this would be a new decision of
  // its AI. The master's HP is written directly and no death action is played: the AI must go by
  // the HP.
  Master()->Data->RuntimeStat.Set(StatType::HP, 0);
  const platform::Vector3 before = alter->Data->position;
  Step(10);
  EXPECT_FALSE(alter->GetMoveToTargetPosition().has_value());
  EXPECT_EQ(alter->Data->position, before);
}

// Both are spawned directly, since a second cast of the skill would replace the first.
TEST_F(AlterTest, TwoAlterEgosCastAroundAWeaponChangeEachAnswerForTheirOwnWeapon) {
  Load(kField);
  Alter* swordCopy = Spawn(30.0f);
  ASSERT_NE(swordCopy, nullptr);
  Wear(kBow);
  Alter* bowCopy = Spawn(30.0f);
  ASSERT_NE(bowCopy, nullptr);

  // Asked only after the master has changed to the bow. An answer taken from the master's present
  // weapon would be Bow for both.
  EXPECT_EQ(AttackClipSubType(swordCopy), SubType::Sword);
  EXPECT_EQ(AttackClipSubType(bowCopy), SubType::Bow);
  EXPECT_EQ(LookOf(swordCopy)->EquipData().Get(EquipSlot::Weapon), kSword);
  EXPECT_EQ(LookOf(bowCopy)->EquipData().Get(EquipSlot::Weapon), kBow);
  EXPECT_EQ(LookOf(swordCopy)->GetApplyedEquipITemSubType(LookType::WeaponMain), SubType::Sword);
}

TEST_F(AlterTest, TheAlterEgoShowsNoCostume) {
  Load(kField);
  Alter* plain = Spawn(30.0f);
  ASSERT_NE(plain, nullptr);
  // A copy of the table, kept as the measure for the second alter ego, which differs only in its
  // master's costume.
  const HeroLook::SkinTable plainSkins = LookOf(plain)->SkinNames();

  // A cloth costume that the hero's own look would show.
  hero().look.costume.armor = 60001;
  hero().look.costume.costumeArmor = 60001;
  Alter* dressed = Spawn(30.0f);
  ASSERT_NE(dressed, nullptr);
  AlterLook* look = LookOf(dressed);
  EXPECT_TRUE(look->LookData().costume.IsEmpty());
  // Equal sizes, together with every type of the plain table being present, mean that both tables
  // hold the same types.
  ASSERT_EQ(look->SkinNames().size(), plainSkins.size());
  for (const auto& [type, skin] : plainSkins) {
    ASSERT_TRUE(look->SkinNames().contains(type));
    EXPECT_EQ(look->SkinNames().at(type).spriteName, skin.spriteName) << static_cast<int>(type);
  }
}

TEST_F(AlterTest, AnAlterSpawnEvictsTheOldestGroupButFinishesOnlyAlterEgos) {
  Load(kField, {{kMonster, false}, {kMonster, false}});
  ASSERT_EQ(Monsters().size(), 2u);
  // Eight skills of one wolf each fill the record; skill 1 is the oldest.
  for (int skill = 1; skill <= ZELRA::CreatureSummonData::MAX_SLOT; ++skill) {
    // Each wolf is spawned under its own skill number, so each forms a group of its own and the
    // eight groups reach MAX_SLOT. The ninth group, the alter ego's, then forces one out.
    std::shared_ptr<CreatureData> data = ClassPool<CreatureData>::Get(true);
    data->Refresh(4, 1, Master()->RuntimeID(), Master()->Data->partyId, 30.0f);
    ASSERT_TRUE(World::SpawnCreature(skill, std::move(data), Master()->Data->position, 1));
    manager->OnUpdate(0.0f);
  }
  const ZELRA::CreatureSummonData* record = world->GetSummonData(Master()->RuntimeID());
  ASSERT_NE(record, nullptr);
  // Read before the cast, because the group of skill 1 is no longer in the record afterwards.
  const int32_t oldestWolf = record->Summons().at(1)->idList.front();

  Alter* alter = Cast();
  ASSERT_NE(alter, nullptr);
  Step();
  EXPECT_FALSE(record->Summons().contains(1)) << "the oldest group left the record";
  // The evicted wolf moves from the groups to the removed IDs. It lives on, and the record must
  // still know it so that its kills can be traced to the master.
  EXPECT_TRUE(record->Contains(oldestWolf, true)) << "among the removed ids";
  auto* wolf = dynamic_cast<ZELRA::Creature*>(manager->Get(oldestWolf));
  ASSERT_NE(wolf, nullptr) << "an alter spawn finishes no creature";
  EXPECT_TRUE(wolf->IsLive());

  // Kills by the alter ego and by the evicted wolf both count for the master.
  const std::vector<Character*> monsters = Monsters();
  const int32_t killers[] = {alter->RuntimeID(), oldestWolf};
  for (size_t i = 0; i < std::size(killers); ++i) {
    // No fight takes place: the killer's ID is written on the monster and the death is reported
    // directly. One monster for each killer makes 2 credits.
    monsters[i]->FinalAttackerID = killers[i];
    world->OnDeathStartMonster(monsters[i], monsters[i]->GetData<MonsterData>());
  }
  EXPECT_EQ(world->credited, 2);
}

}  // namespace
