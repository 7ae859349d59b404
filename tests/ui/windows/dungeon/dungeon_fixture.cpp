/*
 * Sets up the scene that the dungeon window tests share and takes it down again. SetUp builds on
 * the battle scene fixture, then installs the texts, sets the server clock and loads the field
 * map. TearDown clears the content locks, the made templates and the texts before the base fixture
 * ends.
 */
#include "ui/windows/dungeon/dungeon_fixture.h"

#include "support/english_texts.h"

namespace dungeon_test {

void DungeonTest::SetUp() {
  BattleSceneTest::SetUp();
  test_support::InstallEnglishTexts({
      {"content_lock_txt", "Locked"},
      {"need_more_level", "Needs level {0}"},
      {"enter_limit_level", "From level {0}"},
      {"rank_limit_time", "Ranking ends in {0}"},
      {"rank_maintenance", "Maintenance ends in {0}"},
      {"day", "d"},
      {"sweep_text", "Sweep [n] times?"},
      {"confirm2", "OK"},
      {"cancel", "Cancel"},
      {"youneedbeforeclear", "Clear {0} first"},
      {"sweep_not_text", "Nothing to sweep"},
      {"update_text", "Coming soon"},
      {"sweep_save_fail", "Sweep not saved"},
      {"normal", "Normal"},
      {"hard", "Hard"},
      {"nightmare", "Nightmare"},
      {"chaos_name", "Chaos [n]F"},
      {"chaos_name_hard", "Chaos Hard [n]F"},
      {"chaos_name_night", "Chaos Nightmare [n]F"},
      {"nlv", "Lv.[level]"},
      {"mob_name_slime", "Slime"},
      {"mob_name_wolf", "Wolf"},
      {"mob_name_king_slime", "King Slime"},
      {"mob_name_hellhound", "Hellhound"},
      {"mob_name_demon_lord", "Demon Lord"},
      {"goldcave_ahng_gen", "{0} monsters"},
      {"mob_gold_info", "{0} ~ {1} gold"},
  });
  Frames(1);
  // A fixed time of day keeps tests that depend on the date or hour repeatable.
  net->UpdateServerTime(user_data_test::kSampleNoon);
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
}

void DungeonTest::TearDown() {
  // An empty list lifts the locks that a test may have set.
  net->UpdateContentLock(R"({"values":[]})");
  made.clear();
  platform::LocalizationSettings::SetInstance(nullptr);
  BattleSceneTest::TearDown();
}

}  // namespace dungeon_test
