/*
 * Checks the clear records of the game modes: how they load from a ClearLevelResponse and are
 * written back, and how play changes them. ModeProgress passes the response members on to the
 * records of their modes and gathers them again in ToServerData, so several tests compare whole
 * responses. SetCurrentMode chooses the record that Current() and StageClear work on, and a load
 * drops that choice. The Dokkebe, Gold Cave and Dragon records are also tested alone, for their
 * best-run rules and saved forms.
 */
#include "model/player/mode_progress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/custom_big_integer.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "platform/log.h"

namespace {

using Game::Network::Server::ClearLevelResponse;
using Game::Network::Server::IntArray;
using Game::Network::Server::LongArray;
using platform::LogLevel;
using Texts = std::vector<std::string>;

// Compares member by member with EXPECT, so one run reports every member that differs, and the
// name tells which case failed. A member that is not listed here can differ without a test
// noticing.
void ExpectSame(const ClearLevelResponse& actual, const ClearLevelResponse& expected, const std::string& name) {
  EXPECT_EQ(actual.chaosTower, expected.chaosTower) << name;
  EXPECT_EQ(actual.chaosCurrent, expected.chaosCurrent) << name;
  EXPECT_EQ(actual.cowRanch, expected.cowRanch) << name;
  EXPECT_EQ(actual.dokkebe, expected.dokkebe) << name;
  EXPECT_EQ(actual.goldCave, expected.goldCave) << name;
  EXPECT_EQ(actual.dragon, expected.dragon) << name;
}

// The form that reset records write: full-length arrays of zeros. It is not the same as a default
// ClearLevelResponse, whose members count as absent when loaded.
ClearLevelResponse Empty() {
  ClearLevelResponse empty;
  empty.chaosTower = IntArray{0, 0, 0};
  empty.chaosCurrent = IntArray{0, 0};
  empty.cowRanch = IntArray{0, 0, 0, 0};
  empty.dokkebe = IntArray{0, 0, 0};
  // The parentheses matter: they give seven zeros, while braces would give the two values 7 and 0.
  empty.goldCave = LongArray(7, 0);
  empty.dragon = Texts{"0", "0", "0"};
  return empty;
}

TEST(ModeProgressTest, SavedRecordsComeBackAsTheyWere) {
  ClearLevelResponse full;
  full.chaosTower = IntArray{12, 5, 1};
  full.chaosCurrent = IntArray{2, 6};
  full.cowRanch = IntArray{7, 6, 41, 120};
  full.dokkebe = IntArray{9, 8, 321};
  // 5000000000 and 7000000000 do not fit in 32 bits, and the 40-digit Dragon score does not fit in
  // 64, so a field narrowed on the way would fail the comparison.
  full.goldCave = LongArray{4, 3, 55, 5000000000, 7000000000, 1710158400, 1};
  full.dragon = Texts{"3", "1234567890123456789012345678901234567890", "86400"};
  // Negative Dragon values are kept as they are, not raised to 0.
  ClearLevelResponse negative = Empty();
  negative.dragon = Texts{"-2", "-99999999999999999999999", "-1"};

  const std::vector<std::pair<std::string, ClearLevelResponse>> cases = {
      {"every mode", full}, {"nothing played", Empty()}, {"negative texts", negative}};
  for (const auto& [name, saved] : cases) {
    ModeProgress progress;
    progress.CopyFrom(&saved);
    ExpectSame(progress.ToServerData(), saved, name);
  }
}

// Each load follows a full one on the same object, so a value left over from before would show.
// Both a null response and an absent member leave zeros, not the earlier values.
TEST(ModeProgressTest, ALoadStartsFromResetRecords) {
  ClearLevelResponse full;
  full.chaosTower = IntArray{12, 5, 1};
  full.dragon = Texts{"3", "99", "7"};
  ModeProgress progress;
  progress.CopyFrom(&full);
  progress.CopyFrom(nullptr);
  ExpectSame(progress.ToServerData(), Empty(), "a missing part");

  progress.CopyFrom(&full);
  // Only the Cow array is set. The tower's 12, 5, 1 and the Dragon texts of the previous load must
  // therefore be gone afterwards.
  const ClearLevelResponse onlyCow = [] {
    ClearLevelResponse r;
    r.cowRanch = IntArray{1, 2, 3, 4};
    return r;
  }();
  progress.CopyFrom(&onlyCow);
  ClearLevelResponse expected = Empty();
  expected.cowRanch = IntArray{1, 2, 3, 4};
  ExpectSame(progress.ToServerData(), expected, "members absent from the part");
}

// A wrong length is handled mode by mode: Cow and Dokkebe keep the values that are there, the
// tower ignores a fourth one, and Gold Cave gives up the whole record when one of seven is
// missing. For Dragon only the unreadable text falls back to 0.
TEST(ModeProgressTest, DamagedMembersLoadWhatTheyCan) {
  ClearLevelResponse saved;
  saved.cowRanch = IntArray{7};
  saved.goldCave = LongArray{4, 3, 55, 5000, 7000, 1};
  saved.dragon = Texts{"x", "5", "7"};
  saved.dokkebe = IntArray{9};
  saved.chaosTower = IntArray{3, 2, 1, 99};
  platform::LogCapture capture;
  ModeProgress progress;
  progress.CopyFrom(&saved);
  // Five members are damaged, but the log holds one warning and one error, so the other repairs
  // are silent at these two levels.
  EXPECT_EQ(capture.Texts(LogLevel::Warning), Texts{"데이터 길이가 맞지않아 초기화 합니다."});
  EXPECT_EQ(capture.Texts(LogLevel::Error), Texts{"best phase convert error. serverData : x"});

  ClearLevelResponse expected = Empty();
  expected.cowRanch = IntArray{7, 0, 0, 0};  // the best level, an empty experience run
  expected.dragon = Texts{"0", "5", "7"};
  expected.dokkebe = IntArray{9, 0, 0};
  expected.chaosTower = IntArray{3, 2, 1};  // extra values dropped; six Gold Cave values are no record
  ExpectSame(progress.ToServerData(), expected, "damaged");
}

TEST(ModeProgressTest, GoldCaveKeepsTheLow32BitsOfItsSmallFields) {
  ZELRA::GoldCave::GoldCaveClearData record;
  // 0x100000005 is 2 to the power of 32 plus 5. Its low 32 bits are 5, which is what the record
  // keeps and writes back.
  const LongArray saved{0x100000005, 3, 4, 5, 6, 7, 1};
  record.CopyFrom(&saved);
  EXPECT_EQ(record.GetRecord(1), 5);
  EXPECT_EQ(record.ToServerDataUlong(), (LongArray{5, 3, 4, 5, 6, 7, 1}));
  // Gold Cave is saved as 64-bit values only. The 32-bit calls throw in both directions, so a
  // caller using the wrong form is stopped instead of getting shortened numbers.
  EXPECT_THROW(record.ToServerData(), std::logic_error);
  const IntArray ints{1};
  EXPECT_THROW(record.CopyFrom(&ints), std::logic_error);
}

// Within a difficulty, the level after the best one is open: a best of 4 opens 5 but not 6. Level
// 1 of a higher difficulty needs level 1 of the difficulty below.
TEST(ModeProgressTest, ChaosLevelsOpenStepByStep) {
  ModeProgress progress;
  platform::LogCapture capture;
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Chaos, 1, 1));
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Chaos, 1, 2)) << "Hard 1 waits for Normal 1";
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Chaos, 0, 1));
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Chaos, 1, 4));

  ClearLevelResponse saved;
  // One best level for each difficulty, with difficulty 1 first. The 4 opens Hard 1, and the 1 in
  // second place opens level 1 of difficulty 3.
  saved.chaosTower = IntArray{4, 1, 0};
  progress.CopyFrom(&saved);
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Chaos, 5, 1));
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Chaos, 6, 1));
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Chaos, 1, 2));
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Chaos, 1, 3));
  EXPECT_TRUE(progress.IsClear(MapType::Chaos, 4, 1));
  EXPECT_EQ(progress.GetRecord(MapType::Chaos, 2), 1);
  // The capture covers the whole test, so this also proves that asking about level 0 or difficulty
  // 4 is answered with a plain false and no message.
  EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0u);
}

// A false result has two outcomes. A closed level still makes the mode current, at its best level,
// while a mode without a record leaves Current() null, so callers must check it before use.
TEST(ModeProgressTest, SetCurrentModeTakesAnOpenLevelOrFallsBackToTheBest) {
  ModeProgress progress;
  ClearLevelResponse saved;
  saved.chaosTower = IntArray{4, 0, 0};
  progress.CopyFrom(&saved);

  EXPECT_TRUE(progress.SetCurrentMode(nullptr, MapType::Chaos, 5, 1));
  // Current() is the mode's own record and not a copy, so changes made during play reach the saved
  // form.
  ASSERT_EQ(progress.Current(), progress.GetClearData(MapType::Chaos));
  EXPECT_EQ(progress.Current()->current, 5);
  EXPECT_EQ(progress.Current()->currentDifficulty, 1);
  EXPECT_TRUE(progress.SetCurrentMode(nullptr, MapType::Chaos, 5, 1)) << "already there";

  platform::LogCapture capture;
  // With a best of 4, levels up to 5 are open. Level 7 is refused and the hero is put on 4, not on
  // the open 5.
  EXPECT_FALSE(progress.SetCurrentMode(nullptr, MapType::Chaos, 7, 1));
  EXPECT_EQ(capture.Texts(LogLevel::Error), Texts{"아직 진입할 수 없는 맵입니다.[Chaos::7]"});
  EXPECT_EQ(progress.Current()->current, 4) << "the best level cleared";

  // Emptied so that the next comparison sees only the messages of the calls that follow.
  capture.Clear();
  EXPECT_FALSE(progress.SetCurrentMode(nullptr, MapType::Field, 1, 1));
  EXPECT_EQ(capture.Texts(LogLevel::Error), Texts{"존재 하지 않는 모드 정보입니다. mode:Field"});
  EXPECT_EQ(progress.Current(), nullptr);

  capture.Clear();
  // Reading a mode that has no record gives false or 0 with a warning per call, whereas trying to
  // enter one logs an error.
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Town, 1, 1));
  EXPECT_EQ(progress.GetRecord(MapType::Town, 1), 0);
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            (Texts{"관련 모드 데이터가 없습니다. mode : Town", "관련 모드 데이터가 없습니다. mode : Town"}));

  ClearLevelResponse chaosCurrent;
  // The saved order is difficulty, then level, the reverse of the arguments of SetCurrentMode: {2,
  // 6} is level 6 of difficulty 2.
  chaosCurrent.chaosCurrent = IntArray{2, 6};
  // A mode is made current first, so that the null after the load is the load's doing.
  progress.SetCurrentMode(nullptr, MapType::Chaos, 1, 1);
  progress.CopyFrom(&chaosCurrent);
  EXPECT_EQ(progress.Current(), nullptr) << "a load leaves no mode current";
  // The saved level is taken as it stands. The response brings no tower record, so level 6 of
  // difficulty 2 would not be open by the usual rule.
  EXPECT_EQ(progress.GetClearData(MapType::Chaos)->current, 6);
  EXPECT_EQ(progress.GetClearData(MapType::Chaos)->currentDifficulty, 2);
}

// Cow has a record for difficulty 1 alone. Reading another difficulty gives 0 and writing to it
// changes nothing, with an error logged for each call.
TEST(ModeProgressTest, OneDifficultyModesRefuseOtherDifficulties) {
  ModeProgress progress;
  platform::LogCapture capture;
  EXPECT_EQ(progress.GetRecord(MapType::Cow, 2), 0);
  progress.GetClearData(MapType::Cow)->SetRecrod(2, 5);
  EXPECT_EQ(progress.ToServerData().cowRanch, (IntArray{0, 0, 0, 0}));
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (Texts{"no record of difficulty 2 in mode Cow", "no record of difficulty 2 in mode Cow"}));
}

}  // namespace

namespace {

// Clearing level 1 raises the best from 0 to 1 and returns true. A second clear of the same level
// raises nothing and returns false, so the result tells a caller whether the record changed.
TEST(ModeProgressTest, AStageClearRaisesTheBestOfTheCurrentDifficultyOnce) {
  ModeProgress progress;
  EXPECT_FALSE(progress.StageClear()) << "no mode is current";
  ASSERT_TRUE(progress.SetCurrentMode(nullptr, MapType::Chaos, 1, 1));
  EXPECT_FALSE(progress.Current()->IsClear());
  EXPECT_TRUE(progress.StageClear());
  EXPECT_TRUE(progress.Current()->IsClear());
  EXPECT_FALSE(progress.StageClear()) << "already the best";
  EXPECT_EQ(progress.GetRecord(MapType::Chaos, 1), 1);
  // The raised best takes effect at once: with Normal 1 cleared, the first level of difficulty 2
  // is open.
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Chaos, 1, 2));

  // The arguments are the best levels, the current level, its difficulty and the kills. Level 5
  // would beat the 3, so it is the difficulty of 0 that stops the raise.
  ChaosModeClearData unplayed({3, 0, 0}, 5, 0, 0);
  platform::LogCapture capture;
  EXPECT_FALSE(unplayed.StageClear()) << "difficulty 0 has no record to raise";
  EXPECT_EQ(unplayed.record, (std::vector<int32_t>{3, 0, 0}));
}

// Difficulties count from 1, so for a mode with one record both 0 and 2 are outside. The vector
// must not grow to make room for them.
TEST(ModeProgressTest, ARecordOutsideItsDifficultiesReadsZeroAndStoresNothing) {
  CowModeClearData cow({4, 99}, 2, 1, 3);  // the extra value is dropped
  EXPECT_EQ(cow.record, (std::vector<int32_t>{4}));
  EXPECT_EQ(cow.killCount, 3);
  platform::LogCapture capture;
  EXPECT_EQ(cow.GetRecord(2), 0);
  cow.SetRecrod(2, 9);
  cow.SetRecrod(0, 9);
  EXPECT_EQ(cow.record, (std::vector<int32_t>{4}));
  // One error for each of the three calls above: the read and the write of difficulty 2, and the
  // write of difficulty 0.
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

// A set count is held between 0 and 1001, so 5000 becomes 1001 and -1 becomes 0. This limit is far
// below the one for field maps.
TEST(ModeProgressTest, ModeKillCountsStopAtTheirCap) {
  ChaosModeClearData chaos;
  for (const auto& [set, kept] : {std::pair{-1, 0}, std::pair{1001, 1001}, std::pair{5000, 1001}}) {
    chaos.SetKillCount(set);
    EXPECT_EQ(chaos.killCount, kept) << set;
  }
  chaos.SetKillCount(999);
  chaos.AddKillCount();
  chaos.AddKillCount();
  EXPECT_EQ(chaos.killCount, ModeClearData::MAX_KILL_COUNT);
  chaos.ResetKillCount();
  EXPECT_EQ(chaos.killCount, 0);
}

// Difficulty and level are taken together or not at all. The lone 2 is dropped, so no difficulty
// is stored without its level.
TEST(ModeProgressTest, AShortChaosCurrentKeepsTheResetValues) {
  ClearLevelResponse saved;
  saved.chaosCurrent = IntArray{2};
  ModeProgress progress;
  progress.CopyFrom(&saved);
  EXPECT_EQ(progress.ToServerData().chaosCurrent, (IntArray{0, 0}));
}

// The array is read from the front: best level 5, best floor 2, and no kill count. The missing
// value becomes 0 and not the 321 of the earlier load.
TEST(ModeProgressTest, AShortDokkebeArrayReadsWhatIsThereOverAResetRecord) {
  ZELRA::Dokkebe::DokkebeModeClearData record;
  const IntArray full{9, 8, 321};
  record.CopyFrom(&full);
  const IntArray shortArray{5, 2};
  record.CopyFrom(&shortArray);
  EXPECT_EQ(record.ToServerData(), (IntArray{5, 2, 0}));
}

// On floor 1 more kills make a better run, cleared or not. Above it the run must be cleared and
// reach at least the best floor, whatever its kills: a cleared 3/1 replaces 3/10, but an uncleared
// 4/99 does not.
TEST(ModeProgressTest, DokkebeBestRuns) {
  struct Case {
    int32_t bestFloor, bestKills;
    bool isClear;
    int32_t floor, kills;
    bool best;
  };
  const std::vector<Case> cases = {
      {3, 10, true, 3, 1, true},   {3, 10, true, 4, 1, true},  {3, 10, true, 2, 99, false},
      {3, 10, false, 4, 99, false},  // not cleared above floor 1
      {0, 0, false, 1, 1, true},   {1, 20, true, 1, 20, false}, {1, 20, false, 1, 21, true},
      {0, 0, true, -1, 5, false},
  };
  for (const Case& c : cases) {
    ZELRA::Dokkebe::DokkebeModeClearData record;
    record.BestFloor = c.bestFloor;
    record.BestKillCount = c.bestKills;
    EXPECT_EQ(record.SetNewBestRecord(c.isClear, c.floor, c.kills), c.best)
        << c.bestFloor << "/" << c.bestKills << " run " << c.floor << "/" << c.kills;
    // Floor and kills are stored as a pair from one run, or both stay. A new best can therefore
    // lower the kill count, as from 10 to 1.
    EXPECT_EQ(record.BestFloor, c.best ? c.floor : c.bestFloor);
    EXPECT_EQ(record.BestKillCount, c.best ? c.kills : c.bestKills);
  }
}

// No tables are loaded here, so a mode that looks up its map row finds none and keeps even level 1
// shut. Dragon opens without such a row.
TEST(ModeProgressTest, ModesThatOpenByLevelStayClosedWithoutTheirMapRows) {
  ModeProgress progress;
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::Dokkebe, 1, 1));
  EXPECT_FALSE(progress.IsOpen(nullptr, MapType::GoldCave, 1, 1));
  EXPECT_TRUE(progress.IsOpen(nullptr, MapType::Dragon, 1, 1)) << "the base rule";
}

// The free entry comes back with the UTC date and not after 24 hours: used at noon, it is refused
// an hour later but granted after 43200 seconds. The time is passed in, so the result does not
// depend on the clock.
TEST(ModeProgressTest, GoldCaveFreeEntryOncePerUtcDayAndBestGold) {
  constexpr int64_t kNoon = 1710158400;  // 2024-03-11 12:00 UTC
  ZELRA::GoldCave::GoldCaveClearData record;
  EXPECT_EQ(record.GetFreeTicketCount(kNoon), 1) << "never used";
  EXPECT_TRUE(record.TryUseFreeTicket(kNoon, 1));
  EXPECT_EQ(record.LastUseFreeTicketTime, kNoon);
  EXPECT_FALSE(record.TryUseFreeTicket(kNoon + 3600, 1));
  EXPECT_EQ(record.GetFreeTicketCount(kNoon + 43199), 0) << "23:59:59 the same day";
  EXPECT_TRUE(record.TryUseFreeTicket(kNoon + 43200, 1)) << "00:00:00 the next day";
  // An impossible count of 5 is cut to 1 when it is asked for, and the cut value is stored.
  // GetFreeTicketCount is thus not a pure read: it can change the record.
  record.freeTicketCount = 5;
  record.LastUseFreeTicketTime = kNoon;
  EXPECT_EQ(record.GetFreeTicketCount(kNoon), 1);
  EXPECT_EQ(record.freeTicketCount, 1) << "kept within 0 .. 1";

  // The two gold amounts are added up for the comparison. 1000 + 500 and 700 + 800 are both 1500,
  // which is no improvement, while 1501 + 0 is.
  EXPECT_TRUE(record.SetNewBestRecord(3, 40, 1000, 500));
  EXPECT_FALSE(record.SetNewBestRecord(4, 50, 700, 800)) << "the same gold is no new best";
  EXPECT_TRUE(record.SetNewBestRecord(2, 30, 1501, 0));
  // The better gold replaces all four values, even though 2 and 30 are lower than before. The
  // leading 0 is the best level, which a gold record does not touch.
  EXPECT_EQ(record.ToServerDataUlong(), (LongArray{0, 2, 30, 1501, 0, kNoon, 1}));
}

// What counts is whether a midnight lies between use and question, not how long the wait was: 60
// seconds across midnight are enough, 86339 seconds within one day are not.
TEST(ModeProgressTest, GoldCaveFreeEntryComesBackAtTheUtcMidnightAfterItsUse) {
  constexpr int64_t kMidnight = 1710201600;  // 2024-03-12 00:00 UTC
  struct Case {
    int64_t usedAt;
    int64_t askedAt;
    int32_t free;
  };
  const Case cases[] = {
      {kMidnight - 60, kMidnight, 1},           // spent 23:59, asked 00:00
      {kMidnight + 60, kMidnight + 86399, 0},   // spent 00:01, asked 23:59:59 the same day
      {kMidnight + 60, kMidnight + 86400, 1},   // the next midnight
  };
  for (const Case& c : cases) {
    ZELRA::GoldCave::GoldCaveClearData record;
    // An ASSERT, because the count asked for next means nothing unless the entry was really spent.
    ASSERT_TRUE(record.TryUseFreeTicket(c.usedAt, 1));
    EXPECT_EQ(record.GetFreeTicketCount(c.askedAt), c.free) << c.usedAt << " -> " << c.askedAt;
  }
}

// The score is too long for 64 bits and must pass through the saved text without losing a digit.
// An equal score is no new best, even with phase 4 instead of 3.
TEST(ModeProgressTest, DragonBestScoreOfFortyDigitsSurvivesTheSavedForm) {
  const std::string digits = "1234567890123456789012345678901234567890";
  ZELRA::Dragon::DragonClearData record;
  EXPECT_TRUE(record.SetNewBestRecord(3, 1710158400, CustomBigInteger(CustomBigInteger::Parse(digits))));
  EXPECT_FALSE(record.SetNewBestRecord(4, 1710158401, CustomBigInteger(CustomBigInteger::Parse(digits))));
  const Texts saved = record.ToServerDataString();
  // The saved order is phase, score, time, while SetNewBestRecord takes phase, time, score.
  EXPECT_EQ(saved, (Texts{"3", digits, "1710158400"}));
  ZELRA::Dragon::DragonClearData loaded;
  loaded.CopyFrom(&saved);
  EXPECT_EQ(loaded.BestScore, record.BestScore);
  EXPECT_EQ(loaded.ToServerDataString(), saved);
}

// The three texts are converted one by one, so an unreadable one becomes 0 with an error and the
// other two still load. A list of any other length is dropped whole, without an error.
TEST(ModeProgressTest, DragonRecordsLoadFromTheirThreeTexts) {
  const std::string digits25 = "1234567890123456789012345";
  struct Case {
    Texts saved;
    int32_t phase;
    std::string score;
    int64_t time;
    std::string error;
  };
  const Case cases[] = {
      {{"3", digits25, "86400"}, 3, digits25, 86400, ""},
      {{"x", "5", "7"}, 0, "5", 7, "best phase convert error. serverData : x"},
      {{"2", "many", "7"}, 2, "0", 7, "best score convert error. serverData : many"},
      {{"2", "5", "later"}, 2, "5", 0, "best time convert error. serverData : later"},
      {{"3", "5"}, 0, "0", 0, ""},            // not three texts: the record stays reset
      {{"3", "5", "7", "9"}, 0, "0", 0, ""},
  };
  for (const Case& c : cases) {
    ZELRA::Dragon::DragonClearData record;
    // The record starts with values that no case expects, so a field the load forgot to reset
    // would show up.
    record.SetNewBestRecord(4, 99, CustomBigInteger(99));
    platform::LogCapture capture;
    record.CopyFrom(&c.saved);
    EXPECT_EQ(record.BestPhase, c.phase) << c.saved[0];
    EXPECT_EQ(record.BestScore.ToString(), c.score) << c.saved[0];
    EXPECT_EQ(record.BestTime, c.time) << c.saved[0];
    EXPECT_EQ(capture.Count(LogLevel::Error), c.error.empty() ? 0u : 1u) << c.saved[0];
    if (!c.error.empty()) {
      EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
    }
  }
  ZELRA::Dragon::DragonClearData record;
  record.SetNewBestRecord(4, 99, CustomBigInteger(99));
  // The cast picks the overload for texts, since a bare nullptr says nothing about the kind of
  // array.
  record.CopyFrom(static_cast<const Texts*>(nullptr));
  EXPECT_EQ(record.ToServerDataString(), (Texts{"0", "0", "0"}));
}

// Best results and the run being played live in one record, but only the best level, floor and
// kills are saved: {2, 3, 44}. The run's level 3 and its 17 kills stay out.
TEST(ModeProgressTest, ADokkebeRecordSurvivesItsSavedFormAndKeepsTheRunBeingPlayed) {
  ZELRA::Dokkebe::DokkebeModeClearData record({2}, 3, 1, 17);
  record.SetNewBestRecord(true, 3, 44);
  const IntArray saved = record.ToServerData();
  EXPECT_EQ(saved, (IntArray{2, 3, 44}));

  // Starts in the middle of a run, with the same level and kills, to show that loading an array
  // changes the best values and leaves that run alone.
  ZELRA::Dokkebe::DokkebeModeClearData loaded({0}, 3, 1, 17);
  loaded.CopyFrom(&saved);
  EXPECT_EQ(loaded.ToServerData(), saved);
  EXPECT_EQ(loaded.BestFloor, 3);
  EXPECT_EQ(loaded.BestKillCount, 44);
  EXPECT_EQ(loaded.current, 3) << "the level being played is no part of the saved form";
  EXPECT_EQ(loaded.killCount, 17);

  // A null array goes further than a valid one: it also wipes the kills of the run in progress,
  // from 17 to 0.
  loaded.CopyFrom(nullptr);
  EXPECT_EQ(loaded.ToServerData(), (IntArray{0, 0, 0}));
  EXPECT_EQ(loaded.killCount, 0) << "no array resets the record";
}

}  // namespace
