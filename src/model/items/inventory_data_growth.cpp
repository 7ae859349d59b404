// Operations that turn copies of an owned item into something else: promotion into the next item,
// opening select boxes and decomposition into break stones.
#include <algorithm>
#include <limits>
#include <numeric>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/select_box_info.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"

using Item::ItemData;
using Item::ItemInfo;

namespace {

std::string NameText(const ItemInfo& row) { return StringManager::Instance()->GetText(row.name); }

}  // namespace

// Only whole promotions are made: consumeCount is cut down to a multiple of the need. With a need
// of 5 and a consumeCount of 12, times is 2, taken is 10 and the other 2 copies stay. Every
// refusal returns before UseItem, so a refused call costs no copies.
ItemData* InventoryData::PromotionItem(int32_t itemNo, int32_t consumeCount, std::vector<LogGoodsData>* logRecords) {
  ItemData* entry = Get(itemNo);
  if (entry == nullptr) return nullptr;
  const int32_t need = ConstantDataTable::EquipPromotionConsumeCount(itemNo);
  // A grade whose consume count is missing or below 1 cannot promote: it would divide by zero.
  if (need < 1) {
    LogUtil::LogError(core::Format("promotion consume count is below 1. item no : {0} count : {1}", itemNo, need));
    return nullptr;
  }
  TableManager* tables = TableManager::Instance();
  const ItemInfo* row = tables->Get<ItemInfo>(itemNo);
  // The row of the next number must exist before copies are spent, since AddItem below hands out
  // itemNo + 1.
  if (consumeCount < need || row == nullptr || tables->Get<ItemInfo>(itemNo + 1) == nullptr) return nullptr;
  const int32_t times = consumeCount / need;
  const int32_t taken = need * times;
  // Read before UseItem: the entry may have left the table afterwards, so the log record works
  // from this copy and never from entry.
  const int32_t before = entry->count;
  // More copies than held would leave a negative count.
  if (taken > before) {
    LogUtil::LogError(core::Format("not enough items to promote. item no : {0} count : {1} need : {2}", itemNo, before,
                                   taken));
    return nullptr;
  }
  const std::string name = NameText(*row);
  // An entry left without copies leaves the table, as every use of copies does.
  UseItem(itemNo, taken);
  if (logRecords != nullptr) logRecords->emplace_back(name, before, -static_cast<int64_t>(taken), before - taken);
  // The mission advances by promotions made, not by copies spent: 2 in the example above.
  if (HeroData* hero = GameContext::GetCurrentHeroData())
    hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::equip_item_promotion, times);
  return AddItem(itemNo + 1, times, logRecords);
}

// Lists what can be promoted, in ascending item number whatever the table order.
// EnoughPromotionCount wants more copies than one promotion takes, so with a need of 5 an entry of
// 5 is left out and one of 6 is listed. The last item of a chain, with no row at the next number,
// is left out too.
bool InventoryData::TryPromotionItmes(ItemType itemType, std::vector<int32_t>& itemNoList) const {
  itemNoList.clear();
  TableManager* tables = TableManager::Instance();
  for (const InventoryItemTable::Entry& entry : itemTable.OfType(itemType))
    if (entry.item->EnoughPromotionCount() && tables->Get<ItemInfo>(entry.no + 1) != nullptr)
      itemNoList.push_back(entry.no);
  std::sort(itemNoList.begin(), itemNoList.end());
  return !itemNoList.empty();
}

// Each box gives one copy of the chosen item, so 3 boxes give 3. The choice must be among the
// items of the box's own row, and this is checked before UseItem so that a wrong choice costs no
// box.
ItemData* InventoryData::UseSelectBox(int32_t boxNo, int32_t selctNo, int32_t useCount) {
  const ItemData* box = Get(boxNo);
  // A count below 1 would take no box (or add boxes) and still hand out the item.
  if (box == nullptr || useCount < 1 || box->count < useCount) {
    LogUtil::Log("not enough box");
    return nullptr;
  }
  if (!box->IsSelectBox()) return nullptr;
  const SelectBoxInfo* row = TableManager::Instance()->Get<SelectBoxInfo>(boxNo);
  if (row == nullptr || row->IsEmptyItem()) return nullptr;
  if (std::find(row->items.begin(), row->items.end(), selctNo) == row->items.end()) return nullptr;
  if (!UseItem(boxNo, useCount)) return nullptr;
  return AddItem(selctNo, useCount);
}

// Returns the entry with its count after the decomposition. With 8 copies, taking 3 leaves the
// entry in the table at 5, while taking 8 moves it to lastDecomposed_ at 0. That member holds a
// single entry, so read the result before another whole stack is decomposed.
ItemData* InventoryData::DecomposeItem(int32_t itemNo, int32_t decomposeCount, std::vector<LogGoodsData>* logRecords) {
  ItemData* entry = Get(itemNo);
  if (entry == nullptr) return nullptr;
  const int32_t available = ConstantDataTable::GetAvailableDecomposeCount(entry);
  // A count below 1 would add copies instead of taking them.
  if (decomposeCount < 1 || available < 1 || available < decomposeCount ||
      ConstantDataTable::GetDecomposeStoneCount(entry) < 1)
    return nullptr;
  const int32_t before = entry->count;
  if (before < decomposeCount) return nullptr;
  const ItemInfo* row = entry->Info();
  if (before == decomposeCount) {
    // The last copies: the entry leaves the table but is kept, so the caller can still read it.
    lastDecomposed_ = itemTable.extract(itemNo);
    entry = lastDecomposed_.get();
    entry->count = 0;
  } else if (!UseItem(itemNo, decomposeCount)) {
    return nullptr;
  }
  // Without a row there is no name to log, so the record is skipped although the copies are
  // already taken. Stones get their grade as a prefix to the name.
  if (logRecords != nullptr && row != nullptr) {
    std::string code = row->itemType == ItemType::Stone ? LogDefine::Log_Grade(row->Grade()) + "_" + row->name : row->name;
    logRecords->emplace_back(std::move(code), before, -static_cast<int64_t>(decomposeCount), entry->count);
  }
  return entry;
}

// Builds display copies, so changing the result does not touch the inventory. An empty grade list
// means no stones, not an absent filter.
void InventoryData::GetDecomposeStoneList(std::vector<ItemData>& resuiltList, SubType subType,
                                          const std::vector<ItemGrade>& includeGrades) const {
  resuiltList.clear();
  if (includeGrades.empty()) return;
  struct Candidate {
    const ItemData* entry;
    int32_t available;
    int64_t value;
  };
  // The sort value is computed once per stone here, which spares the comparator from looking up
  // options and grade again.
  std::vector<Candidate> candidates;
  for (const InventoryItemTable::Entry& filed : itemTable.OfType(ItemType::Stone)) {
    const ItemData* entry = filed.item;
    if (entry->lockDecompose || entry->count <= 0) continue;
    const ItemInfo* row = entry->Info();
    if (!IsShowInvenItem(row, ItemType::Stone, subType)) continue;
    if (std::find(includeGrades.begin(), includeGrades.end(), row->Grade()) == includeGrades.end()) continue;
    const int32_t available = ConstantDataTable::GetAvailableDecomposeCount(entry);
    if (available < 1) continue;
    candidates.push_back(Candidate{entry, available, GetSortCompairDecomposeStoneValue(*entry)});
  }
  // Higher value first; equal values keep the order the stones entered.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
  resuiltList.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    // FakeItemData starts at count 0, so the count is set afterwards, to the number that may be
    // decomposed rather than the number held.
    resuiltList.push_back(Item::FakeItemData(*candidate.entry));
    resuiltList.back().count = candidate.available;
  }
}

// Negative when a has the higher value, so a goes first: 30245 against 20000 gives -10245. The
// difference is clamped because a plain narrowing to int could flip its sign.
int InventoryData::SortCompairDecomposeStone(const ItemData& a, const ItemData& b) {
  const int64_t difference = GetSortCompairDecomposeStoneValue(b) - GetSortCompairDecomposeStoneValue(a);
  return static_cast<int>(std::clamp<int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Packs level, grade and first main option into one number: level 3, grade value 2 and option
// value 45 give 30000 + 200 + 45 = 30245. Level decides as long as the other two parts stay below
// 10000. The 64-bit casts keep high levels from overflowing.
int64_t InventoryData::GetSortCompairDecomposeStoneValue(const ItemData& stone) {
  const std::vector<ItemOption>* options = stone.GetMainOptions();
  const int64_t option = options != nullptr && !options->empty() ? static_cast<int64_t>(options->front()) : 0;
  return static_cast<int64_t>(stone.level) * 10000 + static_cast<int64_t>(stone.Grade()) * 100 + option;
}
