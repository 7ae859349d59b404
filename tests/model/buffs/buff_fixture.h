#pragma once
// Buff tables of a test's own loaded the way the game loads them, the buff clock started on the
// engine's manual clock, battle characters registered under runtime ids, and the item buffs' game
// logs caught instead of posted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/world/party.h"
#include "battle/world/relation_manager.h"
#include "data/table_test_support.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_status.h"
#include "net/log_goods_data.h"

namespace buff_test {

inline constexpr const char* kBuffHeader =
    "no,type,name,img,explain,hostile,fx,sound,max_level,time,time_per_level,apply_min_level,apply_max_level\n";
inline constexpr const char* kConditionHeader = "no,buff_no,type,subType,value,value_per_level\n";
// 2024-01-01 00:00:00 UTC in Unix seconds.
inline constexpr int64_t kLoginSeconds = 1'704'067'200;
inline constexpr int64_t kTicks = BuffController::TICKS_PER_SECOND;

struct SentLog {
  std::string content;
  std::string sub;
  std::vector<LogGoodsData> records;
};

class BuffTest : public table_test::TableLoadTest {
 protected:
  BuffTest() {
    RelationManager::Instance()->Initialize();
    BuffStatus::logSender() = [this](const std::string& content, const std::vector<LogGoodsData>& records, int64_t,
                                     int64_t, const std::string& sub) { logs.push_back({content, sub, records}); };
  }
  ~BuffTest() override {
    BuffStatus::logSender() = nullptr;
    BuffController::ResetTime();
    if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  }

  void LoadBuffs(const std::string& buffRows, const std::string& conditionRows) {
    content.AddTable("BuffTable", "BuffInfoTableInAsset", kBuffHeader + buffRows);
    content.AddTable("BuffConditionTable", "BuffConditionTableInAsset", kConditionHeader + conditionRows);
    LoadToEnd();
  }
  // Starts the buff clock at the login second, with the unscaled time where it is now.
  void StartClock(int64_t serverSeconds = kLoginSeconds) { BuffController::IntializeTime(serverSeconds); }
  // Moves unscaled time without stepping anything.
  void Advance(float seconds) { clock->BeginFrame(seconds); }

  // A character as its pool makes one, shown with the record and registered under the id.
  battle_test::TestCharacter* Make(const std::string& name, battle_test::TestData& data, int id) {
    battle_test::TestCharacter* character = battle_test::MakeCharacter(*engine, name, &data);
    CharacterManager::Instance()->Regist(id, character);
    CharacterManager::Instance()->Play();
    CharacterManager::Instance()->OnUpdate(0.0f);
    return character;
  }
  static int HeroParty() { return RelationManager::Instance()->MyHeroParty->ID; }
  static BuffStatus& Saved(Character* character) { return character->Data->buffs; }
  // One fixed step of the character's buffs.
  static void Step(Character* character, float dt = 1.0f / 60.0f) { character->Buffs()->OnUpdate(dt); }
  std::vector<std::string> LogSubs() const {
    std::vector<std::string> subs;
    for (const SentLog& log : logs) subs.push_back(log.sub);
    return subs;
  }

  std::vector<SentLog> logs;
};

}  // namespace buff_test
