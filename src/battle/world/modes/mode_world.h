#pragma once
// The run every timed mode plays: the input held through the load, the countdown before the run and
// its limit, the state machine from the countdown to the end, the world's own stage-over and
// stage-clear channels, and for the modes paid at the end the finish itself (what failed when
// nothing was gathered, the entry, the first clear, the result save and the game log) and the
// endings it can reach. Each mode gives its rules and only what is its own: its rows, its spawner,
// what it gathers and how it pays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/map_type.h"
#include "battle/world/world.h"
#include "battle/world/world_component_types.h"
#include "model/items/goods_type.h"
#include "net/network_request_result.h"
#include "platform/component_types.h"
#include "platform/routine.h"

class GameEventInt;
class LogGoodsData;
class ModeClearData;
class NetworkManager;

class ModeWorld : public World {
 public:
  static constexpr int32_t START_COUNTDOWN = 5;

  // What tells one mode's run from another's.
  struct Rules {
    MapType mapType;
    // The world's class name, for the warnings of its links.
    const char* kind;
    // The channels are keyed "<prefix>_stage_over_<serial>".
    const char* channelPrefix;
    GoodsType ticketType;
    int64_t ticketCost;
    // Seconds of one run after the countdown.
    int64_t limitSeconds;
    // The content of the run's game log.
    const char* logTitle;
    // The error of a finish without the hero, the mode record or the mode's map.
    const char* finishWithoutData;
    bool logsMissingTicket = true;
    // A paid run marks the current level cleared.
    bool marksFirstClear = true;
    // The failed run's log names the map (else the difficulty's text).
    bool failLogNamesMap = false;
  };

  // How the last finish went; the failure and the result window open through ModeRunEnd. Not every
  // mode reaches every ending.
  enum class Ending {
    None,
    Failed,       // nothing gained (or, in a clear-or-fail mode, not cleared): the failure window opens
    NoTicket,     // a paid run without its entry: the mode is left after a toast
    GrantFailed,  // the pay-out was refused: what was granted is saved and the mode is left after a toast
    Saving,       // paid; the result save is under way
    ResultShown,  // the save answered Success: the clear (or end) window opens
    SaveFailed,   // the save failed: the dialog is up; its answer leaves the mode
  };

  explicit ModeWorld(const Rules& rules);
  ~ModeWorld() override;

  // The base load with the input held, then every AI off and the countdown started.
  platform::Routine Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                         WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                         int loadingDelta) override;
  // The base update, then the run's state machine until the run is finished.
  void OnUpdate(float deltaTime) override;
  // The run ends as at the time-out.
  void OnDeathStartMyHero(Character* hero) override;

  // Ends the run and pays it; false when it had ended already.
  bool OnFinish();
  bool IsFinish() const { return isFinish; }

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
  using SaveCallback = std::function<void(NetworkRequestResult, const std::string&)>;

  // What a finish hands the mode's steps: the game log's records gather here.
  struct RunEnd {
    HeroData& hero;
    ModeClearData& record;
    NetworkManager* net;
    // Server time of the finish: the end of the game log.
    int64_t now;
    std::vector<LogGoodsData> records;
    bool firstClear = false;
  };

  // World::Awake, then the channels (and the clear channel when the template binds none), keyed by a
  // serial of the mode so that an old world going away never takes a new one's raises; then the links.
  void Awake() override;

  // Before the base load.
  virtual void OnLoadStart(const MapInfo* mapData) { (void)mapData; }
  // The countdown has started: the run's own state starts anew.
  virtual void OnRunStart() {}
  // At the end of the countdown, before the monsters' AI and the input come back.
  virtual void OnPlayStart() {}
  // While Playing: the time-out.
  virtual void UpdatePlaying();
  // The machine reached Clear or GameOver and the status is Finish now. By default a time-out or
  // death raises the stage-over channel, and either ends the run through OnFinish.
  virtual void OnRunOver(bool cleared);

  // The finish's steps, in their order. The run stops before the checks (the spawner, the boss).
  virtual void OnRunEnd() {}
  // The mode's map row; none when the world runs another kind of map.
  virtual const MapInfo* RunMap() const { return CurrentMapData(); }
  // Whether the run gained anything: otherwise it fails at no cost.
  virtual bool Gathered() const { return false; }
  // The entry: a ticket, taken and logged; false after the missing-ticket exit has started.
  virtual bool PayEntry(RunEnd& end);
  // The result and the pay-out, adding their records; false when the grant was refused.
  virtual bool PayRun(RunEnd& end) { (void)end; return true; }
  // The result save (an immediate save of the user sheet), answered by `answer`.
  virtual void RequestResultSave(SaveCallback answer);
  // The mode's clear (or end) window with the run's record, once the result save has succeeded.
  virtual void OpenResultWindow() {}
  // Nothing gathered: the run-failure window with the run's map row.
  virtual void OpenFailWindow(const MapInfo& map);

  // The mode's row of that number, else the hero's last field map, so that the scene loads that
  // map with this world.
  const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) override;
  // The mode's row of that number when the hero may enter it: it becomes the hero's current mode and
  // its kill count starts at 0. None for another map type, no row or a refused level.
  const MapInfo* EnterRow(MapType mapType, int32_t mapId);
  const MapInfo* LastFieldMap() const;
  // The hero's record of this mode.
  ModeClearData* ModeRecord(HeroData* heroData) const;
  // The failed result save: the dialog whose answer leaves the mode.
  void ShowSaveFailed();
  // A record of the ticket: before, the change and after.
  void AddTicketRecord(std::vector<LogGoodsData>& records, int64_t before, int64_t change) const;
  // The run's game log, when there is a network.
  void SendGameLog(const std::vector<LogGoodsData>& records, int64_t start, int64_t end, const std::string& sub) const;
  static NetworkManager* Network();

  const Rules& rules;
  int64_t startTime = 0;
  int64_t endTime = 0;
  Ending ending = Ending::None;
  // Set by the first OnFinish of a run; the machine stops there.
  bool isFinish = false;
  // The world's own clear channel, when the template binds none.
  std::unique_ptr<GameEventInt> stageClearChannel;
  platform::RoutineHandle exitRoutine;

 private:
  void UpdateCountdown();
  // Nothing gained: the failure is logged and nothing is spent.
  void FailRun(RunEnd& end, const MapInfo& map);
  // The pay-out was refused after the entry was paid. Nothing is taken back: the entry, the record
  // and whatever part of the pay-out was granted are saved at once through the result save, the
  // failure toast shows and the mode is left ModeRunEnd::EXIT_DELAY_SECONDS later, as for a missing
  // ticket. A failed save stops the exit and shows the save-failure dialog instead, whose answer
  // leaves.
  void LeaveForRefusedGrant();
};

// Registers a mode world's component type for the world templates: it reads the world's links.
template <class T>
void RegisterModeWorldType() {
  platform::ComponentTypes::Register<T>(T::ClassName,
                                        [](T& world, const platform::AssetJson& p) { ReadWorldLinks(p, world.links); });
}
