// The growth of one owned item: level-up, upgrade with its failure gauge, and the move of level and
// upgrade step to another item. Costs and rates come from the growth tables.
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/item_level_convert_data.h"
#include "data/item_level_trans_data.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/growth_texts.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"

namespace growth_texts {
// The growth methods below answer with a text like this one when they refuse and with an empty
// string once the change is made, so callers test for emptiness. The text is looked up at each
// call rather than kept.
std::string NotOwned() { return core::Format(kFailFormat, StringManager::Instance()->GetText(kNotOwnedKey)); }
std::string MaxLevel() { return core::Format(kFailFormat, StringManager::Instance()->GetText(kMaxLevelKey)); }
}  // namespace growth_texts

namespace Item {

namespace {

using ZELRA::Data::GuideQuestType;
using ZELRA::Data::QuestType;


// The guide-quest event of the current hero; a reported change marks its saved part.
void RaiseGuideQuest(GuideQuestType type, ItemType itemType) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  if (hero->guideQuestInfo.OnGuideQuestEvent(type, static_cast<int32_t>(itemType), 1))
    if (NetworkManager* net = NetworkManager::Instance()) net->AddSaveDataType({SaveType::guideQuest});
}

// Unlike RaiseGuideQuest, this marks no part for saving; without a current hero the event is
// dropped.
void RaiseMission(QuestType type, int32_t count) {
  if (HeroData* hero = GameContext::GetCurrentHeroData()) hero->missionInfo.OnMissionEvent(type, count);
}

// Moves level and step from source to target, with the four records of a move.
std::string MoveGrowth(ItemData& source, ItemData* target, std::vector<LogGoodsData>& logRecords) {
  // A missing target, or the item itself (which would zero it), is refused like an item not owned.
  if (!source.userHave || target == nullptr || target == &source || target->no == source.no)
    return growth_texts::NotOwned();
  // The target's old values are kept only for the log records; they are not handed back, so the
  // source ends at 0. With a source at level 30, step 2 and a target at level 5, step 1, the
  // target becomes 30 and 2 and the source 0 and 0. failCount stays as it was on both items.
  const int32_t targetLevel = target->level;
  const int32_t targetUpgrade = target->upgrade;
  const int32_t level = source.level;
  const int32_t upgrade = source.upgrade;
  // The writes start after every refusal check, so a refused move leaves both items and logRecords
  // unchanged. Neither the availability nor the price is consulted here; the caller has to settle
  // both first.
  target->level = level;
  target->upgrade = upgrade;
  source.level = 0;
  source.upgrade = 0;
  const std::string targetLevelCode = core::Format(growth_texts::kLevelRecord, target->no);
  const std::string targetUpgradeCode = core::Format(growth_texts::kUpgradeRecord, target->no);
  // Each record holds code, old value, change and new value: levels 30 and 5 give 5, +25, 30 for
  // the target and later 30, -30, 0 for the source. The subtraction runs in 64 bits so it cannot
  // overflow int32.
  logRecords.emplace_back(targetLevelCode, targetLevel, static_cast<int64_t>(level) - targetLevel, level);
  logRecords.emplace_back(targetUpgradeCode, targetUpgrade, static_cast<int64_t>(upgrade) - targetUpgrade, upgrade);
  logRecords.emplace_back(core::Format(growth_texts::kLevelRecord, source.no), level, -static_cast<int64_t>(level), 0);
  logRecords.emplace_back(core::Format(growth_texts::kUpgradeRecord, source.no), upgrade, -static_cast<int64_t>(upgrade),
                          0);
  return {};
}

// Finds the row by the item's grade and its current upgrade step, in the weapon table for weapons
// and in the equipment table for everything else. A table that is not there gives nullptr, which
// Availability and SpendPrice both accept.
template <class TRow, class TWeaponTable, class TEquipTable>
const TRow* GrowthRow(const ItemData& item) {
  TableManager* tables = TableManager::Instance();
  const ItemGrade grade = item.Grade();
  if (item.isWeapon()) {
    const TWeaponTable* table = tables->GetTable<TWeaponTable>();
    return table != nullptr ? table->GetValue(grade, item.upgrade) : nullptr;
  }
  const TEquipTable* table = tables->GetTable<TEquipTable>();
  return table != nullptr ? table->GetValue(grade, item.upgrade) : nullptr;
}

// Keeps two refusals apart: no row for this grade and step is Unavailable, while a row that exists
// but is not usable is UnavailableWithLevel.
template <class TRow>
AvailableCode Availability(const TRow* row) {
  if (row == nullptr) return AvailableCode::Unavailable;
  return row->usable ? AvailableCode::Available : AvailableCode::UnavailableWithLevel;
}

// The price of a transfer or conversion row for the target grade: gold, the upgrade gem of the
// item's class, S gems and, for a conversion, exchange books, in that order; empty without one.
template <class TRow>
GoodsPriceMap SpendPrice(const ItemData& item, const TRow* row, ItemGrade targetGrade) {
  GoodsPriceMap prices(4);
  // An empty map here or two lines below means that no price is listed, not that the move is free.
  if (row == nullptr) return prices;
  const auto it = row->dic_targetgrade_price.find(targetGrade);
  if (it == row->dic_targetgrade_price.end()) return prices;
  const auto& price = it->second;
  prices[GoodsType::Gold] = price.gold_count;
  prices[item.isWeapon() ? GoodsType::UpgradeGem : GoodsType::EquipUpgradeGem] = price.ugem_count;
  prices[GoodsType::SGem] = price.sgem_count;
  // The check is made at compile time. price's type depends on TRow, so a row type without
  // book_count simply skips this entry and one template serves both transfers and conversions.
  if constexpr (requires { price.book_count; }) prices[GoodsType::ExchangeBook] = price.book_count;
  return prices;
}

}  // namespace

// Raises the level by exactly one. It takes no payment, which the caller works out through
// TryGetLevelUpCost, and it adds nothing to logRecords.
std::string ItemData::LevelUp(std::vector<LogGoodsData>* /*logRecords*/) {
  if (!userHave) return growth_texts::NotOwned();
  // The comparison is >= so that an item already above its maximum is refused as well.
  if (level >= MaxLevel()) return growth_texts::MaxLevel();
  const ItemType type = Type();
  // The events go out before the level changes, so a handler that reads this item during the call
  // still sees the old level. Stones raise a mission but no guide quest, and other types level up
  // without an event.
  if (IsEquipment(type)) {
    RaiseMission(QuestType::equip_item_levelup, 1);
    RaiseGuideQuest(GuideQuestType::LevelUp_Equip, type);
  } else if (type == ItemType::Stone) {
    RaiseMission(QuestType::stat_stone_levelup, 1);
  }
  level += 1;
  return {};
}

bool ItemData::TryGetLevelUpCost(GoodsType& costType, int64_t& costValue) const {
  return TableManager::Instance()->TryGetLevelUpCost(*this, costType, costValue);
}

bool ItemData::TryGetUpgradeCost(bool& isGoods, GoodsType& costType, int32_t& costTypeNo, int64_t& costValue) const {
  return TableManager::Instance()->TryGetUpgradeCost(*this, isGoods, costType, costTypeNo, costValue);
}

// UpgradeCmd asks for this rate again after a failure to size the gauge, so the gem count given
// there should be the one used for the attempt.
int32_t ItemData::GetUpgradeRate(int64_t useUpgradeGemSubCount) const {
  return TableManager::Instance()->GetUpgradeRate(this, useUpgradeGemSubCount);
}

bool ItemData::AvailableUpgradeGemSub() const { return TableManager::Instance()->AvailableUpgradeGemSub(this); }

bool ItemData::AvailableEnhanceMemory() const { return TableManager::Instance()->AvailableEnhanceMemory(this); }

// Applies an outcome the caller has already decided; nothing is rolled or paid here. The checks
// run in the order ownership, maximum step, type, so a stone at its maximum gets the maximum text,
// not the hint about the other method.
std::string ItemData::UpgradeEquipment(bool upgradeSuccess, int64_t upgradeGemSubCount,
                                       std::vector<LogGoodsData>* logRecords) {
  if (!userHave) return growth_texts::NotOwned();
  if (isMaxUpgrade()) return growth_texts::MaxLevel();
  const ItemType type = Type();
  if (type == ItemType::Stone) {
    LogUtil::LogError("어빌리티 스톤은 UpgradeStone함수를 이용해 주세요.");
    return growth_texts::kUseUpgradeStone;
  }
  if (!IsEquipment(type)) return growth_texts::kNotUpgrade;
  // UpgradeCmd needs a list to write to. Without one from the caller the records land in this
  // local and are dropped with it.
  std::vector<LogGoodsData> local;
  UpgradeCmd(upgradeSuccess, upgradeGemSubCount, logRecords != nullptr ? *logRecords : local,
             GuideQuestType::Upgrade_Equip);
  return {};
}

// The stone counterpart of UpgradeEquipment. It takes no gem count and no list: it sends its
// records to the log singleton itself.
std::string ItemData::UpgradeStone(bool upgradeSuccess) {
  if (!userHave) return growth_texts::NotOwned();
  if (isMaxUpgrade()) return growth_texts::MaxLevel();
  const ItemType type = Type();
  if (IsEquipment(type)) {
    LogUtil::LogError("장비 아이템은 UpgradeEquipment함수를 이용해 주세요.");
    return growth_texts::kUseUpgradeStone;
  }
  if (type != ItemType::Stone) return growth_texts::kNotUpgrade;
  std::vector<LogGoodsData> records;
  // UpgradeCmd appends two records on success and on failure alike.
  records.reserve(2);
  // A gem count of 0 and no quest type: a stone upgrade raises no guide quest, even when it
  // succeeds.
  UpgradeCmd(upgradeSuccess, 0, records, std::nullopt);
  LogSingleTon* log = LogSingleTon::Instance();
  // The records are moved out, so the list must not be read after this loop. Without a log
  // singleton they are dropped and the upgrade still stands.
  for (LogGoodsData& record : records) {
    if (log != nullptr)
      log->addRecordes(std::move(record), false);
  }
  return {};
}

// The shared step of both upgrade methods. It checks neither ownership nor the maximum step, so
// callers must have done so. It appends the step record first and the gauge record second.
void ItemData::UpgradeCmd(bool isSuccess, int64_t upgradeGemSubCount, std::vector<LogGoodsData>& logRecords,
                          std::optional<GuideQuestType> guidQuestType) {
  const int32_t oldUpgrade = upgrade;
  const int32_t oldGauge = failCount;
  if (isSuccess) {
    // Success clears the gauge: step 3 with gauge 40 becomes step 4 with gauge 0, logged as 3, +1,
    // 4 and 40, -40, 0.
    upgrade += 1;
    failCount = 0;
    logRecords.emplace_back(growth_texts::kUpgradeCountRecord, oldUpgrade, 1, upgrade);
    logRecords.emplace_back(growth_texts::kFailCountRecord, oldGauge, -static_cast<int64_t>(oldGauge), 0);
    if (guidQuestType) RaiseGuideQuest(*guidQuestType, Type());
    return;
  }
  // The step has not moved on this path, so the rate is that of the step just attempted. Half of
  // it goes to the gauge, rounded down: a rate of 25 adds 12 and takes a gauge of 40 to 52, while
  // a rate of 1 adds nothing.
  const int32_t rate = GetUpgradeRate(upgradeGemSubCount);
  const int32_t added = rate / 2;
  // The gauge has no cap; it stops at the int32 maximum rather than wrapping negative.
  const int64_t gauge = static_cast<int64_t>(oldGauge) + added;
  failCount = gauge > INT32_MAX ? INT32_MAX : static_cast<int32_t>(gauge);
  logRecords.emplace_back(growth_texts::kUpgradeCountRecord, upgrade, 0, upgrade);
  logRecords.emplace_back(growth_texts::kFailCountRecord, oldGauge, added, failCount);
}

const ZELRA::Data::ItemLevelTransData* ItemData::GetItemLevelTransData() const {
  using namespace ZELRA::Data;
  return GrowthRow<ItemLevelTransData, WeaponLevelTransDataTable, EquipLevelTransDataTable>(*this);
}

AvailableCode ItemData::AvailableLevelTransfer() const {
  if (!userHave) return AvailableCode::Unavailable;
  return Availability(GetItemLevelTransData());
}

GoodsPriceMap ItemData::GetDicInfoForSpendWithTransfer(ItemGrade targetGrade) const {
  return SpendPrice(*this, GetItemLevelTransData(), targetGrade);
}

// Transfer and Convert make the same move; they differ only in the tables behind their
// availability and price queries and in the rule for boots.
std::string ItemData::Transfer(ItemData* targetItemData, std::vector<LogGoodsData>& logRecords) {
  return MoveGrowth(*this, targetItemData, logRecords);
}

const ZELRA::Data::ItemLevelConvertData* ItemData::GetItemLevelConvertData() const {
  using namespace ZELRA::Data;
  return GrowthRow<ItemLevelConvertData, WeaponLevelConvertDataTable, EquipLevelConvertDataTable>(*this);
}

AvailableCode ItemData::AvailableLevelConvert() const {
  if (!userHave) return AvailableCode::Unavailable;
  // Boots are sent to the transfer before the conversion table is consulted.
  // GetItemLevelConvertData has no such exception, so callers should ask here first.
  if (Type() == ItemType::Boot) return AvailableCode::GoTrans;
  return Availability(GetItemLevelConvertData());
}

GoodsPriceMap ItemData::GetDicInfoForSpendWithConvert(ItemGrade targetGrade) const {
  return SpendPrice(*this, GetItemLevelConvertData(), targetGrade);
}

std::string ItemData::Convert(ItemData* targetItemData, std::vector<LogGoodsData>& logRecords) {
  return MoveGrowth(*this, targetItemData, logRecords);
}

}  // namespace Item
