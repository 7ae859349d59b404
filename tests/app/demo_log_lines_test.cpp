// The demo's seeded runs as a new player starts them, their two streams joined as a terminal joins
// them: the log's lines stay whole between the demo's, and they print no error they do not mean to.
// Beside them, the sample content's hero skills and dragon clips, which a player reaches where the
// demo does not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/executable_run_support.h"
#include "battle/characters/ai_battle_type.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/hero_skill.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/combat/cooltime_manager.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

struct ExpectedError {
  std::regex text;  // the whole text after "[error] "
  const char* reason;
};

// The errors a seeded run may print on purpose, each with why; any other error line fails the test.
// The sample content names only what it ships, so none comes from it but the player detail's
// unknown sub-weapon, there on purpose.
const std::vector<ExpectedError>& ExpectedErrors() {
  static const std::vector<ExpectedError> list = {
      {std::regex(R"(rewarded ad failed to load : No fill\.)"),
       "the demo has the first video provider find no ad after a watched video, so that the second plays the next"},
      {std::regex(R"(should not be called)"),
       "the mail take's reply carries a status, which the client's reply check logs on every take, as it is meant to"},
      {std::regex(R"(request status 500 : http://127\.0\.0\.1:[0-9]+/mail/take)"),
       "the mail play has the game server fail one take-all, to show that a failed take grants nothing"},
      {std::regex(R"(item is undefined ! no:49999)"),
       "the sample player detail wears a sub-weapon the item table lacks, which the detail popup leaves out"},
  };
  return list;
}

// Warnings that name a fault of the content (a skin without its shadow row, a hero skill whose
// action has no hero clip, a clip a skeleton lacks): the sample content has none.
const std::vector<std::regex>& ContentWarnings() {
  static const std::vector<std::regex> list = {
      std::regex(R"(not find scale\. .* apply default scale)"),
      std::regex(R"(대체 애니메이션 타입을 찾을 수 없습니다\..*)"),
      std::regex(R"(not found skeleton animation : .*)"),
  };
  return list;
}

// A mode's game log as the demo prints it ("goldcave: game log ..."), whose goods records are named
// by their log names.
const std::regex kModeGameLog(R"(^(goldcave|chaos|cow|dragon|dokkebe): game log .*)");

class DemoLogLinesTest : public ::testing::Test {
 protected:
  DemoLogLinesTest() : data_(fs::temp_directory_path() / ("rpg_demo_log_lines_" + std::to_string(::getpid()))) {
    fs::remove_all(data_);
  }
  ~DemoLogLinesTest() override {
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  // Runs the executable with those arguments on the case's data folder, both streams joined; the
  // joined text, once the run ended well with its summary.
  std::string Run(const std::string& arguments) {
    const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
    EXPECT_TRUE(fs::exists(exe)) << exe;
    const app_test::CommandRun run =
        app_test::RunCommandLine("'" + exe.string() + "' " + arguments + " --data-dir '" + data_.string() + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("fixed_steps="), std::string::npos) << "the run did not end with its summary\n" << run.out;
    return run.out;
  }

  // Every line of a run's joined stream: log lines whole and at the start of their line, no
  // exception, no error but the meant ones, no warning of a content fault, and the modes' game
  // logs naming each goods record.
  static void CheckLines(const std::string& out) {
    std::istringstream lines(out);
    std::vector<std::string> unexpected;
    int logLines = 0;
    for (std::string line; std::getline(lines, line);) {
      for (const char* level : {"[info] ", "[warning] ", "[error] ", "[exception] "}) {
        const size_t at = line.find(level);
        EXPECT_TRUE(at == std::string::npos || at == 0) << "a log line inside a line of the demo: " << line;
        if (at == 0) ++logLines;
      }
      EXPECT_FALSE(line.starts_with("[exception] ")) << line;
      if (std::regex_match(line, kModeGameLog)) {
        EXPECT_EQ(line.find(R"("code":"Unknown")"), std::string::npos) << "a goods record without its log name: " << line;
      }
      if (line.starts_with("[warning] ")) {
        const std::string text = line.substr(10);
        for (const std::regex& fault : ContentWarnings())
          EXPECT_FALSE(std::regex_match(text, fault)) << "a content fault: " << line;
      }
      if (!line.starts_with("[error] ")) continue;
      const std::string text = line.substr(8);
      bool known = false;
      for (const ExpectedError& expected : ExpectedErrors()) known = known || std::regex_match(text, expected.text);
      if (!known) unexpected.push_back(line);
    }
    EXPECT_GT(logLines, 0) << "the joined stream holds the log's lines (the remote settings' warnings at least)";
    std::string list;
    for (const std::string& line : unexpected) list += line + "\n";
    EXPECT_TRUE(unexpected.empty()) << "errors the demo does not mean to print:\n" << list;
  }

  static int CountMatches(const std::string& out, const std::regex& pattern) {
    std::istringstream lines(out);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += std::regex_match(line, pattern) ? 1 : 0;
    return count;
  }

  fs::path data_;
};

TEST_F(DemoLogLinesTest, ASeededRunPrintsWholeLinesAndOnlyTheErrorsItMeans) {
  const std::string out = Run("--seed 11 --minutes 3");
  CheckLines(out);
  EXPECT_GT(CountMatches(out, kModeGameLog), 0) << "the modes' game logs are printed\n" << out;
}

// As the README's demo plays: a fresh folder, then the same folder an hour later, whose player has
// spent the day's free entry and the sample's tickets in the first run.
TEST_F(DemoLogLinesTest, TheDemosSecondRunOnTheSameFolderPrintsOnlyTheErrorsItMeansToo) {
  constexpr long long kStart = 1798761600;
  const std::string arguments = "--headless --seed 7 --minutes 2 --speed 4 --utc ";
  {
    SCOPED_TRACE("run 1");
    CheckLines(Run(arguments + std::to_string(kStart)));
  }
  SCOPED_TRACE("run 2");
  const std::string out = Run(arguments + std::to_string(kStart + 3600));
  CheckLines(out);
  // Every Gold Cave and Chaos run of the second day is paid for and logged.
  EXPECT_EQ(CountMatches(out, std::regex(R"(^goldcave: game log .*)")), 3) << out;
  EXPECT_EQ(CountMatches(out, std::regex(R"(^chaos: game log .*)")), 2) << out;
  EXPECT_EQ(out.find("goldcave: no entry to pay"), std::string::npos) << out;
}

// The game's own hero on the first field, with the sample's sword or bow.
class SampleHeroSkillTest : public battle_scene_test::BattleSceneTest {
 protected:
  static constexpr int32_t kSword = 30501, kBow = 31001;

  bool UsesTestCharacters() const override { return false; }

  Hero* EnterWith(int32_t weapon) {
    nlohmann::ordered_json document = user_data_test::NewAccountDocument();
    document["userSheet"]["wpn"] = std::to_string(weapon);
    user->LoadFrom(user_data_test::Record(document));
    user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoBattleType,
                                        static_cast<float>(AIBattleType::AutoBattle));
    BattleScene* scene = LoadMap(MapType::Field, battle_scene_test::kField);
    return scene != nullptr ? MyHero() : nullptr;
  }

  static HeroSkill* Skills(Hero* hero) {
    return dynamic_cast<HeroSkill*>((*hero->ActionController())[CharacterActionType::Skill]);
  }
};

// Each hero skill either sample weapon can use, in turn alone in the first quick slot, is cast (by
// the auto battle or by a press) with no error and no content fault on the way: an action the hero
// has no clip for logs both.
TEST_F(SampleHeroSkillTest, EverySkillTheSampleWeaponsCanUseCastsWithoutAnError) {
  // The buffs' clock, as the sign-in starts it.
  BuffController::IntializeTime(NetworkManager::ServerTime());
  std::set<int32_t> cast;
  for (const int32_t weapon : {kSword, kBow}) {
    SCOPED_TRACE(weapon);
    Hero* me = EnterWith(weapon);
    ASSERT_NE(me, nullptr);
    auto* hero = me->GetData<HeroData>();
    for (const auto& entry : *TableManager::Instance()->GetTableByDataType<ActiveSkillInfo>()) {
      const ActiveSkillInfo& row = *entry.row;
      if (!row.IsUseableWeapon(weapon) || cast.contains(row.no)) continue;
      SCOPED_TRACE(row.no);
      hero->activeSkill.Learn(row.no);
      ASSERT_TRUE(hero->activeSkill.SetEquipSlot(hero->level, row.no, 0, false));
      Scene()->CurrentSceneWorld()->OnActiveSkillChange();
      log.Clear();
      const ActiveSkillData* skill = Skills(me)->Slot(0).SkillData();
      ASSERT_NE(skill, nullptr);
      ASSERT_EQ(skill->no, row.no);
      // Up to 20 s for the hero to come within reach of a monster.
      bool used = false;
      for (int frame = 0; frame < 20 * 60 && !used; ++frame) {
        me->Data->RuntimeStat.Set(StatType::MP, me->Data->RuntimeStat.Get(StatType::MaxMP));
        if (!me->IsActiveSkillAction() && me->IsUsableSkillSkill(row.no, false)) me->UseActiveSkill(row.no, false);
        Frames(1);
        used = CooltimeManager::Instance()->GetRemainSkillCooltime(me, skill) > 0.0f;
      }
      ASSERT_TRUE(used) << "skill " << row.no << " was never cast";
      Frames(3 * 60);
      cast.insert(row.no);
      // Warnings of this process's other services (a sound or an effect another case left unloaded)
      // are no fault of the skill's.
      for (const std::string& warning : log.Texts(platform::LogLevel::Warning))
        for (const std::regex& fault : ContentWarnings()) EXPECT_FALSE(std::regex_match(warning, fault)) << warning;
      EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{}) << row.no;
    }
  }
  EXPECT_TRUE(cast.contains(202)) << "the sample's one-wolf summon";
}

// The dragon's rows name a clip for each of its four skills; the look plays a monster's skill by
// its action (Skill1 the first clip), so skill i must have action Skill(i+1), and the dragon's
// skeleton must hold the clip.
TEST_F(SampleHeroSkillTest, EachDragonSkillPlaysItsOwnClipOfTheDragonsSkeleton) {
  const auto* map = dynamic_cast<const ZELRA::Dragon::DragonMapInfo*>(
      TableManager::Instance()->GetMapInfo(MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID));
  ASSERT_NE(map, nullptr);
  int phases = 0;
  for (const MonsterInfo* phase = map->SpawnBoss(); phase != nullptr && phases < 8; ++phases) {
    const auto* row = dynamic_cast<const ZELRA::Dragon::DragonMonsterInfo*>(phase);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(row->no);
    ASSERT_TRUE(row->SpineDataAddress().has_value());
    std::ifstream file(test_paths::SourceDir() + "/content/" + *row->SpineDataAddress() + ".json");
    ASSERT_TRUE(file.good()) << *row->SpineDataAddress();
    const nlohmann::json skeleton = nlohmann::json::parse(file);
    std::set<std::string> animations;
    for (const auto& animation : skeleton["skeleton"]["animations"])
      animations.insert(animation["name"].get<std::string>());

    const std::vector<const MonsterSkillInfo*>& skills = row->SkillDatas();
    const std::vector<std::string>& clips = row->SkillClipNames();
    ASSERT_EQ(skills.size(), 4u);
    ASSERT_EQ(clips.size(), skills.size());
    for (size_t i = 0; i < skills.size(); ++i) {
      EXPECT_EQ(static_cast<int>(skills[i]->action) - static_cast<int>(SkillActionType::Skill1), static_cast<int>(i))
          << "skill " << skills[i]->no << " plays clip " << clips[i];
      EXPECT_TRUE(animations.contains(clips[i])) << clips[i];
    }
    phase = row->next_no == 0 ? nullptr : TableManager::Instance()->GetModeMonsterInfo(*map, row->next_no);
  }
  EXPECT_EQ(phases, 4);
}

}  // namespace
