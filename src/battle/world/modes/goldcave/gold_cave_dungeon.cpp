#include "battle/world/modes/goldcave/gold_cave_dungeon.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>
#include <utility>

#include "app/scenes/game_scene_manager.h"
#include "app/sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/target_point.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map_loader.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_spawn_behaviour.h"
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
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/camera_rig.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/hud/user_input_controller.h"

namespace ZELRA::GoldCave {

namespace {

constexpr const char* kLogTitle = "황금 동굴";
constexpr const char* kSuccessSub = "{0}_{1}_성공";
constexpr const char* kFailSub = "{0}_{1}_실패";

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

bool IsGold(const Item::RewardItemData& reward) {
  return reward.type() == RewardItemType::Goods && reward.subType == static_cast<int32_t>(GoodsType::Gold);
}

}  // namespace

GoldCaveDungeon::PayOut GoldCaveDungeon::ComputePayOut(int64_t goldBase, double goldBonus) {
  PayOut out;
  int64_t rate = MathHelper::FloorToLong(goldBonus * static_cast<double>(RATE_SCALE));
  if (rate % 10 >= 5) rate += 10;
  rate -= rate % 10;
  out.rate = rate;
  // The product is taken in 128 bits: in 64 it is undefined past about 7.7e12 gold at 1.2, and a
  // wrapped pay-out would be refused after the entry was spent.
  const __int128 total = static_cast<__int128>(goldBase) * rate / RATE_SCALE;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (total > kMax || total < kMin) {
    out.goldTotal = total > kMax ? kMax : kMin;
    LogUtil::LogWarning(core::Format("gold cave pay-out of {0} at rate {1} does not fit 64 bits; paid as {2}", goldBase,
                                     rate, out.goldTotal));
  } else {
    out.goldTotal = static_cast<int64_t>(total);
  }
  out.statBonusPercent = static_cast<float>(rate) * 100.0f / static_cast<float>(RATE_SCALE);
  return out;
}

GoldCaveDungeon::GoldCaveDungeon() = default;

GoldCaveDungeon::GoldCaveDungeon(const GoldCaveDungeon& other) : GoldCaveDungeon() { links = other.links; }

GoldCaveDungeon::~GoldCaveDungeon() = default;

void GoldCaveDungeon::Awake() {
  static int serial = 0;
  AwakeMode("goldcave", ++serial, ClassName);
}


GoldCaveClearData* GoldCaveDungeon::Record(HeroData* heroData) const {
  return heroData != nullptr ? dynamic_cast<GoldCaveClearData*>(heroData->modeProgress.GetClearData(MapType::GoldCave))
                             : nullptr;
}

const CharacterRuntimeStat* GoldCaveDungeon::HeroStats() const {
  const Hero* hero = CurrentHero();
  return hero != nullptr ? hero->RuntimeStat() : nullptr;
}

// --- the map ---

const MapInfo* GoldCaveDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  HeroData* heroData = CurrentHeroData();
  if (mapType == MapType::GoldCave && TableManager::HasInstance()) {
    const GoldCaveMapInfo* row = TableManager::Instance()->Get<GoldCaveMapInfo>(mapId);
    if (row != nullptr && heroData != nullptr &&
        heroData->SetCurrentMode(MapType::GoldCave, row->CurrentLevel(), static_cast<int>(row->difficulty))) {
      if (GoldCaveClearData* record = Record(heroData)) record->ResetKillCount();
      monsterMaxKillCount = row->monster_max + 1;
      return row;
    }
  }
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

std::unique_ptr<MonsterSpawnBehaviour> GoldCaveDungeon::CreateMonsterSpawner() {
  return std::make_unique<GoldCaveMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> GoldCaveDungeon::CreateItemDropHelper() {
  return std::make_unique<GoldCaveItemDropBehaviour>();
}

// --- the run ---

platform::Routine GoldCaveDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                        WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                        int loadingDelta) {
  LockInput(true);
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  BeginCountdown(GoldCaveMapInfo::LIMIT_TIME);
  normalGetGold = 0;
  bossGetGold = 0;
  isFinish = false;
}

void GoldCaveDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (isFinish) return;
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      if (RemainTime() <= 0) SetCurrentStatus(Status::GameOver);
      break;
    case Status::Clear:
      SetCurrentStatus(Status::Finish);
      OnFinish();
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

void GoldCaveDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (CurrentStatus() != Status::Playing) return;
  GoldCaveClearData* record = Record(heroData);
  if (record != nullptr) record->AddKillCount();
  DropItem(monsterData);
  if (record != nullptr && record->killCount >= monsterMaxKillCount && CurrentStatus() == Status::Playing)
    SetCurrentStatus(Status::Clear);
}

void GoldCaveDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  // The boss is one kill of the wave; it has no handling of its own.
  (void)heroData;
  (void)monsterData;
}

void GoldCaveDungeon::DropItem(MonsterData* deathMonster) {
  if (itemDropHelper == nullptr || deathMonster == nullptr) return;
  if (!itemDropHelper->GetDropItem(deathMonster, HeroStats(), dropItems)) return;
  for (const Item::RewardItemData& reward : dropItems) {
    if (reward.type() != RewardItemType::Goods) continue;
    AddRewardList(reward, deathMonster->IsBoss());
    DropGoods(reward, deathMonster);
  }
}

void GoldCaveDungeon::OnHitMonster(const ProjectileHitData& hitData) {
  World::OnHitMonster(hitData);
  if (!hitData.result || hitData.result->damage < 1 || !CharacterManager::HasInstance()) return;
  auto* gold = dynamic_cast<GoldMonster*>(CharacterManager::Instance()->Get(hitData.targetID));
  auto* data = gold != nullptr ? dynamic_cast<MonsterData*>(gold->Data) : nullptr;
  if (data == nullptr || itemDropHelper == nullptr) return;
  if (!itemDropHelper->GetHitItem(data, HeroStats(), dropItems)) return;
  for (const Item::RewardItemData& reward : dropItems) {
    if (reward.type() == RewardItemType::Goods) {
      DropGoods(reward, data);
      AddRewardList(reward, data->IsBoss());
    } else {
      LogUtil::LogError(
          core::Format("gold monster hit reward is gold only. currentType : {0}", platform::EnumToString(reward.type())));
    }
  }
  dropItems.clear();
}

void GoldCaveDungeon::AddRewardList(const Item::RewardItemData& reward, bool isBoss) {
  if (!IsGold(reward)) {
    LogUtil::LogError("황금 동굴 보상은 골드만 줘야 합니다.");
    return;
  }
  (isBoss ? bossGetGold : normalGetGold) += reward.count;
}

// --- the finish ---

bool GoldCaveDungeon::OnFinish() {
  // 1.
  if (isFinish) return false;
  isFinish = true;
  HeroData* heroData = CurrentHeroData();
  GoldCaveClearData* record = Record(heroData);
  NetworkManager* net = Network();
  std::vector<LogGoodsData> records;
  const std::string ticketCode = LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE));
  const int64_t now = NetworkManager::ServerTime();
  const auto* mapInfo = dynamic_cast<const GoldCaveMapInfo*>(CurrentMapData());
  if (heroData == nullptr || record == nullptr || mapInfo == nullptr) {
    LogUtil::LogError("gold cave finish without its hero, record or map");
    return true;
  }
  Wealth& wealth = heroData->wealth;

  // 2. Nothing gathered: the run-failure window (with the map row) opens here; nothing is spent.
  if (normalGetGold == 0 && bossGetGold == 0) {
    ending = Ending::Failed;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
    const int64_t tickets = wealth.Get(TICKET_TYPE);
    records.emplace_back(ticketCode, tickets, 0, tickets);
    if (net != nullptr)
      net->RequestGameLog(kLogTitle, records, startTime, now,
                          core::Format(kFailSub, mapInfo->GetMapName(), mapInfo->CurrentLevel()));
    return true;
  }

  // 3. The entry: the free daily one first, else a ticket.
  if (record->TryUseFreeTicket(now, TICKET_COST)) {
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  } else if (!wealth.Enough(TICKET_TYPE, TICKET_COST)) {
    LogUtil::LogError("not enough ticket!!");
    // The stage-over event has closed the run HUD and its give-up already: without this the player
    // would be left on the map with no way out. Nothing is paid.
    ending = Ending::NoTicket;
    exitRoutine = ModeRunEnd::LeaveForMissingTicket(*this, TICKET_TYPE);
    return true;
  } else {
    const int64_t left = wealth.Consume(TICKET_TYPE, TICKET_COST);
    records.emplace_back(ticketCode, left + TICKET_COST, -TICKET_COST, left);
    if (net != nullptr) net->AddSaveDataType({TICKET_TYPE});
  }

  // 4.
  bool firstClear = false;
  if (!record->IsClear()) {
    record->StageClear();
    firstClear = true;
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  }

  // 5.
  if (resultData == nullptr) resultData = std::make_unique<GoldCaveResultData>();
  GoldCaveResultData& result = *resultData;
  result.killCount = std::clamp(record->killCount, 0, std::max(0, monsterMaxKillCount));
  result.isClear = result.killCount == monsterMaxKillCount;
  result.clearCount = 1;
  result.currentMap = result.map = mapInfo;
  result.currentNormalGetGold = result.normalGetGold = normalGetGold;
  result.currentBossGetGold = result.bossGetGold = bossGetGold;
  result.currentGoldBase = result.goldBase = normalGetGold + bossGetGold;
  result.isNewRecord = false;

  // 6. The better of this run and the best record is paid.
  if (record->SetNewBestRecord(mapInfo->CurrentLevel(), record->killCount, normalGetGold, bossGetGold)) {
    result.isNewRecord = true;
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  } else {
    result.normalGetGold = record->BestGoldNormal;
    result.bossGetGold = record->BestGoldBoss;
    result.goldBase = result.normalGetGold + result.bossGetGold;
    result.map = TableManager::Instance()->GetMapInfoByLevel<GoldCaveMapInfo, GoldCaveMapTable>(record->BestFloor,
                                                                                               MapDifficulty::Normal);
  }

  // 7.
  CharacterRuntimeStat stat;
  stat.Refresh(heroData, nullptr);
  const PayOut payOut = ComputePayOut(result.goldBase, stat.Get(StatType::GoldBonus));
  result.goldTotal = payOut.goldTotal;
  result.statBonusPercent = payOut.statBonusPercent;

  // 8.
  records.emplace_back("kill", 0, result.killCount, result.killCount);

  // 9.
  const auto requestSave = [net](SaveCallback answer) {
    const SaveType parts[] = {SaveType::userSheet};
    if (net != nullptr) net->RequestSaveData(true, std::move(answer), parts);
  };
  Item::RewardItemData reward;
  reward.Refresh(GoodsType::Gold, result.goldTotal);
  bool addedItemIsNew = false;
  if (!heroData->AddReward(reward, addedItemIsNew, true, false, nullptr, &records, "")) {
    LogUtil::LogError("황금 동굴 보상 지급중 에러 발생");
    // The entry is spent and the record moved: both are kept and saved, and the mode is left.
    LeaveForRefusedGrant(requestSave);
    return true;
  }
  heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::gold_cave_reward, 1);
  heroData->eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::GoldCave, 0, 1);
  ending = Ending::Saving;
  const platform::ObjectRef<GoldCaveDungeon> self(this);
  requestSave([self](NetworkRequestResult saveResult, const std::string& text) {
    if (GoldCaveDungeon* world = self.Get()) world->OnCompleteResultSave(saveResult, text);
  });
  if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);
  if (net != nullptr) {
    std::string difficulty(platform::EnumToString(mapInfo->difficulty));
    std::transform(difficulty.begin(), difficulty.end(), difficulty.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    net->RequestGameLog(kLogTitle, records, startTime, now,
                        core::Format(kSuccessSub, StringManager::Instance()->GetTextOrKey(difficulty),
                                     mapInfo->CurrentLevel()));
  }
  // 10.
  return true;
}

}  // namespace ZELRA::GoldCave

void RegisterGoldCaveComponentTypes() { RegisterModeWorldType<ZELRA::GoldCave::GoldCaveDungeon>(); }
