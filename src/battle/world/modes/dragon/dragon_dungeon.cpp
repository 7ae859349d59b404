#include "battle/world/modes/dragon/dragon_dungeon.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/scenes/game_scene_manager.h"
#include "app/sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/monster.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/dragon/dragon_monster_spawn_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "battle/world/world_component_types.h"
#include "core/composite_format.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "data/mission_pass_type.h"
#include "data/monster_sub_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"

namespace ZELRA::Dragon {

namespace {

constexpr const char* kLogTitle = "드래곤 던전";
constexpr const char* kSuccessSub = "{0}_{1}_성공";
constexpr const char* kFailSub = "{0}_{1}_실패";

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

CustomBigInteger BigOf(int64_t value) { return CustomBigInteger(mpz_class(static_cast<long>(value))); }

std::string DifficultyText(MapDifficulty difficulty) {
  std::string text(platform::EnumToString(difficulty));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return StringManager::Instance()->GetTextOrKey(text);
}

}  // namespace

DragonDungeon::DragonDungeon() {
  phaseMonsterList.reserve(MAX_PHASE);
}

DragonDungeon::DragonDungeon(const DragonDungeon& other) : DragonDungeon() { links = other.links; }

DragonDungeon::~DragonDungeon() = default;

void DragonDungeon::Awake() {
  static int serial = 0;
  AwakeMode("dragon", ++serial, ClassName);
}

DragonClearData* DragonDungeon::Record(HeroData* heroData) const {
  return heroData != nullptr ? dynamic_cast<DragonClearData*>(heroData->modeProgress.GetClearData(MapType::Dragon))
                             : nullptr;
}

Monster* DragonDungeon::DragonMonster() const { return dragon.Get(); }

bool DragonDungeon::IsDragonBoss(const Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster) return false;
  const auto* monster = dynamic_cast<const Monster*>(character);
  if (monster == nullptr || !monster->IsBoss) return false;
  const auto* data = dynamic_cast<const MonsterData*>(monster->Data);
  return data != nullptr && data->SubType() == MonsterSubType::Dragon;
}

// --- the map ---

const MapInfo* DragonDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  phaseMonsterList.clear();
  HeroData* heroData = CurrentHeroData();
  if (mapType == MapType::Dragon && TableManager::HasInstance()) {
    TableManager* tables = TableManager::Instance();
    const DragonMapInfo* row = tables->Get<DragonMapInfo>(mapId);
    if (row != nullptr && heroData != nullptr &&
        heroData->SetCurrentMode(MapType::Dragon, row->CurrentLevel(), static_cast<int>(row->difficulty))) {
      if (DragonClearData* record = Record(heroData)) record->ResetKillCount();
      // Phase 1 is the boss; each row names the next phase's row.
      if (const auto* first = dynamic_cast<const DragonMonsterInfo*>(row->SpawnBoss())) {
        phaseMonsterList.push_back(first);
        while (static_cast<int32_t>(phaseMonsterList.size()) < MAX_PHASE) {
          const int32_t next = phaseMonsterList.back()->next_no;
          if (next == 0) break;
          const auto* nextRow = dynamic_cast<const DragonMonsterInfo*>(tables->GetModeMonsterInfo(*row, next));
          if (nextRow == nullptr) break;
          phaseMonsterList.push_back(nextRow);
        }
      } else {
        LogUtil::LogError(core::Format("dragon map {0} has no dragon row for its first phase", row->no));
      }
      return row;
    }
  }
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

std::unique_ptr<MonsterSpawnBehaviour> DragonDungeon::CreateMonsterSpawner() {
  return std::make_unique<DragonMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> DragonDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

// --- the run ---

platform::Routine DragonDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                      WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                      int loadingDelta) {
  dragon = nullptr;
  LockInput(true);
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  BeginCountdown(DragonMapInfo::LIMIT_TIME);
  score = CustomBigInteger();
  maxDamage = CustomBigInteger();
  maxDamageSkillNo = 0;
  scoreHistory.clear();
  currentPhase = 1;
  scoreBonus.reset();
  isFinish = false;

  // The dragon was spawned during this pass, so the pending characters count.
  Monster* found = CharacterManager::HasInstance()
                       ? CharacterManager::Instance()->Find<Monster>([](Character* c) { return IsDragonBoss(c); }, true)
                       : nullptr;
  if (found == nullptr) {
    LogUtil::LogError("not find dragon!!!!");
  } else {
    dragon = platform::ObjectRef<Monster>(found);
    found->SetDirection(Character::DirectionType::Left, true);
  }
}

void DragonDungeon::OnPlayStart() { scoreBonus.reset(); }

int64_t DragonDungeon::PlayTime() const { return NetworkManager::ServerTime() - startTime; }

void DragonDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (isFinish) return;
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      if (RemainTime() <= 0)
        SetCurrentStatus(Status::GameOver);
      else if (currentPhase <= MAX_PHASE - 1)
        UpdatePhaseLevel();
      break;
    case Status::GameOver:
      SetCurrentStatus(Status::Finish);
      if (stageOverEvent != nullptr) stageOverEvent->Raise();
      OnFinish();
      break;
    default:
      break;
  }
}

void DragonDungeon::UpdatePhaseLevel() {
  const int64_t elapsed = DragonMapInfo::LIMIT_TIME - RemainTime();
  if (elapsed < 1) return;
  const int32_t index = static_cast<int32_t>(std::clamp<int64_t>(elapsed / PHASE_TERM, 0, MAX_PHASE - 1));
  if (index < currentPhase) return;
  currentPhase = index + 1;
  LogUtil::Log(core::Format("Set phase :{0}", currentPhase));
  if (phaseMonsterList.empty()) {
    // Without phase rows the dragon keeps its row and its rate.
    LogUtil::LogError(core::Format("no dragon row for phase {0}", currentPhase));
    return;
  }
  const DragonMonsterInfo* row = phaseMonsterList[std::min<size_t>(index, phaseMonsterList.size() - 1)];
  scoreBonus = row->score_bonus;
  Monster* monster = dragon.Get();
  auto* data = monster != nullptr ? dynamic_cast<MonsterData*>(monster->Data) : nullptr;
  if (data != nullptr) {
    // The monster data finds its row again by number.
    data->no = row->no;
    monster->RefreshByPhaseChange();
  }
  // The Dragon HUD, once built, hears of the phase here.
}

void DragonDungeon::OnHitMonster(const ProjectileHitData& hitData) {
  World::OnHitMonster(hitData);
  Monster* monster = dragon.Get();
  if (isFinish || monster == nullptr || CurrentHero() == nullptr || !hitData.result) return;
  const int64_t damage = hitData.result->damage;
  if (damage < 1 || hitData.targetID != monster->RuntimeID()) return;
  if (!scoreBonus) {
    const auto* data = dynamic_cast<const MonsterData*>(monster->Data);
    if (const auto* row = data != nullptr ? dynamic_cast<const DragonMonsterInfo*>(data->Info()) : nullptr)
      scoreBonus = row->score_bonus;
  }
  if (!scoreBonus) {
    // The hit scores nothing; the next one looks for the rate again.
    LogUtil::LogError("not find  socre bonus!!");
    return;
  }
  const int64_t points = ScorePoints(*scoreBonus, damage);
  score += points;
  if (maxDamage.CompareTo(damage) < 0) {
    maxDamage = BigOf(damage);
    maxDamageSkillNo = hitData.skillNo;
    LogUtil::Log(core::Format("max damage : {0} skillNo : {1}",
                              StringManager::Instance()->GetDigitStringWithUnit(maxDamage, 3), maxDamageSkillNo));
  }
  ScoreHistory& entry = scoreHistory.try_emplace(points, ScoreHistory{points, 0}).first->second;
  ++entry.count;
  // The Dragon HUD, once built, shows the score here.
}

int64_t DragonDungeon::ScorePoints(float scoreBonus, int64_t damage) {
  // The product is taken in single precision, as the ranking has always scored it.
  return MathHelper::FloorToLong(scoreBonus * static_cast<float>(damage));
}

void DragonDungeon::GetPhaseTimeTicks(int32_t phase, int64_t& phaseStartTimeTick, int64_t& phaseEndTimeTick) const {
  const int32_t p = std::min(phase, MAX_PHASE);
  phaseStartTimeTick = GameSceneManager::RealTime() +
                       (static_cast<int64_t>(std::max(p, 1) - 1) * PHASE_TERM - PlayTime()) * TICKS_PER_SECOND;
  phaseEndTimeTick = phaseStartTimeTick + PHASE_TERM * TICKS_PER_SECOND;
}

// --- the finish ---

CustomBigInteger DragonDungeon::Recount() const {
  CustomBigInteger realScore;
  for (const auto& [key, entry] : scoreHistory) {
    if (key != entry.damage)
      LogUtil::LogError(core::Format("key value is diff. key [{0}] value [{1}]", key, entry.damage));
    // Exact: a group's product past 64 bits would otherwise wrap into a wrong score.
    realScore = realScore + BigOf(entry.damage) * entry.count;
  }
  return realScore;
}

bool DragonDungeon::OnFinish() {
  // 1.
  if (isFinish) return false;
  isFinish = true;
  // Without a dragon there is no death to play; no hit could score, so the run fails below.
  if (Monster* monster = dragon.Get()) monster->PlayDeathAction(true);
  AIController::SetUse(false);
  LockInput(true);
  HeroData* heroData = CurrentHeroData();
  DragonClearData* record = Record(heroData);
  NetworkManager* net = Network();
  std::vector<LogGoodsData> records;
  const std::string ticketCode = LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE));
  const int64_t now = NetworkManager::ServerTime();
  const auto* mapInfo = dynamic_cast<const DragonMapInfo*>(CurrentMapData());
  if (heroData == nullptr || record == nullptr || mapInfo == nullptr) {
    LogUtil::LogError("dragon finish without its hero, record or map");
    return true;
  }
  Wealth& wealth = heroData->wealth;

  // 2. No score: the run-failure window (with the map row) opens here; nothing is spent.
  if (score <= CustomBigInteger()) {
    ending = Ending::Failed;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
    const int64_t tickets = wealth.Get(TICKET_TYPE);
    records.emplace_back(ticketCode, tickets, 0, tickets);
    if (net != nullptr)
      net->RequestGameLog(kLogTitle, records, startTime, now,
                          core::Format(kFailSub, mapInfo->GetMapName(), mapInfo->CurrentLevel()));
    return true;
  }

  // 3. The ticket.
  if (!wealth.Enough(TICKET_TYPE, TICKET_COST)) {
    ending = Ending::NoTicket;
    exitRoutine = ModeRunEnd::LeaveForMissingTicket(*this, TICKET_TYPE);
    return true;
  }
  const int64_t left = wealth.Consume(TICKET_TYPE, TICKET_COST);
  records.emplace_back(ticketCode, left + TICKET_COST, -TICKET_COST, left);
  if (net != nullptr) net->AddSaveDataType({TICKET_TYPE});

  // 4.
  if (resultData == nullptr) resultData = std::make_unique<DragonResultData>();
  DragonResultData& result = *resultData;

  // 5. The score again from the history; it is the one that counts.
  const CustomBigInteger realScore = Recount();
  if (realScore != score)
    LogUtil::LogError(
        core::Format("계산 결과가 다릅니다. realScore : {0} score : {1}", realScore.ToString(), score.ToString()));

  // 6.
  result.phase = currentPhase;
  result.score = realScore;
  result.map = mapInfo;
  result.isNewRecord = false;
  result.clearCount = 1;
  result.playTime = static_cast<int32_t>(std::clamp<int64_t>(PlayTime(), 0, DragonMapInfo::LIMIT_TIME));

  // 7.
  records.emplace_back("점수", record->BestScore.ToString(), (realScore - record->BestScore).ToString(),
                       realScore.ToString(), std::string());

  // 8. The best keeps the server time of this finish.
  if (record->SetNewBestRecord(currentPhase, now, realScore)) result.isNewRecord = true;

  // 9. The reward group is rolled once, whatever the score.
  if (result.rewards == nullptr) result.rewards = &rewardList;
  TableManager::Instance()->GetDropItems(rewardList, mapInfo->reward, 1, true);

  // 10.
  records.emplace_back("도달 단계", 0, result.phase, result.phase);

  // 11.
  // The ranking save: the run was paid, so its phase and score go with it whatever the grant did.
  const auto requestSave = [net, phase = result.phase, realScore](SaveCallback answer) {
    const SaveType parts[] = {SaveType::clearLev};
    if (net != nullptr) net->RequestSaveDataByDragonDungeon(phase, realScore, std::move(answer), parts);
  };
  bool addedItemIsNew = false;
  if (!heroData->AddRewards(rewardList, addedItemIsNew, true, false, nullptr, &records)) {
    LogUtil::LogError("드래곤 던전 보상 지급중 에러 발생");
    // The ticket is spent and the rest of the group granted: all of it is saved, and the mode is left.
    LeaveForRefusedGrant(requestSave);
    return true;
  }
  heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dragon_reward, result.clearCount);
  heroData->eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::Dragon_dungeon, 0, 1);
  ending = Ending::Saving;
  const platform::ObjectRef<DragonDungeon> self(this);
  requestSave([self](NetworkRequestResult saveResult, const std::string& text) {
    if (DragonDungeon* world = self.Get()) world->OnCompleteResultSave(saveResult, text);
  });
  if (stageClearEvent != nullptr) stageClearEvent->Raise(0);
  if (net != nullptr)
    net->RequestGameLog(kLogTitle, records, startTime, now,
                        core::Format(kSuccessSub, DifficultyText(mapInfo->difficulty), mapInfo->CurrentLevel()));
  // 12.
  return true;
}

void DragonDungeon::ExitMode() { ModeRunEnd::ExitMode(); }

}  // namespace ZELRA::Dragon

void RegisterDragonComponentTypes() { RegisterModeWorldType<ZELRA::Dragon::DragonDungeon>(); }
