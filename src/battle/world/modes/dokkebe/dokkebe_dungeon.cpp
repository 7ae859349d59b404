/*
 * Runs a timed cave floor whose drops are held back until the end. A kill raises the record's
 * count, then DropItem moves what the base class dropped into rewardList, and the kill that
 * reaches monster_max calls OnFinish. PayRun sorts that list, grants it, writes the log rows and
 * marks what to save. The result holds a pointer to rewardList, not a copy, so the list has to
 * stay as it was paid until the next run start empties it.
 */
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"

#include <algorithm>
#include <utility>

#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/dokkebe_item_drop_behaviour.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "model/items/item_type.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"

namespace ZELRA::Dokkebe {

namespace {

constexpr ModeWorld::Rules kRules{.mapType = MapType::Dokkebe,
                                  .kind = DokkebeDungeon::ClassName,
                                  .channelPrefix = "dokkebe",
                                  .ticketType = DokkebeDungeon::TICKET_TYPE,
                                  .ticketCost = DokkebeDungeon::TICKET_COST,
                                  .limitSeconds = DokkebeDungeon::LIMIT_TIME,
                                  .logTitle = "도깨비 동굴",
                                  .finishWithoutData = "dokkebe finish without its hero, record or map"};

}  // namespace

// The reservation saves regrowth during the fight; the list holds one entry per distinct reward
// and may still grow past it.
DokkebeDungeon::DokkebeDungeon() : ModeWorld(kRules) { rewardList.reserve(REWARD_LIST_CAPACITY); }

DokkebeDungeon::DokkebeDungeon(const DokkebeDungeon& other) : DokkebeDungeon() { links = other.links; }

DokkebeDungeon::~DokkebeDungeon() = default;

DokkebeModeClearData* DokkebeDungeon::Record(HeroData* heroData) const {
  return dynamic_cast<DokkebeModeClearData*>(ModeRecord(heroData));
}

// --- the map ---

std::unique_ptr<MonsterSpawnBehaviour> DokkebeDungeon::CreateMonsterSpawner() {
  return std::make_unique<DokkebeMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> DokkebeDungeon::CreateItemDropHelper() {
  return std::make_unique<DokkebeItemDropBehaviour>();
}

const MapInfo* DokkebeDungeon::RunMap() const { return dokkebeMapInfo; }

// --- the run ---

void DokkebeDungeon::OnLoadStart(const MapInfo* mapData) {
  dokkebeMapInfo = dynamic_cast<const DokkebeMapInfo*>(mapData);
}

void DokkebeDungeon::OnRunStart() {
  // No monster stands before the countdown ends: the spawner waits to be started.
  dokkeMonsterSpawner = dynamic_cast<DokkebeMonsterSpawnBehaviour*>(MonsterSpawner());
  rewardList.clear();
}

void DokkebeDungeon::OnPlayStart() {
  if (dokkeMonsterSpawner != nullptr) dokkeMonsterSpawner->StartSpawnMonster();
}

void DokkebeDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (CurrentStatus() != Status::Playing) return;
  DokkebeModeClearData* record = Record(heroData);
  // A missing record skips the count and the clear check, but the drop is still gathered.
  if (record != nullptr) record->AddKillCount();
  // Must come before OnFinish, which may pay at once: the last monster's drop would otherwise be
  // left out of the grant.
  DropItem(monsterData);
  // The clearing kill pays at once.
  if (record != nullptr && dokkebeMapInfo != nullptr && record->killCount >= dokkebeMapInfo->monster_max &&
      CurrentStatus() == Status::Playing && OnFinish())
    SetCurrentStatus(Status::Clear);
}

void DokkebeDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  // The cave has no boss.
  (void)heroData;
  (void)monsterData;
}

void DokkebeDungeon::DropItem(MonsterData* deathMonster) {
  World::DropItem(deathMonster);
  if (dropItems.empty()) return;
  for (const Item::RewardItemData& reward : dropItems) MergeReward(rewardList, reward);
  // Emptied once merged, so that these drops are not left behind to be counted again with a later
  // kill.
  dropItems.clear();
}

void DokkebeDungeon::MergeReward(std::vector<Item::RewardItemData>& list, const Item::RewardItemData& reward) {
  // Type and number together identify a reward: 2 and then 3 of the same one become a single entry
  // of 5, while an equal number under another type stays separate. The first entry's other fields
  // are kept.
  auto same = std::find_if(list.begin(), list.end(), [&reward](const Item::RewardItemData& kept) {
    return kept.no == reward.no && kept.type() == reward.type();
  });
  if (same != list.end())
    same->count += reward.count;
  else
    list.push_back(reward);
}

// --- the finish ---

bool DokkebeDungeon::IsLogItem(const Item::RewardItemData& reward) {
  return static_cast<int32_t>(reward.grade) > LOG_ITEM_GRADE;
}

int DokkebeDungeon::SortCompair(const Item::RewardItemData& a, const Item::RewardItemData& b) {
  // The signs are turned round to sort downwards: grade 5 with count 1 goes before grade 4 with
  // count 99, as the count matters only between equal grades.
  if (a.grade != b.grade) return a.grade > b.grade ? -1 : 1;
  if (a.count != b.count) return a.count > b.count ? -1 : 1;
  return 0;
}

void DokkebeDungeon::SortRewards(std::vector<Item::RewardItemData>& list) {
  // Equal entries give 0, so the test is false both ways, as the sort requires of its comparison.
  std::stable_sort(list.begin(), list.end(),
                   [](const Item::RewardItemData& a, const Item::RewardItemData& b) { return SortCompair(a, b) < 0; });
}

void DokkebeDungeon::OnRunEnd() {
  if (dokkeMonsterSpawner != nullptr) dokkeMonsterSpawner->StopSpawn();
}

bool DokkebeDungeon::PayRun(RunEnd& end) {
  auto& record = dynamic_cast<DokkebeModeClearData&>(end.record);
  // The result shows the run's own list, in its order.
  if (resultData == nullptr) resultData = std::make_unique<DokkebeResultData>();
  DokkebeResultData& result = *resultData;
  // Sorted first because the grant, the log rows and the window all read this one list.
  SortRewards(rewardList);
  // Kills beyond the goal are cut off: 63 of 60 shows 60 and counts as a clear, while 45 stays 45
  // and does not. The inner max keeps the bounds of std::clamp in order.
  result.killCount = std::clamp(record.killCount, 0, std::max(0, dokkebeMapInfo->monster_max));
  result.map = dokkebeMapInfo;
  result.clearCount = 1;
  result.isClear = result.killCount == dokkebeMapInfo->monster_max;
  result.rewards = &rewardList;
  end.records.emplace_back("kill", 0, result.killCount, result.killCount);

  bool addedItemIsNew = false;
  // A failure leaves before the item rows, the best record and the mission event; the kill row is
  // already in.
  if (!end.hero.AddRewards(rewardList, addedItemIsNew, false, false, nullptr, nullptr)) {
    LogUtil::LogError("도깨비 동굴 보상 지급중 에러 발생");
    // The ticket is spent and the rest of the list granted: all of it is saved, and the mode is left.
    return false;
  }
  const std::vector<LogGoodsData> itemRecords = LogExtension::Log_AddRewards(end.hero, rewardList, &IsLogItem);
  end.records.insert(end.records.end(), itemRecords.begin(), itemRecords.end());
  if (end.net != nullptr) end.net->AddSaveDataType({ItemType::Usable});
  result.isNewRecord = false;
  if (record.SetNewBestRecord(result.isClear, dokkebeMapInfo->CurrentLevel(), record.killCount)) {
    result.isNewRecord = true;
    if (end.net != nullptr) end.net->AddSaveDataType({SaveType::clearLev});
  }
  end.hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dokkebe_reward, 1);
  return true;
}

// The same window serves cleared and timed-out runs; isClear in the result tells them apart.
// Nothing opens before PayRun has made a result.
void DokkebeDungeon::OpenResultWindow() {
  if (resultData != nullptr)
    ModeRunEnd::OpenResultWindow(
        ModeRunEnd::ResultWindow::DokkebeClear, static_cast<const DokkebeResultData*>(resultData.get()));
}

}  // namespace ZELRA::Dokkebe

void RegisterDokkebeComponentTypes() { RegisterModeWorldType<ZELRA::Dokkebe::DokkebeDungeon>(); }
