/*
 * Turns the seconds a player was away into expected drops and experience, grants them to the
 * current hero, saves, and later shows what was paid. RewardProcess stores a callback and starts
 * the calculation; exits that pay nothing or fail report through OnFinishReward at once, while a
 * paid reward reports when the save answers. The paid result waits in a static field until
 * CheckShow opens the popup. Refresh reads that field and closing the popup clears it.
 */
#include "ui/windows/dungeon/offline_reward_popup.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map_difficulty.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/field_monster_info.h"
#include "data/guide_quest_type.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "data/zelra_constant.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_stat.h"
#include "model/items/drop_table.h"
#include "model/items/item_table.h"
#include "model/items/monster_drop_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/engine.h"
#include "platform/ticks.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_tool_tip.h"

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using Game::Drop::MonsterDropInfo;

namespace {

// A row whose maximum is 0 always gives its minimum, so that is what it expects.
float ExpectedAmount(const DropInfo& row) {
  return row.maxValue == 0 ? static_cast<float>(row.minValue) : row.GetAverageValue();
}

// One lookup; a new entry is built in its place.
void AddCount(OfflineRewardPopup::RewardMap& rewards, int32_t itemNo, int64_t count) {
  const auto [entry, added] = rewards.try_emplace(itemNo);
  if (added)
    entry->second.Refresh<Item::ItemInfo>(itemNo, count, false);
  else
    entry->second.count += count;
}

// Counts whole intervals only, because the division truncates before the multiplication: 3700
// seconds at 3 per 60 seconds give 61 * 3 = 183. An interval of 0 means no spawns and must be
// caught before the division.
int32_t Spawns(int64_t seconds, int32_t interval, int32_t perInterval) {
  if (interval == 0) return 0;
  return static_cast<int32_t>(seconds / interval) * perInterval;
}

// Copies the rewards out in the map's own order, so the lists show items in the order they were
// first met.
std::vector<Item::RewardItemData> Values(const OfflineRewardPopup::RewardMap& rewards) {
  std::vector<Item::RewardItemData> values;
  values.reserve(rewards.size());
  for (const auto& [no, reward] : rewards) values.push_back(reward);
  return values;
}

// Pads to at least two digits and never cuts: 5 gives "05", 123 gives "123". The buffer holds the
// longest 64-bit value with its sign and terminator.
std::string TwoDigits(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

}  // namespace

// Static rows each pay their full expectation, while random rows divide one drop among themselves
// by weight. The rate is the chance that the group drops at all, held to at most 1; at 0 or below
// nothing is added.
void OfflineRewardPopup::GetReward(RewardMap& rewards, const DropGroup& dropGroup, int32_t spawnCount, float rate) {
  if (rate <= 0.0f) return;
  if (rate > 1.0f) rate = 1.0f;
  const float n = static_cast<float>(spawnCount);
  for (const DropInfo* row : dropGroup.staticList) {
    // Rounded down once per row, after the whole spawn count is multiplied in. At rate 0.01,
    // amount 1 and 250 spawns the expectation is 2.5 and 2 are paid; rounding per spawn would pay
    // nothing. A row that expects less than one item adds no entry.
    const float q = std::floor(rate * (ExpectedAmount(*row) * n));
    if (q >= 1.0f) AddCount(rewards, row->dropItem, static_cast<int64_t>(q));
  }
  const float sum = static_cast<float>(dropGroup.RandomSumProb());
  for (const DropInfo* row : dropGroup.randomList) {
    // The row's part of the group's total weight. With a total of 4, a row of weight 1 has share
    // 0.25; at rate 0.5, amount 2 and 100 spawns it pays 25. A total of 0 gives share 0 and avoids
    // the division.
    float share = sum > 0.0f ? static_cast<float>(row->prob) / sum : 0.0f;
    if (share > 1.0f) share = 1.0f;
    if (share <= 0.0f) continue;
    const float q = std::floor(share * (rate * (ExpectedAmount(*row) * n)));
    if (q >= 1.0f) AddCount(rewards, row->dropItem, static_cast<int64_t>(q));
  }
}

void OfflineRewardPopup::GetRewardNewItem(int32_t slot, RewardMap& rewards, const MonsterDropInfo& dropInfo,
                                          int32_t spawnCount) {
  if (spawnCount < 1) return;
  bool isStatic = false;
  int32_t prob = 0;
  const DropGroup* group = dropInfo.GetDroupGroup(slot, isStatic, prob);
  if (group == nullptr) return;
  // GetDroupGroup fills both values for the slot. A static slot drops every time; otherwise prob
  // counts ten-thousandths, so 2500 becomes a rate of 0.25.
  const float rate = isStatic ? 1.0f : static_cast<float>(prob) / 10000.0f;
  GetReward(rewards, *group, spawnCount, rate);
}

// Covers slots 0 to 7 and leaves out the stat-stone slot, which CheckOfflineReward pays separately
// from its own time.
void OfflineRewardPopup::GetReward(RewardMap& rewards, const MonsterDropInfo& dropInfo, int32_t spawnCount) {
  if (spawnCount < 1) return;
  for (int32_t slot = 0; slot < TIME_SLOT_COUNT; ++slot) GetRewardNewItem(slot, rewards, dropInfo, spawnCount);
}

void OfflineRewardPopup::RewardProcess(UserData* userData, const CharacterRuntimeStat* lastStat,
                                       FinishCallback finish) {
  // Must be stored before the check starts, because the early exits call it back within this same
  // call.
  onFinishReward = std::move(finish);
  CheckOfflineReward(userData, lastStat);
}

// The order matters: times are consumed first, rewards are computed without touching the hero,
// then items and experience are granted, stats refreshed, and only then is the save requested.
// Without a current hero it reports failure and leaves the times as they were.
void OfflineRewardPopup::CheckOfflineReward(UserData* userData, const CharacterRuntimeStat* lastStat) {
  if (userData == nullptr || userData->CurrentHero() == nullptr) {
    OnFinishReward(false);
    return;
  }
  HeroData& hero = *userData->CurrentHero();
  // 1. The time away is consumed even when it pays nothing.
  const int64_t away = userData->offlineSeconds;
  const int64_t stoneTime = userData->offlineNewItemSeconds;
  // Cleared ahead of every later exit, so a second call finds 0 seconds, stops at the minimum test
  // and cannot pay the same absence twice.
  userData->offlineSeconds = 0;
  userData->offlineNewItemSeconds = 0;
  // 2.
  if (away < REWARD_MINIUM_SECONDS) {
    // Exactly 180 seconds is enough; 179 is not.
    LogUtil::Log("OfflineReward::오프라인 보상 시간 미달로 보상 없음");
    OnFinishReward(true);
    return;
  }
  // 3, 4. The map the hero's viability holds without buffs.
  CharacterRuntimeStat plain;
  plain.Refresh(&hero, nullptr);
  int32_t mapNo = 0;
  const FieldMapInfo* map = nullptr;
  // A map number without a table row leaves the pointer null and ends the same way as finding no
  // map.
  if (hero.progress.TryGetOfflineRewardMap(plain.Viability, mapNo)) map = TableManager::Instance()->Get<FieldMapInfo>(mapNo);
  if (map == nullptr) {
    LogUtil::Log("OfflineReward::클리어한 맵중 영웅의 생존력보다 낮은 생존력의 맵이 없습니다.");
    OnFinishReward(true);
    return;
  }
  // 5, 6.
  const int64_t T = Min(away, REWARD_MAXIMUM_SECONDS);
  // Each time is capped on its own at 50400 seconds, which is 14 hours. The stone time has no
  // minimum test; if it is shorter than an interval it simply yields no spawns.
  const int64_t S = Min(stoneTime, REWARD_MAXIMUM_SECONDS);
  const int32_t monsterSeconds = ConstantDataTable::OfflineMonsterSpawnSeconds();
  const int32_t monsterCount = ConstantDataTable::OfflineMonsterSpawnCount();
  const int32_t bossSeconds = ConstantDataTable::OfflineBossSpawnSeconds();
  const int32_t bossCount = ConstantDataTable::OfflineBossSpawnCount();
  // M and B count monsters and bosses over the time away, Sm and Sb the same over the stone time.
  // With 2 monsters per 10 seconds, 7200 seconds would give M = 1440.
  const int32_t M = Spawns(T, monsterSeconds, monsterCount);
  const int32_t B = Spawns(T, bossSeconds, bossCount);
  const int32_t Sm = Spawns(S, monsterSeconds, monsterCount);
  const int32_t Sb = Spawns(S, bossSeconds, bossCount);
  // 7.
  if (M <= 0 && B <= 0) {
    LogUtil::Log("OfflineReward::스폰된 몬스터가 없어서 오프라인 보상이 없습니다.");
    OnFinishReward(true);
    return;
  }
  // 8.
  RewardMap normal;
  // Kept apart from the normal rewards because the popup lists the two separately, though both go
  // to the same hero.
  RewardMap boss;
  uint64_t normalExp = 0;
  uint64_t bossExp = 0;
  // A map without a first monster pays no normal drops, but can still pay experience from its
  // spawn list.
  const FieldMonsterInfo* mob1 = map->mob1 > 0 ? TableManager::Instance()->Get<FieldMonsterInfo>(map->mob1) : nullptr;
  const MonsterDropInfo* mobDrops = mob1 != nullptr ? &mob1->DropInfo() : nullptr;
  // 9. Every offline monster counts as the map's first kind.
  if (M >= 1) {
    if (mobDrops != nullptr) GetReward(normal, *mobDrops, M);
    const auto& monsters = map->SpawnMonsters();
    // Widened before multiplying, so that the product is formed in 64 bits: 100000 monsters at
    // 50000 experience already exceed 32 bits.
    if (!monsters.empty()) normalExp += static_cast<uint64_t>(M) * monsters.front()->exp;
  }
  // 10.
  if (Sm >= 1 && mobDrops != nullptr) GetRewardNewItem(STAT_STONE_INDEX, normal, *mobDrops, Sm);
  // 11, 12.
  const MonsterInfo* bossRow = map->SpawnBoss();
  const MonsterDropInfo* bossDrops = bossRow != nullptr ? &bossRow->DropInfo() : nullptr;
  // Gates the drops only. A boss with an empty drop table still gives its experience.
  const bool hasBossDrops = bossDrops != nullptr && !bossDrops->IsEmpty();
  if (B >= 1) {
    if (hasBossDrops) GetReward(boss, *bossDrops, B);
    if (bossRow != nullptr) bossExp += static_cast<uint64_t>(B) * bossRow->exp;
  }
  // Goes into the same map as the other boss drops, so an item already there has its count raised
  // instead of getting a second row.
  if (Sb >= 1 && hasBossDrops) GetRewardNewItem(STAT_STONE_INDEX, boss, *bossDrops, Sb);
  // 13. Boss rewards alone are paid too.
  const uint64_t E = normalExp + bossExp;
  // Can happen even after monsters have spawned, since every drop row is rounded down on its own.
  if (E == 0 && normal.empty() && boss.empty()) {
    LogUtil::Log("OfflineReward: 오프라인 보상 없음. 드랍 확률과 보상 수량이 작고 오프라인 시간이 적을 경우발생할수 있습니다.");
    OnFinishReward(true);
    return;
  }
  // 14.
  std::vector<LogGoodsData> logs;
  bool addedItemIsNew = false;
  if (!normal.empty()) {
    const std::vector<Item::RewardItemData> values = Values(normal);
    // A refused grant ends here with failure, before the boss rewards, the experience and the save
    // request.
    if (!hero.AddRewards(values, addedItemIsNew, true, true, nullptr, &logs)) {
      LogUtil::LogError("OfflineReward::오프라인 일반 몬스터 보상 지급 중 에러");
      OnFinishReward(false);
      return;
    }
  }
  if (!boss.empty()) {
    const std::vector<Item::RewardItemData> values = Values(boss);
    if (!hero.AddRewards(values, addedItemIsNew, true, true, nullptr, &logs)) {
      LogUtil::LogError("OfflineReward::오프라인 보스 보상 지급 중 에러");
      OnFinishReward(false);
      return;
    }
  }
  NetworkManager* network = NetworkManager::Instance();
  // 15. Experience.
  if (E > 0) {
    // Taken before AddExp, because the log rows below record the value before, the change and the
    // value after.
    const uint64_t prevExp = hero.exp;
    const int32_t prevLevel = hero.level;
    const int32_t gained = hero.AddExp(E);
    network->AddSaveDataType({UserSheetType::exp});
    if (gained >= 1) {
      // The guide quest hears of the new level first, and its data joins the save only when the
      // event reports a change worth saving.
      if (hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::User_Level, hero.level, 1))
        network->AddSaveDataType({SaveType::guideQuest});
      network->AddSaveDataType({UserSheetType::level});
    }
    const Item::ItemInfo* expRow = ItemTable::GetGoodsTypeItemInfo(GoodsType::Exp);
    const int32_t expKey = expRow != nullptr ? expRow->id : 0;
    // Adds experience as a row for display only. It has to run after AddRewards, or the experience
    // would be granted there as well as by AddExp. A count of 0, or a key already in the map, adds
    // no row.
    const auto addExpReward = [expKey](RewardMap& rewards, uint64_t count) {
      if (count < 1 || rewards.contains(expKey)) return;
      Item::RewardItemData reward;
      reward.Refresh(GoodsType::Exp, static_cast<int64_t>(count));
      reward.no = expKey;
      rewards.try_emplace(expKey, std::move(reward));
    };
    addExpReward(normal, normalExp);
    addExpReward(boss, bossExp);
    logs.emplace_back("exp", static_cast<int64_t>(prevExp), static_cast<int64_t>(E), static_cast<int64_t>(hero.exp));
    logs.emplace_back("level", prevLevel, gained, hero.level);
  }
  // 16. The stats with the saved buffs still running at the server time, as the login's own
  // combat power counts them.
  BuffStat buffStat;
  // The server time is in seconds, so it is scaled to ticks and counted from the Unix epoch before
  // it is compared with the buffs' times.
  BuffController::GetBuffStat(buffStat, hero.buffs,
                              platform::ticks::kUnixEpoch + NetworkManager::ServerTime() * BuffController::TICKS_PER_SECOND);
  // Refreshed after the experience is added, so combat power reflects levels just gained. It is
  // marked for saving when it differs from the last known stat, or when there is none to compare
  // with.
  hero.RuntimeStat.Refresh(&hero, &buffStat);
  if (lastStat == nullptr || hero.RuntimeStat.Combat != lastStat->Combat) network->AddSaveDataType({UserSheetType::combatPower});
  hero.attendanceInfo.UpdateSaveFlag();
  hero.slotOptionInfo.UpdateSaveFlag();
  // 17.
  UIData shown;
  // The capped time, so the popup shows at most 14 hours however long the absence was.
  shown.offlineBattleTime = T;
  shown.battleMapNo = map->no;
  shown.lastSaveTime = userData->info.offlineTime;
  // Copied after the experience rows were added, so both lists include them.
  shown.rewards = Values(normal);
  shown.bossRewards = Values(boss);
  data = std::move(shown);
  // 18, 19. The save answers later; the log goes at once.
  const SaveType sheet[] = {SaveType::userSheet};
  // The handler is static: no popup has to exist while the answer is awaited. The stored callback
  // is called from there and not at the end of this function.
  network->RequestSaveData(true, &OfflineRewardPopup::OnOfflineRewardSaveComplete, sheet);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(GAME_LOG_TITLE, logs, now, now,
                          "map:" + std::to_string(map->no) + ",sec:" + std::to_string(T));
}

void OfflineRewardPopup::OnOfflineRewardSaveComplete(NetworkRequestResult result, const std::string& response) {
  (void)response;
  if (result != NetworkRequestResult::Success) LogUtil::LogError("offline reward save faile!!");
  OnFinishReward(result == NetworkRequestResult::Success);
}

// Without a stored callback this does nothing, so each stored callback runs at most once.
void OfflineRewardPopup::OnFinishReward(bool isSuccess) {
  if (!onFinishReward) return;
  LogUtil::Log("OnFinishReward called");
  if (HeroData* hero = GameContext::GetCurrentHeroData()) {
    LogUtil::Log("OnFinishReward::UpdateSaveFlag");
    hero->attendanceInfo.UpdateSaveFlag();
    hero->slotOptionInfo.UpdateSaveFlag();
  }
  // Moved out and cleared before the call, so that a callback which starts a new reward process
  // does not lose the one stored by it. The explicit null is needed because a moved-from
  // std::function has no defined content.
  FinishCallback callback = std::move(onFinishReward);
  onFinishReward = nullptr;
  callback(isSuccess);
}

void OfflineRewardPopup::CheckShow(GameScene* scene) {
  // The window gets no argument; it reads the waiting reward itself when refreshed.
  if (!data || scene == nullptr) return;
  scene->CreateWidgetAsync<OfflineRewardPopup>(nullptr);
}

void OfflineRewardPopup::Awake() {
  using UI::FindPart;
  UI::UIWindow::Awake();
  offlineTimeLabel = FindPart<platform::Label>(node(), "offlineTimeLabel");
  lastConnectTimeLabel = FindPart<platform::Label>(node(), "lastConnectTimeLabel");
  txtOfflineBattleMapNameLabel = FindPart<platform::Label>(node(), "mapNameFrame/txtOfflineBattleMapNameLabel");
  // Same path as the label above: the text and its size fitter sit on one node, while the frame
  // around them has a fitter of its own.
  sizeFiltterTxtOfflineBattleMapNameLabel =
      FindPart<platform::ContentSizeFitter>(node(), "mapNameFrame/txtOfflineBattleMapNameLabel");
  sizeFiltterOfflineBattleMapNameLabelFrame = FindPart<platform::ContentSizeFitter>(node(), "mapNameFrame");
  imgDifficultyFrame = FindPart<platform::Image>(node(), "imgDifficultyFrame");
  txtDifficulty = FindPart<platform::Label>(node(), "txtDifficulty");
  tooltipPivot = UI::FindNode(node(), "tooltipPivot");
  normalRewardScroll = FindPart<UI::RewardItemScroll>(node(), "normalRewardScroll");
  bossRewardScroll = FindPart<UI::RewardItemScroll>(node(), "bossRewardScroll");
}

void OfflineRewardPopup::OnClickInfo() {
  UIToolTip::Pop("", StringManager::Instance()->GetText("offline_tooltip"), tooltipPivot);
}

void OfflineRewardPopup::Refresh() {
  UI::UIWindow::Refresh();
  // A popup that finds no reward waiting has nothing to show and closes itself.
  if (!data) {
    Close();
    return;
  }
  StringManager* texts = StringManager::Instance();
  const int64_t paid = data->offlineBattleTime;
  // Hours and minutes with the seconds dropped: 5430 seconds show as "01:30".
  if (offlineTimeLabel != nullptr)
    offlineTimeLabel->SetText(texts->GetText("off_time", false, {TwoDigits(paid / 3600) + ":" + TwoDigits(paid % 3600 / 60)}));
  if (lastConnectTimeLabel != nullptr) {
    const platform::Engine* engine = platform::Engine::Current();
    // The offset comes in ticks and is turned into seconds before it is added to the saved time;
    // nine hours ahead of UTC adds 32400. Without an engine the time is shown in UTC.
    const int64_t offset = engine != nullptr ? engine->clock().UtcOffsetTicks() : 0;
    const std::chrono::sys_seconds local{std::chrono::seconds(data->lastSaveTime + offset / platform::ticks::kPerSecond)};
    // Splits the shifted time at midnight: the day gives month and day, the remainder hours and
    // minutes. The shift has to come first, or the date could be off by one near midnight.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss<std::chrono::seconds> time{local - day};
    lastConnectTimeLabel->SetText(texts->GetText(
        "off_time_last", false,
        {TwoDigits(static_cast<unsigned>(date.month())) + "." + TwoDigits(static_cast<unsigned>(date.day())) + " " +
         TwoDigits(time.hours().count()) + ":" + TwoDigits(time.minutes().count())}));
  }
  if (const FieldMapInfo* map = TableManager::Instance()->Get<FieldMapInfo>(data->battleMapNo)) {
    // A run still waiting on a frame is stopped first, otherwise two of them would switch the same
    // size fitters and set the text in turn.
    StopRoutine(mapNameRoutine);
    mapNameRoutine = StartRoutine(SetMapName(map->difficulty, texts->GetText("off_field", false, {texts->GetText(map->name)})));
  }
  shownRewards_ = data->rewards;
  shownBossRewards_ = data->bossRewards;
  if (normalRewardScroll != nullptr) normalRewardScroll->Refresh(&shownRewards_);
  if (bossRewardScroll != nullptr) bossRewardScroll->Refresh(&shownBossRewards_);
}

// Both fitters go off, the text is set, the label's fitter comes on, then the difficulty marks,
// and last the frame's fitter, which needs the label's final size. The text is taken by value
// because the routine outlives the call that started it.
platform::Routine OfflineRewardPopup::SetMapName(MapDifficulty difficulty, std::string text) {
  // One step a frame, so that the label is measured before its frame.
  if (sizeFiltterTxtOfflineBattleMapNameLabel != nullptr) sizeFiltterTxtOfflineBattleMapNameLabel->SetEnabled(false);
  if (sizeFiltterOfflineBattleMapNameLabelFrame != nullptr) sizeFiltterOfflineBattleMapNameLabelFrame->SetEnabled(false);
  co_await platform::NextFrame{};
  if (txtOfflineBattleMapNameLabel != nullptr) txtOfflineBattleMapNameLabel->SetText(text);
  co_await platform::NextFrame{};
  if (sizeFiltterTxtOfflineBattleMapNameLabel != nullptr) sizeFiltterTxtOfflineBattleMapNameLabel->SetEnabled(true);
  co_await platform::NextFrame{};
  SetUiDifficulty(difficulty);
  co_await platform::NextFrame{};
  if (sizeFiltterOfflineBattleMapNameLabelFrame != nullptr) sizeFiltterOfflineBattleMapNameLabelFrame->SetEnabled(true);
  // Drops its own handle as the last step, so the next Refresh does not hold on to a finished
  // routine.
  mapNameRoutine = {};
}

// Normal hides the frame and its label; Hard and Nightmare show them with their own text. Any
// other value leaves both as they are.
void OfflineRewardPopup::SetUiDifficulty(MapDifficulty difficulty) {
  const auto show = [this](bool shown) {
    UI::SetPartActive(imgDifficultyFrame, shown);
    UI::SetPartActive(txtDifficulty, shown);
  };
  switch (difficulty) {
    case MapDifficulty::Normal:
      show(false);
      return;
    case MapDifficulty::Hard:
    case MapDifficulty::Nightmare: {
      show(true);
      const auto& colors = ZELRAConstant::DIC_DIFFICULTY_COLOR();
      // A difficulty missing from the colour table keeps the frame's present colour.
      if (const auto found = colors.find(difficulty); found != colors.end() && imgDifficultyFrame != nullptr)
        imgDifficultyFrame->SetColor(found->second);
      if (txtDifficulty != nullptr)
        txtDifficulty->SetText(StringManager::Instance()->GetText(difficulty == MapDifficulty::Hard ? "hard" : "nightmare"));
      return;
    }
  }
}

void OfflineRewardPopup::OnClose() {
  // This is what makes the reward show once: the next CheckShow finds nothing waiting.
  data.reset();
  UI::UIWindow::OnClose();
}
