/*
 * Runs one floor from choosing its row to its result window. Kills are counted on the hero's mode
 * record until the boss is called, and the boss's death settles the clear at once: ticket,
 * rewards, save request and log. ClearDirection then plays the slow motion and waits for the
 * save's answer, which reaches it through two flags. A run that ends uncleared goes through
 * OnRunOver to OnStageFail instead. Both endings fill the same result object, which points at the
 * world's own reward lists.
 */
#include "battle/world/modes/chaos/chaos_dungeon.h"

#include <utility>
#include <vector>

#include "battle/combat/ai_controller.h"
#include "battle/world/chaos_monster_spawn_behaviour.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"

namespace {

// Ticket type and cost come from the class constants that OnBossDeath also spends, so the rules
// and the charge change together.
constexpr ModeWorld::Rules kRules{.mapType = MapType::Chaos,
                                  .kind = ChaosDungeon::ClassName,
                                  .channelPrefix = "chaos",
                                  .ticketType = ChaosDungeon::TICKET_TYPE,
                                  .ticketCost = ChaosDungeon::TICKET_COST,
                                  .limitSeconds = ChaosMapInfo::LIMIT_TIME,
                                  .logTitle = "혼돈의 탑",
                                  .finishWithoutData = "chaos clear without its hero, record or floor"};

// Grants the rewards and adds their game-log records.
void PayRewards(HeroData& heroData, const std::vector<Item::RewardItemData>& rewards, std::vector<LogGoodsData>& records) {
  // Filled by AddRewards because it asks for it; the value is not used here.
  bool addedItemIsNew = false;
  // An incomplete grant is logged and the clear carries on; nothing already paid is taken back.
  if (!heroData.AddRewards(rewards, addedItemIsNew, true, true, nullptr, nullptr))
    LogUtil::LogError("chaos reward was not granted in full");
  std::vector<LogGoodsData> paid = LogExtension::Log_AddRewards(heroData, rewards);
  // Appended, so the ticket, first-clear and regular rewards travel in one game log, in the order
  // they were settled.
  records.insert(records.end(), paid.begin(), paid.end());
}

}  // namespace

ChaosDungeon::ChaosDungeon() : ModeWorld(kRules) {}

ChaosDungeon::ChaosDungeon(const ChaosDungeon& other) : ChaosDungeon() { links = other.links; }

ChaosDungeon::~ChaosDungeon() = default;

// --- the floor ---

const MapInfo* ChaosDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  // The cast gives null both for a missing row and for a row of another kind. In either case the
  // last field map is returned, and chaosMapInfo and the flags stay as they were.
  const auto* row = dynamic_cast<const ChaosMapInfo*>(EnterRow(mapType, mapId));
  if (row == nullptr) return LastFieldMap();
  chaosMapInfo = row;
  isStageClear = false;
  isBossSpawned = false;
  return row;
}

std::unique_ptr<MonsterSpawnBehaviour> ChaosDungeon::CreateMonsterSpawner() {
  return std::make_unique<ChaosMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> ChaosDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

// --- the run ---

void ChaosDungeon::OnRunStart() {
  // Cleared for each run, so an earlier run's answer cannot end the wait in ClearDirection.
  isClearResponseComplete = false;
  clearSaveFailed = false;
}

void ChaosDungeon::UpdatePlaying() {
  if (!isStageClear) ModeWorld::UpdatePlaying();
}

void ChaosDungeon::OnRunOver(bool cleared) {
  if (!cleared) OnStageFail();
}

void ChaosDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  (void)monsterData;
  ModeClearData* record = ModeRecord(heroData);
  if (record == nullptr) return;
  // Counting goes on after the boss is called. With a monster_max of 30, the 30th kill calls it
  // and the 31st just raises the count.
  record->AddKillCount();
  // The boss is called once, however many monsters die after the count is reached.
  if (!isBossSpawned && chaosMapInfo != nullptr && record->killCount >= chaosMapInfo->monster_max) {
    // Set before the spawn, so a death handled while the boss is being called cannot call it
    // again.
    isBossSpawned = true;
    OnSpawnBoss();
  }
}

// --- the clear ---

void ChaosDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  (void)monsterData;
  // A boss that falls in the last second does not clear the floor; the time-out fails it.
  if (isStageClear || RemainTime() < 1) return;
  ModeClearData* record = ModeRecord(heroData);
  // Checked before anything is charged or flagged: on this exit the floor stays uncleared and its
  // clock keeps running.
  if (heroData == nullptr || record == nullptr || chaosMapInfo == nullptr) {
    LogUtil::LogError(rules.finishWithoutData);
    return;
  }
  NetworkManager* net = Network();

  // 1.
  isClearResponseComplete = false;
  clearSaveFailed = false;
  // Set ahead of the payments: a second boss death now returns at the top, so the ticket and
  // rewards are not settled twice, and UpdatePlaying stops.
  isStageClear = true;
  SetCurrentStatus(Status::Clear);

  // 2. The ticket.
  std::vector<LogGoodsData> records;
  if (net != nullptr) net->AddSaveDataType({UserSheetType::tix});
  // Consume's result is taken as the balance left, and the record wants the balance before the
  // change: with 4 left at a cost of 1, it gets 5 and -1.
  const int64_t left = heroData->wealth.Consume(TICKET_TYPE, TICKET_COST);
  AddTicketRecord(records, left + TICKET_COST, -TICKET_COST);

  // 3. The first clear.
  dropItems.clear();
  firstClearRewards.clear();
  // Kept in a local because StageClear() below updates the record, while the event in step 5 still
  // needs the earlier answer.
  const bool firstClear = !record->IsClear();
  if (firstClear) {
    if (chaosMapInfo->GetFirClearReward(firstClearRewards)) PayRewards(*heroData, firstClearRewards, records);
    // Marked even when the floor has no first-clear reward to give.
    record->StageClear();
  }

  // 4. The reward group of every clear.
  if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  if (chaosMapInfo->GetReward(dropItems, 1)) PayRewards(*heroData, dropItems, records);

  // 5.
  if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);

  // 6. The clear window opens with this once the presentation and the save are done.
  if (resultData == nullptr) resultData = std::make_unique<ChaosResultData>();
  resultData->isClear = true;
  resultData->clearCount = 1;
  resultData->map = chaosMapInfo;
  // Pointers to the member lists, not copies: the lists must stay unchanged for as long as the
  // result is being shown.
  resultData->firstClearRewards = &firstClearRewards;
  resultData->rewards = &dropItems;
  ending = Ending::Saving;
  // An older presentation still running is stopped first; otherwise its last statement would empty
  // the handle of the new one.
  if (slowMotionRoutine.IsRunning()) StopRoutine(slowMotionRoutine);
  slowMotionRoutine = StartRoutine(ClearDirection());

  // 7.
  heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::chaos_reward, 1);
  if (net != nullptr) {
    // The answer may arrive after this world is destroyed; the reference then gives none and the
    // answer is ignored.
    const platform::ObjectRef<ChaosDungeon> self(this);
    net->RequestSaveData(
        true,
        [self](NetworkRequestResult result, const std::string& text) {
          if (ChaosDungeon* world = self.Get()) world->OnCompleteClearSave(result, text);
        },
        {});

    // 8.
    SendGameLog(records, startTime, NetworkManager::ServerTime(), ModeRunEnd::LogSubText(*chaosMapInfo, true));
  }
}

void ChaosDungeon::OnCompleteClearSave(NetworkRequestResult result, const std::string& responseData) {
  (void)responseData;
  // Success just sets a flag that ClearDirection polls, so the answer may come before or after the
  // slow motion ends.
  if (result == NetworkRequestResult::Success) {
    isClearResponseComplete = true;
    return;
  }
  // The stage-clear event has closed the run HUD and its give-up: without the dialog the player
  // would wait on the cleared floor for ever. The rewards stay granted and marked for the next save.
  clearSaveFailed = true;
  ShowSaveFailed();
}

platform::Routine ChaosDungeon::ClearDirection() {
  AIController::SetUse(false);
  SetCullingMask(EndingCullingMask);
  {
    platform::Routine slow = SlowMotionRoutine();
    co_await std::move(slow);
  }
  // Restored before the wait, so a slow save does not hold the ending mask on screen.
  SetCullingMask(DefaultCulingMask);
  // Waits for either outcome: on success alone, a failed save would leave this routine, and
  // IsPresentingClear, running on.
  co_await platform::WaitUntil{[this] { return isClearResponseComplete || clearSaveFailed; }};
  // After a failed save the dialog is up instead of the window.
  if (isClearResponseComplete) {
    ending = Ending::ResultShown;
    ModeRunEnd::OpenResultWindow(ModeRunEnd::ResultWindow::ChaosClear,
                                 static_cast<const ChaosResultData*>(resultData.get()));
  }
  slowMotionRoutine = {};
}

// --- the failure ---

void ChaosDungeon::OnStageFail() {
  if (stageOverEvent != nullptr) stageOverEvent->Raise();
  // The result points at these lists, so emptying them keeps an earlier run's rewards out of the
  // failure window.
  dropItems.clear();
  firstClearRewards.clear();
  if (resultData == nullptr) resultData = std::make_unique<ChaosResultData>();
  resultData->isClear = false;
  resultData->clearCount = 0;
  resultData->map = chaosMapInfo;
  resultData->firstClearRewards = &firstClearRewards;
  resultData->rewards = &dropItems;
  ending = Ending::Failed;
  ModeRunEnd::OpenResultWindow(ModeRunEnd::ResultWindow::ChaosFail,
                               static_cast<const ChaosResultData*>(resultData.get()));

  NetworkManager* net = Network();
  HeroData* heroData = CurrentHeroData();
  // The window is already open by now; without a network, hero or row just the game log is
  // skipped.
  if (net == nullptr || heroData == nullptr || chaosMapInfo == nullptr) return;
  // Nothing is spent: the record says so.
  const int64_t tickets = heroData->wealth.Get(TICKET_TYPE);
  std::vector<LogGoodsData> records;
  // Balance and change, as for a clear, but with a change of 0: a hero holding 5 tickets is
  // recorded as 5 and 0.
  AddTicketRecord(records, tickets, 0);
  const int64_t now = NetworkManager::ServerTime();
  SendGameLog(records, now, now, ModeRunEnd::LogSubText(*chaosMapInfo, false));
}

void RegisterChaosComponentTypes() { RegisterModeWorldType<ChaosDungeon>(); }
