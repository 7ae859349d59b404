/*
 * Keeps the best Gold Cave run and the daily free entry, and converts both to and from seven
 * 64-bit values. The ticket count and the time of last use belong together: the count is valid
 * only for the day of that time, so TryUseFreeTicket writes both.
 */
#include "model/player/gold_cave_clear_data.h"

#include <stdexcept>

#include "battle/world/map_info.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/qd_util.h"

namespace ZELRA::GoldCave {

namespace {
// Keeps the value modulo 2^32: 4294967301 becomes 5.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }
}  // namespace

void GoldCaveClearData::Reset() {
  ModeClearData::Reset();
  BestFloor = 0;
  BestKillCount = 0;
  BestGoldNormal = 0;
  BestGoldBoss = 0;
  LastUseFreeTicketTime = 0;
  freeTicketCount = 0;
}

bool GoldCaveClearData::IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const {
  (void)difficulty;
  const MapInfo* row = TableManager::Instance()->GetMapInfoByLevel(MapType::GoldCave, level, MapDifficulty::Normal);
  if (row == nullptr) return false;
  return (heroData != nullptr ? heroData->level : 0) >= row->OpenLevel();
}

int32_t GoldCaveClearData::GetFreeTicketCount(int64_t currentTime) {
  // The full count is returned without being stored, so the field may still hold an earlier day's
  // 0.
  if (QDUtil::is_passed_a_day(LastUseFreeTicketTime, currentTime)) return FREE_TICKET_MAX_COUNT;
  // Brings an odd saved count into range: 3 becomes 1 and -2 becomes 0.
  freeTicketCount = freeTicketCount > 0 ? FREE_TICKET_MAX_COUNT : 0;
  return freeTicketCount;
}

bool GoldCaveClearData::TryUseFreeTicket(int64_t currentTime, int32_t ticketCost) {
  const int32_t left = GetFreeTicketCount(currentTime);
  if (left < ticketCost) return false;
  // Subtracts from the count just computed, not from the field: on a new day the field may be 0
  // while left is 1. A cost of 1 then stores 0, and the new time makes a second try that day fail.
  freeTicketCount = left - ticketCost;
  LastUseFreeTicketTime = currentTime;
  return true;
}

bool GoldCaveClearData::SetNewBestRecord(int32_t currentLevel, int32_t killCount, int64_t goldRewardNormal,
                                         int64_t goldRewardBoss) {
  // Only the sums count: a best of 300 + 200 loses to 100 + 450, although the wave gold fell.
  // Equal sums keep the older run.
  if (BestGoldNormal + BestGoldBoss >= goldRewardNormal + goldRewardBoss) return false;
  BestFloor = currentLevel;
  BestGoldNormal = goldRewardNormal;
  BestGoldBoss = goldRewardBoss;
  BestKillCount = killCount;
  return true;
}

void GoldCaveClearData::CopyFrom(const Game::Network::Server::IntArray*) {
  throw std::logic_error("GoldCaveClearData is saved as 64-bit values only");
}

Game::Network::Server::IntArray GoldCaveClearData::ToServerData() const {
  throw std::logic_error("GoldCaveClearData is saved as 64-bit values only");
}

void GoldCaveClearData::CopyFrom(const Game::Network::Server::LongArray* serverData) {
  Reset();
  if (serverData == nullptr || serverData->size() != static_cast<size_t>(SERVER_DATA_LENGTH)) return;
  const auto& data = *serverData;
  record[RECROD_INDEX] = Low32(data[RECROD_INDEX]);
  BestFloor = Low32(data[BEST_FLOOR_INDEX]);
  BestKillCount = Low32(data[BEST_KILL_COUNT_INDEX]);
  freeTicketCount = Low32(data[FREE_TICKET_INDEX]);
  BestGoldNormal = data[BEST_GOLD_NORMAL_INDEX];
  BestGoldBoss = data[BEST_GOLD_BOSS_INDEX];
  LastUseFreeTicketTime = data[FREE_TICKET_USE_TIME_INDEX];
}

Game::Network::Server::LongArray GoldCaveClearData::ToServerDataUlong() const {
  // The list is positional and must follow the index constants that CopyFrom reads by.
  return {record[RECROD_INDEX], BestFloor,     BestKillCount, BestGoldNormal, BestGoldBoss, LastUseFreeTicketTime,
          freeTicketCount};
}

}  // namespace ZELRA::GoldCave
