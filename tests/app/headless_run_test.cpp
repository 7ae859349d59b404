// The built executable, run headless as a player's machine would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/executable_run_support.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

using RunResult = app_test::CommandRun;

// Runs the command; its standard output, and its standard error into `errFile`.
RunResult RunCommand(const std::string& command, const fs::path& errFile) {
  return app_test::RunCommandLine(command + " 2>'" + errFile.string() + "'");
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  HeadlessRunTest() : root_(fs::temp_directory_path() / ("rpg_headless_run_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~HeadlessRunTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path root_;
};

TEST_F(HeadlessRunTest, TwoSeededRunsOnFreshDataFoldersPrintTheSameLines) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  // Four simulated steps owed each frame: the runs lean on the fixed steps' wall-clock budget. The
  // frames are enough for the field road to reach its first deaths and rebirths and to fight on
  // after them. Two new players on two new devices, side by side; then each plays a second, shorter
  // time on its folder (enough to load the saved player and play on).
  std::array<RunResult, 2> runs;
  std::array<RunResult, 2> again;
  std::array<fs::path, 2> data;
  for (size_t i = 0; i < data.size(); ++i) data[i] = root_ / ("run" + std::to_string(i));
  const auto play = [&](std::array<RunResult, 2>& results, const std::string& name, int frames) {
    std::array<std::future<RunResult>, 2> started;
    for (size_t i = 0; i < started.size(); ++i) {
      // Console commands without the developer switch: refused.
      const std::string command = "'" + exe.string() + "' --seed 20240101 --frames " + std::to_string(frames) +
                                  " --speed 4 --data-dir '" +
                                  data[i].string() + "' --dev 'ItemKey=Gem;GetItemMillion'";
      started[i] = std::async(std::launch::async, RunCommand, command, root_ / (name + std::to_string(i) + ".err"));
    }
    for (size_t i = 0; i < results.size(); ++i) results[i] = started[i].get();
    for (size_t i = 0; i < results.size(); ++i)
      ASSERT_EQ(results[i].status, 0) << ReadAll(root_ / (name + std::to_string(i) + ".err"));
  };
  // Enough for the road through the four Normal chapters to the Hard maps and their deaths.
  play(runs, "first", 10500);
  play(again, "second", 2000);
  // Each run has a loopback game server of its own on a free port, named on one line; every
  // other line repeats, byte for byte.
  const std::regex serverLine("game server at http://127\\.0\\.0\\.1:[0-9]+\n");
  for (std::array<RunResult, 2>* results : {&runs, &again}) {
    for (RunResult& run : *results) {
      EXPECT_TRUE(std::regex_search(run.out, serverLine)) << run.out;
      run.out = std::regex_replace(run.out, serverLine, "game server at <loopback>\n");
    }
    EXPECT_EQ((*results)[0].out, (*results)[1].out);
  }
  // The second run goes on with the saved player: it is not the first over again.
  EXPECT_NE(runs[0].out, again[0].out);
  // The item buff runs on unscaled time: the 10500 frames are 175 s of it, the login's own frames a few more.
  std::smatch left;
  ASSERT_TRUE(std::regex_search(runs[0].out, left, std::regex("item buff 45 has ([0-9]+) s left after [0-9.]+ s")))
      << runs[0].out;
  EXPECT_GE(std::stoi(left[1].str()), 1300) << "at most a few minutes of a 1500 s buff";
  EXPECT_LE(std::stoi(left[1].str()), 1500);
  // The seeded device identifier is the one its folder keeps.
  std::smatch device;
  ASSERT_TRUE(std::regex_search(runs[0].out, device, std::regex("device_id=([0-9a-f]{32})\n"))) << runs[0].out;
  EXPECT_EQ(ReadAll(data[0] / "device_id"), device[1].str() + "\n");
  EXPECT_NE(runs[0].out.find("user sheet 40 values"), std::string::npos) << runs[0].out;
  // The login of a new guest: the terms, the guest warning, the player made in the creation window
  // (the game server had none), no time away.
  for (const char* line : {"terms: both accepted (TermsConfirm=1)\n", "guest warning: ",
                           "login: a new account, Hanbyeol level 1, 8 items\n", "offline reward: none due (away 0 s)\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The creation: a selector stepped, an outfit on the preview only, the name typed and confirmed,
  // the "login" request with the name and look, the player loaded with them and the account read back.
  for (const char* line : {"play: creation window for a new account; hair 1 -> 2 (", "play: creation outfit 2 on the preview: cloth ",
                           "; the new hero wears cloth 0\n", "play: creation name typed: Hanbyeol\n", "play: creation confirm \"",
                           "play: creation \"login\" request: nickName Hanbyeol, portrait [1,1,2,1,1,0]\n",
                           "play: creation loaded: Hanbyeol, portrait [1,1,2,1,1,0], cloth 0\n",
                           "play: creation account check: a player, withdraw 0\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The second run's account is known: no creation.
  EXPECT_EQ(again[0].out.find("play: creation"), std::string::npos) << again[0].out;
  // The game server received the gateway (again from the title the run ends on), the login and the
  // game log, and stored the log.
  for (const char* line : {"gateway: 2\n", "login: 1\n", "game log stored: "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The ping's events and mail badge; the platform server's backup, coupon, mail and clock.
  for (const char* line : {"event 1002 (MobSpawn, server): running\n", "event 1004 (CoinDrop, server): shown after its end\n",
                           "event 1003 (Pass, server): running\n", "mail badge: on, chat: open\n", "backup restored: ",
                           "coupon WELCOME2027: 200 ", "coupon WELCOME2027: 1602\n", "mail 1 confirmed: true\n",
                           "platform server time: ", "userDataBackup: 1\n", "stored: backups 1, coupon uses 1, "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The scripted play learned and slotted two skills and a passive.
  for (const char* line : {"skill={\"hold\":[[101,1],[102,1]],\"slot\":[101,102,0,0,0,0,0,0]}\n",
                           "passive={\"hold\":[[1,1]]}\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The skill window through the bottom bar's Skill toggle: 104 touched without its prerequisite
  // 103, both learned through the path popup with one log, x10 within the points, slot 2 (once its
  // cool-down is over); on the passive tab the MaxHP filter, passive 6 learned and levelled by ten
  // three times (within the points), one level-up log at the close.
  {
    const std::string& out = runs[0].out;
    const auto count = [&](const std::string& text) {
      size_t n = 0;
      for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
      return n;
    };
    std::smatch before;
    ASSERT_TRUE(std::regex_search(out, before, std::regex("play: skills: before: level [0-9]+, points ([0-9]+), gold ([0-9]+), "
                                                          "slots 101 102 ")))
        << out;
    const int points = std::stoi(before[1].str());
    const long long gold = std::stoll(before[2].str());
    for (const std::string& line :
         {std::string("play: skills: window opened on tab 0;"), std::string("play: skills: detail of 104 opened; prerequisite 103 held: no;"),
          std::string("play: skills: path popup: 5 points, 2500 gold\n"),
          "play: skills: path learned: 103 level 1, 104 level 1; points " + std::to_string(points - 5) + ", gold " +
              std::to_string(gold - 2500) + "\n",
          std::string("play: skills: registered into slot 2: slots 101 102 104 0 0 0 0 0; toast \"Registered to the quick slot.\"\n"),
          std::string("play: skills: passive tab shown (index 1);"), std::string("play: skills: filter MaxHP: nodes lit 1 6\n"),
          std::string("play: skills: passive 6 learned: level 1;")})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    std::smatch active;
    ASSERT_TRUE(std::regex_search(out, active, std::regex("play: skills: x10 level-up: 104 level 1 -> ([0-9]+); points ([0-9]+),")))
        << out;
    const int level = std::stoi(active[1].str());
    EXPECT_GT(level, 1);
    EXPECT_LE(level, 11);
    EXPECT_EQ(points - 5 - std::stoi(active[2].str()), 2 * (level - 1)) << "two points a level of 104";
    std::smatch passive;
    ASSERT_TRUE(std::regex_search(out, passive, std::regex("play: skills: x10 level-up 3: level [0-9]+ -> ([0-9]+); points ([0-9]+),")))
        << out;
    const int passiveLevel = std::stoi(passive[1].str());
    EXPECT_EQ(passiveLevel, std::min(31, std::stoi(active[2].str())));
    EXPECT_NE(out.find("play: game log 패시브 스킬 record level 1 " + std::to_string(passiveLevel - 1) + " -> " +
                       std::to_string(passiveLevel) + "\n"),
              std::string::npos)
        << out;
    std::smatch maxHp;
    ASSERT_TRUE(std::regex_search(out, maxHp, std::regex("play: skills: passive detail closed: MaxHP ([0-9]+) -> ([0-9]+)\n"))) << out;
    EXPECT_GT(std::stoll(maxHp[2].str()), std::stoll(maxHp[1].str()));
    EXPECT_TRUE(std::regex_search(out, std::regex("play: skills: closed: points [0-9]+, gold [0-9]+, slots 101 102 104 0 0 0 0 0; "
                                                  "badge: BottomSkill (new|not new), shown (yes|no)\n")))
        << out;
    for (const char* line : {"play: skills: game log 액티브 스킬 일괄 습득(103~104)\n", "play: skills: game log 액티브 스킬 레벨업(104)\n",
                             "play: skills: game log 패시브 스킬 습득(6)\n", "play: skills: game log 패시브 스킬 레벨업(6)\n"})
      EXPECT_EQ(count(line), 1u) << line << out;
  }
  // The status window through the bottom bar's Status toggle: the Luck button held 3 s at x1 (nothing
  // in its first second), Strength at x100 cut to the 37 points left, one growth log; x10 bought on
  // two gold-training rows and once more, one log of three records when the page is left; the level
  // title acquired, worn (the room's record shows it) and released.
  {
    const std::string& out = runs[0].out;
    const auto count = [&](const std::string& text) {
      size_t n = 0;
      for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
      return n;
    };
    std::smatch held;
    ASSERT_TRUE(std::regex_search(out, held, std::regex("play: status: Luck held 3\\.[0-9] s at x1: \\+0 after 1 s, \\+([0-9]+) at "
                                                        "the release; 37 free\n")))
        << out;
    const int luck = std::stoi(held[1].str());
    EXPECT_GT(luck, 0);
    for (const char* line : {"play: status: window opened on page 0; badges BottomStatus new shown, BottomStatusGrowth new shown",
                             "play: status: x100 on Strength with 37 free: +37, 0 free; save shown yes\n",
                             "play: status: gold training page: 7 rows open;", "play: status: game logs 캐릭터 성장: 1\n",
                             "play: status: game logs 캐릭터 골드 강화: 1\n", "play: status: game logs 캐릭터 칭호 습득: 1\n",
                             "play: game log 캐릭터 성장 record LvP 48 -48 -> 0\n",
                             "play: game log 캐릭터 칭호 습득 record Title Beginner(7) 0 1 -> 1\n",
                             "play: status: titles page lists [10,9,8,7,2,1,3,4,5,6]; titles held [1,2], worn 2; title 7 obtainable yes\n",
                             "play: status: acquired 7: titles held [1,2,7], worn 2;", "play: status: worn: titles held [1,2,7], worn 7; room record title 7;",
                             "play: status: released: titles held [1,2,7], worn 0; room record title 0;"})
      EXPECT_EQ(count(line), 1u) << line << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: game log 캐릭터 성장 record 힘 ([0-9]+) 37 -> [0-9]+\n"))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: game log 캐릭터 성장 record 운 [0-9]+ " + std::to_string(luck) + " -> [0-9]+\n")))
        << out;
    // Three purchases of ten levels; the log's gold record is their prices' sum.
    const std::regex bought("play: status: x10 on ([A-Za-z]+): level ([0-9]+) -> ([0-9]+), price ([0-9]+), gold [0-9]+ -> [0-9]+\n");
    long long spent = 0;
    int purchases = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), bought); it != std::sregex_iterator(); ++it, ++purchases) {
      EXPECT_EQ(std::stoi((*it)[3].str()) - std::stoi((*it)[2].str()), 10) << (*it)[0];
      spent += std::stoll((*it)[4].str());
    }
    EXPECT_EQ(purchases, 3) << out;
    std::smatch goldRecord;
    ASSERT_TRUE(std::regex_search(out, goldRecord, std::regex("play: game log 캐릭터 골드 강화 record 골드 [0-9]+ -([0-9]+) -> [0-9]+\n")))
        << out;
    EXPECT_EQ(std::stoll(goldRecord[1].str()), spent);
    EXPECT_EQ(count("play: game log 캐릭터 골드 강화 record "), 3u) << out;
  }
  // The missions window from the top menu's Quest button: a daily claim, repeat 6 at 25/10 paid
  // twice (5 gems each) with 5 left, the reached achievements by claim-all, repeat 3's shortcut to
  // the equipment page; then the pass window: group 4's free rows in column order, group 1's ticket
  // bought through the buy popup and one claim-all of its three premiums, the Daily premium after a
  // video; each claim's "과제" / "미션패스" log stored once.
  {
    const std::string& out = runs[0].out;
    const auto count = [&](const std::string& text) {
      size_t n = 0;
      for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
      return n;
    };
    for (const char* line : {"play: missions: the top menu's Quest button opens the missions window\n",
                             "play: missions: repeat 3's shortcut (EquipInven): missions window closed, inventory open on PageEquipment\n",
                             "play: pass: the top menu's MissionPass button opens the pass window on ",
                             "play: pass: the ticket opens the buy popup of shop row 101 for group 1\n",
                             "play: pass: ticket bought: bought 1 time(s), premium column uncovered;",
                             "; toast \"All rewards claimed.\"; group 1 rewarded 3/3; free [Rewarded Rewarded Rewarded], premium "
                             "[Rewarded Rewarded Rewarded]\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: missions: claimed Daily [0-9]+ at [0-9]+/[0-9]+: [^\n]+; claimed yes; "
                                                  "row claimed; toast \"You got ")))
        << out;
    std::smatch repeat;
    ASSERT_TRUE(std::regex_search(out, repeat, std::regex("play: missions: claimed Repeat 6 at 25/10: gold [0-9]+, gems ([0-9]+), "
                                                          "[^\n]* -> gold [0-9]+, gems ([0-9]+), [^\n]*; 5 left; row playing;")))
        << out;
    EXPECT_EQ(std::stoll(repeat[2].str()) - std::stoll(repeat[1].str()), 10) << "two goals of 5 gems";
    // The claim-alls leave no achievement complete.
    std::smatch achievements;
    ASSERT_TRUE(std::regex_search(out, achievements, std::regex("play: missions: achievement tab: ([^\n]*)\n"))) << out;
    EXPECT_NE(achievements[1].str().find("complete"), std::string::npos) << "the sample has reached achievements";
    std::string lastRows;
    const std::regex claimAll("play: missions: claim-all took [^:\n]+: [^\n]*; rows now ([^\n]*)\n");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), claimAll); it != std::sregex_iterator(); ++it)
      lastRows = (*it)[1].str();
    ASSERT_FALSE(lastRows.empty()) << out;
    EXPECT_EQ(lastRows.find("complete"), std::string::npos) << lastRows;
    // Group 4's free column in its order, before group 1's ticket.
    const size_t rows = out.find("play: pass: Level group 4 row 1 claimed: ");
    ASSERT_NE(rows, std::string::npos) << out;
    EXPECT_LT(rows, out.find("play: pass: Level group 4 row 2 claimed: "));
    EXPECT_LT(out.find("play: pass: Level group 4 row 2 claimed: "), out.find("play: pass: Level group 4 row 3 claimed: "));
    EXPECT_LT(out.find("play: pass: Level group 4 row 3 claimed: "), out.find("play: pass: the ticket opens the buy popup"));
    EXPECT_TRUE(std::regex_search(out, std::regex("play: pass: Daily premium row 1 after a video from the (first|second) provider: "
                                                  "[^\n]*; toast \"Daily pass reward claimed.\"; group 100001 rewarded 0/1;")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: pass: closed; top menu dots: Quest (on|off), MissionPass (on|off)\n")))
        << out;
    // Repeat 6 and repeat 3 (claimed before its shortcut) log one "반복" each.
    EXPECT_EQ(count("play: game log 과제 반복\n"), 2u) << out;
    for (const char* line : {"play: game log 과제 일일\n", "play: game log 미션패스 Pass Level 2(4) - 1\n",
                             "play: game log 미션패스 Pass Level 2(4) - 2\n", "play: game log 미션패스 Pass Level 2(4) - 3\n",
                             "play: game log 미션패스 Pass Level 1(1) 모두받기\n", "play: game log 미션패스 record 고급 보상받은 아이디 0 3 -> 3\n",
                             "play: game log 미션패스 Pass Daily(100001) - 1(P)\n", "play: game log 미션패스 record 고급 보상받은 아이디 0 1 -> 1\n"})
      EXPECT_EQ(count(line), 1u) << line << out;
    EXPECT_GE(count("play: game log 과제 업적\n"), 1u) << out;
  }
  // The stat-stone window from the top menu's Stone button: two stones worn in their own sub-type's
  // slots and an empty slot refused for a P stone; the pieces take the Rare 80004 from +14 to its
  // step cap +20 (38 to 48 pieces); a seeded roll fails, its half chance filling the saved gauge, and
  // the full gauge upgrades it for free; the P tab's Rare copies go but the levelled one (3 x 5
  // pieces); a shop row bought; the worn stones' damage in the stats after the close; the logs read
  // back after the window's lines, the Rare stone's failure logging nothing.
  {
    const std::string& out = runs[0].out;
    for (const char* line : {"play: stones: the Stone button opens the window on page Wear\n",
                             "play: stones: slot 1 (80003 -> 80007) with 80007: worn;",
                             "play: stones: slot 2 (80102 -> 80105) with 80105: worn;",
                             "play: stones: slot 3 (0 -> 0) with 80001: refused; toast \"This stat stone is already equipped.\"\n",
                             "play: stones: after wearing: slots 80007,80105,0,80204,0,0; wear page marked for the "
                             "recompute at the close: yes\n",
                             "play: stones: upgrade of 80004 (the full gauge, no roll): 80004 x4 +20 step 1 gauge 10250 -> "
                             "80004 x4 +20 step 2 gauge 0, upgraded; toast \"Upgrade succeeded.\"\n",
                             "play: stones: decompose all Rare of tab P_Stone: listed 80004x3\n",
                             "play: stones: shop rows 401 402\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    std::smatch levelled;
    ASSERT_TRUE(std::regex_search(out, levelled, std::regex("play: stones: level-up of 80004: 80004 x6 \\+14 step 1 gauge 6000 -> "
                                                            "80004 x6 \\+20 step 1 gauge 6000 in 6 presses, pieces ([0-9]+) -> "
                                                            "([0-9]+), page UpgradeAble;")))
        << out;
    const long long pieces = std::stoll(levelled[1].str());
    constexpr long long kLevelUps = 38 + 40 + 42 + 44 + 46 + 48;
    EXPECT_EQ(pieces - std::stoll(levelled[2].str()), kLevelUps);
    EXPECT_TRUE(std::regex_search(out, std::regex("play: stones: upgrade of 80004 \\(chance 85\\.00 %, roll seeded [0-9]+\\): "
                                                  "80004 x6 \\+20 step 1 gauge 6000 -> 80004 x4 \\+20 step 1 gauge 10250, "
                                                  "failed; toast \"Upgrade failed\\.\"\n")))
        << out;
    const std::string left = std::to_string(pieces - kLevelUps);
    const std::string gained = std::to_string(pieces - kLevelUps + 15);
    EXPECT_NE(out.find("play: stones: decomposed: pieces " + left + " -> " + gained + ";"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: stones: bought row 40[12]: [A-Za-z]+ [0-9]+ -> [0-9]+, count 0 -> 1;")))
        << out;
    std::smatch before, after;
    ASSERT_TRUE(std::regex_search(out, before, std::regex("play: stones: before: [^\n]*; PhysicalDamage ([0-9]+),"))) << out;
    ASSERT_TRUE(std::regex_search(out, after, std::regex("play: stones: closed: [^\n]* -> PhysicalDamage ([0-9]+),"))) << out;
    EXPECT_GT(std::stoll(after[1].str()), std::stoll(before[1].str())) << "the worn stones' damage counted";
    const size_t logs = out.find("play: stones: after: ");
    ASSERT_NE(logs, std::string::npos) << out;
    const std::string stored = out.substr(logs);
    for (const std::string& line :
         {" " + std::to_string(pieces) + " -38 -> " + std::to_string(pieces - 38) + "\n",
          " " + std::to_string(pieces - kLevelUps + 48) + " -48 -> " + left + "\n"})
      EXPECT_TRUE(std::regex_search(stored, std::regex("play: game log 스톤 레벨업 record [^\n ]+" + line))) << line << stored;
    EXPECT_TRUE(std::regex_search(stored, std::regex("play: game log 스톤 분해 record [^\n ]+ " + left + " 15 -> " + gained + "\n")))
        << stored;
    for (const char* line : {"play: game log 스톤 강화 80004_성공\n", "play: game log 스톤 강화 record 강화 횟수(upgrade) 1 1 -> 2\n",
                             "play: game log 스톤 강화 record 실패 횟수(failCount) 10250 -10250 -> 0\n",
                             "play: game log 스톤 분해 record A_item_name_80004 4 -3 -> 1\n", "play: game log 상점 스톤 상점\n"})
      EXPECT_NE(stored.find(line), std::string::npos) << line << stored;
    EXPECT_EQ(stored.find("80004_실패"), std::string::npos) << "a Rare stone's normal upgrade logs nothing";
  }
  // The pet window from the top menu's Pet button and its shop from the window's, then both by the
  // Pet shortcut with "shop": Gem pet 3 bought (its price paid, owned and equipped), released and
  // equipped again; the MaxHP row x10 from level 4 (+6 for 450 candy); the close saves once, the
  // companion follows as pet 3 and the "펫" logs are read back.
  {
    const std::string& out = runs[0].out;
    for (const char* line : {"play: pets: the Pet button opens the pet window at x1, 5 upgrade rows\n",
                             "play: pets: the shop button opens the pet shop: rows 1 Selectable, 2 Release, 3 Purchase, "
                             "5 Purchase, 6 Purchase\n",
                             "play: pets: the shop closed unchanged: the window would save no\n",
                             "play: pets: the Pet shortcut with \"shop\" opens the pet window and its shop\n",
                             "play: pets: after the release: owned [1,2,3], equipped 0,",
                             "play: pets: after the equip: owned [1,2,3], equipped 3,",
                             "play: pets: the shop closed: the window would save yes; pending records none\n",
                             "play: pets: closed: saved the pet part behind the spinner, pet part marked no; pending "
                             "records none\n",
                             "play: game log 펫 record PET_3 0 1 -> 1\n", "play: game log 펫 record Pet Up Hp 4 6 -> 10\n",
                             "play: pets: stored \"펫\" log: PET_3 \"펫 구매\", 젬 \"펫 구매\"\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    std::smatch bought, upgraded, companion, stats;
    ASSERT_TRUE(std::regex_search(out, bought, std::regex("play: pets: bought pet 3 through the purchase popup: gems ([0-9]+) -> "
                                                          "([0-9]+); owned \\[1,2,3\\], equipped 3,")))
        << out;
    EXPECT_EQ(std::stoll(bought[1].str()) - std::stoll(bought[2].str()), 3000);
    EXPECT_NE(out.find("play: game log 펫 record 젬 " + bought[1].str() + " -3000 -> " + bought[2].str() + "\n"),
              std::string::npos)
        << out;
    ASSERT_TRUE(std::regex_search(out, upgraded, std::regex("play: pets: x10 on the MaxHP row: level 4 -> 10 of 10, candy ([0-9]+) "
                                                            "-> ([0-9]+); pending records Pet Up Hp 6, 펫 캔디 -450\n")))
        << out;
    EXPECT_EQ(std::stoll(upgraded[1].str()) - std::stoll(upgraded[2].str()), 450);
    EXPECT_NE(out.find("play: game log 펫 record 펫 캔디 " + upgraded[1].str() + " -450 -> " + upgraded[2].str() + "\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(std::regex_search(out, companion, std::regex("play: pets: companion pet 2 on [^\n]* -> pet 3 on "))) << out;
    ASSERT_TRUE(std::regex_search(out, stats, std::regex("play: pets: stats MaxHP ([0-9.]+),[^\n]* -> MaxHP ([0-9.]+),"))) << out;
    EXPECT_GT(std::stod(stats[2].str()), std::stod(stats[1].str())) << "the MaxHP upgrade counted";
  }
  // The attendance window from the top menu's CheckAttendance entry (its red dot on): the sample's
  // next free day (day 1 is claimed) and its premium after a video; two midnights on the server
  // clock, each counted once by the ping it forces, for the basic and the event attendance; the
  // claim-all without the ad-free flag takes the group's free days only. Then the event window from
  // the top menu's Event entry, its rows by sort with their dates; an event attendance day, the pass
  // ticket through the buy popup and the pass claimed, a Relic row bought; the HUD's event button on
  // the order-5 event; the ended shop refused past its disable time. The logs read back after them.
  {
    const std::string& out = runs[0].out;
    for (const char* line :
         {"play: attendance: day 2 free claimed: ", "free claimed to day 2, premium to day 1; toast \"Day 2 attendance reward claimed.\"\n",
          "play: events: row 1: event 1003 (Pass, sort 0): banner banner_event_pass, remain \"",
          "\", dates \"Ticket sale ends 01.25 00:00|Event ends 02.01 00:00|Exchange ends 02.15 00:00\"\n",
          "play: events: row 4: event 1004 (CoinDrop, sort 3): banner banner_event_coin, remain \"Ended\", dates \"Event ends "
          "12.31 00:00|Exchange ends 01.31 00:00\"\n",
          "play: events: row 5: event 1005 (CoinDrop, sort 4): title \"Coin Market\", remain \"\", dates \"\"\n",
          "play: events: the ticket opens the buy popup of shop row 9101\n",
          "play: events: the HUD's event button shows event 1003 (order 5; ",
          "play: events: the event button opens the pass window of event 1003: ",
          "past event 1004's disable time 2027-01-31 00:00:00: its row opens no shop; toast \"The event has ended.\"\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: attendance: the CheckAttendance entry \\(red dot on\\) opens the window of "
                                                  "type 3: \"Day [0-9]+ checked in\", days 1-7, [^\n]*; free/premium 1 "
                                                  "Rewarded/Rewarded, 2 RewardAbleTo/RewardAbleTo, 3 Previous/Previous")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: attendance: day 2 premium \\(ad mark shown\\): a video from the "
                                                  "(first|second) provider, claimed: [^\n]*free claimed to day 2, premium to "
                                                  "day 2;")))
        << out;
    const std::regex midnight("play: attendance: the server clock set to [0-9-]+ 00:01:00 UTC; the ping answered: type 3: days "
                              "([0-9]+),[^\n]* -> type 3: days ([0-9]+),[^\n]*; event 1001 type 11: days ([0-9]+),[^\n]* -> "
                              "type 11: days ([0-9]+),");
    size_t midnights = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), midnight); it != std::sregex_iterator(); ++it, ++midnights) {
      EXPECT_EQ(std::stoi((*it)[2].str()), std::stoi((*it)[1].str()) + 1) << (*it)[0].str();
      EXPECT_EQ(std::stoi((*it)[4].str()), std::stoi((*it)[3].str()) + 1) << (*it)[0].str();
    }
    EXPECT_EQ(midnights, 2u) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: attendance: claim-all without the ad-free flag: [^\n]*free claimed to day "
                                                  "7, premium to day 2; toast \"All rewards claimed.\"\n")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: events: row 2: event 1001 \\(Attendance, sort 1\\)[^\n]*\n"
                                                  "play: events: row 3: event 1002 \\(MobSpawn, sort 2\\)")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: events: day 1 free claimed: [^\n]*Relic ([0-9]+),[^\n]* -> [^\n]*; "
                                                  "type 11: days [0-9]+, free claimed to day 1, premium to day 0;")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: events: after the ticket: [^\n]*tickets 1;[^\n]*premium column uncovered")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: events: pass claim-all: [^\n]*claimed free to step 2, premium to step 2, "
                                                  "tickets 1;")))
        << out;
    std::smatch relic;
    ASSERT_TRUE(std::regex_search(out, relic, std::regex("play: events: bought row 2001: Relic ([0-9]+) -> ([0-9]+) \\(counter "
                                                         "\"[0-9,]+\"\\), bought 0 -> 1 time\\(s\\) in event 1002;")))
        << out;
    EXPECT_EQ(std::stoll(relic[1].str()) - std::stoll(relic[2].str()), 10);
    const size_t logs = out.find("play: attendance: the part as saved: ");
    ASSERT_NE(logs, std::string::npos) << out;
    const std::string stored = out.substr(logs);
    for (const std::string& line : std::vector<std::string>{
             "play: game log 출석 Attendance Basic(3) - 2\n", "play: game log 출석 record 보상받은 날짜 1 1 -> 2\n",
             "play: game log 출석 Attendance Basic(3) - 2(P)\n", "play: game log 출석 record 고급 보상받은 날짜 1 1 -> 2\n",
             "play: game log 출석 Attendance Basic(3) 모두받기\n", "play: game log 출석 record 보상받은 날짜 2 5 -> 7\n",
             "play: game log 출석 Attendance Event Spring(11) - 1\n",
             "play: game log 이벤트 패스 Summoner's event pass(501) 모두받기\n", "play: game log 상점 이벤트 상점\n",
             "play: game log 상점 record 유물 " + relic[1].str() + " -10 -> " + relic[2].str() + "\n"})
      EXPECT_NE(stored.find(line), std::string::npos) << line << stored;
  }
  // The mailbox from the top menu's Post entry (red dot on): one mail granted only after its reply,
  // a take-all the server fails granting nothing, the mail listed again on the next opening and
  // taken. The rankings from the top bar's Rank button: combat with the own row at 57, level, the
  // rank 1 row's detail, the Dragon weeks, the rewards and a claim clearing the badge, the Dragon tab
  // in the maintenance asking nothing; the requests the server received.
  {
    const std::string& out = runs[0].out;
    for (const char* line :
         {"play: mail: the Post entry (red dot on) opens the mailbox: 3 rows [sample-mail-1: \"Welcome gift (x2)\", ",
          "\"우편\" log 젬 +100, 골드 +5000; toasts \"Received <color=#ffffff>Gem</color> x100 by mail.\", \"Received "
          "<color=#ffffff>Gold</color> x5000 by mail.\"; 2 rows [sample-mail-2: ",
          "\"우편\" log none; toasts \"The mail could not be received. Please try again.\"; 0 rows -; empty label \"Your "
          "mailbox is empty.\"; take-all disabled\n",
          "play: mail: the Post entry (red dot off) opens the mailbox: 2 rows [sample-mail-2: ",
          "\"우편\" log PET_2 +1, Unknown +30; toasts \"Received <color=#ffffff>Pet 2</color> x1 by mail.\", \"Received "
          "<color=#ffffff>Upgrade Gem</color> x30 by mail.\"; 0 rows -;",
          "play: rankings: the Rank button opens the combat ranking: 50 rows [medal 1 <noparse>Dasom 1</noparse> Best Combat "
          "Power <noparse>3M975K</noparse>; ",
          "; own row rank 57: ", "play: rankings: level: 5 rows [medal 1 <noparse>Dasom</noparse> Lv.<noparse>89</noparse>; ",
          "opens the detail (1 \"rank/detail\" asked): name <noparse>Dasom 1</noparse>; Lv. = 12,345; Ranking = 1; Best "
          "Combat Power = 3M975K; HP = 52,000; Move Speed = 320; Physical Damage = 4,100; Physical Defence = 2,600\n",
          "play: rankings: Dragon this week: 3 rows [", "; own row rank 3: ", "play: rankings: Dragon last week: 4 rows [",
          "[5 \"~ <noparse>30</noparse>%\", 2 rewards]; own reward row #4, score Score <noparse>600K</noparse>, button "
          "claim; \"Claim within ",
          "play: rankings: claimed part 202652 (1 \"rank/reward\" asked; the server keeps it claimed: yes): toasts \"The "
          "ranking reward was sent to your mailbox.\"; own reward row #4, score Score <noparse>600K</noparse>, button "
          "claimed; Dragon reward badge off, ping dragonRwd 0;",
          "play: rankings: the server clock at 2027-01-08 00:10 UTC (maintenance 2027-01-08 00:00 - 2027-01-08 02:00): the "
          "Dragon tab shows message \"Entry is closed while ranking rewards are settled (00:00 - 02:00).\"; 0 \"rank/list\" "
          "asked\n",
          "play: rankings: the game server received: mail/get 2, mail/take 3, rank/detail 1, rank/list 8, rank/reward 1\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    // The first take: unchanged at the press, granted after the reply.
    std::smatch gems;
    ASSERT_TRUE(std::regex_search(out, gems, std::regex("play: mail: took sample-mail-1: gems ([0-9]+), [^\n]*gold unchanged "
                                                        "at the press, then gems ([0-9]+),")))
        << out;
    EXPECT_EQ(std::stoll(gems[2].str()) - std::stoll(gems[1].str()), 100);
    EXPECT_TRUE(std::regex_search(out, std::regex("play: mail: took \"all\" with the server failing it \\(HTTP 500\\): "
                                                  "(gems [0-9]+, upgrade gems [0-9]+, pets \\[[0-9,]*\\]), gold unchanged at "
                                                  "the press, then \\1;")))
        << "the failed take grants nothing\n" << out;
  }
  // The quick move from the minimap's button: its town and last-map buttons, the rows' viability
  // colours and offline mark, a warp to an open map and a tap within 1 s of the arrival ignored; the
  // book from the top menu's MonsterBook entry on the last map's chapter, entry 901 completed at its
  // goal (its stat at once, the "몬스터도감" log), the information popup's rows, a travel from an
  // unfinished entry saved first; then the Hard tab on its lowest chapter, a locked map's toast and
  // the hero back where it stood. The opening play no longer completes the entry itself.
  {
    const std::string& out = runs[0].out;
    for (const char* line :
         {"play: quick move: the minimap's button opens the popup on Field(202): town button \"Town\", last-map button "
          "\"Field 202\"; viability ",
          "play: quick move: opens on the Hard tab, chapters [5,6], chapter 5 shown: 201 Recommended viability 8,000 red; "
          "202 Recommended viability 15,000 red here\n",
          "play: quick move: chapter 2's tab: 103 Recommended viability 1,500 red; 104 Recommended viability 3,000 red\n",
          "play: quick move: a tap on map 103 warps from Field(202): the hero is on Field(103)\n",
          "play: book: entries: 10011 0/100 travel; 10012 0/100 travel; 901 10/10 collectable; 10013 0/100 travel\n",
          "play: game log 몬스터도감 record MonsterBook ID : 901 0 1 -> 1\n",
          "play: book: entry 901's picture opens the information popup: \"Orc\", Lv. 10\n",
          "play: book: information stats: Max HP 300, Total Damage 45, Total Defence 11\n", ", Gold 5 ~ 60, ",
          "play: book: information boxes: Box Weapon 100.00%, Box Sub Weapon 30.00%, Box Armor 70.00%\n",
          "play: book: entry 10013 (0/100) offers map 104: the window held a completion, saved before the warp; from "
          "Field(103) the hero is on Field(104); mobKill marked no\n",
          "play: quick move: the Hard tab: Hard tab, chapters [5,6], chapter 5 shown: ",
          "play: quick move: a tap on the locked map 203 (chapter 6): toast \"Clear Field 202 first.\", the scene stays\n",
          "play: quick move: back by the quick move: the hero is on Field(202)\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: quick move: the Normal tab: Normal tab, chapters \\[1,2,3,4\\], "
                                                  "chapter 1 shown: 101 [^\n]* white; 102 [^\n]* green offline\n")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: quick move: a tap on the open map 104 0\\.[0-9]+ s after the arrival "
                                                  "\\(the cool-down is 1 s\\): ignored; the hero is on Field\\(103\\)\n")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: book: the top menu's MonsterBook entry \\(red dot (on|off)\\) opens the "
                                                  "book on Normal chapter 2 \\(the last map 103's chapter 2\\); strip 1 to 2\n")))
        << out;
    std::smatch hp;
    ASSERT_TRUE(std::regex_search(out, hp, std::regex("play: book: entry 901 completed at 10/10: MaxHP ([0-9.]+) -> ([0-9.]+) at "
                                                      "once; slot complete, toast \"Orc collected.\"; save marks mobKill no, "
                                                      "the window dirty\n")))
        << out;
    EXPECT_GE(std::stod(hp[2].str()) - std::stod(hp[1].str()), 120.0) << "the entry's MaxHP +120 counts at once";
    EXPECT_EQ(out.find("play: book entry completed"), std::string::npos) << out;
  }
  // The older shop opened by its class: its tabs by priority (the disabled one hidden), the goods
  // sections, the mileage tab with its header counter, the close.
  for (const char* line :
       {"play: older shop: opened by class \"Legacy.ShopWindow\": tabs goods, package, mileage, - (hidden); shown goods: "
        "\"Potions\": potion_s small; \"Gem\": gem_daily small\n",
        "play: older shop: the mileage tab: \"Mileage goods\" (mileage ",
        "): m_gold small, m_potion small, m_gem small, m_veteran small, m_rookie small, m_no_ads small, m_stone small\n",
        "play: older shop: closed: gone\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The options from the top menu's Option entry: damage numbers off, the BGM slider to its end, the
  // language popup to Japanese (the account page read in it) and back, everything put back and saved,
  // the identity and the copied id; last, the Google link's notice counting to the title's restart
  // message. The second run on the folder finds the account linked and logs out instead.
  {
    const std::string& out = runs[0].out;
    for (const char* line :
         {"play: options: the Option entry opens the options on page Graphic; \"ver.1.0.0\"\n",
          "play: options: damage numbers 1 -> 0 (shown: no); gameOptions marked\n",
          "dragged to its start, 0 (label 0), and to its end, 1 (label 100; range 0-1); gameOptions marked\n",
          "play: options: Japanese chosen: language 2, LanguageType 2, locale ja; gameOptions marked\n",
          "play: options: the account page in Japanese: \"作成日 ",
          "play: options: the run's language chosen again: language 0, LanguageType 0, locale en\n",
          "play: options: put back: BGM 1, damage numbers 1, LanguageType 0; saved: Success; gameOptions not marked\n",
          "play: options: linked with Google: toast \"Account linked.\"; identities google; restart message \"The game "
          "restarts to finish linking the account.\"; saves locked: yes\n",
          "play: options: the count: Returning to the title in 3 seconds. / Returning to the title in 2 seconds. / "
          "Returning to the title in 1 seconds.\n",
          "play: options: the title scene stops on its notice: \"The game restarts to finish linking the account.\"\n"})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    std::smatch account;
    ASSERT_TRUE(std::regex_search(out, account, std::regex("play: options: the account page: name \"[^\"]+\", \"Created "
                                                           "[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}\", \"UID ([0-9a-f]+)\"; link "
                                                           "button on, logout button hidden\n")))
        << out;
    EXPECT_NE(out.find("play: options: the copy button: clipboard \"" + account[1].str() +
                       "\" (the signed-in player: yes); toast \"Copied to the clipboard.\"\n"),
              std::string::npos)
        << out;
    for (const char* line : {"link button greyed, logout button shown\n", "play: options: the logout confirmed: \"Log out?\"\n",
                             "play: options: the title scene stops on its notice: \"The game restarts to log out.\"\n"})
      EXPECT_NE(again[0].out.find(line), std::string::npos) << line << again[0].out;
  }
  // The detail window of a reward bow: its labels, its main option in row 0 and the others from row 3.
  for (const char* line : {"play: item detail 31005 x1: Weapon, Bow, Superior, compared with ",
                           "play: item detail row 0: Physical Damage: 38.4", "play: item detail row 3: "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The slot-option dice through the page and the popup: the closed preset bought and the switch
  // back, one roll paid in dice, a run with the S filter up to an S line, the save and its logs.
  for (const char* line : {"play: preset 1 bought: open yes, selected 1, gems ", "play: preset switched: selected 0, shown 0\n",
                           "play: dice popup \"Weapon options\": current ", "play: saved: current ",
                           "play: popup closed; the page's Weapon row shows Physical damage ",
                           "play: slot log \"프리셋 구매(1)\" [젬 ", "play: slot log \"옵션 변경 0-Weapon\" [After 0 - 등급 ",
                           "play: slot log \"옵션 저장 0-Weapon\" [After 0 - 등급 "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out,
                                std::regex("play: rolled once: pending [^;\n]+; dice [0-9]+ -> [0-9]+ \\(30 spent\\)\n")))
      << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("play: S filter: [1-9][0-9]* rolls, pending [^\n]*[56] SlotOption_"
                                                        "[^\n]*, notice shown;")))
      << runs[0].out;
  // Two spare sword copies decomposed through the window the top menu opened, logged with both
  // records (the bag's boxes may have given more copies before).
  std::smatch copies;
  ASSERT_TRUE(std::regex_search(runs[0].out, copies,
                                std::regex("play: the top menu's Decompose button opens the decomposition window\n"
                                           "play: decomposition count 2/([3-9]) of \\1 spare\n")))
      << runs[0].out;
  const int held = std::stoi(copies[1].str());
  for (const std::string& line : {std::string("play: decomposition chosen 30502: -2 for 4 break stones\n"),
                                 "play: game log 장비 분해 record item_name_30502 " + std::to_string(held) + " -2 -> " +
                                     std::to_string(held - 2) + "\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  std::smatch stones;
  ASSERT_TRUE(std::regex_search(runs[0].out, stones,
                                std::regex("play: decomposed through the window: 30502 x" + std::to_string(held - 2) +
                                           " left, break stones ([0-9]+) -> ([0-9]+)\n")))
      << runs[0].out;
  EXPECT_EQ(std::stoll(stones[2].str()) - std::stoll(stones[1].str()), 4);
  EXPECT_NE(runs[0].out.find("play: game log 장비 분해 record 분해석 " + stones[1].str() + " 4 -> " + stones[2].str() + "\n"),
            std::string::npos)
      << runs[0].out;
  // The Legend2 sword levelled through the info window's upgrade button to its step's cap in gold,
  // then upgraded through the confirmation and the anvil until a roll fails and fills the gauge.
  {
    const std::string& out = runs[0].out;
    for (const std::string& line :
         {std::string("play: level-up window opened from the info window for 30525: level 0, step 0\n"),
          std::string(" Gold: level 10, step 0, 10/10\n"), std::string("play: game log 장비 강화 30525_성공\n"),
          std::string("play: game log 장비 강화 record 강화 횟수(upgrade) 0 1 -> 1\n"),
          std::string("play: game log 장비 강화 30525_실패\n")})
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    std::smatch gold;
    ASSERT_TRUE(std::regex_search(out, gold,
                                  std::regex("play: level-up 30525 at the step's cap after 10 presses: the upgrade page "
                                             "shows, gold ([0-9]+) -> ([0-9]+)\n")))
        << out;
    EXPECT_GT(std::stoll(gold[1].str()), std::stoll(gold[2].str()));
    std::smatch failed;
    ASSERT_TRUE(std::regex_search(out, failed,
                                  std::regex("play: upgrade 30525 failed: level ([0-9]+), step ([0-9]+), gauge "
                                             "([1-9][0-9]*)/10000")))
        << out;
    EXPECT_NE(out.find("play: game log 장비 강화 record 실패 횟수(failCount) 0 " + failed[3].str() + " -> " +
                       failed[3].str() + "\n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("play: level-up window closed: 30525 at level [1-9][0-9]*, step "
                                                  "[1-9], gauge [0-9]+\n")))
        << out;
    EXPECT_EQ(out.find("play: upgrade 30525 could not run"), std::string::npos) << out;
  }
  // The grown sword's level and step handed to the Legend sword through the transfer page and its
  // picker, paid in the row's three goods and logged.
  std::smatch grown;
  ASSERT_TRUE(std::regex_search(runs[0].out, grown,
                                std::regex("play: transfer source before: 30517 level ([1-9][0-9]*) step ([0-9]+)\n")))
      << runs[0].out;
  for (const std::string& line :
       {std::string("play: transfer price to 30521: Gold "), std::string("play: transfer source after: 30517 level 0 step 0\n"),
        "play: transfer target after: 30521 level " + grown[1].str() + " step " + grown[2].str() + "\n",
        std::string("play: transfer: the action window shows 30521\n"),
        std::string("play: game log 장비 계승 계승:30517 -> 30521\n"),
        "play: game log 장비 계승 record 30517->level " + grown[1].str() + " -" + grown[1].str() + " -> 0\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("play: transfer price to 30521: Gold [1-9][0-9]*, UpgradeGem [1-9][0-9]*, "
                                                        "SGem [1-9][0-9]*\n")))
      << runs[0].out;
  // A Legend sword switched into the Legend bow through the action window's switch page and the
  // pick-one list: the bow takes the sword's level and step, and the game log names both.
  std::smatch source;
  ASSERT_TRUE(std::regex_search(runs[0].out, source, std::regex("play: switch window on 30521: level ([0-9]+), step ([0-9]+)\n")))
      << runs[0].out;
  for (const std::string& line :
       {std::string("play: switch candidates of 30521: 31021 30621\n"), std::string("play: switch 30521 -> 31021: level "),
        std::string("play: game log 장비 교환 교환:30521 -> 31021\n"), std::string("play: game log 장비 교환 record ")})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("play: switched through the window: 31021 x[1-9][0-9]* level " +
                                                        source[1].str() + " step " + source[2].str() +
                                                        ", 30521 x[0-9]+ left\n")))
      << runs[0].out;
  // A levelled Legend sword converted to the Legend axe through the action window and its picker:
  // the axe takes level and step, the sword drops to 0 and 0, and the conversion is logged with the
  // four goods of its price and the four moves.
  std::smatch convert;
  ASSERT_TRUE(std::regex_search(runs[0].out, convert,
                                std::regex("play: convert from 30521 level ([1-9][0-9]*) step ([0-9]+) to 30621 level "
                                           "[0-9]+ step [0-9]+\n")))
      << runs[0].out;
  EXPECT_TRUE(std::regex_search(
      runs[0].out, std::regex("play: convert price Gold [1-9][0-9]*, UpgradeGem [0-9]+, SGem [0-9]+, ExchangeBook [0-9]+\n")))
      << runs[0].out;
  for (const std::string& line :
       {"play: converted through the window: 30521 level 0 step 0, 30621 level " + convert[1].str() + " step " +
            convert[2].str() + "\n",
        std::string("play: game log 장비 변환 변환:30521 -> 30621, 8 records\n")})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // Spare copies of a Unique armour promoted twice through the info and promotion windows, with
  // the game log of the promotion read back.
  std::smatch armour;
  ASSERT_TRUE(std::regex_search(runs[0].out, armour,
                                std::regex("play: promotion of 60017 \\(need 5\\): ([0-9]+) held, 60018 x([0-9]+) held\n")))
      << runs[0].out;
  const int armourHeld = std::stoi(armour[1].str());
  const int nextHeld = std::stoi(armour[2].str());
  const int promotions = (armourHeld - 1) / 5 >= 2 ? 2 : 1;
  for (const std::string& line :
       {"play: promotion window: <color=red>(-" + std::to_string(5 * promotions) + ")</color> chosen of at most " +
            std::to_string((armourHeld - 1) / 5) + " promotions\n",
        "play: promoted through the window: " + std::to_string(5 * promotions) + " copies consumed, 60017 x" +
            std::to_string(armourHeld) + " -> x" + std::to_string(armourHeld - 5 * promotions) + ", 60018 x" +
            std::to_string(nextHeld) + " -> x" + std::to_string(nextHeld + promotions) + "\n",
        std::string("play: game log 장비 승급 승급:60017 -> 60018\n"),
        "play: game log 장비 승급 record Unique Leather 1 " + std::to_string(armourHeld) + " -" +
            std::to_string(5 * promotions) + " -> " + std::to_string(armourHeld - 5 * promotions) + "\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The costume window from the top menu's Costume button, in the map's room: the hair changed in
  // the hair shop for 50 gems, then an owned Leather cloth worn; the room told of each new look
  // and both changes logged as "외형변경".
  {
    const std::string& out = runs[0].out;
    EXPECT_NE(out.find("play: costume play in the map's room\n"), std::string::npos) << out;
    std::smatch hair;
    ASSERT_TRUE(std::regex_search(
        out, hair,
        std::regex("play: the top menu's Costume button opens the costume window; portrait \\[([0-9,]+)\\] costume "
                   "\\[[0-9]+,0\\], gems [0-9]+\n"
                   "play: hair shop selector [^\n]+, price 50 gems, hero still portrait \\[\\1\\] [^\n]+\n"
                   "play: costume confirmation \"[^\"\n]+\"\n"
                   "play: hair shop changed the look to portrait \\[([0-9,]+)\\] costume \\[([0-9]+),0\\], gems ([0-9]+) -> "
                   "([0-9]+)\n"
                   "play: hair shop room record portrait \\[\\2\\] costume \\[\\3,0\\]\n"
                   "play: game log 외형변경 미용실\n"
                   "play: game log 외형변경 record 젬 \\4 -50 -> \\5\n")))
        << out;
    EXPECT_NE(hair[1].str(), hair[2].str()) << "the hair changed";
    EXPECT_EQ(std::stoll(hair[4].str()) - std::stoll(hair[5].str()), 50);
    std::smatch cloth;
    ASSERT_TRUE(std::regex_search(
        out, cloth,
        std::regex("play: dressing room lists 56 clothes\n"
                   "play: dressing room owned Leather: (600[0-2][0-9](,600[0-2][0-9])*)\n"
                   "play: dressing room picked (600[0-2][0-9]), price ([0-9]+) gems\n"
                   "play: costume confirmation \"[^\"\n]+\"\n"
                   "play: dressing room changed portrait \\[[0-9,]+\\] costume \\[([0-9]+),0\\] -> portrait "
                   "\\[([0-9,]+)\\] costume \\[\\3,0\\], gems ([0-9]+) -> ([0-9]+)\n"
                   "play: dressing room room record portrait \\[\\6\\] costume \\[\\3,0\\]\n"
                   "play: game log 외형변경 의상실\n"
                   "play: game log 외형변경 record 젬 \\7 -\\4 -> \\8\n")))
        << out;
    EXPECT_NE(cloth[3].str(), cloth[5].str()) << "another cloth is worn";
    EXPECT_NE(cloth[1].str().find(cloth[3].str()), std::string::npos) << "the worn cloth is an owned Leather";
    EXPECT_EQ(std::stoll(cloth[7].str()) - std::stoll(cloth[8].str()), std::stoll(cloth[4].str()));
  }
  // One game log of the sign-in, then those of the scripted play's windows, purchases and summons.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nlogs/game: [1-9][0-9]*\n"))) << runs[0].out;
  // Other players see the same hero; the older shop lists its tabs; the overlay is off by default.
  for (const char* line : {"6 worn items", "looks the same\n", "records: older shop tab goods: potion_s, gem_daily\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_EQ(runs[0].out.find("overlay: "), std::string::npos) << runs[0].out;
  // Three videos through the shop's ad row, from both providers; the network time; no console.
  for (const char* line :
       {"analytics: data collection on\n",
        "ads: closed early: shop_gold_ad played by the first provider, refused, count 1; the screen showed \"Rewarded video | "
        "2\"; toast \"Cancelled.\"\n",
        "ads: watched: shop_gold_ad played by the first provider, bought, count 2;",
        "ads: watched: shop_gold_ad played by the second provider, bought, count 3;",
        "developer: 2 console commands refused: the developer switch is off (--developer)\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nnetwork time: 2027-01-01T[0-9:.]+Z from the loopback time server, "
                                                        "device clock 2027-01-01T[0-9:.]+Z \\(1250 ms ahead\\)\n")))
      << runs[0].out;
  EXPECT_EQ(runs[0].out.find("developer option "), std::string::npos) << runs[0].out;
  // The shop through its windows: the bottom bar's Shop toggle, the daily row bought through the
  // buy popup until its button goes off, the gold video row with its video, the free row whose red
  // dot goes; the "Gem" shortcut's tab a moment later and the store's gem pack.
  for (const char* line :
       {"\nplay: shop: the bottom bar's Shop toggle opens the shop on tab 0; tab red dots: Normal",
        "\nplay: shop: Daily press 2 shop_gold_daily (limit 1/2, price Gold 50, no red dot): popup \"Shop Gold Daily\" x1 "
        "for Gold 50, ",
        "confirmed; count 2, the cell shows limit 2/2, price Gold 50, sold out, no red dot, button off;",
        "\nplay: shop: Daily press 3 shop_gold_daily (limit 2/2, price Gold 50, sold out, no red dot, button off): its "
        "button takes no press\n",
        "\nplay: shop: AD shop_gold_ad (limit 0/3, ad icon, no red dot): no popup, a video played by the first provider, "
        "the screen showed \"Rewarded video | 2\"; count 1, the cell shows limit 1/3, ",
        "\nplay: shop: Free shop_gold_free (limit 0/1, free icon, red dot): popup \"Shop Gold Free\" x1, free, no info, "
        "confirmed; count 1, the cell shows limit 1/1, free icon, sold out, no red dot, button off;",
        "\nplay: shop: the \"Gem\" shortcut opens the shop on tab 0, tab 1 0.10 s later\n",
        "\nplay: shop: Cash shop_gem_s (no limit, price 1,200, no red dot): popup \"Shop Gem S\" x1 for 1,200, "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The summons through the Summon toggle's window: ten weapons for tickets, the last four tickets
  // (the daily row gave two), the auto summon in gems repeating twice until its Stop button, and the fixed reward's claim; then
  // the shop and summon game logs as the game server keeps them.
  EXPECT_TRUE(std::regex_search(
      runs[0].out,
      std::regex("\nplay: summon: first summon: the button \"Summon x10\" for TicketWeapon 10 opens the result window\n"
                 "play: summon: first summon revealed in [0-9.]+ s: [0-9]+x1( [0-9]+x1){9} \\([0-9]+ rare\\); gold [0-9]+, "
                 "gems 3200, weapon tickets 4\n"
                 "play: summon: second summon: the button \"Summon x10\" for TicketWeapon 10 opens the result window\n"
                 "play: summon: second summon revealed in [0-9.]+ s: [0-9]+x1( [0-9]+x1){3} \\([0-9]+ rare\\); [^\n]*, "
                 "weapon tickets 0\n"
                 "play: summon: auto summon: the button \"Summon x10\" for Gem 500 opens the result window\n"
                 "play: summon: auto summon revealed in [^\n]*, gems 2700, weapon tickets 0\n"
                 "play: summon: auto repeat 1 after a delay of [03]\\.50 s [^\n]*\n"
                 "play: summon: auto repeat 1 revealed in [^\n]*, gems 2200, weapon tickets 0\n"
                 "play: summon: auto repeat 2 after a delay of [03]\\.50 s [^\n]*\n"
                 "play: summon: auto repeat 2 revealed in [^\n]*, gems 1700, weapon tickets 0\n"
                 "play: summon: the Stop Auto button pressed: auto summon off; toast \"Summoning stopped.\"\n"
                 "play: summon: the reward popup shows \"Ticket Weapon\"; claim pressed: weapon summon experience 384 -> "
                 "284; [^\n]*, weapon tickets 10\n")))
      << runs[0].out;
  for (const char* line :
       {"\nplay: game log 상점 일반\nplay: game log 상점 record 골드 1000 -50 -> 950\n",
        "\nplay: game log 상점 record 골드 950 -50 -> 900\n", "\nplay: game log 상점 젬\n",
        "\nplay: game log 소환 주 무기\nplay: game log 소환 record 주무기 소환권 14 -10 -> 4\n",
        "\nplay: game log 소환 record 주무기 소환권 4 -4 -> 0\n", "\nplay: game log 소환 record 젬 2200 -500 -> 1700\n",
        "\nplay: game log 소환 record 주 무기_EXP 384 -100 -> 284\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The runs went through the boot into the battle scene and stepped it.
  EXPECT_NE(runs[0].out.find("scene Battle is current at frame"), std::string::npos) << runs[0].out;
  EXPECT_NE(runs[0].out.find("fixed_steps="), std::string::npos) << runs[0].out;
  EXPECT_EQ(runs[0].out.find("the boot had not ended"), std::string::npos) << runs[0].out;
  // The chat in the field, on the battle screen's panel opened by its show button: channel 1 with the
  // second player, the operator and the player's masked line typed and sent (the second player's
  // client gets it; a second send within the delay is refused), then the local channel of the shared
  // room, and the board hidden again.
  for (const char* line : {"\nchat: the panel's show button opens the board: open\n",
                           "\nchat:   | Connected to channel Channel 1.\n",
                           "\nchat: the player's line sent from the field, which is empty again: yes\n",
                           "\nchat: a second line within the delay: refused, toast \"Please try again in 3 seconds.\"\n",
                           "\nchat:   > channel_1 {\"name\":\"Hanbyeol\",\"message\":\"what an *** move\",",
                           "<noparse>Aria</noparse> : <noparse><b>bold</b> is shown as typed</noparse>\n",
                           "\nchat:   | <noparse><SYSTEM></noparse> : Please restart the game to update the game data.\n",
                           "</noparse> : <noparse>what an *** move</noparse>\n",
                           "<noparse>Aria</noparse> : <noparse>hi from across the map</noparse>\n",
                           "</noparse> : <noparse>hello, room</noparse>\n",
                           "\nchat: the board hidden (closed); chat clients on the hub: 0\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The field road from the town: the sample hero walks through the maps it has cleared, clears the
  // Normal maps of chapters 3 and 4 and the Hard head, dies on the map after them, is reborn there for gems and
  // kills there again. Each field map's banner names it; its kill counter counts down, its boss
  // button summons the boss (the sample player's automatic summon is off) and a new count follows.
  for (const char* line :
       {"battle: warp from Town(1) to map 101, arriving from the Down side\n",
        "battle: the banner names Field(101): \"Field 101\"\n",
        "battle: the kill counter on Field(104) opens with \"10\" left\n",
        "battle: the kill counter on Field(104) shows \"5\" left, progress 0.50\n",
        "battle: the kill counter on Field(104) shows \"\" left, progress 1.00\n",
        "battle: presses the kill counter's boss button\n",
        "\" left, a new count after the boss\n",
        "battle: the banner names Field(202): \"Field 202\"\n",
        "battle: the kill counter on Field(202) opens with \"50\" left\n",
        "battle: first clear of Field(104): saved at once, game log \"필드 보스 킬\" posted\n",
        "battle: warp from Field(108) to map 201, arriving from the Down side\n",
        "battle: first clear of Field(201): saved at once, game log \"필드 보스 킬\" posted\n",
        "battle: the hero died on Field(202)\n", "battle: the hero is reborn where it fell\n",
        // The HUD as the game's own channel refreshes it: a skill's slot shows its cool-down.
        "5 s of cool-down; the HUD's slot shows \"5.00\"\n",
        "game log stored: 필드 보스 킬 [{\"code\":\"Field(104) Clear\",", "{\"code\":\"Field(201) Clear\","})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The red dots the HUD's own badge handlers show, from the window manager's badge store.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nui: red dots shown: bottom [A-Za-z ]*Inventory[A-Za-z ]*, top "
                                                        "[A-Za-z ]+\n")))
      << runs[0].out;
  // The rebirth fills the hero panel that the demo blanked at the death.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: the rebirth refreshes the HUD's hero panel \\(blanked at "
                                                        "the death\\): \"[^\"]+\" \"Lv\\.[0-9]+\"\n")))
      << runs[0].out;
  // The inventory from the bottom menu: the weapon list, the Sword filter's catalogue, a tap that
  // opens the info window whose Equip button equips, the close's save marks, the old weapon back.
  for (const char* line : {"\nplay: inventory opens on Weapon: ", "\nplay: inventory Sword filter: 28 items, ",
                           " not owned, ", "\nplay: inventory: a tap on ",
                           "\nplay: inventory closed: wpn marked, combatPower marked; the next save writes wpn=\""})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: inventory equips [0-9]+ for ([0-9]+): combat power [0-9]+ -> "
                                                        "[0-9]+\nplay: inventory closed: [^\n]*\nplay: inventory: \\1 is "
                                                        "worn again\n")))
      << runs[0].out;
  // The minimap keeps icons around the hero, the hero's own on top; the tutorial card's completed
  // quest is claimed through its button, saved with its toast, and its game log carries the quest
  // move; the online play switches through the minimap's toggle.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: the minimap on Field\\([0-9]+\\) shows [1-9][0-9]* icons "
                                                        "around the hero \\([^)]*Normal[^)]*\\); the hero's icon on top "
                                                        "at the centre\n")))
      << runs[0].out;
  for (const char* line :
       {"battle: the tutorial card \"First Hunt\" reads \"Complete\"; the demo claims it\n",
        "battle: the claim of guide quest 3: reward toast \"You got 1,000 gold.\", saved; the card now shows quest 4 ",
        "game log stored: First Hunt [",
        "{\"code\":\"진행중인 아이디\",\"prevQty\":\"3\",\"incDecQty\":\"1\",\"nowQty\":\"4\",\"etc\":null}]\n",
        "rooms: online on through the minimap's toggle, on Field map "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The bottom menu of the first map, its six toggles off in their window order.
  EXPECT_NE(runs[0].out.find("battle: bottom menu on Town(1): Status off, Inventory off, Skill off, Dungeon off, "
                             "Shop off, Summon off; windows built: "),
            std::string::npos)
      << runs[0].out;
  // The hero panel's buff strip: the online buff without a time, the item buff with its minutes.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: hero panel buffs: 30001 \"\", 45 \"[0-9]+:[0-9]{2}s\"\n")))
      << runs[0].out;
  // The battle screen's controls through the input widget: the joystick, a tapped monster, the auto
  // toggle around a skill slot press, and the next-map button after a first clear.
  for (const char* line :
       {"battle: drags the joystick 200 px: held yes, direction (1.00, 0.00); the hero walks ",
        "battle: taps a monster: the hero's fixed target is the tapped monster\n",
        "battle: cycles the auto toggle to None: Hold \"Auto battle on: holding the position.\", None \"Auto battle "
        "off.\"\n",
        "skills: spends the hero's MP down to 9 and presses skill slot 0 of the HUD, whose skill 101 costs 10: the toast "
        "says \"Not enough MP.\"\n",
        "battle: cycles the auto toggle back to AutoBattle: AutoBattle \"Auto battle on.\"; saved option 1, gameOptions "
        "marked: yes\n",
        "battle: clicks the next-map button of the HUD\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // The top menu on the first field map: two taps on its Save entry within the save throttle, with
  // changes marked each time, then the fold, the entries hiding one per frame.
  for (const char* line :
       {"battle: taps the top menu's Save with changes marked: toast saved\n",
        " s after the first (the throttle is 60 s), changes marked: yes\n",
        "battle: the second tap shows toast save_cooltime\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  // Every entry of the menu hides, one per frame, whatever number of buttons the menu holds.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("battle: folds the top menu: 0 of ([1-9][0-9]*) entries shown after \\1 "
                                                        "frames, \"UIMenuOpen\" 0, fold label \"Open\"\n")))
      << runs[0].out;
  // The overlay keeps plates for the monsters on screen only and shows the hero's numbers at their
  // three heights; the death window counts down before its rebirth, by itself or pressed.
  std::smatch overlaid;
  ASSERT_TRUE(std::regex_search(runs[0].out, overlaid,
                                std::regex("\nbattle: the overlay on Field\\(101\\): ([1-9][0-9]*) monsters, ([0-9]+) with "
                                           "their anchor on screen, ([0-9]+) plates\n")))
      << runs[0].out;
  EXPECT_EQ(overlaid[2].str(), overlaid[3].str());
  // The heights cycle; where the first number falls in the cycle depends on the hits before it.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: the hero's hits on a monster rise as [3-9] numbers at "
                                                        "the heights (-40, 0, 40|0, 40, -40|40, -40, 0)(, -?[0-9]+)*\n")))
      << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: the death window opens: a wait of 10 s, paid rebirth "
                                                        "- 50 gems, Auto rebirth [0-9]+\n")))
      << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out,
                                std::regex("\nbattle: the death window counts down 9 8 7 6 5 4 3 2 1 0 and (asks for its "
                                           "automatic rebirth|unlocks its paid rebirth\nbattle: presses the paid rebirth "
                                           "of the death window)\n")))
      << runs[0].out;
  EXPECT_EQ(runs[0].out.find("standing in for the death window"), std::string::npos);
  const size_t reborn = runs[0].out.find("battle: the hero is reborn where it fell\n");
  ASSERT_NE(reborn, std::string::npos) << runs[0].out;
  EXPECT_NE(runs[0].out.find("battle: kills on Field(202): ", reborn), std::string::npos)
      << "the reborn hero kills again\n" << runs[0].out;
  std::smatch summary;
  ASSERT_TRUE(std::regex_search(
      runs[0].out, summary,
      std::regex("battle summary: loads=11 warps=10 kills=[1-9][0-9]* gold_credited=[1-9][0-9]* "
                 "first_clears=6 deaths=([0-9]+) rebirths=([0-9]+) town_rebirths=0\n"
                 "battle kills by ten minutes of game time: [1-9][0-9]*\n")))
      << runs[0].out;
  EXPECT_GE(std::stoi(summary[2].str()), 2) << "the road goes on after the first rebirth";
  // The dungeon modes through the bottom bar's Dungeon toggle, the hub and the lobbies: the Chaos
  // sweep of the record's best Normal floor with the 10 toggle holding 3 tickets (3 taken, the
  // spinner up on the game's clock until 3 s after the request, the sweep window showing 3), the Cow
  // ranch's sweep of the sample's best run with its level-up, the Dokkebe cave's of its best floor;
  // each sweep's game log read back. Then each mode entered by its lobby's Enter button, logging its
  // entry with a ticket change of 0, and the mode loads.
  for (const char* line :
       {"play: chaos lobby: the bottom bar's Dungeon toggle opened the dungeon hub\n"
        "play: chaos lobby: opened by the hub's OnClickChaos: tab Normal, level 8 (Chaos Tower 8F); tickets 3\n"
        "play: chaos sweep: the 10 toggle with 3 tickets held: the dialog asks to sweep level 7 3 times\n"
        "play: chaos sweep: confirmed: 3 tickets taken, 3 -> 0; the spinner is up\n"
        "play: chaos sweep: the spinner was up until 3 s after the request and closed at 3 s\n",
        "play: chaos sweep: the sweep window shows \"Sweep rewards x3\" on Chaos Tower 7F\n"
        "play: chaos sweep: game log \"혼돈의 탑\" Normal_7_소탕 "
        "[{\"code\":\"혼돈의탑 입장권\",\"prevQty\":\"3\",\"incDecQty\":\"-3\",\"nowQty\":\"0\",\"etc\":null},{\"code\":\"골드\",",
        "play: cow sweep: best run: floor 2, 100 kills, 15 s left\n"
        "play: cow sweep: the 10 toggle with 2 tickets held: the dialog asks to sweep level 2 2 times\n"
        "play: cow sweep: confirmed: 2 tickets taken, 2 -> 0; the spinner is up\n"
        "play: cow sweep: the spinner was up until 3 s after the request and closed at 3 s\n",
        "play: cow sweep: game log \"카우 목장\" Normal_2_소탕 "
        "[{\"code\":\"카우 레벨 입장권\",\"prevQty\":\"2\",\"incDecQty\":\"-2\",\"nowQty\":\"0\",\"etc\":null}]\n",
        "play: dokkebe lobby: 4 presses of the list's arrows chose Normal 1: Dokkebe Cave 1F\n"
        "play: dokkebe lobby: Enter pressed; game log \"도깨비 동굴\" Normal_1_입장 "
        "[{\"code\":\"도깨비 동굴 입장권\",\"prevQty\":\"2\",\"incDecQty\":\"0\",\"nowQty\":\"2\",\"etc\":null}]\n",
        "play: chaos lobby: the Nightmare tab chose Nightmare 1: Chaos Tower (Nightmare) 1F\n"
        "play: chaos lobby: Enter pressed; game log \"혼돈의 탑\" Nightmare_1_입장 "
        "[{\"code\":\"혼돈의탑 입장권\",\"prevQty\":\"2\",\"incDecQty\":\"0\",\"nowQty\":\"2\",\"etc\":null}]\n",
        "play: cow lobby: 4 presses of the list's arrows chose Normal 2: Floor 2\n"
        "play: cow lobby: Enter pressed; game log \"카우 목장\" Normal_2_입장 "
        "[{\"code\":\"카우 레벨 입장권\",\"prevQty\":\"1\",\"incDecQty\":\"0\",\"nowQty\":\"1\",\"etc\":null}]\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: chaos sweep: record: Chaos Tower 7F x3; rewards: Gold "
                                                        "x[1-9][0-9]*, Upgrade Gem x[1-9][0-9]*\n")))
      << runs[0].out;
  std::smatch cowSweep;
  ASSERT_TRUE(std::regex_search(runs[0].out, cowSweep,
                                std::regex("\nplay: cow sweep: record: x2: 50000 exp \\+ 7498 time bonus \\(15%\\) at "
                                           "[0-9.]+% = ([0-9]+) exp; level ([0-9]+) -> ([0-9]+) \\(level-up\\)\n"
                                           "play: cow sweep: toast \"Level up!\"\n"
                                           "play: cow sweep: the sweep window shows \"Sweep rewards x2\": ([0-9,]+) exp in all\n")))
      << runs[0].out;
  EXPECT_GT(std::stoi(cowSweep[3].str()), std::stoi(cowSweep[2].str()));
  std::string shownExp = cowSweep[4].str();
  std::erase(shownExp, ',');
  EXPECT_EQ(shownExp, cowSweep[1].str());
  EXPECT_TRUE(std::regex_search(
      runs[0].out, std::regex("\nplay: dokkebe sweep: the 10 toggle with ([12]) tickets held: the dialog asks to sweep "
                              "level 4 \\1 times\n"
                              "play: dokkebe sweep: confirmed: \\1 tickets taken, \\1 -> 0; the spinner is up\n"
                              "play: dokkebe sweep: the spinner was up until 3 s after the request and closed at 3 s\n"
                              "play: dokkebe sweep: record: Dokkebe Cave 4F x\\1, 30 kills\n"
                              "(play: dokkebe sweep: reward (Item|Goods) [0-9]+ x[1-9][0-9]* \\(grade [0-9]\\)\n)+"
                              "play: dokkebe sweep: the sweep window shows \"Sweep rewards x\\1\"\n"
                              "play: dokkebe sweep: game log \"도깨비 동굴\" Normal_4_소탕 \\[\\{\"code\":\"도깨비 동굴 "
                              "입장권\",\"prevQty\":\"\\1\",\"incDecQty\":\"-\\1\",\"nowQty\":\"0\"")))
      << runs[0].out;
  // Each entry's mode loads after its entry log.
  for (const auto& [entered, loaded] : {std::pair{"play: dokkebe lobby: Enter pressed; ", "dokkebe: Dokkebe Cave 1F: the back key pressed"},
                                        std::pair{"play: chaos lobby: Enter pressed; ",
                                                  "chaos: run 1: Chaos Tower (Nightmare) 1F: 10 monsters stand"},
                                        std::pair{"play: cow lobby: Enter pressed; ", "cow: Floor 2: 100 monsters"}}) {
    const size_t at = runs[0].out.find(entered);
    ASSERT_NE(at, std::string::npos) << entered << runs[0].out;
    const size_t next = runs[0].out.find("\nplay: ", at + 1);
    EXPECT_LT(runs[0].out.find(loaded, at), next) << loaded << runs[0].out;
  }
  for (const char* failure : {"the mode did not load", "opened no lobby", "opened no hub", "sweep: refused with",
                              "no sweep window opened"})
    EXPECT_EQ(runs[0].out.find(failure), std::string::npos) << failure << runs[0].out;
  // Their game logs name each goods record.
  EXPECT_FALSE(std::regex_search(runs[0].out, std::regex("\nplay: (chaos|cow|dokkebe) (lobby|sweep): [^\n]*\"code\":\"Unknown\"")))
      << runs[0].out;
  // The Gold Cave on the manual server clock: a first run on the day's free entry, then the next
  // date's sweep at its last open second with that date's free entry and 4 tickets at the 10 toggle
  // (5 runs), the closing a second later refusing entry and sweep, the free entry back after
  // midnight and its run, whose HUD counts the kills and whose clear window shows it beside the best.
  for (const char* line :
       {"goldcave: the server clock set to 23:54:59 UTC\nplay: goldcave lobby: at 23:54:59 UTC: free entries \"1 / 1\", ",
        "; tickets 4, gold ",
        "play: goldcave sweep: the 10 toggle with 4 tickets held: the dialog asks to sweep level 3 5 times\n"
        "play: goldcave sweep: confirmed: 4 tickets taken, 4 -> 0; the spinner is up\n",
        "play: goldcave sweep: the sweep window shows \"Sweep rewards x5\": ",
        "goldcave: the server clock set to 23:55:00 UTC\nplay: goldcave lobby: at 23:55:00 UTC: free entries \"0 / 1\", ",
        "play: goldcave lobby: the free entry's button pressed: toast \"The Gold Cave is closed. It opens in 05:00s.\"; the "
        "scene stays on Field(",
        "play: goldcave lobby: the sweep's button pressed: toast \"The Gold Cave is closed. It opens in 05:00s.\"; no dialog\n",
        "goldcave: the server clock set to 00:00:00 UTC\nplay: goldcave lobby: at 00:00:00 UTC: free entries \"1 / 1\", ",
        "goldcave: run 2 at 00:00:00 UTC: free entries 1, tickets 0, gold ",
        "play: goldcave lobby: the free entry's button pressed; game log \"황금 동굴\" Normal_1_무료입장 [{\"code\":\"황금 동굴 "
        "무료입장권\",\"prevQty\":\"1\",\"incDecQty\":\"0\",\"nowQty\":\"1\",\"etc\":null}]\n",
        "goldcave: the fail window shows \"Gold Cave 3F\"\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  std::smatch sweptGold, sweepLog;
  ASSERT_TRUE(std::regex_search(runs[0].out, sweptGold,
                                std::regex("\nplay: goldcave sweep: record: Gold Cave 3F x5: ([0-9]+) gold x [0-9.]+% = ([0-9]+) "
                                           "gold; gold [0-9]+ -> [0-9]+; free entries 1 -> 0\n")))
      << runs[0].out;
  ASSERT_TRUE(std::regex_search(
      runs[0].out, sweepLog,
      std::regex("\nplay: goldcave sweep: game log \"황금 동굴\" Normal_3_소탕 \\[\\{\"code\":\"황금 동굴 입장권\",\"prevQty\":\"4\","
                 "\"incDecQty\":\"-4\",\"nowQty\":\"0\",\"etc\":null\\},\\{\"code\":\"황금 동굴 무료입장권\",\"prevQty\":\"1\","
                 "\"incDecQty\":\"-1\",\"nowQty\":\"0\",\"etc\":null\\},\\{\"code\":\"골드\",\"prevQty\":\"[0-9]+\","
                 "\"incDecQty\":\"([0-9]+)\"")))
      << runs[0].out;
  EXPECT_GT(std::stoll(sweptGold[2].str()), std::stoll(sweptGold[1].str())) << "the gold bonus adds to the best run's gold";
  EXPECT_EQ(sweepLog[1].str(), sweptGold[2].str()) << "the log's gold is the paid gold";
  // The free entry's run after midnight: the HUD counting, the clear window with this run's floor
  // and the best record's, its Exit back to the field.
  const size_t freeRun = runs[0].out.find("goldcave: run 2 at 00:00:00 UTC");
  ASSERT_NE(freeRun, std::string::npos) << runs[0].out;
  const std::string afterMidnight = runs[0].out.substr(freeRun);
  EXPECT_TRUE(std::regex_search(afterMidnight, std::regex("\ngoldcave: the HUD counts 5 kills \\(\"5\"\\), gold \"[0-9,]+\"")))
      << afterMidnight;
  const size_t spent = afterMidnight.find("\ngoldcave: the free daily entry was spent\n");
  EXPECT_NE(spent, std::string::npos) << afterMidnight;
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(afterMidnight, shown,
                                std::regex("\ngoldcave: the clear window shows Gold Cave 1F: \"21 / 21\" kills, this run "
                                           "\"[0-9,]+\"; the best [^\n]*3F[^\n]*\n")))
      << afterMidnight;
  EXPECT_GT(static_cast<size_t>(shown.position(0)), spent);
  EXPECT_NE(afterMidnight.find("goldcave: its Exit left the mode for Field ", static_cast<size_t>(shown.position(0))),
            std::string::npos)
      << afterMidnight;
  // The Dragon: its lobby shows this week's step and score from the loopback server's ranking (the
  // "self" row); its run ends through the clear window; the sweep holds 3 tickets at the 10 toggle,
  // its rolls merged, and is logged.
  for (const char* line :
       {"play: dragon lobby: this week's step 2 from the game server: \"Stage 2\", \"Score 412500\"; \"Ranking closes in ",
        "play: dragon lobby: Enter pressed; game log \"드래곤 던전\" Normal_1_입장 ", "dragon: the clear window shows time \"",
        "play: dragon sweep: confirmed: 3 tickets taken, 3 -> 0; the spinner is up\n",
        "play: dragon sweep: the sweep window shows \"Sweep rewards x3\", \"Stage 2\", ",
        "play: dragon sweep: game log \"드래곤 던전\" Normal_1_소탕 [{\"code\":\"드래곤 던전 입장권\",\"prevQty\":\"3\",\"incDecQty\":"
        "\"-3\",\"nowQty\":\"0\",\"etc\":null}",
        // The Dokkebe run given up by the back key before a kill: the dialog, the give-up log with
        // the ticket unchanged, the field again.
        "dokkebe: Dokkebe Cave 1F: the back key pressed during the countdown with 0 kills, ",
        "dokkebe: the give-up dialog asks \"Give up this run? The ticket is not spent.\"; confirmed\n"
        "dokkebe: game log \"도깨비 동굴\" Normal_1_포기 [{\"code\":\"도깨비 동굴 입장권\",\"prevQty\":\"2\",\"incDecQty\":\"0\","
        "\"nowQty\":\"2\",\"etc\":null}]\n",
        "dokkebe: tickets 2 -> 2\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: dragon sweep: record: x3 at step [0-9]+\n"
                                                        "(play: dragon sweep: merged reward Goods [0-9]+ x[1-9][0-9]* \\(grade [0-9]\\)\n)+")))
      << runs[0].out;
  // Every run ends by its result window's Exit or the give-up: the first Chaos run by its clear
  // window's Enter of the next Nightmare floor, preselected in its list, the second by its Exit; Cow
  // by its clear window and, short of every kill, its end window.
  for (const char* line : {"chaos: the clear window shows \"Chaos Tower (Nightmare) 1F Clear rewards\", next \"Chaos Tower "
                           "(Nightmare) 2F\", tickets \"1 / 1\"\n"
                           "chaos: the clear window lists Nightmare levels 1, 2, 3, 4, 5; selected: Chaos Tower (Nightmare) 2F\n"
                           "chaos: its Enter pressed with tickets 1\n",
                           "chaos: run 2: Chaos Tower (Nightmare) 2F: 10 monsters stand",
                           "chaos: the clear window shows \"Chaos Tower (Nightmare) 2F Clear rewards\"",
                           "chaos: its Exit left the mode for Field ", "cow: the clear window shows \"",
                           "cow: the end window shows \"0(s)\" left, kills \"", "cow: its Exit left the mode for Field ",
                           "dokkebe: left the mode for Field "})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  for (const char* failure : {"would open here", "standing in for the result", "no result window opened", "still in the mode",
                              "the result window has no Exit button", "no give-up dialog", "no run HUD opened"})
    EXPECT_EQ(runs[0].out.find(failure), std::string::npos) << failure << runs[0].out;
  // The bag after the mode runs: opened by the top menu's Bag button and switched to its Box tab,
  // every weapon box opened at once and its game log read back; then the power-saving screen after
  // 30 s idle, black 20 s later, slid open.
  for (const char* line :
       {"play: bag: the top menu's Bag button opens the bag on its None tab\nplay: bag: its Box tab lists 22001x",
        "play: bag: use-all of the weapon boxes asks \"Open every weapon box?\"; OK\n",
        "play: bag: the game server keeps \"상자 모두열기\" \"Weapon Random Boxx",
        "play: power saving: the screen shows after 30 s idle; sleep mode on\n",
        "play: power saving: black after 20 s\n",
        "play: power saving: a slide to 0.995 unlocks it: screen down, sleep mode off\n"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: bag: sorted by Count descending: 22001x[0-9]+"))) << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: bag: [1-9][0-9]* weapon boxes opened, one result window "
                                                        "\"All used\": [0-9]+x[0-9]+")))
      << runs[0].out;
  // The use windows after the bag: a chest, five random boxes by the slider, an HP potion
  // registered, three buff potions at once and the select box through its window.
  for (const char* line :
       {"play: use: the chest window previews 2 goods\n", "play: use: the slider at 0.5 of 9 boxes picks 5\n",
        "play: use: 4 random boxes left\n", "play: use: the HP potion slot holds 20002; the HUD's potion slot shows 20002\n",
        "play: use: drank 3 buff potions, 3 left of 6\n",
        "play: use: the game server keeps \"아이템 사용\" \"Buff Power(20101)x3\"\n",
        "play: select box 22101 gave 31005 x"})
    EXPECT_NE(runs[0].out.find(line), std::string::npos) << line << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: use: the chest gave 10001x1000, 10002x10")))
      << runs[0].out;
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nplay: use: 5 random boxes gave [0-9]+x[0-9]+"))) << runs[0].out;
  EXPECT_GE(std::stoi(summary[1].str()), std::stoi(summary[2].str()));
  // The top bar and hero panel after each field load, and the gold counter counting the pick-ups.
  EXPECT_TRUE(std::regex_search(runs[0].out, std::regex("\nbattle: top bar on Field\\(101\\): rank -, combat power "
                                                        "[1-9][0-9,]*, gold [0-9,]+, gems [0-9,]+\n"
                                                        "battle: hero panel: Lv\\.[0-9]+, HP [0-9,]+ / [0-9,]+, "
                                                        "MP [0-9,]+ / [0-9,]+, experience [0-9]+ %\n")))
      << runs[0].out;
  std::smatch counted;
  ASSERT_TRUE(std::regex_search(runs[0].out, counted,
                                std::regex("\nbattle: the gold counter counts ([0-9,]+) -> ([0-9,]+)\n")))
      << runs[0].out;
  const auto amount = [](std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
  };
  EXPECT_GT(amount(counted[2].str()), amount(counted[1].str())) << "a pick-up moves the gold counter up";
  // The inventory's info window: the tapped weapon beside the worn one, its rows marked against it.
  EXPECT_TRUE(std::regex_search(runs[0].out,
                                std::regex("\nplay: inventory: a tap on ([0-9]+) opens the info window\n"
                                           "play: equip info .+ \\(\\1\\) beside the worn .+ \\([0-9]+\\)\n"
                                           "play: equip info rows [^\n]*\\[stat_change_(up|down)\\][^\n]*\n")))
      << runs[0].out;
}

TEST_F(HeadlessRunTest, AKeySettingThatIsNoKeyTextStopsTheRunAtStartNamingIt) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  for (const char* variable : {"RPG_GAME_SERVER_KEY", "RPG_PLATFORM_KEY", "RPG_IDENTITY_TOKEN_KEY"}) {
    SCOPED_TRACE(variable);
    const fs::path data = root_ / variable;
    const fs::path err = root_ / (std::string(variable) + ".err");
    // 40 characters: longer than any key text.
    const std::string value(40, 'k');
    const RunResult run = RunCommand(std::string(variable) + "=" + value + " '" + exe.string() +
                                         "' --frames 10 --data-dir '" + data.string() + "'",
                                     err);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    const std::string error = ReadAll(err);
    EXPECT_NE(error.find(variable), std::string::npos) << error;
    EXPECT_EQ(error.find(value), std::string::npos) << error;
    // Stopped before anything ran: no device, no game server, nothing in the data folder.
    EXPECT_EQ(run.out.find("game server at"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(data / "device_id"));
  }
}

}  // namespace
