// The hero's grants: rewards, experience and the summon-shop exchange.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/ui_event_channel.h"
#include "data/character_exp_table.h"
#include "data/summon_item_table.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

using Item::ItemData;
using Item::ItemInfo;
using Item::RewardItemData;

namespace {

// A count handed to the 32-bit inventory and UI: beyond the int range it stays at the range's end
// instead of wrapping.
int32_t SaturatedInt(int64_t value) {
  // The clamp runs in 64 bits, before the cast. A count of 3,000,000,000 becomes 2,147,483,647,
  // where a bare cast would give -1,294,967,296.
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Rows are keyed by level, and the callers read the row of level + 1 as the cost of the next
// level. They take null as no such level.
const CharacterExpInfo* ExpRow(int32_t level) { return TableManager::Instance()->Get<CharacterExpInfo>(level); }

// The pet or title number an item row of that kind names in its item code.
std::optional<int32_t> NumberOfCode(const ItemInfo& row) { return core::ParseInvariantInteger<int32_t>(row.itemCode); }

}  // namespace

ItemData* HeroData::AddItem(int32_t itemNo, int32_t count) { return inventory.AddItem(itemNo, count); }

// Trades summon experience for the reward that is due. Null comes back when the type has no row,
// when the experience is below the row's fixValue or when no reward is available; addCount is
// above 0 only together with an item.
ItemData* HeroData::AddSummonShopRewerdItem(ItemType summonType, int32_t& addCount) {
  addCount = 0;
  const auto* row = TableManager::Instance()->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(summonType));
  if (row == nullptr || wealth.GetSummonShopExp(summonType) < row->fixValue) return nullptr;
  // Looked up before any experience is spent, so a missing reward costs nothing.
  const RewardItemData* reward = wealth.GetSummonShopGetableRewadItem(summonType);
  if (reward == nullptr) return nullptr;
  wealth.AddSummonExp(summonType, -row->fixValue);
  ItemData* item = AddItem(reward->no, SaturatedInt(reward->count));
  if (item != nullptr) addCount = SaturatedInt(reward->count);
  return item;
}

// Grants one reward according to its type and returns whether it was given. The save request, the
// UI event and the result entry each depend on their own argument, so a caller can grant without
// them. addedItemIsNew is cleared first and can turn true only for an inventory item; pets and
// titles leave it false.
bool HeroData::AddReward(const RewardItemData& reward, bool& addedItemIsNew, bool saveCheck, bool notifyUI,
                         RewardResult* rewardResult, std::vector<LogGoodsData>* logReports, std::string_view logPrefix) {
  addedItemIsNew = false;
  // Refused before the type is looked at, so a pet or title with count 0 is not granted either.
  if (reward.count == 0) {
    LogUtil::LogError("보상 갯수가 0입니다. 확인해주세요.");
    return false;
  }
  const std::string prefix(logPrefix);

  // A pet or a title is owned once: a grant of one already owned gives nothing.
  const auto grantOwned = [&](bool pet, int32_t number) {
    const bool owned = pet ? petInfo.HasPet(number) : titleInfo.HaveTitle(number);
    // The owned check comes first, so Add or AddTitle runs only for a number not yet held. Saving
    // and logging follow a successful add.
    if (owned || !(pet ? petInfo.Add(number) : titleInfo.AddTitle(number))) return false;
    if (saveCheck) {
      if (pet)
        NetworkManager::Instance()->AddSaveDataType({SaveType::pet});
      else
        NetworkManager::Instance()->AddSaveDataType({UserSheetType::titHold});
    }
    // The last three values are the count before, the amount and the count after, as for items
    // below. They are fixed at 0, 1 and 1 because the reward's own count plays no part here.
    if (logReports != nullptr) logReports->emplace_back(prefix + (pet ? "PET_" : "TITLE_") + std::to_string(number), 0, 1, 1);
    if (rewardResult != nullptr) rewardResult->emplace_back(reward, 1);
    return true;
  };
  const auto grantPet = [&](int32_t petId) { return grantOwned(true, petId); };
  const auto grantTitle = [&](int32_t titleId) { return grantOwned(false, titleId); };

  switch (reward.type()) {
    case RewardItemType::Item: {
      const ItemInfo* row = TableManager::Instance()->Get<ItemInfo>(reward.no);
      if (row == nullptr) return false;
      // The inventory never saves pets and titles: their rows grant the pet or the title itself.
      if (row->itemType == ItemType::Pet || row->itemType == ItemType::Title) {
        // The pet or title number comes from the row's item code, not from reward.no. A code that
        // is no integer fails the grant.
        const std::optional<int32_t> number = NumberOfCode(*row);
        if (!number) return false;
        return row->itemType == ItemType::Pet ? grantPet(*number) : grantTitle(*number);
      }
      // Read before AddItem changes the stack, since the log needs the old count beside the new
      // one.
      const int32_t before = inventory.GetItemCount(reward.no);
      ItemData* item = AddItem(reward.no, SaturatedInt(reward.count));
      if (item == nullptr) return false;
      if (logReports != nullptr)
        logReports->emplace_back(prefix + StringManager::Instance()->GetText(row->name), before, reward.count,
                                 item->count);
      addedItemIsNew = item->isNew;
      if (saveCheck) NetworkManager::Instance()->AddSaveDataType({row->itemType});
      // The new-item event goes out only for an item flagged as new; adding to a known stack stays
      // quiet.
      if (notifyUI && item->isNew) UIEventChannel::SendEventNewItem(row->itemType, true);
      if (rewardResult != nullptr) rewardResult->emplace_back(reward, inventory.GetItemCount(reward.no));
      return true;
    }
    case RewardItemType::Goods: {
      const auto goods = static_cast<GoodsType>(reward.subType);
      // Taken before the add for the log: a purse of 100 given 50 is reported as 100, 50 and the
      // balance that Add returns.
      const int64_t before = wealth.Get(goods);
      const int64_t after = wealth.Add(goods, reward.count);
      // The purse refuses a negative count (and logs it): nothing was granted, so nothing is told.
      if (reward.count < 0) return false;
      if (logReports != nullptr)
        logReports->emplace_back(prefix + LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)), before, reward.count,
                                 after);
      if (after < 1) return false;
      if (saveCheck) NetworkManager::Instance()->AddSaveDataType({goods});
      // Only the granted amount is narrowed for the UI; the balance is passed on as the 64-bit
      // value.
      if (notifyUI) UIEventChannel::SendWealthChangeEvent(goods, SaturatedInt(reward.count), after);
      if (rewardResult != nullptr) rewardResult->emplace_back(reward, after);
      return true;
    }
    case RewardItemType::Pet:
      return grantPet(reward.no);
    case RewardItemType::Title:
      return grantTitle(reward.no);
    default:
      // A passive skill has no granting producer: learning one costs points.
      LogUtil::LogError(core::Format("not defined item type : {0}", platform::EnumToString(reward.type())));
      return false;
  }
}

namespace {

// Shared loop behind the three AddRewards overloads. A failed reward is logged and the rest are
// still granted, so false means that at least one failed, not that nothing was given. An empty
// span returns true.
template <class TReward, class TPrefix>
bool AddEach(HeroData& hero, std::span<const TReward> rewards, bool& addedItemIsNew, bool saveCheck, bool notifyUI,
             HeroData::RewardResult* rewardResult, std::vector<LogGoodsData>* logReports, TPrefix prefixOf) {
  addedItemIsNew = false;
  bool all = true;
  for (const TReward& reward : rewards) {
    // Each reward gets its own flag because AddReward clears the one it is given. With the shared
    // flag, an old item after a new one would erase the true.
    bool isNew = false;
    if (!hero.AddReward(reward, isNew, saveCheck, notifyUI, rewardResult, logReports, prefixOf(reward))) {
      LogUtil::LogError(core::Format("보상이 정상 지급 되지 않았습니다. type : {0} subType: {1}",
                                     platform::EnumToString(reward.type()), reward.subType));
      all = false;
    }
    addedItemIsNew = addedItemIsNew || isNew;
  }
  return all;
}

}  // namespace

bool HeroData::AddRewards(std::span<const RewardItemData> rewards, bool& addedItemIsNew, bool saveCheck, bool notifyUI,
                          RewardResult* rewardResult, std::vector<LogGoodsData>* logReports) {
  return AddEach(*this, rewards, addedItemIsNew, saveCheck, notifyUI, rewardResult, logReports,
                 [](const RewardItemData&) { return std::string(); });
}

// The log prefix carries the attendance day: day 3 gives "3-", or "3-P-" for a premium reward.
bool HeroData::AddRewards(std::span<const Item::AttendanceRewardItemData> rewards, bool& addedItemIsNew,
                          bool saveCheck, bool notifyUI, std::vector<LogGoodsData>* logReports) {
  return AddEach(*this, rewards, addedItemIsNew, saveCheck, notifyUI, nullptr, logReports,
                 [](const Item::AttendanceRewardItemData& reward) {
                   return core::Format(reward.premium ? "{0}-P-" : "{0}-", reward.day_count);
                 });
}

// Prefixed with the reward id instead of a day, so pet 5 from premium reward 12 is logged as
// "12-P-PET_5".
bool HeroData::AddRewards(std::span<const Item::MissionPassRewardItemData> rewards, bool& addedItemIsNew,
                          bool saveCheck, bool notifyUI, std::vector<LogGoodsData>* logReports) {
  return AddEach(*this, rewards, addedItemIsNew, saveCheck, notifyUI, nullptr, logReports,
                 [](const Item::MissionPassRewardItemData& reward) {
                   return core::Format(reward.premium ? "{0}-P-" : "{0}-", reward.rewardId);
                 });
}

// Returns the number of levels gained, which may be 0. At the maximum level, or without the table,
// the experience is not added at all.
int32_t HeroData::AddExp(uint64_t addExp) {
  const auto* table = TableManager::Instance()->GetTable<CharacterExpTable>();
  if (table == nullptr || table->IsMaxLevel(level)) return 0;
  exp += addExp;
  // The old level must be kept before LevelCheck, which works on the level field itself.
  const int32_t before = level;
  LevelCheck();
  return level - before;
}

void HeroData::LevelCheck() { TableManager::Instance()->UpdateHeroLevel(level, exp); }

uint64_t HeroData::GetUIExp(float& levelUpRate, uint64_t& remainExp) {
  // Settles level and experience first, so the figures below belong to the level the hero has now.
  LevelCheck();
  levelUpRate = 0.0f;
  remainExp = 0;
  // Without a row for the next level there is nothing to fill, and all three figures stay 0.
  const CharacterExpInfo* next = ExpRow(level + 1);
  if (next == nullptr) return 0;
  // Unsigned subtraction, which counts on exp being no higher than the next row's cost. With exp
  // 30 and a cost of 120, 90 remain and the rate is 0.25.
  remainExp = next->exp - exp;
  levelUpRate = next->exp == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(next->exp);
  return exp;
}

// Experience needed to rise by levelUpCount levels, optionally with the same share of the bar
// filled afterwards. Take level 10 with exp 50, costs of 200, 300 and 400 for levels 11 to 13, and
// a higher maximum. Two levels cost 150 + 300 = 450, and keeping the 25% share adds 100, giving
// 550.
uint64_t HeroData::GetLevelUpExp(int32_t levelUpCount, bool maintainExpRate) {
  const auto* table = TableManager::Instance()->GetTable<CharacterExpTable>();
  const int32_t maxLevel = table != nullptr ? table->MaxLevel() : 0;
  // A missing table counts as maximum level 0 and ends here, like a hero already at the top.
  if (maxLevel == 0 || maxLevel == level) return 0;
  const CharacterExpInfo* nextRow = ExpRow(level + 1);
  if (nextRow == nullptr) return 0;
  const uint64_t next = nextRow->exp;
  const float ratio = next == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(next);
  const int32_t target = std::min(level + levelUpCount, maxLevel);
  // The next level costs only what is still missing, so the loop starts at level + 2 and does not
  // run for a single level.
  uint64_t sum = next - exp;
  for (int32_t at = level + 2; at <= target; ++at)
    if (const CharacterExpInfo* row = ExpRow(at)) sum += row->exp;
  // The share is added only when the rise ends below the maximum level, because a hero at the top
  // has no further bar to fill.
  if (level + levelUpCount < maxLevel && ratio > 0.0f && maintainExpRate) {
    if (const CharacterExpInfo* beyond = ExpRow(target + 1)) {
      // The share in single precision, as the level-up potion shows it.
      const float share = ratio * static_cast<float>(beyond->exp);
      sum += static_cast<uint64_t>(std::floor(share));
    }
  }
  return sum;
}

bool HeroData::IsMaxLevel() {
  if (TableManager::Instance()->GetTable<CharacterExpTable>() == nullptr) return false;
  return TableManager::Instance()->IsMaxLevel(level);
}
