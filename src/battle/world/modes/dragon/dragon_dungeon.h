#pragma once
// The world of the Dragon lair: a score attack of 120 s against one dragon that changes its form
// every 30 s, in four phases. Every damaging hit on the dragon scores its damage times the phase's
// rate; the run cannot be cleared and ends by time-out or the hero's death. A positive score pays
// the map's reward group once, may become the best score and is sent with the phase reached for the
// ranking. The ticket is taken only then; a run that scored nothing spends nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/dragon_result_data.h"
#include "battle/world/modes/mode_world.h"
#include "core/custom_big_integer.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class HeroData;
class Monster;

namespace ZELRA::Dragon {

class DragonClearData;
class DragonMapInfo;
class DragonMonsterInfo;

class DragonDungeon : public ModeWorld {
 public:
  static constexpr const char* ClassName = "DragonDungeon";
  static constexpr GoodsType TICKET_TYPE = GoodsType::Dragon;
  static constexpr int32_t TICKET_COST = 1;
  // Seconds of each phase.
  static constexpr int32_t PHASE_TERM = 30;
  static constexpr int32_t MAX_PHASE = 4;
  // Ticks (100 ns) of one second, for the HUD's phase bar.
  static constexpr int64_t TICKS_PER_SECOND = 10000000;

  // The hits of a run that scored the same points.
  struct ScoreHistory {
    int64_t damage = 0;  // the points of one hit of the group (equal to its key)
    int64_t count = 0;
  };

  DragonDungeon();
  // A copy (of the template) takes the links only.
  DragonDungeon(const DragonDungeon& other);
  ~DragonDungeon() override;

  bool EnablePotion() const override { return false; }
  void OnHitMonster(const ProjectileHitData& hitData) override;

  // Seconds of server time since the end of the countdown.
  int64_t PlayTime() const;
  const CustomBigInteger& Score() const { return score; }
  int32_t CurrentPhase() const { return currentPhase; }

  // The phase the elapsed time has reached, when it is later than the current one; a late step may
  // skip a phase. The dragon takes that phase's row and rate.
  void UpdatePhaseLevel();
  // The HUD's bar of a phase, in 100-ns ticks of the scene manager's real time.
  void GetPhaseTimeTicks(int32_t phase, int64_t& phaseStartTimeTick, int64_t& phaseEndTimeTick) const;
  // The points of one hit: the product in single precision, truncated toward zero.
  static int64_t ScorePoints(float scoreBonus, int64_t damage);
  // A boss monster of the Dragon sub type.
  static bool IsDragonBoss(const Character* character);

  // Leaves the lair for the field.
  void ExitMode();

  std::optional<float> ScoreBonus() const { return scoreBonus; }
  const std::vector<const DragonMonsterInfo*>& PhaseMonsterList() const { return phaseMonsterList; }
  Monster* DragonMonster() const;
  const std::map<int64_t, ScoreHistory>& GetScoreHistory() const { return scoreHistory; }
  const CustomBigInteger& MaxDamage() const { return maxDamage; }
  int32_t MaxDamageSkillNo() const { return maxDamageSkillNo; }
  // The last finished run's result; none before the first paid one.
  const DragonResultData* ResultData() const { return resultData.get(); }

  // The run HUD's hooks (the HUD sits above the battle): a new phase, a new score. Not copied.
  std::function<void()> onPhaseUp;
  std::function<void()> onUpdateScore;

 protected:
  const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) override;
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;

  void OnLoadStart(const MapInfo* mapData) override;
  // The run starts anew; the dragon was spawned during the load and faces the hero.
  void OnRunStart() override;
  // The rate of the first phase is the dragon's own.
  void OnPlayStart() override;
  // The time-out, else the phase the time has reached.
  void UpdatePlaying() override;
  // The dragon dies and the play stops.
  void OnRunEnd() override;
  const MapInfo* RunMap() const override;
  // A run that scored nothing spends nothing.
  bool Gathered() const override;
  // The recounted score, the best and the map's reward group, rolled once.
  bool PayRun(RunEnd& end) override;
  // The clear window with the paid run's record.
  void OpenResultWindow() override;
  // The ranking save: the run was paid, so its phase and score go with it whatever the grant did.
  void RequestResultSave(SaveCallback answer) override;

 private:
  DragonClearData* Record(HeroData* heroData) const;
  // The sum of the history, each group's points times its hits.
  CustomBigInteger Recount() const;

  CustomBigInteger score;
  int32_t currentPhase = 1;
  std::optional<float> scoreBonus;
  std::vector<const DragonMonsterInfo*> phaseMonsterList;
  platform::ObjectRef<Monster> dragon;
  std::unique_ptr<DragonResultData> resultData;
  // The reward list the result points at, rolled anew at each paid finish.
  std::vector<Item::RewardItemData> rewardList;
  std::map<int64_t, ScoreHistory> scoreHistory;
  CustomBigInteger maxDamage;
  int32_t maxDamageSkillNo = 0;
};

}  // namespace ZELRA::Dragon

// Registers the Dragon world's component type for the world templates.
void RegisterDragonComponentTypes();
