/*
 * Drives a town or field map from loading to the warp out of it. SetCurrentMapData moves the
 * hero's progress, Load brings in the map and then places the gates, and from then on OnUpdate
 * tests whether the hero has entered one. Monster deaths feed the quest and kill counters and the
 * drops, and a boss death may also pay the first clear and start the walk on. Gates and the walk
 * both end in Warp, which only raises a channel. Progress changes in memory first, and the
 * matching save types are then queued on the network manager if there is one.
 */
#include "battle/world/field_dungeon.h"

#include <utility>

#include "model/player/zelra_statics.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/hero.h"
#include "battle/combat/hero_ai_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/target_point.h"
#include "battle/world/battle_hud_channel.h"
#include "battle/world/field_item_drop_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/field_monster_spawn_behaviour.h"
#include "battle/world/gate.h"
#include "battle/world/map.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "data/guide_quest_type.h"
#include "data/monster_info.h"
#include "data/monster_sub_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/camera_rig.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/time.h"

namespace {

using ZELRA::Data::GuideQuestType;
using ZELRA::Data::QuestType;
using Config = HeroConfigData::ConfigType;

constexpr const char* kCharacterLogTitle = "캐릭터";
constexpr const char* kDeathSub = "사망({0}-{1})";
constexpr const char* kAutoResurrectionSetting = "자동부활 설정값";
constexpr const char* kAutoResurrectionCount = "자동부활 횟수";
constexpr const char* kBossKillLogTitle = "필드 보스 킬";
constexpr const char* kFieldClearCode = "Field({0}) Clear";
constexpr const char* kGoldOnly = "gold monster hit reward is gold only. currentType : {0}";
constexpr const char* kSilverGoodsOnly = "silver monster hit reward is goods only. currentType : {0}";

// Null when no manager exists. Callers test for it and still apply the progress in memory, so play
// goes on without saving or logging.
NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

// Without a string manager the key itself becomes the text, so a toast or log still shows
// something.
std::string TextOf(const std::string& key) {
  return StringManager::HasInstance() ? StringManager::Instance()->GetTextOrKey(key) : key;
}

}  // namespace

FieldDungeon::FieldDungeon()
    : warpEvent(std::make_unique<GameEventInt>()), stageClearChannel(std::make_unique<GameEventInt>()) {}

// Delegating to the default constructor gives the copy channel objects of its own. The gates and
// the camera stay null until Awake resolves the copied links.
FieldDungeon::FieldDungeon(const FieldDungeon& other) : FieldDungeon() { links = other.links; }

FieldDungeon::~FieldDungeon() = default;

void FieldDungeon::Awake() {
  World::Awake();
  // Each world's warp channel is its own, so an old world going away never takes a new one's raises.
  static int serial = 0;
  // The number is raised here and reused for the stage-clear key below, so the two keys of a world
  // match: the first world gets field_warp_1 and field_stage_clear_1. Swapping the two blocks
  // would break the pairing.
  warpEvent->key = "field_warp_" + std::to_string(++serial);
  warpEvent->name = warpEvent->key;
  warpEvent->OnEnable();
  if (stageClearEvent == nullptr) {
    stageClearChannel->key = "field_stage_clear_" + std::to_string(serial);
    stageClearChannel->name = stageClearChannel->key;
    stageClearChannel->OnEnable();
    // Only a borrowed pointer to the channel this world owns. A channel that was already set is
    // left in place, and the world's own one then stays unnamed and not enabled.
    stageClearEvent = stageClearChannel.get();
  }
  ResolveLinks(links, ClassName);
  // Fills a part only if it is still null, so one assigned beforehand wins over its link. A path
  // that finds no node leaves the part null, which is why the gates are null-checked wherever they
  // are used.
  const auto linked = [this]<class T>(T*& part, const std::optional<std::string>& path) {
    if (part != nullptr) return;
    if (platform::SceneNode* found = FindLinked(path, ClassName)) part = found->GetComponent<T>();
  };
  linked(gateOpenCam, links.gateOpenCam);
  linked(prevGate, links.prevGate);
  linked(nextGate, links.nextGate);
}


// --- the map ---

const MapInfo* FieldDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  (void)mapType;
  if (!TableManager::HasInstance()) return nullptr;
  const FieldMapTable* table = TableManager::Instance()->GetTable<FieldMapTable>();
  const FieldMapInfo* row = table != nullptr ? table->TryGetValue(mapId) : nullptr;
  if (row == nullptr) return nullptr;
  HeroData* heroData = CurrentHeroData();
  // Without hero data there is no progress to move, but the row is still returned so that the map
  // can load.
  if (heroData == nullptr) return row;
  NetworkManager* net = Network();

  bool saveRecord = false;
  heroData->progress.SetCurrentMap(row, saveRecord);
  if (row == nullptr) return nullptr;
  if (saveRecord && net != nullptr) net->AddSaveDataType({UserSheetType::recordMap});

  // The quest call stands first in the condition so that the event is counted even without a
  // network manager. Only the save request depends on both. The kill and boss events further down
  // use the same order.
  if (heroData->guideQuestInfo.OnGuideQuestEvent(GuideQuestType::Map_Move, row->no, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});

  if (heroData->lastMap != row->no) {
    heroData->lastMap = row->no;
    if (net != nullptr) net->AddSaveDataType({UserSheetType::lastMap});
  }
  // Entering a map starts its kill count again, so kills from an earlier stay don't count toward
  // this one.
  if (MapClearData* clear = heroData->progress.Current()) clear->ResetKillCount();
  return row;
}

std::unique_ptr<MonsterSpawnBehaviour> FieldDungeon::CreateMonsterSpawner() {
  return std::make_unique<FieldMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> FieldDungeon::CreateItemDropHelper() {
  auto helper = std::make_unique<FieldItemDropBehaviour>();
  // A borrowed pointer of the full type, needed for the gold and silver monster calls that the
  // interface lacks. Ownership leaves with the returned pointer, so this one is valid only while
  // that object lives.
  fieldItemDropHelper = helper.get();
  return helper;
}

platform::Routine FieldDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                     WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                     int loadingDelta) {
  // Cleared before the first wait, so that OnUpdate doesn't test the old gates while the new map
  // is loading.
  isLoadComplete = false;
  // A walk left running would go on steering the hero and end in a warp of its own in the middle
  // of this load.
  if (moveToNextMapRoutine.IsRunning()) StopRoutine(moveToNextMapRoutine);
  moveToNextMapRoutine = {};
  LockInput(true);

  // The percent callback is moved into the base load and must not be used after this call.
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  LockInput(false);
  // The gate positions come from the current map object, so this has to follow the base load. The
  // complete flag is set last, so the first gate test already sees the gates in their new places.
  PlaceGates();
  isLoadComplete = true;
}

void FieldDungeon::PlaceGates() {
  const MapInfo* row = CurrentMapData();
  const Map* current = map != nullptr ? map->CurrentMap : nullptr;
  const HeroData* heroData = CurrentHeroData();
  auto show = [](Gate* gate, bool active) {
    if (gate != nullptr) gate->SetActive(active);
  };
  // With no row or no map object there is no position to put a gate at, so both are hidden instead
  // of staying where the last map had them.
  if (row == nullptr || current == nullptr) {
    show(prevGate, false);
    show(nextGate, false);
    return;
  }
  switch (row->type) {
    // A town has only a way onward, and its gate is refreshed as true without asking for a clear.
    case MapType::Town:
      show(prevGate, false);
      if (nextGate != nullptr) {
        nextGate->SetActive(true);
        nextGate->node()->SetPosition(current->NextGatePosition());
        nextGate->Refresh(true, row->next_map);
      }
      break;
    case MapType::Field: {
      // The gate back is refreshed as true whatever the progress, while the gate onward gets the
      // clear state of this map. On an uncleared map it is therefore shown with false, and
      // FirstBossKillDirection opens it after the boss falls.
      const bool cleared = heroData != nullptr && heroData->progress.IsClear(row->no);
      if (prevGate != nullptr) {
        prevGate->SetActive(true);
        prevGate->node()->SetPosition(current->PrevGatePosition());
        prevGate->Refresh(true, row->prev_map);
      }
      if (nextGate != nullptr) {
        nextGate->SetActive(true);
        nextGate->node()->SetPosition(current->NextGatePosition());
        nextGate->Refresh(cleared, row->next_map);
      }
      break;
    }
    default:
      show(prevGate, false);
      show(nextGate, false);
      break;
  }
}

void FieldDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (!isLoadComplete) return;
  const Hero* hero = CurrentHero();
  for (Gate* gate : {prevGate, nextGate}) {
    if (gate == nullptr || !gate->IsActive()) continue;
    gate->OnUpdate(deltaTime);
    // The first gate entered ends the loop, so one update raises at most one warp. If Warp refuses
    // because the hero may not warp yet, the test is simply made again on the next update.
    if (hero != nullptr && gate->IsEnterUnit(hero)) {
      Warp(gate->WarpNo);
      return;
    }
  }
}

void FieldDungeon::Warp(int mapNo) {
  const Hero* hero = CurrentHero();
  if (hero == nullptr || !hero->EanbleWarp()) return;
  warpEvent->Raise(mapNo);
}

// --- kills and drops ---

void FieldDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (heroData == nullptr || monsterData == nullptr) return;
  NetworkManager* net = Network();
  // This counts toward the current map's boss and may have no record to count in. The kill book
  // and the quests below are credited either way.
  if (MapClearData* clear = heroData->progress.Current()) clear->AddKillCount();

  heroData->monKillInfo.AddMobKill(monsterData->no, 1);
  if (net != nullptr) net->AddSaveDataType({SaveType::mobKill});

  heroData->missionInfo.OnMissionEvent(QuestType::mob_kill, 1);
  heroData->missionPassInfo.AddMobKillCount(monsterData->no);
  if (heroData->guideQuestInfo.OnGuideQuestEvent(GuideQuestType::Kill_Monster, monsterData->no, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});

  AddExp(monsterData);
  DropItem(monsterData);
}

// Works on the member list dropItems, so the caller must have filled it just before. An entry that
// is not goods is logged with the given text and not paid, and the rest of the list still is.
void FieldDungeon::DropGoodsOnly(MonsterData* monster, const char* wrongTypeLog) {
  for (const Item::RewardItemData& reward : dropItems) {
    if (reward.type() == RewardItemType::Goods)
      DropGoods(reward, monster);
    else
      LogUtil::LogFormat(wrongTypeLog, platform::EnumToString(reward.type()));
  }
}

void FieldDungeon::DropItem(MonsterData* deathMonster) {
  if (deathMonster == nullptr) return;
  const Hero* hero = CurrentHero();
  const CharacterRuntimeStat* stats = hero != nullptr ? hero->RuntimeStat() : nullptr;
  // Gold and event monsters bypass the normal drop completely. If their own roll gives nothing,
  // nothing is dropped, and there is no fall back to the world's rule.
  switch (deathMonster->SubType()) {
    case MonsterSubType::GoldAhng:
      if (fieldItemDropHelper != nullptr &&
          fieldItemDropHelper->GetDropItemForGoldMonster(deathMonster, stats, dropItems))
        DropGoodsOnly(deathMonster, kGoldOnly);
      break;
    case MonsterSubType::Event:
      if (fieldItemDropHelper != nullptr &&
          fieldItemDropHelper->GetDropItemForSilverMonster(deathMonster, stats, dropItems))
        DropGoodsOnly(deathMonster, kSilverGoodsOnly);
      break;
    default:
      World::DropItem(deathMonster);
      break;
  }
}

void FieldDungeon::OnHitMonster(const ProjectileHitData& hitData) {
  World::OnHitMonster(hitData);
  // Hits that did no damage pay nothing: damage must be at least 1.
  if (!hitData.result || hitData.result->damage < 1 || !CharacterManager::HasInstance()) return;
  // The cast gives null for a target that is not a gold monster, which ends the method early for
  // ordinary hits.
  auto* gold = dynamic_cast<GoldMonster*>(CharacterManager::Instance()->Get(hitData.targetID));
  auto* data = gold != nullptr ? dynamic_cast<MonsterData*>(gold->Data) : nullptr;
  if (data == nullptr || itemDropHelper == nullptr) return;
  const Hero* hero = CurrentHero();
  if (itemDropHelper->GetHitItem(data, hero != nullptr ? hero->RuntimeStat() : nullptr, dropItems))
    DropGoodsOnly(data, kGoldOnly);
}

// --- the boss and the first clear ---

void FieldDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  if (heroData == nullptr) return;
  const MapInfo* row = CurrentMapData();
  NetworkManager* net = Network();
  // The record is fetched here, before ClearMap can move the progress, so the reset further down
  // hits the map whose boss died.
  MapClearData* clear = heroData->progress.Current();
  // Must be read before ClearMap below. Asked afterwards, the map would already count as cleared
  // and the reward branch would never run.
  const bool firstClear = row != nullptr && !heroData->progress.IsClear(row->no);

  if (firstClear) {
    // Runs as a routine of its own, so the rewards, the save and the log below don't wait for the
    // slow motion to end.
    slowMotionRoutine = StartRoutine(FirstBossKillDirection());
    ToastChannel::Pop("boss_kill");

    std::vector<LogGoodsData> records;
    if (row != nullptr) row->GetFirClearReward(firstClearRewards);
    else firstClearRewards.clear();
    for (const Item::RewardItemData& reward : firstClearRewards) {
      if (reward.type() != RewardItemType::Item) {
        LogUtil::LogFormat("not defined reward type : {0}", platform::EnumToString(reward.type()));
        continue;
      }
      // Read before the item is added, because the log record keeps the count before, the change
      // and the count after. Holding 3 and gaining 2 gives 3, 2, 5.
      const int32_t before = heroData->inventory.GetItemCount(reward.no);
      const Item::ItemData* added = heroData->inventory.AddItem(reward.no, static_cast<int32_t>(reward.count));
      if (added == nullptr) {
        // The map still counts as cleared; the lost reward is said, not swallowed.
        LogUtil::LogError(core::Format("first clear reward refused by the inventory : item {0} x{1} (map {2})",
                                       reward.no, reward.count, row != nullptr ? row->no : 0));
        continue;
      }
      const Item::ItemInfo* info = TableManager::HasInstance() ? TableManager::Instance()->Get<Item::ItemInfo>(reward.no)
                                                               : nullptr;
      ToastChannel::Pop("map_clear_reward", false, info != nullptr ? info->icon : std::string{},
                        {info != nullptr ? TextOf(info->name) : std::to_string(reward.no)});
      if (net != nullptr && info != nullptr) net->AddSaveDataType({info->itemType});
      records.emplace_back(std::to_string(reward.no), before, reward.count, heroData->inventory.GetItemCount(reward.no));
    }

    // Comes after the rewards and before the save request, so that the items and the clear are
    // both in memory and marked when the request goes out.
    heroData->progress.ClearMap();
    heroData->missionInfo.OnMissionEvent(QuestType::chapter_achieve, 1);
    if (net != nullptr) {
      net->AddSaveDataType({UserSheetType::recordMap});
      net->RequestSaveData(true, nullptr, {});
    }

    // The clear flag before and after.
    records.emplace_back(core::Format(kFieldClearCode, row != nullptr ? row->no : 0), 0, 1, 1);
    // The clear entry just added means the log has at least one record, even when the map pays no
    // item. An unknown boss is logged with an empty name and number 0.
    if (net != nullptr) {
      const MonsterInfo* boss = monsterData != nullptr ? monsterData->Info() : nullptr;
      const int64_t now = NetworkManager::ServerTime();
      net->RequestGameLog(kBossKillLogTitle, records, now, now,
                          core::Format("{0}({1})", boss != nullptr ? TextOf(boss->name) : std::string{},
                                       monsterData != nullptr ? monsterData->no : 0));
    }
  }

  if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);
  // Repeat kills reset the count too, so the next boss has to be earned again. Only field maps do
  // this.
  if (row != nullptr && row->type == MapType::Field && clear != nullptr) clear->ResetKillCount();

  heroData->monKillInfo.AddBossKill(1);
  heroData->missionInfo.OnMissionEvent(QuestType::boss_kill, 1);
  // A boss of chapter 3 doesn't count here, while one of chapter 4 or later does. A row that is
  // not a field row gives null and is skipped.
  if (const auto* field = dynamic_cast<const FieldMapInfo*>(row); field != nullptr && field->chapter > 3)
    heroData->missionInfo.OnMissionEvent(QuestType::ch4_boss_kill, 1);
  if (heroData->guideQuestInfo.OnGuideQuestEvent(GuideQuestType::Kill_Boss, 0, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});

  // Follows every boss kill, not just the first clear. It stands last because the walk leads to a
  // warp, and the rewards and counters must be settled by then.
  if (heroData->optionInfo.EnableAutoMoveToNextMap()) GotoNextMapProcess(true);
}

platform::Routine FieldDungeon::FirstBossKillDirection() {
  // The ending mask holds only for the slow motion and is put back before the gate is shown.
  SetCullingMask(EndingCullingMask);
  {
    platform::Routine slow = SlowMotionRoutine();
    co_await std::move(slow);
  }
  SetCullingMask(DefaultCulingMask);
  // On the last map the gate has no target, so neither the opening nor the camera move is played.
  if (nextGate != nullptr && nextGate->IsActive() && nextGate->WarpNo > 0) {
    nextGate->Open();
    ToastChannel::Pop("move_next_map");
    SetOnFocusTarget(gateOpenCam, nextGate, GATE_OPEN_FOCUS_SEC);
    co_await platform::WaitForSeconds{GATE_OPEN_FOCUS_SEC};
  }
  slowMotionRoutine = {};
}

void FieldDungeon::OnDeathFinishMonster(Character* monster, MonsterData* data) {
  // A new count toward the next boss.
  const MapInfo* row = CurrentMapData();
  if (row != nullptr && row->type == MapType::Field && data != nullptr && data->IsBoss())
    BattleHudChannel::ShowMonsterRemainCount(scene);
  World::OnDeathFinishMonster(monster, data);
}

// --- the walk to the next map ---

void FieldDungeon::OnClickGotoNextMap() { GotoNextMapProcess(false); }

void FieldDungeon::GotoNextMapProcess(bool isAutoMove) {
  // One walk at a time: pressing the button during the automatic delay is ignored, because the
  // routine already counts as running while it waits.
  if (CurrentHero() == nullptr || moveToNextMapRoutine.IsRunning()) return;
  const MapInfo* row = CurrentMapData();
  if (row == nullptr) return;
  // A next_map of 0 means there is nowhere to go. Turning the option off here keeps each later
  // boss kill from trying again.
  if (row->next_map < 1) {
    TrunOffAutoMoveToNextMap();
    return;
  }
  moveToNextMapRoutine = StartRoutine(MoveToNextMap(isAutoMove));
}

platform::Routine FieldDungeon::MoveToNextMap(bool isAutoMove) {
  if (isAutoMove) co_await platform::WaitForSeconds{AUTO_MOVE_TO_NEXT_DELAY_SEC};

  ToastChannel::Pop("movetonext");
  // The hero can be destroyed during any of the waits, so it is held by a reference that can be
  // asked whether it still lives, and it is fetched again after the loop.
  const platform::ObjectRef<Hero> hero(CurrentHero());
  HeroAIController* ai = hero.IsAlive() ? hero.Get()->GetAIController() : nullptr;
  if (ai != nullptr) ai->SetMoveLock(true);
  platform::Vector3 target{};
  if (nextGate != nullptr) {
    const platform::Vector3 world = nextGate->node()->position();
    // The hero's data position is compared with this target in the loop below, so the gate's world
    // position must first be brought into the space of the units' parent.
    const platform::Vector3 local =
        unitAttachTransfrom != nullptr ? unitAttachTransfrom->InverseTransformPoint(world) : world;
    target = GetContainsPosition(local);
  }
  if (hero.IsAlive()) hero.Get()->StartMoveToNextMap(target);

  float elapsed = 0.0f;
  while (hero.IsAlive()) {
    elapsed += platform::Time::deltaTime();
    if (elapsed > MOVE_TO_NEXT_LIMIT_SEC) break;
    // A hero without data is treated as standing at the target, which ends the wait at once.
    const platform::Vector3 at = hero.Get()->Data != nullptr ? hero.Get()->Data->position : target;
    const float dx = at.x - target.x, dy = at.y - target.y;
    // Both sides are squared to avoid a root. Offsets of 0.5 and 0.5 give 0.5 and count as
    // arrived, while 1 and 1 give 2 and the walk goes on.
    if (dx * dx + dy * dy <= ARRIVE_DISTANCE * ARRIVE_DISTANCE) break;
    co_await platform::NextFrame{};
  }

  Hero* walker = hero.Get();
  if (walker != nullptr) walker->SetAutoBattle(AIBattleType::None);
  // Arrival and timeout both pass here, so the lock set before the walk is released whenever the
  // hero still exists. The controller is touched only in that case.
  if (ai != nullptr && walker != nullptr) ai->SetMoveLock(false);
  // Emptied before the warp, because the warp can lead to Load, which stops any walk still running
  // and would then be stopping this very routine.
  moveToNextMapRoutine = {};
  if (walker != nullptr && walker->IsLive() && nextGate != nullptr) Warp(nextGate->WarpNo);
}

void FieldDungeon::TrunOffAutoMoveToNextMap() {
  HeroData* heroData = CurrentHeroData();
  // Leaving early when the option is already off keeps the toast from showing again on each death
  // or repeated call.
  if (heroData == nullptr || !heroData->optionInfo.EnableAutoMoveToNextMap()) return;
  heroData->optionInfo.Set(Config::AutoMoveToNextMap, 0.0f);
  ToastChannel::Pop("stage_auto_off");
  BattleHudChannel::RefreshMonsterRemainAutoMoveNext();
}

// --- the hero's death and the end of the scene ---

void FieldDungeon::OnDeathStartMyHero(Character* hero) {
  (void)hero;
  // After a rebirth, boss kills no longer start the walk until the player turns the option on
  // again.
  TrunOffAutoMoveToNextMap();
}

void FieldDungeon::OnDeathFinishMyHero(Character* hero) {
  (void)hero;
  // The death window offers the paid and the town rebirth; a second death shows it again.
  BattleHudChannel::ShowDeathConfirm(scene);
  const HeroData* heroData = CurrentHeroData();
  NetworkManager* net = Network();
  if (heroData == nullptr || net == nullptr) return;
  std::vector<LogGoodsData> records;
  const int32_t setting = heroData->optionInfo.GetAutoResurrectionCount();
  // These records describe a state and not a change, so the change is 0 and both counts are equal:
  // a setting of 3 is logged as 3, 0, 3.
  records.emplace_back(kAutoResurrectionSetting, setting, 0, setting);
  // The number of rebirths used is logged only when the automatic rebirth is set to at least one.
  if (setting > 0) {
    const int32_t used = ZELRA::ZELRAStatics::GetAutoRebirthCount();
    records.emplace_back(kAutoResurrectionCount, used, 0, used);
  }
  const MapInfo* row = CurrentMapData();
  const int64_t now = NetworkManager::ServerTime();
  net->RequestGameLog(kCharacterLogTitle, records, now, now,
                      core::Format(kDeathSub, platform::EnumToString(row != nullptr ? row->type : MapType::Unknown),
                                   row != nullptr ? row->CurrentLevel() : 0));
}

void FieldDungeon::OnFinishScene() {
  // Stopped before the base tears the scene down, so that a walk can't wake up later and warp out
  // of a scene that has ended.
  if (moveToNextMapRoutine.IsRunning()) StopRoutine(moveToNextMapRoutine);
  moveToNextMapRoutine = {};
  World::OnFinishScene();
}
