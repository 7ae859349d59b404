#pragma once
// What the timed mode worlds have in common: the countdown before the run and its limit, the world's
// own stage-over and stage-clear channels, how the last finish went, and the answer of the result
// save. Each mode keeps its own run, pay-out and records.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/world/world.h"
#include "battle/world/world_component_types.h"
#include "net/network_request_result.h"
#include "platform/component_types.h"
#include "platform/routine.h"

class GameEventInt;

class ModeWorld : public World {
 public:
  static constexpr int32_t START_COUNTDOWN = 5;

  // How the last finish went, for what would open next: the result and failure windows belong to
  // the mode's windows, which stop here. Not every mode reaches every ending.
  enum class Ending {
    None,
    Failed,       // nothing gained (or, in a clear-or-fail mode, not cleared): the failure window would open
    NoTicket,     // a paid run without its entry: the mode is left after a toast
    GrantFailed,  // the pay-out was refused: what was granted is saved and the mode is left after a toast
    Saving,       // paid; the result save is under way
    ResultShown,  // the save answered Success: the clear (or end) window would open
    SaveFailed,   // the save failed: the dialog is up; its answer leaves the mode
  };

  ModeWorld();
  ~ModeWorld() override;

  // The run ends as at the time-out.
  void OnDeathStartMyHero(Character* hero) override;

  // Seconds of server time to the end of the run (negative after it), and to the end of the
  // countdown.
  int64_t RemainTime() const;
  int64_t StartDelay() const;
  int64_t StartTime() const { return startTime; }
  int64_t EndTime() const { return endTime; }
  Ending LastEnding() const { return ending; }

  // The answer of the result save: Success shows the result; anything else keeps what was paid,
  // and the player confirms the failure dialog and the mode is left.
  void OnCompleteResultSave(NetworkRequestResult result, const std::string& responseData);
  void OnConfirmNoneUseTicket(int response);

  // Raised when a run ends by time-out or by the hero's death (the run HUD closes on it).
  std::unique_ptr<GameEvent<void>> stageOverEvent;
  Links links;

 protected:
  // World::Awake, then the channels keyed "<prefix>_stage_over_<serial>" (and the clear channel when
  // the template binds none), so an old world going away never takes a new one's raises; then the
  // links.
  void AwakeMode(const std::string& prefix, int serial, std::string_view kind);
  // The countdown starts now and the run lasts limitSeconds after it.
  void BeginCountdown(int64_t limitSeconds);
  // At the end of the countdown play starts: OnPlayStart, then the monsters' AI and the input.
  void UpdateCountdown();
  virtual void OnPlayStart() {}
  // The failed result save: the dialog whose answer leaves the mode.
  void ShowSaveFailed();

  using SaveCallback = std::function<void(NetworkRequestResult, const std::string&)>;
  // The pay-out was refused after the entry was paid. Nothing is taken back: the entry, the record
  // and whatever part of the pay-out was granted are saved at once through requestSave (the mode's
  // result save, handed this world's answer), the failure toast shows and the mode is left
  // EXIT_DELAY_SECONDS later, as for a missing ticket. A failed save stops the exit and shows the
  // save-failure dialog instead, whose answer leaves.
  void LeaveForRefusedGrant(const std::function<void(SaveCallback)>& requestSave);

  int64_t startTime = 0;
  int64_t endTime = 0;
  Ending ending = Ending::None;
  // The world's own clear channel, when the template binds none.
  std::unique_ptr<GameEventInt> stageClearChannel;
  platform::RoutineHandle exitRoutine;
};

// Registers a mode world's component type for the world templates: it reads the world's links.
template <class T>
void RegisterModeWorldType() {
  platform::ComponentTypes::Register<T>(T::ClassName,
                                        [](T& world, const platform::AssetJson& p) { ReadWorldLinks(p, world.links); });
}
