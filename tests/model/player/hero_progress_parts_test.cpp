// The hero's pet, kill, title, gold-training and rank parts: their saved forms and the rules that
// read them, on small tables of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/table_test_support.h"
#include "data/monster_book_table.h"
#include "data/mission_type.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mon_kill_data.h"
#include "model/player/hero_pet_data.h"
#include "model/player/hero_rank_data.h"
#include "model/player/hero_title_info.h"
#include "model/player/hero_up_gold_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using Game::Network::Server::MobKillResponse;
using Game::Network::Server::UserPetDataForServer;
using platform::LogLevel;

// Each test gets a newly built fixture, so the rows below are registered and loaded again before
// its body runs. The parts under test are default-constructed in the bodies and look their rows up
// in these tables, so an id or option missing here is what a test uses for the unknown case.
class HeroProgressPartsTest : public table_test::TableLoadTest {
 protected:
  HeroProgressPartsTest() {
    // Neither pet leads in both movement options: pet 2 has the larger magnet range (5 against 2)
    // and pet 1 the larger speed (300 against 250). A largest-value rule can therefore be told
    // apart from taking one pet's row.
    content.AddTable("PetDataTable", "PetDataTableAsset",
                     "id,name,sort,img,thumbnail,grade,open,price_id,price_value,sound,magnet_range,move_speed,stat1,"
                     "stat1_value,stat2,stat2_value\n"
                     "1,p1,1,img,t,1,1,0,0,s,2,300,MaxHP,100,,0\n"
                     "2,p2,2,img,t,1,1,0,0,s,5,250,MaxHP,50,PhysicalDamage,7\n");
    // Row ids double as positions in the saved level list: 1 MaxHP, 2 PhysicalDamage, 3 ExpBonus.
    // No row has id 0, so a full list holds four numbers and starts with an unused 0.
    content.AddTable("PetUpgradeDataTable", "PetUpgradeDataTableAsset",
                     "id,item_option,level_max,img_id,txt_id,per_up,decimal_places,max_stat_result,active_level,quest,"
                     "up_candy_value\n"
                     "1,MaxHP,10,i,t,100,0,1000,1,0,v\n2,PhysicalDamage,10,i,t,20,0,200,5,0,v\n"
                     "3,ExpBonus,10,i,t,0.01,2,0.1,10,0,v\n");
    // The rows carry different check kinds, one for each branch of the obtainable test. Ids 4, 9
    // and 99 are left out on purpose, as the tests use them as unknown titles.
    content.AddTable("PlayerTitleDataTable", "PlayerTitleDataTableAsset",
                     "id,title_name,grade,txt_color,check,check_value,get_txt,have_effect_1,have_effect_1_value,"
                     "have_effect_2,have_effect_2_value,equip_effect,equip_effect_value\n"
                     "3,t3,1,c,level,10,g,MaxHP,100,,0,PhysicalDamage,10\n"
                     "5,t5,2,c,boss_kill,50,g,SpellDamage,20,Luck,2,ExpBonus,0.05\n"
                     "6,t6,1,c,playtime,7,g,MaxHP,1,,0,MaxHP,1\n7,t7,1,c,str,200,g,MaxHP,1,,0,MaxHP,1\n"
                     "8,t8,1,c,user_id,0,g,MaxHP,1,,0,MaxHP,1\n10,t10,1,c,None,0,g,MaxHP,1,,0,MaxHP,1\n");
    content.AddTable("MissionRepeatDataTable", "MissionRepeatDataTableAsset",
                     "no,quest_type,tab_type,name,mission_value,reward_type,reward_value,quick_move,open\n"
                     "1,up_gold_p_dam,Rep,m,100,2,20,14,1\n");
    // At 5 per level a bonus meets its 300 maximum at level 60, well before level_max 100, so the
    // cap can be reached by levels a row allows.
    content.AddTable("UpGoldDataTable", "UpGoldDataTableAsset",
                     "id,item_option,level_max,img_id,txt_id,per_up,decimal_places,max_stat_result,active_level,quest,"
                     "gold_value,sort\n"
                     "1,PhysicalDamageMul,100,i,t,5,1,300,1,15,gold_1,1\n"
                     "2,SpellDamageMul,100,i,t,5,1,300,1,16,gold_1,2\n"
                     "3,MaxHPMul,100,i,t,5,1,300,1,17,gold_2,3\n");
    // Rows 12 and 20 give the same option, so their values must add up. Ids 7 and 13 have no row,
    // and 1000 is the highest id that kills are counted for.
    content.AddTable("MonsterBookTable", "MonsterBookTableInAsset",
                     "no,stage,check_value,have_effect,have_effect_value,quick_move,open\n"
                     "12,101,40,MaxHP,200,0,TRUE\n20,101,100,MaxHP,50,0,TRUE\n21,101,100,Avoid,0.01,0,TRUE\n"
                     "1000,101,100,Luck,1,0,TRUE\n");
    LoadToEnd();
  }
};

TEST_F(HeroProgressPartsTest, SavedPartsLoadAndWriteBackTheSameRecord) {
  UserPetDataForServer pet;
  pet.selected = 2;
  // The ids are deliberately out of order: comparing with the saved list also proves that loading
  // does not sort them.
  pet.get = std::vector<int32_t>{2, 1};
  // Position is the upgrade row id, so this is MaxHP 5, PhysicalDamage 0 and ExpBonus 2 behind the
  // unused position 0.
  pet.level = std::vector<int32_t>{0, 5, 0, 2};
  HeroPetData pets;
  pets.CopyFrom(&pet);
  const UserPetDataForServer petBack = pets.ToServerData();
  EXPECT_EQ(petBack.selected, 2);
  EXPECT_EQ(petBack.get, pet.get);
  EXPECT_EQ(petBack.level, pet.level);

  MobKillResponse kills;
  kills.boss = 17;
  // The list is indexed by monster id: 4 kills of monster 1 and 9 of monster 3.
  kills.mob = std::vector<int32_t>{0, 4, 0, 9};
  // A book row is id, kill count and a completed flag of 1 or 0. Entry 20 stands before 12 to show
  // that the saved order survives the round trip.
  kills.book = std::vector<std::vector<int32_t>>{{20, 40, 1}, {12, 3, 0}};
  HeroMonKillData killData;
  killData.CopyFrom(&kills);
  const MobKillResponse killBack = killData.ToServerData();
  EXPECT_EQ(killBack.boss, 17);
  EXPECT_EQ(killBack.mob, kills.mob);
  EXPECT_EQ(killBack.book, kills.book);

  HeroTitleInfo titles;
  // The first argument is the equipped title, the second the owned ids as comma-separated text.
  titles.LoadData(5, "5,3");
  EXPECT_EQ(titles.GetHoldTitleToServerData(), "5,3");
  EXPECT_EQ(titles.EquipId(), 5);

  HeroUpGoldData gold;
  gold.LoadData("0,4,0,9");
  EXPECT_EQ(gold.ToServerData(), "0,4,0,9");
}

TEST_F(HeroProgressPartsTest, PetLevelsArePlacedByUpgradeRowId) {
  HeroPetData pets;
  UserPetDataForServer saved;
  // These three are given values only to show that they are not carried: the record written back
  // has 0 in each.
  saved.hp = 40;
  saved.mp = 41;
  saved.candy = 42;
  // A list shorter than the table is valid. It reaches only row 1, and rows 2 and 3 start at 0.
  saved.level = std::vector<int32_t>{0, 5};
  pets.CopyFrom(&saved);
  EXPECT_EQ(pets.GetUpgradeLevel(ItemOption::MaxHP), 5);
  EXPECT_EQ(pets.GetUpgradeLevel(ItemOption::PhysicalDamage), 0);
  EXPECT_EQ(pets.GetUpgradeLevels().size(), 3u) << "one entry per upgrade row";
  // ExpBonus is row 3, so its level lands at position 3 of the list, and PhysicalDamage at
  // position 2 stays 0.
  pets.SetUpgradeLevel(ItemOption::ExpBonus, 2);
  const UserPetDataForServer back = pets.ToServerData();
  EXPECT_EQ(back.level, (std::vector<int32_t>{0, 5, 0, 2}));
  EXPECT_EQ(back.hp, 0);
  EXPECT_EQ(back.mp, 0);
  EXPECT_EQ(back.candy, 0);

  // An option without an upgrade row is not written.
  platform::LogCapture capture;
  pets.SetUpgradeLevel(ItemOption::Luck, 9);
  EXPECT_EQ(pets.ToServerData().level, (std::vector<int32_t>{0, 5, 0, 2}));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "PeUpgradeTable과 UserData의 정보가 맞지 않습니다. user pet data option : Luck"));

  // A missing part loads no pet and every line at 0.
  pets.CopyFrom(nullptr);
  EXPECT_FALSE(pets.IsEquiped());
  EXPECT_TRUE(pets.listGet.empty());
  // Four zeros, not an empty list: position 0 plus one for each of the three upgrade rows.
  EXPECT_EQ(pets.ToServerData().level, (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(HeroProgressPartsTest, PetsAreOwnedOnceAndTheirMovementOptionsTakeTheLargest) {
  HeroPetData pets;
  platform::LogCapture capture;
  EXPECT_TRUE(pets.Add(1));
  // Both refusals return false, but only the unknown id logs. The exact log list below would fail
  // if the duplicate logged too.
  EXPECT_FALSE(pets.Add(1));
  EXPECT_FALSE(pets.Add(9));
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"not find pet! id:9"});
  EXPECT_TRUE(pets.Add(2));
  EXPECT_EQ(pets.listGet, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(pets.HasPet(2));
  EXPECT_FALSE(pets.IsEquiped());
  // Owning pets does not equip one; the equipped state follows this field alone, which a caller
  // may set directly.
  pets.selectedPetId = 2;
  EXPECT_TRUE(pets.IsEquiped());

  // The options come from the owned pets, not just the selected one: with pet 2 selected, the
  // speed of 300 is still pet 1's. The pets' own stats, such as MaxHP, belong elsewhere and must
  // not appear here.
  const auto& apply = pets.GetPetApplyStats();
  EXPECT_EQ(apply.size(), 2u);
  EXPECT_EQ(apply.at(ItemOption::MagnetRange), 5.0f);
  EXPECT_EQ(apply.at(ItemOption::MoveSpeed), 300.0f);
  EXPECT_FALSE(apply.contains(ItemOption::MaxHP));
}

TEST_F(HeroProgressPartsTest, KillsAreCountedForFieldMonstersUpToTheCap) {
  HeroMonKillData kills;
  kills.Reset();
  std::vector<int32_t> raised;
  // The callback records which book entries changed, so the test can check both that a change is
  // reported and that an unchanged entry stays silent.
  kills.onChangeBook = [&](int32_t id) { raised.push_back(id); };

  // Ids outside the field-monster range are dropped before the list is resized. Size 1 is the lone
  // position 0 left by Reset.
  kills.AddMobKill(1001, 5);
  kills.AddMobKill(-1, 5);
  EXPECT_EQ(kills.mobKill.size(), 1u);
  kills.AddMobKill(7, 3);  // no book row: counted, no entry
  EXPECT_EQ(kills.GetMobKill(7), 3);
  EXPECT_TRUE(kills.book.empty());
  // The highest counted id stretches the list to positions 0 to 1000. The total becomes 3 + 5 = 8,
  // without the two dropped calls.
  kills.AddMobKill(1000, 5);
  EXPECT_EQ(kills.mobKill.size(), 1001u);
  EXPECT_EQ(kills.MobKill(), 8);
  // An id past the end of the list reads as 0 instead of being an invalid access.
  EXPECT_EQ(kills.GetMobKill(5000), 0);
  EXPECT_EQ(raised, std::vector<int32_t>{1000});

  // One below the cap, so adding 5 is cut to 1000000 but still counts as a change and raises the
  // callback. The next add changes nothing and raises nothing.
  kills.book.at(1000).killCount = 999999;
  kills.AddMobKill(1000, 5);
  EXPECT_EQ(kills.book.at(1000).killCount, 1000000);
  kills.AddMobKill(1000, 1);
  EXPECT_EQ(kills.book.at(1000).killCount, 1000000);
  EXPECT_EQ(raised, (std::vector<int32_t>{1000, 1000})) << "the capped entry raises nothing more";

  // Boss kills share the same limit: 999999 + 5 is held at 1000000.
  kills.AddBossKill(999999);
  kills.AddBossKill(5);
  EXPECT_EQ(kills.GetBossKill(), 1000000);
}

TEST_F(HeroProgressPartsTest, TheBookBonusSumsCompletedEntriesWithRows) {
  HeroMonKillData kills;
  kills.Reset();
  // Completion is set without any kills, so the bonus depends on the flag and not on the entry's
  // goal of 40.
  kills.SetComplete(12, true);
  kills.SetComplete(20, true);
  kills.SetComplete(21, true);
  kills.SetComplete(13, true);  // no row: no bonus
  kills.AddMobKill(1000, 1);    // not complete: no bonus
  // The id is above the field-monster range, so no entry is created at all. Id 13 differs: it
  // keeps its completed entry and merely has no row to give a bonus.
  kills.SetComplete(1001, true);
  EXPECT_FALSE(kills.IsComplete(1001));
  EXPECT_EQ(kills.TryGetBookData(1001), nullptr);
  EXPECT_TRUE(kills.IsComplete(13));
  ASSERT_NE(kills.TryGetBookData(12), nullptr);
  EXPECT_EQ(kills.TryGetBookData(12)->Info()->checkValue, 40);

  // MaxHP is 200 from entry 12 plus 50 from entry 20. Exactly two options also shows that Luck
  // from the uncompleted entry 1000 is left out.
  const auto& effects = kills.GetHaveEffects();
  EXPECT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects.at(ItemOption::MaxHP), 250.0);
  // The table value 0.01 is held as a float and then widened to double, which gives this number;
  // comparing with the double 0.01 would fail.
  EXPECT_EQ(effects.at(ItemOption::Avoid), 0.009999999776482582);
}

TEST_F(HeroProgressPartsTest, BookRowsOfAnotherLengthLoadAsAnEmptyEntry) {
  MobKillResponse saved;
  // The first row has two numbers instead of three, so it becomes a default entry under id 0 and
  // its 12 is ignored. With the repeated 21 dropped, three rows make two entries.
  saved.book = std::vector<std::vector<int32_t>>{{12, 40}, {21, 5, 1}, {21, 9, 0}};
  HeroMonKillData kills;
  kills.CopyFrom(&saved);
  EXPECT_TRUE(kills.mobKill.empty()) << "no mob member loads no counts";
  ASSERT_EQ(kills.book.size(), 2u);
  EXPECT_EQ(kills.book.at(0).killCount, 0);
  EXPECT_FALSE(kills.book.at(0).complete);
  EXPECT_EQ(kills.book.at(21).killCount, 5) << "the first row of an id wins";

  kills.Reset();
  const MobKillResponse empty = kills.ToServerData();
  EXPECT_EQ(empty.boss, 0);
  // After a reset the kill list still holds its position 0, while the book is written as a present
  // but empty list.
  EXPECT_EQ(empty.mob, std::vector<int32_t>{0});
  EXPECT_EQ(empty.book, std::vector<std::vector<int32_t>>{});
}

TEST_F(HeroProgressPartsTest, TitlesLoadOnceEachAndGiveTheirEffects) {
  HeroTitleInfo titles;
  // Owning nothing is written as "0", and loading that text must give no title rather than a title
  // with id 0.
  EXPECT_EQ(titles.GetHoldTitleToServerData(), "0");
  titles.LoadData(0, "0");
  EXPECT_TRUE(titles.listHaveId.empty());
  // Repeated ids load once: each would add its title's bonus to the stats again.
  titles.LoadData(5, "3,x,5,3, 9");
  // Of "3,x,5,3, 9", the x is not a number, the second 3 is a repeat and 9 has no title row, which
  // leaves 3 and 5 in their saved order.
  EXPECT_EQ(titles.listHaveId, (std::vector<int32_t>{3, 5}));

  std::vector<std::pair<ItemOption, float>> effects;
  titles.ForEachEffect([&](ItemOption option, float value) { effects.emplace_back(option, value); });
  // Owned titles give their own effects in list order, and title 3's blank second effect is
  // skipped. The equip effect follows last and only for title 5, so title 3's PhysicalDamage is
  // absent.
  EXPECT_EQ(effects, (std::vector<std::pair<ItemOption, float>>{{ItemOption::MaxHP, 100.0f},
                                                                {ItemOption::SpellDamage, 20.0f},
                                                                {ItemOption::Luck, 2.0f},
                                                                {ItemOption::ExpBonus, 0.05f}}));

  platform::LogCapture capture;
  // An unknown id is refused and logged, and the title already equipped stays.
  titles.SetEquip(4);
  EXPECT_EQ(titles.EquipId(), 5);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "SetEquip() not exist title id : 4"));
  // The result tells whether something was equipped, so a second release returns false.
  EXPECT_TRUE(titles.SetRelease());
  EXPECT_FALSE(titles.SetRelease());
  // Title 3 is refused as already owned, title 4 because it has no row.
  EXPECT_FALSE(titles.AddTitle(3));
  EXPECT_FALSE(titles.AddTitle(4));
  HeroTitleInfo fresh;
  EXPECT_TRUE(fresh.AddTitle(5));
  fresh.SetEquip(3);  // ownership is not checked
  HeroTitleInfo copy;
  fresh.CopyTo(copy);
  EXPECT_EQ(copy.listHaveId, std::vector<int32_t>{5});
  EXPECT_EQ(copy.EquipId(), 3);
}

TEST_F(HeroProgressPartsTest, GoldTrainingLevelsArePlacedByRowIdAndGiveCappedBonuses) {
  HeroUpGoldData gold;
  // The text covers positions 0 and 1 only; rows 2 and 3 are filled with level 0.
  gold.LoadData("0,4");
  EXPECT_EQ(gold.GetLevel(1), 4);
  EXPECT_EQ(gold.GetLevel(ItemOption::SpellDamageMul), 0);
  EXPECT_EQ(gold.GetLevel(3), 0);
  gold.LoadData("");
  EXPECT_EQ(gold.dicLevel.size(), 3u) << "every row, at 0";
  EXPECT_EQ(gold.ToServerData(), "0,0,0,0");

  // Writing the map directly skips SetLevel, so level 120 can go beyond the row's level_max of
  // 100. It is also saved unchanged further down: only the bonus is capped, not the level.
  gold.dicLevel.at(ItemOption::PhysicalDamageMul) = 80;
  gold.dicLevel.at(ItemOption::SpellDamageMul) = 50;
  gold.dicLevel.at(ItemOption::MaxHPMul) = 120;
  // 80 levels at 5 make 400 and 120 make 600, both cut to 300; 50 levels make 250 and stay below
  // the maximum.
  const auto& bonus = gold.GetApplyItemOptions();
  EXPECT_EQ(bonus.at(ItemOption::PhysicalDamageMul), 300.0f);
  EXPECT_EQ(bonus.at(ItemOption::SpellDamageMul), 250.0f);
  EXPECT_EQ(bonus.at(ItemOption::MaxHPMul), 300.0f);

  platform::LogCapture capture;
  // An unknown id and an option without a row both read as level 0 and leave a log line.
  EXPECT_EQ(gold.GetLevel(9), 0);
  EXPECT_EQ(gold.GetLevel(ItemOption::Luck), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "not exist UpGoldData ID : 9"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "not exist UpGoldData ItemOption : Luck"));

  HeroUpGoldData copy;
  gold.CopyTo(copy);
  EXPECT_EQ(copy.ToServerData(), "0,80,50,120");
  copy.Reset();
  EXPECT_EQ(copy.ToServerData(), "0,0,0,0");
}

TEST_F(HeroProgressPartsTest, ATitleIsObtainableWhenOwnedOrWhenItsConditionIsMet) {
  constexpr int64_t kNow = 1710158400;
  // Play time is measured from the join time to the server clock, so the clock is fixed before
  // anything reads it.
  NetworkManager::Instance()->UpdateServerTime(kNow);
  UserData& user = *GameSceneManager::Instance()->userData;
  // The conditions are checked against the current hero of the shared scene manager, not against
  // anything in the title part, which is why the test changes this hero and account.
  HeroData& hero = *user.CurrentHero();
  HeroTitleInfo titles;

  hero.level = 9;
  EXPECT_FALSE(titles.GetIt(3));
  hero.level = 10;
  EXPECT_TRUE(titles.GetIt(3));

  hero.monKillInfo.Reset();
  hero.monKillInfo.AddBossKill(49);
  EXPECT_FALSE(titles.GetIt(5));
  hero.monKillInfo.AddBossKill(1);
  EXPECT_TRUE(titles.GetIt(5));

  // Seven days of play are 604800 seconds after the join time.
  user.info.joinDateTime = kNow - 604799;
  EXPECT_FALSE(titles.GetIt(6));
  user.info.joinDateTime = kNow - 604800;
  EXPECT_TRUE(titles.GetIt(6));

  // The final stat is read as a whole number.
  hero.RuntimeStat.Set(StatType::Strength, 199.9);
  // 199.9 must fail a check for 200, so the fraction is cut off and not rounded.
  EXPECT_FALSE(titles.GetIt(7));
  hero.RuntimeStat.Set(StatType::Strength, 200);
  EXPECT_TRUE(titles.GetIt(7));

  EXPECT_TRUE(titles.GetIt(8));
  // A title with check None cannot be earned by a condition; owning it is the one way to pass.
  EXPECT_FALSE(titles.GetIt(10));
  EXPECT_FALSE(titles.GetIt(99)) << "no row";
  ASSERT_TRUE(titles.AddTitle(10));
  EXPECT_TRUE(titles.GetIt(10)) << "owned, whatever its condition";
}

TEST_F(HeroProgressPartsTest, RaisingADamageTrainingAdvancesItsMissionsByTheLevelsGained) {
  HeroData& hero = *GameSceneManager::Instance()->userData->CurrentHero();
  hero.missionInfo.Reset();
  HeroUpGoldData gold;
  // Loading level 10 is not a gain and must not count for the mission.
  gold.LoadData("0,10");
  // Going from 10 to 12 advances mission 1 by the difference of 2, not by the new level.
  gold.SetLevel(ItemOption::PhysicalDamageMul, 12);
  EXPECT_EQ(gold.GetLevel(ItemOption::PhysicalDamageMul), 12);
  EXPECT_EQ(hero.missionInfo.GetProgressMissionValue(ZELRA::Data::MissionType::Repeat, 1), 2);
  // The row-id form writes the same level as the option form. MaxHPMul is not the training this
  // mission counts, so its progress stays at 2.
  gold.SetLevel(3, 4);
  EXPECT_EQ(gold.GetLevel(ItemOption::MaxHPMul), 4);
  EXPECT_EQ(hero.missionInfo.GetProgressMissionValue(ZELRA::Data::MissionType::Repeat, 1), 2);

  platform::LogCapture capture;
  // Neither call may create a level: the saved text keeps its four positions.
  gold.SetLevel(ItemOption::Luck, 3);
  gold.SetLevel(9, 1);
  EXPECT_EQ(gold.ToServerData(), "0,12,0,4");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "not exist UpGoldData ItemOption : Luck"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "not exist UpGoldData ID : 9"));
}

TEST(HeroRankDataTest, OnlyTheLevelAndCombatRanksAreKept) {
  HeroRankData rank;
  rank.SetRank(RankType::level, 3);
  rank.SetRank(RankType::combat, 8);
  // These two kinds have no field of their own and must not overwrite the level or combat rank.
  rank.SetRank(RankType::dragontw, 5);
  rank.SetRank(RankType::None, 6);
  EXPECT_EQ(rank.levelRank, 3);
  EXPECT_EQ(rank.combatRank, 8);
  rank.Reset();
  EXPECT_EQ(rank.levelRank, 0);
  EXPECT_EQ(rank.combatRank, 0);
}

}  // namespace
