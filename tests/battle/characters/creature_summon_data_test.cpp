// The summon record of one master: which earlier summons go before a new one, the removed ids that
// still earn the master his kills, and the log lines of a doubled skill and an oversized group.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/characters/creature_summon_data.h"
#include "platform/log.h"

namespace {

using ZELRA::CreatureSummonData;
using platform::LogLevel;

// A spawned character as the record sees it: its runtime id.
struct Spawned {
  int32_t id;
  int32_t RuntimeID() const { return id; }
};

// Runtime ids first, first + 1, ...
std::vector<Spawned> Group(int32_t first, int count) {
  std::vector<Spawned> group;
  for (int i = 0; i < count; ++i) group.push_back({first + i});
  return group;
}

std::vector<const Spawned*> Pointers(const std::vector<Spawned>& group) {
  std::vector<const Spawned*> out;
  for (const Spawned& s : group) out.push_back(&s);
  return out;
}

class CreatureSummonDataTest : public ::testing::Test {
 protected:
  void TearDown() override { record.Reset(); }
  // Skill s summons count characters numbered from s * 100.
  void Summon(int skill, int count) {
    const std::vector<Spawned> group = Group(skill * 100, count);
    record.Add(skill, Pointers(group));
  }
  CreatureSummonData record;
  std::vector<int32_t> ids;
  platform::LogCapture logs;
};

TEST_F(CreatureSummonDataTest, WhatGoesBeforeASummon) {
  struct Case {
    const char* name;
    int skills;             // skills 1..n summoned, in order, two characters each
    int next;               // the skill used next
    bool removes;
    std::vector<int32_t> removed;
    int left;               // skills recorded afterwards
  };
  const Case cases[] = {
      {"a new skill with free slots", 7, 9, false, {}, 7},
      {"the same skill with free slots", 3, 2, true, {200, 201}, 2},
      {"the same skill with every slot taken", 8, 5, true, {500, 501}, 7},
      // Summoned in the same instant, the first met is the oldest.
      {"a ninth skill", 8, 9, true, {100, 101}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.Reset();
    for (int s = 1; s <= c.skills; ++s) Summon(s, 2);
    ids = {42};
    EXPECT_EQ(record.TryGetRemoveList(c.next, ids), c.removes);
    EXPECT_EQ(ids, c.removed) << "emptied first";
    EXPECT_EQ(static_cast<int>(record.Summons().size()), c.left);
    EXPECT_EQ(record.RemovedIdList(), c.removed) << "the removed group moves to the removed list";
    for (int32_t id : c.removed) {
      EXPECT_FALSE(record.Contains(id, false));
      EXPECT_TRUE(record.Contains(id, true)) << "its late kills still count";
    }
  }
}

TEST_F(CreatureSummonDataTest, ASkillRecordedTwiceKeepsTheFirstGroupAndLogs) {
  Summon(7, 1);
  const std::vector<Spawned> second = Group(900, 3);
  record.Add(7, Pointers(second));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "duplicated key CreatureSummonData. skillId:7"));
  EXPECT_TRUE(record.Contains(700, false));
  EXPECT_FALSE(record.Contains(900, true)) << "the new entry is dropped";
  ASSERT_TRUE(record.TryGetRemoveList(7, ids));
  EXPECT_EQ(ids, (std::vector<int32_t>{700}));
}

TEST_F(CreatureSummonDataTest, TheRemovedListKeepsTheLatest48Ids) {
  // 6 groups of 8 fill the list; one more id pushes out the oldest.
  for (int s = 1; s <= 6; ++s) {
    Summon(s, 8);
    record.Remove(s);
  }
  ASSERT_EQ(record.RemovedIdList().size(), 48u);
  EXPECT_TRUE(record.Contains(100, true));
  Summon(7, 1);
  record.Remove(7);
  EXPECT_EQ(record.RemovedIdList().size(), 48u);
  EXPECT_FALSE(record.Contains(100, true)) << "the 49th removed id ends the oldest one's credit";
  EXPECT_TRUE(record.Contains(101, true));
  EXPECT_EQ(record.RemovedIdList().back(), 700);
  // A full group of 48 replaces every id.
  Summon(8, 48);
  record.Remove(8);
  EXPECT_FALSE(record.Contains(700, true));
  EXPECT_EQ(record.RemovedIdList().front(), 800);
  EXPECT_EQ(record.RemovedIdList().back(), 847);
}

TEST_F(CreatureSummonDataTest, AGroupAbove48LogsAndIsCreditedNone) {
  Summon(1, 2);
  record.Remove(1);
  Summon(2, 49);
  EXPECT_TRUE(record.Contains(248, false));
  ASSERT_TRUE(record.TryGetRemoveList(2, ids));
  EXPECT_EQ(ids.size(), 49u) << "the caller still finishes all of them";
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "removedIdList 의 크기를 49 이상 늘려주세요. 현재 크기 : 48"));
  EXPECT_FALSE(record.Contains(200, true));
  EXPECT_FALSE(record.Contains(248, true));
  EXPECT_EQ(record.RemovedIdList(), (std::vector<int32_t>{100, 101})) << "the earlier ids stay";
}

TEST_F(CreatureSummonDataTest, RemovingAnUnknownSkillAndResetChangeWhatTheyShould) {
  Summon(1, 2);
  Summon(2, 1);
  record.Remove(3);
  EXPECT_EQ(record.Summons().size(), 2u);
  record.Remove(1);
  record.Reset();
  EXPECT_TRUE(record.Summons().empty());
  EXPECT_TRUE(record.RemovedIdList().empty());
  EXPECT_FALSE(record.Contains(200, true));
  EXPECT_FALSE(record.Contains(100, true));
  // The pooled entries come back clean.
  Summon(4, 1);
  EXPECT_EQ(record.Summons().at(4)->idList, (std::vector<int32_t>{400}));
}

}  // namespace
