/*
 * Checks, prices and carries out the exchange of one item copy for another. The static checks and
 * TryGetPrice can be called at any time, while Switch repeats them and changes the hero only after
 * they all pass. It then pays, adds the target, moves the level, uses up one source copy, takes
 * the source off if none is left, and sends log and save. The members hold the running exchange
 * from Switch until OnSwitchFinish, which sends the UI events, clears the state and calls the
 * callback. The price map is shared by all price queries.
 */
#include "model/items/item_switch_manager.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "data/table_manager.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/network_manager.h"

using Item::ItemData;
using Item::ItemInfo;

namespace {

const ItemInfo* Row(int32_t no) { return TableManager::Instance()->Get<ItemInfo>(no); }

// The user-sheet field of a worn equipment slot; none for any other slot.
std::optional<UserSheetType> SheetFieldOf(EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Weapon: return UserSheetType::wpn;
    case EquipSlot::SubWeapon: return UserSheetType::swpn;
    case EquipSlot::Armor: return UserSheetType::armor;
    case EquipSlot::Accessory1: return UserSheetType::acc1;
    case EquipSlot::Boot: return UserSheetType::boot;
    case EquipSlot::Accessory2: return UserSheetType::acc2;
    default: return std::nullopt;
  }
}

// The grade outweighs the level as long as levels stay below 10000: grade value 4 at level 30
// gives 40030, and grade value 5 at level 0 gives 50000. The sum is built in 64 bits so the
// product cannot overflow.
int64_t LevelValue(const ItemData& item) {
  return static_cast<int64_t>(item.level) + static_cast<int64_t>(item.Grade()) * 10000;
}

}  // namespace

int32_t ItemSwitchManager::GetGradeNRankValue(const ItemInfo* itemInfo) {
  return itemInfo != nullptr ? GetGradeNRankValue(itemInfo->Grade(), itemInfo->Rank()) : 0;
}

// Ranks must stay below 100 for the grade to decide first: grade value 3 with rank 2 gives 302,
// below grade value 4 with rank 1 at 401.
int32_t ItemSwitchManager::GetGradeNRankValue(ItemGrade grade, int32_t rank) {
  return static_cast<int32_t>(grade) * 100 + rank;
}

// Runs the source checks of AvailableSwitch in the same order but without a target, returning the
// first reason that applies. A boot therefore reports the boot code whatever its level or grade. A
// changed condition has to be changed in both methods.
AvailableCode ItemSwitchManager::GetAvailableCodeSwitch(const ItemData* item) {
  const ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  if (row == nullptr) return AvailableCode::Unavailable;
  if (row->itemType == ItemType::Boot) return AvailableCode::UnavailableWithBoot;
  if (item->level < MINIMUM_LEVEL) return AvailableCode::UnavailableWithLevel;
  if (GetGradeNRankValue(row) < GetGradeNRankValue(MINIMUM_GRADE, MINIMUM_RANK)) return AvailableCode::Unavailable;
  return AvailableCode::Available;
}

// Checks the source first, then the target. Source refusals raise a toast for the player, target
// refusals only go to the error log. With showAlert false it is silent, which GetCandiateIdList
// needs because it tries every row of a type.
bool ItemSwitchManager::AvailableSwitch(const ItemData* item, int32_t toItemNo, bool showAlert) {
  const ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  if (row == nullptr) return false;
  if (row->itemType == ItemType::Boot) {
    if (showAlert) ToastChannel::Pop("ui_equip_switch_unavailable_with_boot");
    return false;
  }
  if (item->level < MINIMUM_LEVEL) {
    if (showAlert) ToastChannel::Pop("ui_equip_convert_unavailable_with_level");
    return false;
  }
  if (GetGradeNRankValue(row) < GetGradeNRankValue(MINIMUM_GRADE, MINIMUM_RANK)) {
    if (showAlert) ToastChannel::Pop("ui_equip_convert_unavailable");
    return false;
  }
  const ItemInfo* target = Row(toItemNo);
  if (target == nullptr) {
    if (showAlert) LogUtil::LogError(core::Format("존재 하지 않는 아이템 입니다. no:{0}", toItemNo));
    return false;
  }
  if (target->itemType != row->itemType) {
    if (showAlert) LogUtil::LogError("같은 아이템 타입으로만 전환 가능합니다.");
    return false;
  }
  if (target->Grade() != row->Grade() || target->Rank() != row->Rank()) {
    if (showAlert) LogUtil::LogError("같은 Grade, 같은 Rank 아이템으로만 교환 가능합니다.");
    return false;
  }
  return true;
}

// The list is emptied before anything can fail, so the caller never keeps candidates of an earlier
// item.
void ItemSwitchManager::GetCandiateIdList(const ItemData* fromItem, std::vector<int32_t>& candiateIdList) {
  candiateIdList.clear();
  const ItemInfo* row = fromItem != nullptr ? fromItem->Info() : nullptr;
  const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>();
  if (row == nullptr || table == nullptr) {
    LogUtil::LogError("from item is valide item or null!!");
    return;
  }
  std::vector<const ItemInfo*> rows;
  // SubType::None turns the sub type filter off, so candidates may differ from the source in sub
  // type.
  table->GetItemList(rows, row->itemType, SubType::None);
  for (const ItemInfo* candidate : rows)
    if (candidate->id != row->id && AvailableSwitch(fromItem, candidate->id, false)) candiateIdList.push_back(candidate->id);
}

bool ItemSwitchManager::IsSwitchOnly(const HeroData* heroData, int32_t fromNo, int32_t toNo) {
  if (heroData == nullptr) return false;
  const ItemData* to = heroData->inventory.Get(toNo);
  // An entry with count 0 does not count as owned, whatever level it holds.
  if (to == nullptr || to->count < 1) return false;
  const ItemData* from = heroData->inventory.Get(fromNo);
  // A source that is not held compares as level 0 of its row's grade.
  const ItemData fromState = from != nullptr ? *from : ItemData(fromNo, 0, false);
  // Equality is enough: within one grade, a target at level 30 is switch-only for a source at
  // level 30, but not for one at level 31.
  return LevelValue(*to) >= LevelValue(fromState);
}

bool ItemSwitchManager::TryGetPrice(const HeroData* hero, const ItemData* fromItem, int32_t targetNo,
                                    bool& isSwitchOnly, const GoodsPriceMap*& prices) {
  // A null source leaves the flag false, and the overload below then refuses it.
  isSwitchOnly = fromItem != nullptr && IsSwitchOnly(hero, fromItem->no, targetNo);
  return TryGetPrice(fromItem, targetNo, isSwitchOnly, prices);
}

bool ItemSwitchManager::TryGetPrice(const ItemData* fromItem, int32_t targetNo, bool isSwitchOnly,
                                    const GoodsPriceMap*& prices) {
  prices = nullptr;
  // The map is refilled on each call, so a pointer handed out earlier shows the new price, or an
  // empty map after a failure. Use the prices before asking for others.
  priceList.clear();
  const ItemInfo* target = Row(targetNo);
  if (fromItem == nullptr || target == nullptr) return false;
  if (!TableManager::Instance()->TryGetItemSwitchPrice(*fromItem, target->Grade(), isSwitchOnly, priceList))
    return false;
  prices = &priceList;
  return true;
}

// Resets the marks of the previous exchange first, so that a refusal reaching OnSwitchFinish early
// announces no item change.
void ItemSwitchManager::Switch(HeroData* hero, int32_t fromNo, int32_t toNo, OnSwitchComplete onComplete) {
  heroData = hero;
  fromId = fromNo;
  toId = toNo;
  onSwitchComplete = std::move(onComplete);
  unequipItetSlot = EquipSlot::None;
  applied = false;

  ItemData* from = hero != nullptr ? hero->inventory.Get(fromNo) : nullptr;
  if (from == nullptr) {
    OnSwitchFinish(false);
    ToastChannel::PopText(growth_texts::NotOwned());
    return;
  }
  // Decided before AddItem runs, since afterwards the target would be held in any case.
  const bool isSwitchOnly = IsSwitchOnly(hero, fromNo, toNo);
  const GoodsPriceMap* prices = nullptr;
  if (!TryGetPrice(from, toNo, isSwitchOnly, prices)) {
    OnSwitchFinish(false);
    return;
  }
  // All goods are checked before any is consumed, so a shortage of the second one does not leave
  // the first already paid.
  for (const auto& [goods, amount] : *prices) {
    if (!hero->wealth.Enough(goods, amount)) {
      // The toast comes before OnSwitchFinish because goods refers into priceList, which the
      // callback could refill through TryGetPrice.
      ToastChannel::NotEnoughPop(goods);
      OnSwitchFinish(false);
      return;
    }
  }
  if (!AvailableSwitch(from, toNo, true)) {
    OnSwitchFinish(false);
    return;
  }
  // Switching an item into itself would pay, then zero the very item it carried the level to.
  if (toNo == fromNo) {
    LogUtil::LogError(core::Format("an item cannot switch into itself. no:{0}", fromNo));
    OnSwitchFinish(false);
    return;
  }

  logRecords = {};
  uiGoodsChangeList = {};
  NetworkManager* net = NetworkManager::Instance();
  for (const auto& [goods, amount] : *prices) {
    const int64_t before = hero->wealth.Get(goods);
    const int64_t after = hero->wealth.Consume(goods, amount);
    // A payment is recorded as the negative change, as every other payment record.
    logRecords.emplace_back(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)), before, -amount, after);
    uiGoodsChangeList.push_back(GoodsChangeData{goods, -amount, after});
    if (net != nullptr) net->AddSaveDataType({goods});
  }

  ItemData* to = hero->inventory.AddItem(toNo, 1, &logRecords);
  if (to == nullptr) {
    LogUtil::LogError(core::Format("아이템 추가 실패. 아이템 no:{0}", toNo));
    OnSwitchFinish(false);
    return;
  }
  // For a target not held or further behind, a source at level 40 makes it level 40. In a
  // switch-only exchange a target at level 45 keeps its 45.
  if (!isSwitchOnly) {
    to->level = from->level;
    to->upgrade = from->upgrade;
    to->failCount = 0;
  }
  // The level belongs to the inventory entry, not to a single copy: with 3 copies held, the 2 that
  // remain are at level 0 as well.
  from->level = 0;
  from->upgrade = 0;
  from->failCount = 0;

  // Type, name and count are copied now because the log and the save marks need them after
  // UseItem.
  const ItemInfo* fromRow = from->Info();
  const ItemType fromType = fromRow != nullptr ? fromRow->itemType : ItemType::None;
  const std::string fromName = fromRow != nullptr ? StringManager::Instance()->GetText(fromRow->name) : std::string();
  const int32_t before = from->count;
  // From here on `from` may have left the inventory.
  if (!hero->inventory.UseItem(fromNo, 1)) {
    LogUtil::LogError(core::Format("아이템 소모 실패. 아이템 no:{0}", fromNo));
    OnSwitchFinish(false);
    return;
  }
  applied = true;

  // A count of 1 before the use means the last copy is gone and can no longer be worn. With more
  // copies the equipment stays as it is.
  if (before == 1) {
    EquipSlot slot = EquipSlot::None;
    if (hero->equip.TryUnequipEquipment(fromNo, slot)) {
      unequipItetSlot = slot;
      if (const std::optional<UserSheetType> field = SheetFieldOf(slot)) {
        if (net != nullptr) net->AddSaveDataType({*field});
      } else {
        LogUtil::LogError("something wrong");
      }
    }
  }

  HeroCharacterStats::RefreshMyCharacter(nullptr, unequipItetSlot != EquipSlot::None);

  // With 3 copies held the record reads 3, -1, 2.
  logRecords.emplace_back(fromName, before, -1, before - 1);
  if (net == nullptr) {
    LogUtil::LogError("no network manager: the switch is not saved");
    // The model has already changed here, so this takes the path of a failed save: the events are
    // sent and the callback gets false.
    OnSwitchSaveComplete(NetworkRequestResult::Fail_before_request, {});
    return;
  }
  // Keeps its own copy of the records, as OnSwitchFinish clears logRecords.
  lastSentLog = SentLog{growth_texts::kSwitchLog, core::Format(growth_texts::kSwitchSub, fromNo, toNo), logRecords};
  net->RequestGameLog(lastSentLog->content, lastSentLog->records, std::nullopt, std::nullopt, lastSentLog->sub);
  const ItemType toType = to->Type();
  net->AddSaveDataType({fromType, toType});
  // The exchange stays open until the answer arrives, so IsRunning is true and the callback waits
  // in onSwitchComplete meanwhile.
  net->RequestSaveData(
      true, [this](NetworkRequestResult result, const std::string& text) { OnSwitchSaveComplete(result, text); }, {});
}

void ItemSwitchManager::OnSwitchSaveComplete(NetworkRequestResult result, const std::string& /*responseData*/) {
  if (result != NetworkRequestResult::Success) LogUtil::LogError("서버 저장 실패");
  OnSwitchFinish(result == NetworkRequestResult::Success);
}

void ItemSwitchManager::OnSwitchFinish(bool success) {
  logRecords.clear();
  // The purse changes are announced whenever the price was paid, so the windows show the real
  // balances also after a failed save.
  for (const GoodsChangeData& change : uiGoodsChangeList)
    UIEventChannel::SendWealthChangeEvent(change.goodsType, change.deltaCount, change.remainCount);
  uiGoodsChangeList.clear();
  // False for every refusal made before the source copy was used up; those send no item events.
  if (applied && heroData != nullptr) {
    UIEventChannel::SendEventUseItem(fromId);
    UIEventChannel::SendEventItemChange({fromId, toId});
    if (unequipItetSlot != EquipSlot::None)
      UIEventChannel::SendEventEquipItemChange(unequipItetSlot, heroData->inventory.Get(fromId));
    if (ItemData* to = heroData->inventory.Get(toId); to != nullptr && to->isNew)
      UIEventChannel::SendEventNewItem(to->Type(), true);
  }
  applied = false;
  // The callback is moved out and the state reset before the call, so the callback sees IsRunning
  // as false and can start another Switch without its new state being wiped here.
  OnSwitchComplete callback = std::move(onSwitchComplete);
  onSwitchComplete = nullptr;
  heroData = nullptr;
  if (callback) callback(success);
}

template class MonoSingleton<ItemSwitchManager>;
