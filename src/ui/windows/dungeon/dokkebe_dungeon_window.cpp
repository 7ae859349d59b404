/*
 * Runs the Dokkebe lobby around one table of expected drops, previewRewards. RefreshRecord fills
 * it for the best floor and draws it as icons; QuickClearCmd fills it again for the swept floor,
 * and PaySweep turns it into draw weights. Tickets, rewards and mission progress are settled in
 * QuickClearCmd before the save is requested. The stored result points at quickClearRewards, and
 * OnCompleteQuickClear hands its address to the result window, so both belong to the lobby and not
 * to a local.
 */
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/world/dokkebe_item_drop_behaviour.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/random_index_generator.h"
#include "core/string_manager.h"
#include "data/monster_info.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_extension.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/dokkebe_map_button_list.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeMapTable;
using ZELRA::Dokkebe::DokkebeModeClearData;
using ZELRA::Dokkebe::DokkebeResultData;

namespace {

std::string DifficultyName(MapDifficulty difficulty) { return std::string(platform::EnumToString(difficulty)); }

constexpr const char* kDokkebeMapNotFound = "not found dokkebe map info. level:{0}, difficulty:{1}";
constexpr const char* kDropMaxValueZero = "drop info is wrong! maxValue is zero. no: {0} drop: {1}";

// Null stands for no hero, no record or a record of another type. A non-null result therefore also
// proves that hero is not null, which the sweep methods rely on.
const DokkebeModeClearData* DokkebeRecord(const HeroData* hero) {
  return hero != nullptr ? dynamic_cast<const DokkebeModeClearData*>(hero->modeProgress.GetClearData(MapType::Dokkebe))
                         : nullptr;
}

const DokkebeMapInfo* DokkebeRow(int32_t level, MapDifficulty difficulty) {
  return TableManager::Instance()->GetMapInfoByLevel<DokkebeMapInfo, DokkebeMapTable>(level, difficulty);
}

}  // namespace

DokkebeDungeonWindow::DokkebeDungeonWindow() : previewRewards(REWARD_ICON_POOL_SIZE) {}

// Only the base part is taken from other. The part pointers stay null until this window's own
// Awake finds them, and the preview, the sweep result and the drop behaviour start afresh.
DokkebeDungeonWindow::DokkebeDungeonWindow(const DokkebeDungeonWindow& other)
    : ModeDungeonWindow(other), previewRewards(REWARD_ICON_POOL_SIZE) {}

// Defined here because dropBehaviour is a unique_ptr to a type the header only declares;
// destroying it needs the full type.
DokkebeDungeonWindow::~DokkebeDungeonWindow() = default;

void DokkebeDungeonWindow::Awake() {
  ModeDungeonWindow::Awake();
  mapList = UI::FindPart<DokkebeMapButtonList>(node(), "mapList");
  recordToggleObject = UI::FindPart<UI::ToggleObject>(node(), "recordToggleObject");
  levelRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/levelRecrodLabel");
  killCountRecordLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/killCountRecordLabel");
  rewardIconRoot = UI::FindNode(node(), "recordToggleObject/Record/rewardIconRoot");
  if (rewardIconPool == nullptr && rewardIconRoot != nullptr) {
    if (platform::SceneNode* prefab = UI::FindNode(rewardIconRoot, "IconTemplate")) {
      // The template is hidden so that it does not show up as an extra icon beside the pooled
      // ones.
      prefab->SetActive(false);
      rewardIconPool = DokkebeRewardIconPool::CreateComponentPool<DokkebeRewardIconPool>(node(), prefab, "rewardIconPool");
    }
  }
  if (mapList != nullptr) {
    // The listener keeps an ObjectRef instead of a bare this and tests it at each click, so a
    // click does nothing once the ref no longer gives a window.
    const platform::ObjectRef<DokkebeDungeonWindow> self(this);
    mapList->onClick.AddListener([self](ModeMapButton* button) {
      if (DokkebeDungeonWindow* lobby = self.Get()) lobby->OnClickMap(button);
    });
  }
}

void DokkebeDungeonWindow::OnCreate(GameScene* scene) {
  ModeDungeonWindow::OnCreate(scene);
  if (rewardIconPool != nullptr) rewardIconPool->Initialize(REWARD_ICON_POOL_SIZE, false, true);
}

void DokkebeDungeonWindow::Refresh() {
  ModeDungeonWindow::Refresh();
  RefreshRecord();
}

bool DokkebeDungeonWindow::IsEnterable() {
  // The floor's own opening rule is tested before the base's checks; with no floor selected the
  // decision is left to the base.
  if (selectMapInfo != nullptr && !IsOpen(Hero(), ModeType(), selectMapInfo->CurrentLevel(), selectMapInfo->difficulty)) {
    UIAlert::Pop("equip_level_fail");
    return false;
  }
  return ModeDungeonWindow::IsEnterable();
}

void DokkebeDungeonWindow::RefreshRecord() {
  const DokkebeModeClearData* clear = DokkebeRecord(Hero());
  if (clear == nullptr || clear->BestFloor == 0) {
    if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(false);
    return;
  }
  // The best floor is looked up on Normal whatever difficulty is selected. Without a row the
  // method returns and leaves the panel as it was.
  const DokkebeMapInfo* row = DokkebeRow(clear->BestFloor, MapDifficulty::Normal);
  if (row == nullptr) return;
  if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(true);
  StringManager* texts = StringManager::Instance();
  if (levelRecrodLabel != nullptr)
    levelRecrodLabel->SetText(texts->GetText("equip_floor_best", false, {std::to_string(clear->BestFloor)}) + " " +
                              texts->GetText("equip_floor_best2", false, {std::to_string(row->open_level)}));
  if (killCountRecordLabel != nullptr)
    killCountRecordLabel->SetText(core::Format("{0}/{1}", clear->BestKillCount, row->monster_max));
  GetPreviewRewardData(clear->BestFloor, previewRewards);
  if (rewardIconPool == nullptr) return;
  // The icons of the last drawing go back first, so repeated refreshes do not pile them up or
  // drain the pool.
  rewardIconPool->Clear();
  for (const auto& [dropInfo, rate] : previewRewards) {
    UIModeRewardIcon* icon = rewardIconPool->Pop(rewardIconRoot);
    // When the pool gives no more icons the remaining drops are not drawn, but they stay in
    // previewRewards.
    if (icon == nullptr) break;
    Item::RewardItemData reward;
    reward.Refresh(*dropInfo, dropInfo->minValue, true);
    icon->Refresh(reward, dropInfo->minValue, dropInfo->maxValue, rate, 1.0f);
  }
}

void DokkebeDungeonWindow::GetPreviewRewardData(int32_t level, PreviewRewards& previews) {
  previews.clear();
  const DokkebeMapInfo* row = DokkebeRow(level, MapDifficulty::Normal);
  if (row == nullptr) return;
  if (!dropBehaviour) dropBehaviour = std::make_unique<DokkebeItemDropBehaviour>();
  dropBehaviour->Refresh(row);
  const std::vector<const MonsterInfo*>& monsters = row->SpawnMonsters();
  if (monsters.empty()) return;
  // Each spawn entry is taken as equally likely, so a monster listed twice counts twice. With 4
  // entries the share is 0.25. An entry without a drop group is skipped and its share is not
  // spread over the others.
  const float share = 1.0f / static_cast<float>(monsters.size());
  for (const MonsterInfo* monster : monsters) {
    const DropGroup* group = nullptr;
    if (monster == nullptr || !dropBehaviour->TryGetDropGroup(monster->no, group) || group == nullptr) continue;
    // Static rows drop on each kill and get the whole share, so the rates of all rows together can
    // pass 1.
    for (const DropInfo* drop : group->staticList) previews[drop] += share;
    const float sum = static_cast<float>(group->RandomSumProb());
    if (sum <= 0.0f) continue;
    // Random rows split the share by prob. With a share of 0.25 and probs of 30 and 70, the rows
    // gain 0.075 and 0.175. The sum test above keeps this from dividing by zero.
    for (const DropInfo* drop : group->randomList) previews[drop] += share * (static_cast<float>(drop->prob) / sum);
  }
}

bool DokkebeDungeonWindow::PreparePreview(int32_t level) {
  GetPreviewRewardData(level, previewRewards);
  return !previewRewards.empty();
}

bool DokkebeDungeonWindow::IsLogItem(const Item::RewardItemData& reward) { return ZELRA::Dokkebe::DokkebeDungeon::IsLogItem(reward); }

void DokkebeDungeonWindow::RefreshMapList() { RefreshLevelList(mapList); }

void DokkebeDungeonWindow::SelectLinked(int32_t level) {
  // Level 0 means there is no linked floor, so the selection stays; a level without a row is
  // ignored too.
  if (selectMapInfo == nullptr || level == 0) return;
  if (const DokkebeMapInfo* row = DokkebeRow(level, selectMapInfo->difficulty)) Refresh(row->difficulty, row->CurrentLevel());
}

void DokkebeDungeonWindow::OnClickNext() { SelectLinked(selectMapInfo != nullptr ? selectMapInfo->next_map : 0); }

void DokkebeDungeonWindow::OnClickPrev() { SelectLinked(selectMapInfo != nullptr ? selectMapInfo->prev_map : 0); }

bool DokkebeDungeonWindow::TryQuickClearMap(int32_t& level, int32_t& count, const MapInfo*& mapInfo) {
  level = 0;
  // mapInfo is set only on success and stays null on each false return, though level may already
  // hold the best floor by then.
  mapInfo = nullptr;
  count = SweepCountHeld();
  if (count < 1) return false;
  const HeroData* hero = Hero();
  const DokkebeModeClearData* clear = DokkebeRecord(hero);
  if (clear == nullptr || clear->GetRecord(static_cast<int32_t>(MapDifficulty::Normal)) < 1 || clear->BestFloor < 1) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  // The sweep goes to the best floor, not to the floor selected in the list, and that floor must
  // be cleared on the current difficulty.
  level = clear->BestFloor;
  if (hero->modeProgress.IsClear(ModeType(), level, static_cast<int32_t>(currentDifficult))) {
    mapInfo = DokkebeRow(level, currentDifficult);
    if (mapInfo != nullptr) return true;
    LogUtil::LogError(core::Format(kDokkebeMapNotFound, level, DifficultyName(currentDifficult)));
    return false;
  }
  UIAlert::Pop("sweep_not_text");
  return false;
}

bool DokkebeDungeonWindow::IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) {
  (void)difficulty;
  const HeroData* hero = Hero();
  const DokkebeModeClearData* clear = DokkebeRecord(hero);
  // Only the best floor can be swept, because its stored kill count is what the result reports.
  if (clear == nullptr || clearLevel != clear->BestFloor) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  if (!hero->wealth.Enough(TicketType(), quickClearCountValue)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  return true;
}

bool DokkebeDungeonWindow::QuickClearCmd(const DokkebeMapInfo& map, int32_t clearCount, SaveCallback callback) {
  HeroData* hero = Hero();
  const DokkebeModeClearData* clear = DokkebeRecord(hero);
  if (clear == nullptr || clear->BestFloor < 1) return false;
  // What a kill pays is known before a ticket goes: an empty preview takes nothing.
  if (!PreparePreview(map.CurrentLevel())) return false;

  NetworkManager* network = NetworkManager::Instance();
  // The ticket record opens the list and PaySweep appends the reward records, so one game log
  // entry holds both cost and gain.
  std::vector<LogGoodsData> records{ModeLobby::TakeTickets(*hero, TicketType(), quickClearCountValue)};

  if (!quickClearResult) quickClearResult.emplace();
  DokkebeResultData& result = *quickClearResult;
  result.isClear = true;
  result.isNewRecord = false;
  result.killCount = clear->BestKillCount;
  result.map = &map;
  result.clearCount = clearCount;
  // Only the address is stored here; PaySweep fills the vector afterwards, and the result sees the
  // final contents.
  result.rewards = &quickClearRewards;

  PaySweep(map, quickClearCountValue, records);
  // The mission's save type is added before the save request below, and only when the event
  // reports a change.
  if (hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dokkebe_reward, clearCount))
    network->AddSaveDataType({SaveType::asgmt});
  const SaveType sheet[] = {SaveType::userSheet};
  network->RequestSaveData(true, std::move(callback), sheet);
  // One time serves as both start and end, since a sweep has no running time.
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, ModeLobby::LogSubText(DungeonLogText::SWEEP, map));
  return true;
}

void DokkebeDungeonWindow::PaySweep(const DokkebeMapInfo& map, int32_t clearCount, std::vector<LogGoodsData>& records) {
  HeroData* hero = Hero();
  if (hero == nullptr) return;
  // Both lists are kept between sweeps and must be emptied together: entry i of weights belongs to
  // entry i of weightRows.
  weights.clear();
  weightRows.clear();
  for (const auto& [dropInfo, rate] : previewRewards) {
    // The generator takes whole numbers, so a rate of 0.25 becomes 25000. A rate below 0.00001 is
    // floored to a weight of 0.
    weights.push_back(static_cast<int32_t>(std::floor(rate * RATE_WEIGHT_SCALE)));
    weightRows.push_back(dropInfo);
  }
  RandomIndexGenerator generator(static_cast<int>(weights.size()));
  generator.Refresh(weights);
  quickClearRewards.clear();
  // Widened before multiplying so that a large product does not overflow 32 bits. A monster_max of
  // 50 and a count of 3 make 150 draws.
  const int64_t draws = static_cast<int64_t>(map.monster_max) * clearCount;
  for (int64_t i = 0; i < draws; ++i) {
    const int index = generator.GetRandomIndex();
    // A negative index means no row was drawn, and that kill pays nothing.
    if (index < 0) continue;
    const DropInfo* drop = weightRows[static_cast<size_t>(index)];
    if (drop->maxValue < 1) {
      LogUtil::LogError(core::Format(kDropMaxValueZero, drop->no, drop->drop));
      continue;
    }
    // Rewards are merged by item number, so different drop rows that pay the same item share one
    // entry.
    const auto paid = std::find_if(quickClearRewards.begin(), quickClearRewards.end(),
                                   [drop](const Item::RewardItemData& reward) { return reward.no == drop->dropItem; });
    if (paid != quickClearRewards.end()) {
      // Each hit pays the row's maxValue, with no roll between minimum and maximum: three hits on
      // a row with maxValue 5 add up to 15.
      paid->count += drop->maxValue;
      continue;
    }
    Item::RewardItemData& reward = quickClearRewards.emplace_back();
    reward.Refresh(*drop, drop->maxValue, false);
  }
  bool addedItemIsNew = false;
  // Granted once, after all draws are merged, and then logged from the same list.
  hero->AddRewards(quickClearRewards, addedItemIsNew, true, true, nullptr, nullptr);
  const std::vector<LogGoodsData> itemRecords = LogExtension::Log_AddRewards(*hero, quickClearRewards, &IsLogItem);
  records.insert(records.end(), itemRecords.begin(), itemRecords.end());
}

void DokkebeDungeonWindow::OnCompleteQuickClear() {
  ModeDungeonWindow::OnCompleteQuickClear();
  // The result window gets a pointer into this lobby, not a copy; without a stored sweep no window
  // is opened.
  if (quickClearResult) CreateWidgetAsync<DokkebeQuickClearWindow, DokkebeResultData*>(&*quickClearResult, nullptr);
}
