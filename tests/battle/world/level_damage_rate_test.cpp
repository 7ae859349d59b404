// The level-gap rates of the game configuration as the current world's map decides them, and the
// monster records they read: rows found by map type and kept while the number stays, and summons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_data.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_info.h"
#include "battle/world/battle_assets.h"
#include "battle/world/game_config.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/world.h"
#include "data/field_monster_info.h"
#include "data/monster_rows.h"
#include "data/table_test_support.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Answers with the row it was given, whatever is asked: a field world, or any other world.
template <class TBase>
class RowWorld : public TBase {
 public:
  // Handed out by address, so a test fills it in before entering the map, and it must live as long
  // as the world uses it.
  FieldMapInfo row;

 protected:
  // Ignores both arguments, so no map table is needed and the test's row alone decides type and
  // chapter.
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};
using TestWorld = RowWorld<FieldDungeon>;
using OtherWorld = RowWorld<World>;

// Sets up one configuration, one world and one monster. EnterMap chooses the map, then Rate puts a
// table row on the monster and asks the configuration for the rate, which depends on the current
// world as well as on the two levels.
class LevelRateTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // Has to come before MonsterParty is read below for the party number.
    RelationManager::Instance()->Initialize();
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset",
                     monster_test::Header() + monster_test::Line(1001, {{"level", "1000"}}) +
                         monster_test::Line(1002, {{"level", "600"}}) + monster_test::Line(1003, {{"level", "400"}}) +
                         monster_test::Line(1004, {{"level", "1000"}, {"sub_type", "Event"}}) +
                         monster_test::Line(1005, {{"level", "1000"}, {"sub_type", "GoldAhng"}}));
    LoadToEnd();
    ASSERT_NE(TableManager::Instance()->Get<FieldMonsterInfo>(1001), nullptr);

    const platform::Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    // Each band is the highest level ratio it covers, the rate and the name colour. With the level
    // 1000 monster, a hero of level 500 has the ratio 0.5 and gets 0.3 in green.
    config.levelDamageRate = {{0.3f, 0.1f, red}, {0.5f, 0.3f, green}, {0.7f, 0.6f, blue}};
    // Two bands with the same ratio, so that a test can tell which one wins. Their rates also
    // differ from the ordinary list, which makes a wrong choice of list visible.
    config.levelDamageRateChapter7 = {{0.5f, 0.2f, red}, {0.5f, 0.25f, blue}};
    BattleAssets::SetGameConfig(&config);

    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    world = engine->CreateNode("world")->AddComponent<TestWorld>();
    monster = battle_test::MakeCharacter(*engine, "monster");
  }
  // The configuration is a member of the fixture, so the shared pointer to it must be taken back
  // before the fixture is destroyed.
  void TearDown() override { BattleAssets::SetGameConfig(nullptr); }

  // Makes the world current on a map of that type and chapter.
  void EnterMap(MapType type, int chapter) {
    world->row.type = type;
    world->row.chapter = chapter;
    // The row is filled in first, then the world is made current, then it is asked for its map.
    // Until that last call the current map type stays Unknown.
    world->SetCurrentWorld();
    const MapInfo* entered = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(type, 1, entered));
  }
  // The rate for a hero of that level against a monster of that row, or none.
  std::optional<float> Rate(int heroLevel, int monsterNo, platform::Color* color = nullptr) {
    // The monster's row comes from the field table whatever map was entered. The town and mode map
    // cases therefore differ from the field ones in the map alone.
    data.Refresh(MapType::Field, monsterNo, {}, false);
    monster->Refresh(&data, false);
    float rate = 0.0f;
    platform::Color nameColor;
    const bool applies = config.TryGetLevelDamageRate(heroLevel, monster, rate, nameColor);
    if (color != nullptr) *color = nameColor;
    // A refusal must also write the neutral values. The rate starts at 0 here, so finding 1 proves
    // that it was set and not just left alone.
    if (!applies) {
      EXPECT_EQ(rate, 1.0f);
      EXPECT_EQ(nameColor, platform::Color::white());
      return std::nullopt;
    }
    return rate;
  }

  GameConfig config;
  TestWorld* world = nullptr;
  battle_test::TestCharacter* monster = nullptr;
  MonsterData data;
};

TEST_F(LevelRateTest, TheWorldIsCurrentOnlyOnceMadeSo) {
  EXPECT_EQ(World::CurrentWorld(), nullptr);
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown);
  // The same pair gets 0.3 on a field map, so the missing world is what gives none here.
  EXPECT_EQ(Rate(500, 1001), std::nullopt);
  world->SetCurrentWorld();
  EXPECT_EQ(World::CurrentWorld(), world);
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown);
  EnterMap(MapType::Cow, 1);
  EXPECT_EQ(World::CurrentMapType(), MapType::Cow);
  EXPECT_EQ(world->CurrentMapData(), &world->row);
}

TEST_F(LevelRateTest, TheBandIsTheSmallestRateAtOrAboveTheLevelRatio) {
  struct Case {
    const char* name;
    MapType map;
    int chapter;
    int heroLevel;
    int monsterNo;
    std::optional<float> rate;
  };
  // The ratio is hero level over monster level, and the first band that is not below it counts:
  // 600 / 1000 = 0.6 passes over 0.3 and 0.5 and takes the 0.7 band's rate of 0.6. At 900 / 1000 =
  // 0.9 no band is left. The lists' own ratios are 0.3, 0.5 and 0.7, or 0.5 twice for chapter 7.
  const Case cases[] = {
      {"ratio 0.5 takes the 0.5 band", MapType::Field, 3, 500, 1001, 0.3f},
      {"ratio 0.1 takes the lowest band", MapType::Field, 3, 100, 1001, 0.1f},
      {"ratio 0.6 takes the 0.7 band", MapType::Field, 3, 600, 1001, 0.6f},
      {"a ratio above every band", MapType::Field, 3, 900, 1001, std::nullopt},
      {"monster at the minimum level", MapType::Field, 3, 500, 1002, std::nullopt},
      {"monster below the hero", MapType::Field, 3, 500, 1003, std::nullopt},
      {"monster at the hero's level", MapType::Field, 3, 1000, 1001, std::nullopt},
      {"event monster", MapType::Field, 3, 500, 1004, std::nullopt},
      {"gold monster", MapType::Field, 3, 500, 1005, std::nullopt},
      {"town", MapType::Town, 3, 500, 1001, std::nullopt},
      {"mode map", MapType::Cow, 3, 500, 1001, std::nullopt},
      {"chapter 7 list, first of equal bands", MapType::Field, 7, 500, 1001, 0.2f},
      {"chapter 6 still the ordinary list", MapType::Field, 6, 500, 1001, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same world is entered again for each case, so a change of the row must take effect on
    // re-entry.
    EnterMap(c.map, c.chapter);
    EXPECT_EQ(Rate(c.heroLevel, c.monsterNo), c.rate);
  }
  EnterMap(MapType::Field, 3);
  platform::Color color;
  ASSERT_TRUE(Rate(500, 1001, &color).has_value());
  // Green belongs to the 0.5 band, so the colour comes from the same band as the rate.
  EXPECT_EQ(color, platform::Color(0, 1, 0));

  // The late chapters' list belongs to the field world: another world on the same row keeps the
  // ordinary list.
  auto* other = engine->CreateNode("other")->AddComponent<OtherWorld>();
  other->row.type = MapType::Field;
  other->row.chapter = 7;
  // Takes over from the fixture's world, which the rate would otherwise still follow. The late
  // list would give 0.2 for this pair.
  other->SetCurrentWorld();
  const MapInfo* entered = nullptr;
  ASSERT_TRUE(other->TryCurrentMap(MapType::Field, 1, entered));
  EXPECT_EQ(Rate(500, 1001), 0.3f);
}

TEST_F(LevelRateTest, OnlyMonstersWithMonsterDataGetARate) {
  EnterMap(MapType::Field, 3);
  // Lets the level 400 monster qualify, which the default minimum would rule out.
  config.levelDamageMinLevel = 0;
  battle_test::TestData npcData;
  // Twice the hero's level, a ratio of 0.5 that would earn a rate if the character were a monster.
  // The refusal thus comes from the kind of data.
  npcData.level = 1000;
  monster->Refresh(&npcData, false);
  float rate = 0.0f;
  platform::Color color;
  EXPECT_FALSE(config.TryGetLevelDamageRate(500, monster, rate, color));
  EXPECT_FALSE(config.TryGetLevelDamageRate(500, nullptr, rate, color));
  EXPECT_EQ(Rate(500, 1003), std::nullopt);
  // 200 / 400 = 0.5 gives the 0.5 band. The line before shows that a monster below the hero gets
  // none even without a minimum level.
  EXPECT_EQ(Rate(200, 1003), 0.3f);
}

TEST_F(LevelRateTest, AHerosHitIsCutByTheRateButReflectsWhatCameIn) {
  EnterMap(MapType::Field, 3);
  battle_test::TestData heroData;
  auto* hero = battle_test::MakeCharacter(*engine, "hero", &heroData);
  data.Refresh(MapType::Field, 1001, {}, false);
  data.RuntimeStat.Set(StatType::MaxHP, 1000);
  data.RuntimeStat.Set(StatType::HP, 1000);
  data.RuntimeStat.Set(StatType::ReflectDamage, 1);
  data.RuntimeStat.Set(StatType::ReflectDamageRate, 1);
  monster->Refresh(&data, false);
  CharacterManager* manager = CharacterManager::Instance();
  manager->Play();
  // The number must match the hit's ownerID, through which the reflected damage finds the hero.
  manager->Regist(1, hero);
  manager->Regist(2, monster);
  manager->OnUpdate(0.0f);

  ProjectileHitData hit;
  hit.ownerID = 1;
  hit.ownerCharacterType = static_cast<int32_t>(CharacterType::Hero);
  // Against the monster's level 1000 this is the ratio 0.5, hence the rate 0.3.
  hit.ownerLevel = 500;
  hit.physicalDamage.finalDamage = 101;
  hit.spellDamage.finalDamage = 10;
  hit.bossDamageBonus = 1.0f;
  monster->OnHit(ProjectileHitAction::Damage, hit);
  // The cut amounts are written back into the hit, each part rounded down on its own: 101 × 0.3 =
  // 30.3 gives 30, and 10 × 0.3 gives 3. Together they take 33 HP.
  EXPECT_EQ(hit.physicalDamage.finalDamage, 30);
  EXPECT_EQ(hit.spellDamage.finalDamage, 3);
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 1000 - 33);
  // The whole 111 came back and killed the hero.
  EXPECT_EQ(heroData.RuntimeStat.Get(StatType::HP), 0);

  // A monster's hit is not cut; a tick is, whoever sent it.
  hit.ownerCharacterType = static_cast<int32_t>(CharacterType::Monster);
  // The first hit left its cut values in the structure, so both damages are set anew.
  hit.physicalDamage.finalDamage = 100;
  hit.spellDamage.finalDamage = 0;
  // Turns reflection off, so the remaining steps measure the monster's HP loss alone.
  data.RuntimeStat.Set(StatType::ReflectDamageRate, 0);
  monster->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 967 - 100);
  // The structure is used again for the tick, so the result of the hit before is dropped first.
  // The owner is still a monster and the damage still 100, which the tick cuts to 30.
  hit.result.reset();
  monster->OnDOT(hit);
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 867 - 30);
  // The manager is shared and outlives this test, while the hero's data is a local variable. Both
  // characters must be taken out before it goes.
  manager->Manager::Unregist(1);
  manager->Manager::Unregist(2);
}

TEST_F(LevelRateTest, MonsterDataKeepsItsRowWhileTypeAndNumberStay) {
  data.Refresh(MapType::Field, 1001, {5.0f, 6.0f, 0.0f}, true);
  const MonsterInfo* row = data.Info();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(data.level, 1000);
  EXPECT_EQ(data.name, "mob_1001");
  EXPECT_EQ(data.position, platform::Vector3(5.0f, 6.0f, 0.0f));
  EXPECT_TRUE(data.IsBoss());
  EXPECT_TRUE(data.IsEnableUIBossStatus());
  // Position and boss flag are taken over anew although the row is kept, so the boss status
  // disappears while Info stays the same pointer.
  data.Refresh(MapType::Field, 1001, {}, false);
  EXPECT_EQ(data.Info(), row);
  EXPECT_FALSE(data.IsEnableUIBossStatus());
  data.Refresh(MapType::Field, 1004, {}, false);
  EXPECT_EQ(data.SubType(), MonsterSubType::Event);

  // No row: an ordinary monster, no skills, the default clip.
  platform::LogCapture capture;
  // A failed lookup must drop the row of the monster before, and the Event sub type with it.
  data.Refresh(MapType::Field, 4242, {}, false);
  EXPECT_EQ(data.Info(), nullptr);
  EXPECT_EQ(data.SubType(), MonsterSubType::Monster);
  EXPECT_EQ(data.GetSkillIndex(1), -1);
  EXPECT_EQ(data.GetCustomSkillClipName(0), "attack");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "!!! Monster Info is null!! no : 4242"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "not find monster info. maptype : Field no: 4242"));

  data.Reset();
  EXPECT_EQ(data.no, 0);
  EXPECT_EQ(data.level, 1);
  EXPECT_EQ(data.mapType, MapType::Field);
  EXPECT_EQ(data.Info(), nullptr);
}

TEST_F(LevelRateTest, ACreaturesSummonComesFromTheFieldTableEvenInAModeMap) {
  EnterMap(MapType::Cow, 1);
  CreatureData creature;
  SummonMonsterData summoned;
  EXPECT_TRUE(summoned.IsSummoned());
  // The cast passes the summoner as its base type, so its real kind has to be found at run time.
  summoned.RefreshSummonMonster(static_cast<const CharacterData&>(creature), 1001, {1.0f, 2.0f, 0.0f});
  EXPECT_EQ(summoned.mapType, MapType::Field);
  ASSERT_NE(summoned.Info(), nullptr);
  EXPECT_EQ(summoned.level, 1000);
  EXPECT_FALSE(summoned.IsBoss());

  // A monster summons from its own table.
  MonsterData owner;
  owner.mapType = MapType::Cow;
  MonsterData fromMonster;
  // The fixture fills no table for this map type, so just the type and number taken over are
  // checked.
  fromMonster.RefreshSummonMonster(static_cast<const CharacterData&>(owner), 7, {});
  EXPECT_EQ(fromMonster.mapType, MapType::Cow);
  EXPECT_EQ(fromMonster.no, 7);

  // Any other summoner changes nothing.
  platform::LogCapture capture;
  battle_test::TestData npc;
  MonsterData untouched;
  untouched.RefreshSummonMonster(static_cast<const CharacterData&>(npc), 1001, {});
  EXPECT_EQ(untouched.no, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not define summon monster data. character type: Npc"));
}

TEST(NPCDataTest, CopyToCopiesTheNpcFieldsAndTheName) {
  NPCData source;
  // The text fields all get different values, so a copy that mixes up two of them is noticed.
  source.type = NPCType::Shop;
  source.jobName = "job";
  source.img = "npc_1";
  source.dir = CharacterDirectionType::Right;
  source.close = true;
  source.spriteLibraryAddress = "lib";
  source.spineDataAddress = "spine/npc/npc_1";
  source.name = "name";
  NPCData target;
  source.CopyTo(target);
  EXPECT_EQ(target.type, NPCType::Shop);
  EXPECT_EQ(target.jobName, "job");
  EXPECT_EQ(target.img, "npc_1");
  EXPECT_EQ(target.dir, CharacterDirectionType::Right);
  EXPECT_TRUE(target.close);
  EXPECT_EQ(target.spriteLibraryAddress, "lib");
  EXPECT_EQ(target.spineDataAddress, "spine/npc/npc_1");
  EXPECT_EQ(target.name, "name");
}

}  // namespace
