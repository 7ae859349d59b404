/*
 * Follows title, sound and NPC reply rows from CSV text to the objects that lookups return.
 * Conversion and import are tested first on single rows and assets, where a bad cell or a repeated
 * key must give an error with its file and line. The fixture test then loads all three tables
 * together and reads them back through the table accessors and the manager. Title CSVs share one
 * header constant, so their rows must keep its column order.
 */
#include <gtest/gtest.h>

#include "data/npc_reply_data.h"
#include "data/player_title_data.h"
#include "data/sound_data.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;

// Thirteen columns. A row without effects still needs its commas, as in
// "1,t,1,c,level,1,g,,0,,0,,0".
const char* kTitleHeader =
    "id,title_name,grade,txt_color,check,check_value,get_txt,have_effect_1,have_effect_1_value,have_effect_2,"
    "have_effect_2_value,equip_effect,equip_effect_value\n";

TEST(PlayerTitleData, EffectsAndCheckString) {
  OriginPlayerTitleData origin;
  origin.id = 3;
  origin.grade = 4;
  origin.check = "boss_kill";
  origin.check_value = 50;
  origin.have_effect_1 = "MaxHP";
  origin.have_effect_1_value = 0.0f;  // a zero value gives no owned effect
  origin.have_effect_2 = "SpellDamage";
  origin.have_effect_2_value = 2.5f;
  origin.equip_effect = "ExpBonus";
  origin.equip_effect_value = 0.0f;  // the equip effect is kept whatever its value
  auto row = origin.ToData();
  EXPECT_EQ(row->checkPlay, CheckPlay::boss_kill);
  // MaxHP has value 0 and is dropped, so the second owned effect, SpellDamage, moves to index 0.
  ASSERT_EQ(row->listHaveEffect.size(), 1u);
  EXPECT_EQ(row->listHaveEffect[0].itemOption, ItemOption::SpellDamage);
  EXPECT_EQ(row->equipEffect.itemOption, ItemOption::ExpBonus);
  // A fresh origin row with none of the fields set above, so the id 3 expected in the text comes
  // from the data row passed in.
  OriginPlayerTitleData checker;
  const std::string text = checker.GetDataCheckString(*row);
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(text.rfind("{\"b\":{\"id\":3,", 0), 0u);
  // The equip effect is written as a pair of option number and value, kept even at 0.0. The owned
  // effects are a map from option number to value, here SpellDamage alone with 2.5.
  EXPECT_NE(text.find("},\"ex_checkValue\":50,\"ex_equipEffect\":[74,0.0],\"ex_listHaveEffect\":{\"2\":2.5}}"),
            std::string::npos)
      << text;

  origin.equip_effect = "";
  row = origin.ToData();
  EXPECT_EQ(row->equipEffect.itemOption, ItemOption::None);
  EXPECT_EQ(row->equipEffect.value, 0.0f);
}

TEST(PlayerTitleData, AConditionNamingNoMemberFailsTheImport) {
  for (const char* check : {"Level", "levels", "10", ""}) {
    PlayerTitleDataTableAsset asset;
    const std::string csv = std::string(kTitleHeader) + "1,t,1,c,level,1,g,,0,,0,,0\n2,t,1,c," + check + ",1,g,,0,,0,,0\n";
    EXPECT_EQ(FirstError(Import(asset, "Title.csv", csv)),
              "Title.csv:3: error: column check: title 2: \"" + std::string(check) + "\" names no CheckPlay member");
    // Title 1 is valid but is not kept either: one bad row leaves the whole list empty.
    EXPECT_TRUE(asset.list.empty());
  }
}

class TitleSoundNpcTablesTest : public table_test::LoadedTablesTest {};

TEST_F(TitleSoundNpcTablesTest, LookupsByIdAndName) {
  Load({{"PlayerTitleDataTable", "PlayerTitleDataTableAsset",
         std::string(kTitleHeader) + "1,t1,1,0xffffff,level,10,g1,MaxHP,100,PhysicalDamage,5,PhysicalDamage,10\n"},
        {"SoundDataTable", "SoundDataTableAsset", "name,volume,pitch\nhit1,0.7,1\nbutton_common,0.5,1.25\n"},
        {"NpcReplyDataTable", "NpcReplyDataTableAsset",
         "id,job_name,name,quick_move,chat_tag,chat_sound_1,chat_sound_2\n"
         "1,smith,npc_smith,4,talk_1,hello,\n"
         "2,guide,npc_guide,0,,,\n"
         "3,smith,npc_smith,9,talk_2,,work\n"
         "4,guide,npc_guide,0,,,\n"}});
  // Starts after the load, so the Info count at the end covers the lookups alone. It must be 1:
  // the missing title logs, while the missing sound and NPC names add no Info line.
  platform::LogCapture capture;
  const PlayerTitleData* title = Table<PlayerTitleDataTable>().GetValue(1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->listHaveEffect.size(), 2u);
  EXPECT_EQ(title->equipEffect.value, 10.0f);
  EXPECT_EQ(Table<PlayerTitleDataTable>().GetValue(2), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist PlayerTitleData id : 2"));

  const SoundData* sound = TableManager::Instance()->Get<SoundData>("button_common");
  ASSERT_NE(sound, nullptr);
  // 0.5 and 1.25 have exact float forms, so plain equality works here.
  EXPECT_EQ(sound->volume, 0.5f);
  EXPECT_EQ(sound->pitch, 1.25f);
  EXPECT_EQ(TableManager::Instance()->Get<SoundData>("hit2"), nullptr);

  const NpcReplyData* smith = Table<NpcReplyDataTable>().GetValue("npc_smith");
  ASSERT_NE(smith, nullptr);
  // Lines of one name merge into the row of its first line.
  EXPECT_EQ(smith->job_name, "smith");
  // The 4 comes from line id 1; the 9 on line id 3 is ignored, since a later line of the same name
  // adds only its talk.
  EXPECT_EQ(smith->quick_move, 4);
  ASSERT_EQ(smith->talk_info.size(), 2u);
  // Empty sound cells are skipped, so each talk has one sound, whichever of the two columns it
  // stood in.
  EXPECT_EQ(smith->talk_info[0].list_sound, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(smith->talk_info[1].chat_tag, "talk_2");
  EXPECT_EQ(smith->talk_info[1].list_sound, (std::vector<std::string>{"work"}));
  // A first line without a tag adds no talk; a later one adds an empty tag.
  const NpcReplyData* guide = Table<NpcReplyDataTable>().GetValue("npc_guide");
  ASSERT_NE(guide, nullptr);
  // Both guide lines lack a tag. Id 2 adds nothing and id 4 adds one talk, hence a size of 1.
  ASSERT_EQ(guide->talk_info.size(), 1u);
  EXPECT_EQ(guide->talk_info[0].chat_tag, "");
  EXPECT_EQ(Table<NpcReplyDataTable>().GetValue("npc_nobody"), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

TEST(SoundDataTableAsset, RowsAreKeyedByNameAndStampedOverTheOriginRow) {
  SoundDataTableAsset asset;
  EXPECT_TRUE(FirstError(Import(asset, "Sound.csv", "name,volume,pitch\nabc,1,1\n")).empty());
  ASSERT_EQ(asset.list.size(), 1u);
  EXPECT_EQ(asset.list[0].n, "abc");
  // Pins the number that the name abc turns into, so a change in how names become keys shows up
  // here.
  EXPECT_EQ(asset.GetKey(*asset.list[0].d), 1099313834);
  // The check key is made from the origin row's JSON text, where the CSV's 1 is written as 1.0.
  // Field order and number format are therefore part of the key.
  EXPECT_EQ(asset.list[0].c, SoundDataTableAsset::MakeCheckKey("{\"name\":\"abc\",\"volume\":1.0,\"pitch\":1.0}"));
  // A name given twice is refused by the data build.
  EXPECT_EQ(FirstError(Import(asset, "Sound.csv", "name,volume,pitch\nabc,1,1\nabc,0.5,1\n")),
            "Sound.csv:3: error: column name: duplicate key abc (first on line 2)");
}

}  // namespace
