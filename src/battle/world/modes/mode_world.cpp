#include "battle/world/modes/mode_world.h"

#include "battle/combat/ai_controller.h"
#include "battle/world/modes/mode_run_end.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "net/network_manager.h"
#include "platform/object.h"

ModeWorld::ModeWorld()
    : stageOverEvent(std::make_unique<GameEvent<void>>()), stageClearChannel(std::make_unique<GameEventInt>()) {}

ModeWorld::~ModeWorld() = default;

void ModeWorld::AwakeMode(const std::string& prefix, int serial, std::string_view kind) {
  World::Awake();
  stageOverEvent->key = prefix + "_stage_over_" + std::to_string(serial);
  stageOverEvent->name = stageOverEvent->key;
  stageOverEvent->OnEnable();
  if (stageClearEvent == nullptr) {
    stageClearChannel->key = prefix + "_stage_clear_" + std::to_string(serial);
    stageClearChannel->name = stageClearChannel->key;
    stageClearChannel->OnEnable();
    stageClearEvent = stageClearChannel.get();
  }
  ResolveLinks(links, kind);
}

int64_t ModeWorld::RemainTime() const { return endTime - NetworkManager::ServerTime(); }

int64_t ModeWorld::StartDelay() const { return startTime - NetworkManager::ServerTime(); }

void ModeWorld::BeginCountdown(int64_t limitSeconds) {
  startTime = NetworkManager::ServerTime() + START_COUNTDOWN;
  endTime = startTime + limitSeconds;
  SetCurrentStatus(Status::Countdown);
  ending = Ending::None;
}

void ModeWorld::UpdateCountdown() {
  if (StartDelay() > 0) return;
  SetCurrentStatus(Status::Playing);
  OnPlayStart();
  AIController::SetUse(true);
  LockInput(false);
}

void ModeWorld::OnDeathStartMyHero(Character* hero) {
  (void)hero;
  if (CurrentStatus() == Status::Playing) SetCurrentStatus(Status::GameOver);
}

void ModeWorld::OnCompleteResultSave(NetworkRequestResult result, const std::string& responseData) {
  (void)responseData;
  if (result == NetworkRequestResult::Success) {
    // The mode's clear window opens here with its result.
    ending = Ending::ResultShown;
    return;
  }
  ShowSaveFailed();
}

void ModeWorld::ShowSaveFailed() {
  ending = Ending::SaveFailed;
  const platform::ObjectRef<ModeWorld> self(this);
  ModeRunEnd::ShowSaveFailPopup([self] {
    if (ModeWorld* world = self.Get())
      world->OnConfirmNoneUseTicket(1);
    else
      ModeRunEnd::ExitMode();
  });
}

void ModeWorld::LeaveForRefusedGrant(const std::function<void(SaveCallback)>& requestSave) {
  ending = Ending::GrantFailed;
  // The way out first: a save that never answers must not keep the player in the finished run.
  exitRoutine = ModeRunEnd::LeaveForRefusedGrant(*this);
  if (!requestSave) return;
  const platform::ObjectRef<ModeWorld> self(this);
  requestSave([self](NetworkRequestResult result, const std::string& responseData) {
    (void)responseData;
    ModeWorld* world = self.Get();
    if (world == nullptr || result == NetworkRequestResult::Success) return;
    world->StopRoutine(world->exitRoutine);
    world->ShowSaveFailed();
  });
}

void ModeWorld::OnConfirmNoneUseTicket(int response) {
  (void)response;
  ModeRunEnd::ExitMode();
}
