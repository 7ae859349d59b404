/*
 * Runs a summon from price to payout and hands out the summon-level reward. SummonItem checks,
 * prices, rolls, pays and grants in one call, then starts a routine that requests the save, waits
 * out the minimum spacing and reports success. The saving flag and summonList link the two halves:
 * the list must stay untouched until the routine has reported it, so the flag turns away further
 * summons meanwhile. GetReward runs on its own path and spends the experience that summons earn.
 */
#include "data/summon_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/server_wait_channel.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "model/player/wealth.h"
#include "data/guide_quest_type.h"
#include "data/mission_pass_type.h"
#include "data/quest_type.h"
#include "data/summon.h"
#include "data/summon_item_table.h"
#include "data/summon_price_table.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/time.h"

namespace {

struct Hooks {
  ZELRA::Data::QuestType questType;
  ZELRA::Data::MissionPassType passType;
};

// The mission quest and pass of a summon type; none for a type without hooks.
std::optional<Hooks> HooksOf(ItemType summonType) {
  using ZELRA::Data::MissionPassType;
  switch (summonType) {
    case ItemType::Weapon: return Hooks{ZELRA::Data::QuestType::main_weapon_summon, MissionPassType::Summon};
    case ItemType::SubWeapon: return Hooks{ZELRA::Data::QuestType::sub_weapon_summon, MissionPassType::Summon};
    case ItemType::Armor: return Hooks{ZELRA::Data::QuestType::armor_summon, MissionPassType::Summon};
    case ItemType::Accessory: return Hooks{ZELRA::Data::QuestType::accessories_summon, MissionPassType::Summon};
    case ItemType::Stone: return Hooks{ZELRA::Data::QuestType::stat_stone_summon, MissionPassType::SummonArtefact};
    default: return std::nullopt;
  }
}

std::string GoodsLogCode(GoodsType goods) { return LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)); }

std::string ExpLogCode(ItemType summonType) {
  // Weapon gives "주 무기_EXP"; a type without hooks gives an empty code.
  return HooksOf(summonType) ? core::Format("{0}_EXP", SummonManager::SubText(summonType)) : std::string();
}

void AddRecord(LogGoodsData record) { LogSingleTon::Instance()->addRecordes(std::move(record), true); }

}  // namespace

SummonManager::SummonManager() { summonList.reserve(100); }

const char* SummonManager::SubText(ItemType summonType) {
  switch (summonType) {
    case ItemType::Weapon: return "주 무기";
    case ItemType::SubWeapon: return "보조 무기";
    case ItemType::Armor: return "방어구";
    case ItemType::Accessory: return "장신구";
    case ItemType::Stone: return "스텟 스톤";
    default: return "Unknown";
  }
}

void SummonManager::SummonItem(ItemType summonType, int32_t summonCount, OnSummonComplete onComplete, bool mergeList) {
  // Captures by reference, so it may be called only while this call runs and before onComplete is
  // moved into the job.
  const auto fail = [&](GoodsType goods) {
    if (onComplete) onComplete(false, summonType, goods, summonList, 0);
  };
  // The list still holds what the running routine will report.
  if (saving) {
    LogUtil::LogError(core::Format("소환 저장이 끝나기 전에 다시 소환할 수 없습니다. type : {0} count : {1}",
                                   platform::EnumToString(summonType), summonCount));
    fail(GoodsType::None);
    return;
  }
  // Spacing still owed since the last finished summon. If the minimum were 2 seconds and the last
  // one ended at 10, a call at 11.5 would owe 0.5, and one after 12 would owe 0.
  summonDelay = std::max(0.0f, lastSummonTime + MINIMUM_SUMMON_DELAY - GameContext::GameTime());
  LogUtil::Log(core::Format("SummonItem {0} {1}", platform::EnumToString(summonType), summonCount));
  // Must come after the saving check, or a refused call would empty the list that the running
  // routine is about to report.
  summonList.clear();

  if (!ZELRA::Data::SummonPriceTable::IsValidSummonCount(summonType, summonCount)) return fail(GoodsType::None);
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return fail(GoodsType::None);

  GoodsType goods = GoodsType::None;
  int32_t price = Summon::GetSummonCost(summonType, hero->wealth, summonCount, goods);
  if (goods == GoodsType::None) {
    // No usable price: a summon must never be free.
    LogUtil::LogError(core::Format("소환 가격이 정의되어 있지 않습니다. type : {0} count : {1}", platform::EnumToString(summonType),
                                   summonCount));
    return fail(GoodsType::None);
  }
  // The quote can exceed the balance, since the smallest count is priced in tickets as soon as one
  // is held.
  if (!hero->wealth.Enough(goods, price)) {
    const int64_t held = hero->wealth.Get(goods);
    const bool partial = goods == Summon::SummonTypeToTicketType(summonType) && held >= 1 &&
                         summonCount == Summon::SmallestSummonCount(summonType);
    if (partial) {
      // The summon shrinks to the tickets held. With a smallest count of 10, 3 tickets and a
      // ticket price of 1, the count becomes 3 and the new quote 3 tickets. The quote stays in
      // tickets because the amount held covers the new count. The reduced count is the one used
      // for the roll, progress and experience below.
      summonCount = static_cast<int32_t>(std::min<int64_t>(held, std::numeric_limits<int32_t>::max()));
      price = Summon::GetSummonCost(summonType, hero->wealth, summonCount, goods);
    }
    // The second check is needed because a ticket price above 1 can still be too much: 3 summons
    // at 2 tickets each cost 6 with only 3 held.
    if (!partial || !hero->wealth.Enough(goods, price)) {
      ToastChannel::NotEnoughPop(goods, true);
      return fail(goods);
    }
  }

  // The roll comes before payment, so a bad result can be dropped without giving anything back.
  const bool rolled = TableManager::Instance()->GetSummonResult(summonList, summonType, summonCount, mergeList);
  if (!rolled || !IsValidRoll(summonType, summonCount)) {
    LogUtil::LogError("뽑기 데이터에 이상이 있어 뽑기를 취소합니다. 데이터를 확인해주세요.");
    summonList.clear();
    return fail(goods);
  }

  NetworkManager* network = NetworkManager::Instance();
  const int64_t before = hero->wealth.Get(goods);
  const int64_t remainder = hero->wealth.Consume(goods, price);
  // With 50 held and a price of 10, anything but 40 counts as a refusal.
  if (remainder != before - price) {
    // The purse refused the price (one below 0) and took nothing: nothing is granted.
    LogUtil::LogError(core::Format("the purse refused the summon price. type : {0} count : {1} price : {2}",
                                   platform::EnumToString(summonType), summonCount, price));
    summonList.clear();
    return fail(goods);
  }
  // The record holds the balance before, the change and the balance after; the first is rebuilt as
  // remainder plus price.
  AddRecord(LogGoodsData(GoodsLogCode(goods), remainder + price, -static_cast<int64_t>(price), remainder));
  network->AddSaveDataType({goods});

  std::vector<ItemType> newItemTypes;
  std::vector<int32_t> newItems;
  std::vector<int> changedItems;
  Grant(*hero, newItemTypes, newItems, changedItems);
  AdvanceProgress(*hero, summonType, summonCount);

  hero->wealth.AddSummonExp(summonType, summonCount);
  network->AddSaveDataType({UserSheetType::smonExp});
  const int64_t exp = hero->wealth.GetSummonShopExp(summonType);
  // Each summon is worth one point. If the total is now 130 after 30 summons, the record reads
  // 100, 30, 130.
  AddRecord(LogGoodsData(ExpLogCode(summonType), exp - summonCount, summonCount, exp));

  // A new item with charm options changes the hero's stats.
  TableManager* tables = TableManager::Instance();
  // Looks at newly gained items only, and one with charms is enough, so the stats are refreshed at
  // most once per summon.
  const bool charmed = std::any_of(newItems.begin(), newItems.end(), [tables](int32_t no) {
    const Item::ItemInfo* row = tables->Get<Item::ItemInfo>(no);
    const auto* charms = row != nullptr ? row->CharmInfo() : nullptr;
    return charms != nullptr && !charms->empty();
  });
  if (charmed) HeroCharacterStats::RefreshMyCharacter(nullptr);

  // The routine outlives this call, so all it needs apart from the summon list travels in the job.
  SaveJob job;
  job.goods = goods;
  job.price = price;
  job.remainder = remainder;
  job.newItemTypes = std::move(newItemTypes);
  job.changedItems = std::move(changedItems);
  job.summonType = summonType;
  job.summonCount = summonCount;
  job.subText = SubText(summonType);
  job.onComplete = std::move(onComplete);
  job.summonDelay = summonDelay;
  // Set before the start: if the routine ran to its end inside StartRoutine, setting the flag
  // afterwards would leave it on and block later summons.
  saving = true;
  StartRoutine(RequestSaveRoutine(std::move(job)));
}

bool SummonManager::IsValidRoll(ItemType summonType, int32_t summonCount) const {
  // Stone follows looser rules: it may also yield goods, and its counts may total more than the
  // summons. For 10 summons, weapon rewards of 7 and 3 pass while 7 and 2 fail; a stone roll
  // totalling 12 passes. An empty list fails for any positive count.
  const bool stone = summonType == ItemType::Stone;
  TableManager* tables = TableManager::Instance();
  int64_t sum = 0;
  for (const Item::RewardItemData& reward : summonList) {
    sum += reward.count;
    // Checked before payment: a result that cannot be granted would be paid for and lost.
    if (reward.type() == RewardItemType::Item) {
      if (tables->Get<Item::ItemInfo>(reward.no) == nullptr) return false;
    } else if (!stone || reward.type() != RewardItemType::Goods || static_cast<GoodsType>(reward.subType) == GoodsType::None) {
      return false;
    }
  }
  return stone ? sum >= summonCount : sum == summonCount;
}

// Expects the price to be paid and the roll checked. A reward that cannot be added is logged and
// skipped, and the rest are still granted. The three output lists stay free of duplicates even
// when the roll names an item several times.
void SummonManager::Grant(HeroData& hero, std::vector<ItemType>& newItemTypes, std::vector<int32_t>& newItems,
                          std::vector<int>& changedItems) {
  TableManager* tables = TableManager::Instance();
  for (const Item::RewardItemData& reward : summonList) {
    bool addedItemIsNew = false;
    if (!hero.AddReward(reward, addedItemIsNew, true, false, nullptr, nullptr, "")) {
      LogUtil::LogError("add summon item fail!");
      continue;
    }
    // Takes the number of every granted reward, goods included, whereas the two lists of new
    // things take items only.
    if (std::find(changedItems.begin(), changedItems.end(), reward.no) == changedItems.end())
      changedItems.push_back(reward.no);
    if (reward.type() == RewardItemType::Item) {
      const Item::ItemData* owned = hero.inventory.Get(reward.no);
      if (owned == nullptr) continue;
      const Item::ItemInfo* row = tables->Get<Item::ItemInfo>(reward.no);
      if (addedItemIsNew && row != nullptr) {
        if (std::find(newItemTypes.begin(), newItemTypes.end(), row->itemType) == newItemTypes.end())
          newItemTypes.push_back(row->itemType);
        if (std::find(newItems.begin(), newItems.end(), reward.no) == newItems.end()) newItems.push_back(reward.no);
      }
      // The comparison relies on the numeric order of the grades: Unique and everything above it
      // is logged.
      if (static_cast<int32_t>(reward.grade) >= static_cast<int32_t>(ItemGrade::Unique) && row != nullptr)
        AddRecord(LogGoodsData(row->itemCode, owned->count - reward.count, reward.count, owned->count));
    } else {
      const auto goods = static_cast<GoodsType>(reward.subType);
      // Read right after this reward was added, so several rewards of the same goods log
      // successive balances. A balance of 500 after a gain of 200 is logged as 300, 200, 500.
      const int64_t balance = hero.wealth.Get(goods);
      AddRecord(LogGoodsData(GoodsLogCode(goods), balance - reward.count, reward.count, balance));
    }
  }
}

void SummonManager::AdvanceProgress(HeroData& hero, ItemType summonType, int32_t summonCount) {
  NetworkManager* network = NetworkManager::Instance();
  // A type without hooks advances no quest or pass. The mission and guide quest data are marked
  // for saving only when their event call returns true.
  if (const std::optional<Hooks> hooks = HooksOf(summonType)) {
    if (hero.missionInfo.OnMissionEvent(hooks->questType, summonCount)) network->AddSaveDataType({SaveType::asgmt});
    hero.eventInfo.OnEventPassEvent(hooks->passType, 0, summonCount);
    if (hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Summon_Equip, static_cast<int32_t>(summonType), summonCount))
      network->AddSaveDataType({SaveType::guideQuest});
  }
}

// Takes the job by value so that it lives in the coroutine frame; a reference would dangle once
// SummonItem returns.
platform::Routine SummonManager::RequestSaveRoutine(SaveJob job) {
  // Opened only when spacing is owed and closed below under the same condition, so the 0 is never
  // passed to Close.
  const int waitId = job.summonDelay > 0.0f ? ServerWaitChannel::Pop() : 0;
  // Taken before the request, so time spent saving counts towards the spacing. With 2 seconds
  // owed, an answer after 1.5 leaves 0.5 to wait, and one after 3 leaves nothing.
  const float started = GameContext::GameTime();
  // Shared with the save's answer, which may come after this routine is gone.
  auto answered = std::make_shared<bool>(false);
  // The answer's lambda gets its own copy, as the job dies with this frame.
  const std::string subText = job.subText;
  NetworkManager::Instance()->RequestSaveData(
      true,
      [answered, subText](NetworkRequestResult, const std::string&) {
        *answered = true;
        LogSingleTon::Instance()->saveLogData(LOG_TITLE, subText);
      },
      {});
  // Named, not temporaries of the co_await: GCC 12 destroys such temporaries twice.
  const platform::WaitUntil untilAnswered{[answered] { return *answered; }};
  co_await untilAnswered;
  // The rest of the spacing, on the game clock the spacing is measured by.
  const float until = started + job.summonDelay;
  const platform::WaitUntil untilSpaced{[until] { return GameContext::GameTime() >= until; }};
  if (GameContext::GameTime() < until) co_await untilSpaced;

  if (job.summonDelay > 0.0f) ServerWaitChannel::Close(waitId);
  // The next spacing is measured from the end of this summon, not from the request.
  lastSummonTime = GameContext::GameTime();
  // Cleared before the callback, so a summon started from there is not refused by the saving
  // check.
  saving = false;
  UIEventChannel::SendWealthChangeEvent(job.goods, -static_cast<int64_t>(job.price), job.remainder);
  for (const ItemType type : job.newItemTypes) UIEventChannel::SendEventNewItem(type, true);
  UIEventChannel::SendEventItemChange(job.changedItems);
  if (job.onComplete) job.onComplete(true, job.summonType, job.goods, summonList, job.summonCount);
}

bool SummonManager::HasAnyReward(const HeroData& heroData) const {
  const auto* table = TableManager::Instance()->GetTable<Game::Summon::SummonItemTable>();
  if (table == nullptr) return false;
  // Stops at the first type whose experience reaches its threshold; an empty table gives false.
  for (const auto& entry : *table)
    if (heroData.wealth.EnoughSummonExp(entry.row->summonType, entry.row->fixValue)) return true;
  return false;
}

// Grants first and takes the experience afterwards, so a reward that cannot be added costs
// nothing. Each path ends in one finish call, which tolerates an empty callback.
void SummonManager::GetReward(ItemType summonType, OnGetRewardComplete onComplete) {
  const auto finish = [&](bool outcome) {
    if (onComplete) onComplete(outcome);
  };
  HeroData* hero = GameContext::GetCurrentHeroData();
  const auto* row = TableManager::Instance()->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(summonType));
  if (hero == nullptr || row == nullptr) {
    LogUtil::LogError(core::Format("not find summonItemInfo({0})", platform::EnumToString(summonType)));
    return finish(false);
  }
  if (!hero->wealth.EnoughSummonExp(summonType, row->fixValue)) return finish(false);

  // AddReward receives this list, and the experience record is appended later, so one game log
  // request carries them all.
  std::vector<LogGoodsData> records;
  bool addedItemIsNew = false;
  const Item::RewardItemData& reward = row->RewardItem();
  if (!hero->AddReward(reward, addedItemIsNew, true, true, nullptr, &records, "")) return finish(false);

  StringManager* texts = StringManager::Instance();
  ToastChannel::Pop("fix_summon_post", false, "", {texts->GetText(reward.name)});
  // Has to be read before the experience is consumed, because the log record needs the old total.
  // With 130 points and a threshold of 100, the record reads 130, -100, 30.
  const int64_t before = hero->wealth.GetSummonShopExp(summonType);
  const int64_t remainder = hero->wealth.ConsumeSummonExp(summonType, row->fixValue);
  NetworkManager* network = NetworkManager::Instance();
  network->AddSaveDataType({UserSheetType::smonExp});
  records.emplace_back(ExpLogCode(summonType), before, -static_cast<int64_t>(row->fixValue),
                       hero->wealth.GetSummonShopExp(summonType));
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, SubText(summonType));
  UIEventChannel::SendWealthChangeEvent(Wealth::GetSummonExpType(summonType), -static_cast<int64_t>(row->fixValue), remainder);
  finish(true);
}

// Emits the singleton template's members for this class in this unit.
template class MonoSingleton<SummonManager>;
