/*
 * Runs one timed mode from entry to result. SetCurrentMapData enters the row, Load locks input and
 * sets the run's window in server time, and OnUpdate acts on the status, which goes from Countdown
 * to Playing, then to Clear or GameOver, then to Finish. OnFinish settles the run once: it takes
 * the entry cost, pays the run and requests a save, whose success opens the result window. The
 * Rules supply the cost, time limit and names of the mode; ending records which way the run went.
 */
#include "battle/world/modes/mode_world.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "battle/combat/ai_controller.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "sound/sound_manager.h"

ModeWorld::ModeWorld(const Rules& rules)
    : stageOverEvent(std::make_unique<GameEvent<void>>()),
      rules(rules),
      stageClearChannel(std::make_unique<GameEventInt>()) {}

ModeWorld::~ModeWorld() = default;

NetworkManager* ModeWorld::Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

void ModeWorld::Awake() {
  // Counts the worlds woken per prefix, so two worlds of one mode get different channel keys: the
  // second one's ends in _stage_over_2. The map's keys are views, so the prefix text must outlive
  // it.
  static std::unordered_map<std::string_view, int> serials;
  const std::string serial = std::to_string(++serials[rules.channelPrefix]);
  World::Awake();
  stageOverEvent->key = std::string(rules.channelPrefix) + "_stage_over_" + serial;
  stageOverEvent->name = stageOverEvent->key;
  stageOverEvent->OnEnable();
  // An event assigned beforehand wins; the world's own channel is enabled and used just when there
  // is none.
  if (stageClearEvent == nullptr) {
    stageClearChannel->key = std::string(rules.channelPrefix) + "_stage_clear_" + serial;
    stageClearChannel->name = stageClearChannel->key;
    stageClearChannel->OnEnable();
    stageClearEvent = stageClearChannel.get();
  }
  ResolveLinks(links, rules.kind);
}

// --- the map ---

const MapInfo* ModeWorld::SetCurrentMapData(MapType mapType, int32_t mapId) {
  const MapInfo* row = EnterRow(mapType, mapId);
  // A refused entry falls back to the hero's last field map, which is null when there is no hero
  // data.
  return row != nullptr ? row : LastFieldMap();
}

const MapInfo* ModeWorld::EnterRow(MapType mapType, int32_t mapId) {
  HeroData* heroData = CurrentHeroData();
  if (mapType != rules.mapType || !TableManager::HasInstance()) return nullptr;
  const MapInfo* row = TableManager::Instance()->GetMapInfo(mapType, mapId);
  // SetCurrentMode comes last in the test, so the hero's mode is not touched when the row is
  // missing.
  if (row == nullptr || heroData == nullptr ||
      !heroData->SetCurrentMode(rules.mapType, row->CurrentLevel(), static_cast<int>(row->difficulty)))
    return nullptr;
  // Kills of an earlier run must not count for this one; a refused entry leaves the record as it
  // was.
  if (ModeClearData* record = ModeRecord(heroData)) record->ResetKillCount();
  return row;
}

const MapInfo* ModeWorld::LastFieldMap() const {
  HeroData* heroData = CurrentHeroData();
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

ModeClearData* ModeWorld::ModeRecord(HeroData* heroData) const {
  return heroData != nullptr ? heroData->modeProgress.GetClearData(rules.mapType) : nullptr;
}

// --- the run ---

platform::Routine ModeWorld::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                  WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                  int loadingDelta) {
  OnLoadStart(mapData);
  // Input stays locked through loading and the countdown; UpdateCountdown releases it.
  LockInput(true);
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  // The clock is read after the base load has finished, so loading costs no play time. With
  // startTime 1000 and a limit of 90 seconds, endTime is 1090.
  startTime = NetworkManager::ServerTime() + START_COUNTDOWN;
  endTime = startTime + rules.limitSeconds;
  SetCurrentStatus(Status::Countdown);
  ending = Ending::None;
  isFinish = false;
  OnRunStart();
}

int64_t ModeWorld::RemainTime() const { return endTime - NetworkManager::ServerTime(); }

int64_t ModeWorld::StartDelay() const { return startTime - NetworkManager::ServerTime(); }

void ModeWorld::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (isFinish) return;
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      UpdatePlaying();
      break;
    case Status::Clear:
      // Finish is set before the run is settled, so a later update does not come back to this
      // case.
      SetCurrentStatus(Status::Finish);
      OnRunOver(true);
      break;
    case Status::GameOver:
      SetCurrentStatus(Status::Finish);
      OnRunOver(false);
      break;
    default:
      break;
  }
}

void ModeWorld::UpdateCountdown() {
  if (StartDelay() > 0) return;
  SetCurrentStatus(Status::Playing);
  OnPlayStart();
  AIController::SetUse(true);
  LockInput(false);
}

void ModeWorld::UpdatePlaying() {
  // GameOver is just marked here; the switch of the next update settles the run.
  if (RemainTime() <= 0) SetCurrentStatus(Status::GameOver);
}

void ModeWorld::OnRunOver(bool cleared) {
  // Listeners hear that the stage is over before OnFinish spends, pays or opens anything.
  if (!cleared && stageOverEvent != nullptr) stageOverEvent->Raise();
  OnFinish();
}

void ModeWorld::OnDeathStartMyHero(Character* hero) {
  (void)hero;
  // Outside Playing a death changes nothing, so one that comes after Clear does not undo it.
  if (CurrentStatus() == Status::Playing) SetCurrentStatus(Status::GameOver);
}

// --- the finish ---

bool ModeWorld::OnFinish() {
  // False marks a repeated call; the first call returns true even when the run failed or could not
  // be paid.
  if (isFinish) return false;
  isFinish = true;
  OnRunEnd();
  HeroData* heroData = CurrentHeroData();
  ModeClearData* record = ModeRecord(heroData);
  const MapInfo* map = RunMap();
  if (heroData == nullptr || record == nullptr || map == nullptr) {
    LogUtil::LogError(rules.finishWithoutData);
    return true;
  }
  RunEnd end{*heroData, *record, Network(), NetworkManager::ServerTime(), {}, false};

  // Nothing gathered: the run-failure window opens with the map row; nothing is spent.
  if (!Gathered()) {
    FailRun(end, *map);
    return true;
  }
  // The order matters: the entry is taken before the first clear is marked and the run is paid, so
  // a player who lacks the cost gets neither.
  if (!PayEntry(end)) return true;
  if (rules.marksFirstClear && !record->IsClear()) {
    // The record reads as cleared from here on, so firstClear keeps the answer for the event
    // raised below.
    record->StageClear();
    end.firstClear = true;
    if (end.net != nullptr) end.net->AddSaveDataType({SaveType::clearLev});
  }
  if (!PayRun(end)) {
    LeaveForRefusedGrant();
    return true;
  }
  ending = Ending::Saving;
  // The world may be gone when the save answers, so the callback holds a reference it can check
  // instead of a bare this.
  const platform::ObjectRef<ModeWorld> self(this);
  RequestResultSave([self](NetworkRequestResult saveResult, const std::string& text) {
    if (ModeWorld* world = self.Get()) world->OnCompleteResultSave(saveResult, text);
  });
  // The event and the game log go out without waiting for the save's answer.
  if (stageClearEvent != nullptr) stageClearEvent->Raise(end.firstClear ? 1 : 0);
  SendGameLog(end.records, startTime, end.now, ModeRunEnd::LogSubText(*map, true));
  return true;
}

void ModeWorld::FailRun(RunEnd& end, const MapInfo& map) {
  ending = Ending::Failed;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
  OpenFailWindow(map);
  // With 5 tickets the record reads 5 before, a change of 0 and 5 after.
  const int64_t tickets = end.hero.wealth.Get(rules.ticketType);
  AddTicketRecord(end.records, tickets, 0);
  SendGameLog(end.records, startTime, end.now,
              rules.failLogNamesMap ? core::Format("{0}_{1}_실패", map.GetMapName(), map.CurrentLevel())
                                    : ModeRunEnd::LogSubText(map, false));
}

bool ModeWorld::PayEntry(RunEnd& end) {
  Wealth& wealth = end.hero.wealth;
  if (!wealth.Enough(rules.ticketType, rules.ticketCost)) {
    if (rules.logsMissingTicket) LogUtil::LogError("not enough ticket!!");
    // The stage-over event has closed the run HUD and its give-up already: without this the player
    // would be left on the map with no way out. Nothing is paid.
    ending = Ending::NoTicket;
    exitRoutine = ModeRunEnd::LeaveForMissingTicket(*this, rules.ticketType);
    return false;
  }
  const int64_t left = wealth.Consume(rules.ticketType, rules.ticketCost);
  // The balance before is rebuilt from what is left: 4 left at a cost of 1 gives 5, -1 and 4.
  AddTicketRecord(end.records, left + rules.ticketCost, -rules.ticketCost);
  if (end.net != nullptr) end.net->AddSaveDataType({rules.ticketType});
  return true;
}

void ModeWorld::RequestResultSave(SaveCallback answer) {
  const SaveType parts[] = {SaveType::userSheet};
  // Without a network manager nothing is requested and the answer is not called.
  if (NetworkManager* net = Network()) net->RequestSaveData(true, std::move(answer), parts);
}

void ModeWorld::OpenFailWindow(const MapInfo& map) {
  ModeRunEnd::OpenResultWindow(ModeRunEnd::ResultWindow::ModeFail, &map);
}

void ModeWorld::AddTicketRecord(std::vector<LogGoodsData>& records, int64_t before, int64_t change) const {
  records.emplace_back(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(rules.ticketType)), before, change,
                       before + change);
}

void ModeWorld::SendGameLog(const std::vector<LogGoodsData>& records, int64_t start, int64_t end,
                            const std::string& sub) const {
  if (NetworkManager* net = Network()) net->RequestGameLog(rules.logTitle, records, start, end, sub);
}

// --- the result save ---

void ModeWorld::OnCompleteResultSave(NetworkRequestResult result, const std::string& responseData) {
  (void)responseData;
  if (result == NetworkRequestResult::Success) {
    ending = Ending::ResultShown;
    OpenResultWindow();
    return;
  }
  ShowSaveFailed();
}

void ModeWorld::ShowSaveFailed() {
  ending = Ending::SaveFailed;
  const platform::ObjectRef<ModeWorld> self(this);
  ModeRunEnd::ShowSaveFailPopup([self] {
    // When the world is already gone, the mode is still left, directly through GameContext.
    if (ModeWorld* world = self.Get())
      world->OnConfirmNoneUseTicket(1);
    else
      GameContext::ExitMode();
  });
}

void ModeWorld::LeaveForRefusedGrant() {
  ending = Ending::GrantFailed;
  // The way out first: a save that never answers must not keep the player in the finished run.
  exitRoutine = ModeRunEnd::LeaveForRefusedGrant(*this);
  const platform::ObjectRef<ModeWorld> self(this);
  // PayEntry has already taken the cost, so the state is saved although the run was not paid.
  RequestResultSave([self](NetworkRequestResult result, const std::string& responseData) {
    (void)responseData;
    ModeWorld* world = self.Get();
    if (world == nullptr || result == NetworkRequestResult::Success) return;
    // The pending exit is cancelled first; otherwise it could leave the mode while the dialog
    // waits for an answer.
    world->StopRoutine(world->exitRoutine);
    world->ShowSaveFailed();
  });
}

void ModeWorld::OnConfirmNoneUseTicket(int response) {
  (void)response;
  GameContext::ExitMode();
}
