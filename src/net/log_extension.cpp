/*
 * Turns rewards, stat differences and quantity changes into LogGoodsData records. The reward
 * functions funnel into RewardRecord, which reads the hero's current quantities and works back to
 * the quantity before, so they have to be called after the reward is granted. They hand their
 * records back to the caller, while AddGoodsLog and AddItemLog put theirs on the pending list of
 * the LogSingleTon they are given.
 */
#include "net/log_extension.h"

#include <cmath>
#include <limits>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_stat.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"

using Item::ItemInfo;
using Item::RewardItemData;

namespace {

// Continues the search behind the inserted text, so a replacement that itself contains the
// searched text is not replaced again. The searched text must not be empty: an empty one is found
// at any position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string ItemNameText(const ItemInfo& row) { return StringManager::Instance()->GetText(row.name); }

// Toward zero, held inside 32 bits.
int32_t TruncateToInt(double value) {
  // NaN fails both range checks below, and converting it to an integer is undefined, so it is
  // settled first.
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  // Both 32-bit limits are exact as doubles, so the checks hold: 2.9 gives 2, -2.9 gives -2, and
  // 3000000000.0 gives 2147483647.
  if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

}  // namespace

std::optional<LogGoodsData> LogExtension::RewardRecord(const HeroData& hero, const RewardItemData& reward,
                                                       std::string_view prefix, bool spaceForBreaks) {
  // The count as the 32-bit value the log server takes.
  const int32_t count = static_cast<int32_t>(reward.count);
  std::string code(prefix);
  int64_t now = 0;
  switch (reward.type()) {
    case RewardItemType::Item: {
      const Item::ItemData* held = hero.inventory.Get(reward.no);
      const ItemInfo* row = held != nullptr ? held->Info() : nullptr;
      if (row == nullptr) {
        // The reward was granted before it is logged; an item the hero lacks cannot be described.
        LogUtil::LogError(core::Format("game log: the hero holds no item {0} of the reward", reward.no));
        return std::nullopt;
      }
      const std::string name = ItemNameText(*row);
      code += spaceForBreaks ? ReplaceAll(name, "<br>", " ") : name;
      now = held->count;
      break;
    }
    case RewardItemType::Goods: {
      const auto goods = static_cast<GoodsType>(reward.subType);
      code += LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods));
      now = hero.wealth.Get(goods);
      break;
    }
    default: return std::nullopt;
  }
  // The hero's quantity already includes the reward, so the one before is found by subtraction: 15
  // held after a reward of 5 is recorded as before 10, change 5, after 15.
  return LogGoodsData(std::move(code), now - count, count, now);
}

std::vector<LogGoodsData> LogExtension::Log_AddRewards(const HeroData& hero, std::span<const RewardItemData> rewards) {
  std::vector<LogGoodsData> records;
  records.reserve(rewards.size());
  for (const RewardItemData& reward : rewards)
    if (auto record = RewardRecord(hero, reward, "", true)) records.push_back(std::move(*record));
  return records;
}

// Adding up first matters because a record's quantities come from what is held now. With 20 of an
// item held after rewards of 5 and 3, separate records would read 15, 5, 20 and 17, 3, 20; the
// merged one reads 12, 8, 20.
std::vector<LogGoodsData> LogExtension::Log_AddRewards(const HeroData& hero, std::span<const RewardItemData> rewards,
                                                       const RewardMatch& match) {
  std::vector<RewardItemData> merged;
  for (const RewardItemData& reward : rewards) {
    // An empty match lets everything through; calling it would throw.
    if (match && !match(reward)) continue;
    // Goods rewards may all carry number 0, so their goods type tells them apart as well.
    RewardItemData* same = nullptr;
    for (RewardItemData& kept : merged) {
      if (kept._type == reward._type && kept.no == reward.no &&
          (reward.type() != RewardItemType::Goods || kept.subType == reward.subType)) {
        same = &kept;
        break;
      }
    }
    // The pointer into merged is used before anything is appended; a push_back may move the
    // elements and leave it dangling.
    if (same != nullptr)
      same->count += reward.count;
    else
      merged.push_back(reward);
  }
  return Log_AddRewards(hero, merged);
}

LogGoodsData LogExtension::Log_Reward(const HeroData& hero, const RewardItemData& reward, std::string_view prefix) {
  return RewardRecord(hero, reward, prefix, false).value_or(LogGoodsData());
}

std::vector<LogGoodsData> LogExtension::Log_MissionPassRewards(const HeroData& hero,
                                                               std::span<const Item::MissionPassRewardItemData> rewards,
                                                               std::string_view prefix) {
  std::vector<LogGoodsData> records;
  records.reserve(rewards.size());
  for (const RewardItemData& reward : rewards)
    if (auto record = RewardRecord(hero, reward, prefix, false)) records.push_back(std::move(*record));
  return records;
}

std::vector<LogGoodsData> LogExtension::Log_AddStats(const CharacterStat& origin, const CharacterStat& after) {
  struct Basic {
    double CharacterStat::*field;
    const char* code;
  };
  static constexpr Basic kBasics[] = {
      {&CharacterStat::str, LogDefine::LOG_STATS_str}, {&CharacterStat::con, LogDefine::LOG_STATS_con},
      {&CharacterStat::dex, LogDefine::LOG_STATS_dex}, {&CharacterStat::wis, LogDefine::LOG_STATS_wis},
      {&CharacterStat::wil, LogDefine::LOG_STATS_wil}, {&CharacterStat::luc, LogDefine::LOG_STATS_luc},
  };
  std::vector<LogGoodsData> records;
  for (const Basic& basic : kBasics) {
    const double before = origin.*basic.field;
    const double now = after.*basic.field;
    // Compared before truncation, so a small change still makes a record: 10.2 to 10.7 gives 10,
    // 0, 10. The three values are cut separately and need not add up: 10.6 to 12.4 gives 10, 1,
    // 12.
    if (before == now) continue;
    records.emplace_back(basic.code, TruncateToInt(before), TruncateToInt(now - before), TruncateToInt(now));
  }
  return records;
}

void LogExtension::AddGoodsLog(LogSingleTon& log, GoodsType goodsType, int64_t preQty, int64_t incDecQty,
                               int64_t nowQty, std::string etc, bool merge) {
  log.addRecordes(LogGoodsData(LogDefine::Log_Goods(goodsType), preQty, incDecQty, nowQty, std::move(etc)), merge);
}

void LogExtension::AddItemLog(LogSingleTon& log, int32_t itemNo, int64_t preQty, int64_t incDecQty, int64_t nowQty,
                              const std::string& /*etc*/, bool /*merge*/, std::optional<ItemGrade> minGrade) {
  const ItemInfo* row = TableManager::Instance()->Get<ItemInfo>(itemNo);
  if (row == nullptr) {
    LogUtil::LogError(core::Format("알 수 없는 아이템. itemNo :  {0}", itemNo));
    return;
  }
  const ItemGrade grade = row->Grade();
  if (minGrade && static_cast<int32_t>(grade) < static_cast<int32_t>(*minGrade)) return;
  // The line break is dropped without a space here, where Log_AddRewards puts one.
  std::string code = ReplaceAll(ItemNameText(*row), "<br>", "");
  // Merging goes by exact code text, so the grade title also keeps stones of one name but
  // different titles in separate records.
  if (row->itemType == ItemType::Stone) code = LogDefine::Log_Grade(grade) + "_" + code;
  log.addRecordes(LogGoodsData(std::move(code), preQty, incDecQty, nowQty), true);
}
