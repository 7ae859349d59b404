#pragma once
// A timed mode's run through the battle scene: the scene at noon of a fixed day with the hero's last
// field map set, the mode's world as it loads, and the steps of a run: through the countdown and to
// the end, monsters killed and hit, the world's channels heard, its game logs read, the save-failure
// dialog confirmed and the mode left.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/modes/mode_world.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"

class UICommonPopup;

namespace mode_run_test {

using namespace battle_scene_test;
using Ending = ModeWorld::Ending;
using Status = World::Status;

// 2027-01-01 12:00:00 UTC.
inline constexpr int64_t kNoon = 1798804800;

// Which standing monsters a step takes.
struct MonsterPick {
  // Only bosses, only the others; both when unset.
  std::optional<bool> bosses;
  // Leaves out the dying.
  bool liveOnly = false;
};

class ModeRunFixture : public BattleSceneTest {
 protected:
  void SetUp() override;

  // The current scene's world when it is a mode's.
  ModeWorld* CurrentMode() const;
  HeroData& Player() const { return *user->CurrentHero(); }
  int64_t Gold() const { return Player().wealth.Get(GoodsType::Gold); }

  // Simulated seconds in frames of 0.1 s.
  void Seconds(float seconds);
  // Through the countdown; false when Playing did not begin.
  bool UntilPlaying(ModeWorld* world);
  // Until the run has finished, at most that many simulated seconds.
  bool UntilFinished(ModeWorld* world, float limit = 120.0f);

  static std::vector<Character*> Monsters(MonsterPick pick = {});
  static Character* Boss(bool liveOnly = false);
  // Dies at the hero's hand.
  void Kill(Character* monster);
  // Kills count monsters of the pick, waiting for the next ones while none stands.
  int KillMonsters(int count, MonsterPick pick = {});
  // One damaging hit on the target, as the scene's monster-hit channel hands it to the world.
  void Hit(World& world, int32_t targetId, int64_t damage, int32_t skillNo = 0);

  // From now on stageOvers counts the world's stage-over raises and clears keeps its stage-clear
  // raises.
  void HearChannels(ModeWorld& world);
  // The game logs of that content stored so far, waiting until there are atLeast (or no more come).
  std::vector<json> GameLogs(const std::string& content, size_t atLeast);
  // A member of the log's record of that code; empty when there is no such record.
  static std::string LogField(const json& body, const std::string& code, const char* member);

  // The save-failure dialog as every mode shows it: the text of "cow_fail_txt" and no cancel button.
  UICommonPopup* SaveFailurePopup();
  // Its confirm leaves the mode for the hero's last field map.
  void ConfirmSaveFailure(UICommonPopup* popup, BattleScene* scene);
  // The mode is left EXIT_DELAY_SECONDS after the toast, for the hero's last field map.
  void ExpectLeftAfterExitDelay(BattleScene* scene, MapType mode);

  int stageOvers = 0;
  std::vector<int> clears;
};

// The run of one mode: its world, entered at kFirstMap unless told otherwise, its tickets and its
// record.
template <class TWorld, MapType kType, int kFirstMap, class TRecord = ModeClearData>
class ModeRunTest : public ModeRunFixture {
 protected:
  TWorld* Mode() const { return dynamic_cast<TWorld*>(CurrentMode()); }
  TWorld* Enter(int mapId = kFirstMap) {
    LoadMap(kType, mapId);
    return Mode();
  }
  int64_t Tickets() const { return Player().wealth.Get(TWorld::TICKET_TYPE); }
  TRecord& Record() const { return *dynamic_cast<TRecord*>(Player().modeProgress.GetClearData(kType)); }
};

}  // namespace mode_run_test
