/*
 * Keeps the owned items in one map by number and, beside it, lists of the same entries by item
 * type and by charm rows. Changes to the map's contents go through the table's methods, so that
 * the lists and the map stay in step; the lists hold raw pointers to items the map owns. Adding,
 * using and loading items work on that table, and saving walks one type's list at a time. Saved
 * parts travel as integer arrays: JSON text is read into arrays, which then replace the entries of
 * one type, and the same arrays are written back as text or as a flat comparison key. Each load
 * ends in OnLoad, which settles the new-item flag and the charm totals.
 */
#include "model/items/inventory_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/ui_event_channel.h"
#include "data/table_manager.h"
#include "model/items/item_sub_info.h"
#include "model/items/item_table.h"
#include "platform/enum_names.h"
#include "ui/hud/new_mark_type.h"

namespace {

using Item::ItemData;
using Item::ItemInfo;

// The badge lit when a new entry of this type arrives. A type without one gives nullopt, which
// AddItem turns into a warning while still keeping the item.
std::optional<NewMarkType> NewItemBadge(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return NewMarkType::BottomInventoryWeapon;
    case ItemType::SubWeapon: return NewMarkType::BottomInventorySubWeapon;
    case ItemType::Armor: return NewMarkType::BottomInventoryArmor;
    case ItemType::Accessory: return NewMarkType::BottomInventoryAccessory;
    case ItemType::Boot: return NewMarkType::BottomInventoryBoot;
    case ItemType::Usable: return NewMarkType::TopBag;
    case ItemType::Stone: return NewMarkType::TopStone;
    default: return std::nullopt;
  }
}

std::string NameText(const ItemInfo& row) { return StringManager::Instance()->GetText(row.name); }

int GradeOf(const ItemData* item) { return static_cast<int>(item->Grade()); }
int SubTypeOf(const ItemData* item) { return static_cast<int>(item->GetSubType()); }

// A bound of None accepts every grade; otherwise the enum values are compared, the bound itself
// included.
bool GradeAtLeast(ItemGrade grade, ItemGrade moreThanGrade) {
  return moreThanGrade == ItemGrade::None || static_cast<int>(grade) >= static_cast<int>(moreThanGrade);
}

}  // namespace

std::pair<InventoryItemTable::const_iterator, bool> InventoryItemTable::emplace(int32_t no,
                                                                                std::unique_ptr<ItemData> item) {
  // A null item or a number below 1 is not looked up at all; its row stays null, so an item is
  // then filed under None and without charms.
  const ItemInfo* row = item != nullptr && item->no >= 1 ? TableManager::Instance()->Get<ItemInfo>(item->no) : nullptr;
  return emplace(no, std::move(item), row);
}

std::pair<InventoryItemTable::const_iterator, bool> InventoryItemTable::emplace(int32_t no,
                                                                                std::unique_ptr<ItemData> item,
                                                                                const ItemInfo* row) {
  // The raw pointer is taken before the move, since item is empty afterwards. It is used only when
  // the entry was added: if the number was already held, the new item is destroyed and the pointer
  // must not be touched.
  ItemData* held = item.get();
  const auto [it, added] = map_.emplace(no, std::move(item));
  if (added && held != nullptr)
    File(Entry{no, row != nullptr ? row->itemType : ItemType::None, row != nullptr && row->CharmInfo() != nullptr, held});
  return {it, added};
}

// Appends without looking for a duplicate, so the caller must make sure that the number is not
// filed yet. The new-mark flag is only raised here; clear and NoNewMarksFound lower it.
void InventoryItemTable::File(const Entry& entry) {
  if (entry.item->isNew) mayHoldNewMarks_ = true;
  byType_[Slot(entry.type)].push_back(entry);
  if (entry.charmed) withCharms_.push_back(entry);
}

// Clearing before the swap leaves the type with an empty list that still has the room of the
// caller's vector. The charm list loses the same entries and keeps the order of the others, which
// the resumed charm sum compares against.
void InventoryItemTable::Unfile(ItemType type, std::vector<Entry>& entries) {
  entries.clear();
  entries.swap(byType_[Slot(type)]);
  std::erase_if(withCharms_, [&](const Entry& entry) { return entry.type == type; });
}

// Takes one entry out of the lists but not out of the map. It needs the live item to find the type
// through its row, so it must run before the map entry is erased or its pointer moved away.
void InventoryItemTable::Unfile(int32_t no, const ItemData* item) {
  const auto matches = [&](const Entry& entry) { return entry.no == no; };
  // An entry without a row is filed under None; looking its row up again would log.
  std::vector<Entry>& none = byType_[Slot(ItemType::None)];
  if (const auto it = std::find_if(none.begin(), none.end(), matches); it != none.end()) {
    none.erase(it);
    return;
  }
  if (item == nullptr) return;
  const ItemInfo* row = item->Info();
  if (row == nullptr) return;
  std::vector<Entry>& ofType = byType_[Slot(row->itemType)];
  const auto it = std::find_if(ofType.begin(), ofType.end(), matches);
  if (it == ofType.end()) return;
  // Read before the erase, which invalidates the iterator. It also spares the search of the charm
  // list for an entry that was never in it.
  const bool charmed = it->charmed;
  ofType.erase(it);
  if (!charmed) return;
  if (const auto it = std::find_if(withCharms_.begin(), withCharms_.end(), matches); it != withCharms_.end())
    withCharms_.erase(it);
}

size_t InventoryItemTable::erase(int32_t no) {
  const auto it = map_.find(no);
  if (it == map_.end()) return 0;
  erase(it);
  return 1;
}

std::unique_ptr<ItemData> InventoryItemTable::extract(int32_t no) {
  const auto it = map_.find(no);
  if (it == map_.end()) return nullptr;
  // Unfiling comes before the move: afterwards the map entry holds a null pointer, and the type
  // list could no longer be found from it.
  Unfile(it->first, it->second.get());
  std::unique_ptr<ItemData> item = std::move(it->second);
  map_.erase(it);
  return item;
}

// Returns the iterator after the erased entry, so a loop over the table can erase while it walks.
InventoryItemTable::const_iterator InventoryItemTable::erase(const_iterator it) {
  Unfile(it->first, it->second.get());
  return map_.erase(it);
}

void InventoryItemTable::clear() {
  map_.clear();
  for (std::vector<Entry>& entries : byType_) entries.clear();
  withCharms_.clear();
  mayHoldNewMarks_ = false;
}

// The display items and the last decomposed entry are left alone, so pointers to those stay
// readable; pointers to owned entries do not survive this call.
void InventoryData::Reset() {
  itemTable.clear();
  hasNewItem_ = false;
  charmStat_.clear();
  charmTerms_.clear();
}

// A held number only gains copies and may announce an equipment change; an unknown one gets a new
// entry, the new mark, its badge and its share of the charm totals. Both refusals come before
// anything is changed.
Item::ItemData* InventoryData::AddItem(int32_t itemNo, int32_t count, std::vector<LogGoodsData>* logRecords) {
  // A count below 1 would take copies away or make an entry that holds none.
  if (count < 1) {
    LogUtil::LogError(core::Format("item count to add is below 1. no : {0} count : {1}", itemNo, count));
    return nullptr;
  }
  const ItemInfo* row = TableManager::Instance()->Get<ItemInfo>(itemNo);
  if (row == nullptr) {
    LogUtil::LogError("아이템 정보를 찾을 수 없습니다.");
    return nullptr;
  }
  if (ItemData* entry = Get(itemNo)) {
    const int32_t prev = entry->count;
    // Added in 64 bits so that the sum itself cannot overflow. With 2147483600 held and 100 added,
    // next is 2147483700, which is cut to 2147483647.
    int64_t next = static_cast<int64_t>(prev) + count;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (next > kMax) {
      // A wrapped count would turn negative; the count stops at the maximum instead.
      LogUtil::LogWarning(core::Format("item count limit reached. no : {0} count : {1} add : {2}", itemNo, prev, count));
      next = kMax;
    }
    entry->count = static_cast<int32_t>(next);
    // Records the amount really added, next - prev, not the requested one: 47 in a case where 100
    // were asked for but only 47 fitted below the maximum.
    if (logRecords != nullptr) logRecords->emplace_back(NameText(*row), prev, next - prev, next);
    EquipSlot slot = EquipSlot::None;
    if (entry->IsEquipItem(slot)) UIEventChannel::SendEventEquipItemChange(slot, entry);
    return entry;
  }
  auto created = std::make_unique<ItemData>(itemNo, count, true);
  ItemData* entry = created.get();
  // The number is known to be free because Get found nothing, so this always files the item, and
  // entry stays valid after the move. Passing the row saves a second lookup.
  itemTable.emplace(itemNo, std::move(created), row);
  hasNewItem_ = true;
  if (const auto badge = NewItemBadge(row->itemType))
    UIEventChannel::SendEventNewMark(*badge, true);
  else
    LogUtil::LogWarning(core::Format("not define send noti. itemType : {0}", platform::EnumToString(row->itemType)));
  // The new entry is the last of those with charm rows, so the sum goes on with it.
  if (AddCharm(*entry)) charmTerms_.push_back(CharmTerm{entry->no, entry->upgrade});
  if (logRecords != nullptr) logRecords->emplace_back(NameText(*row), 0, count, count);
  return entry;
}

// All or nothing: with fewer copies than asked for, nothing is taken. When the last copy goes, the
// entry is destroyed, so pointers to it must not be used after a successful call. The charm totals
// are not recomputed here.
bool InventoryData::UseItem(int32_t itemNo, int32_t count) {
  // A negative count would add copies.
  if (count < 1) {
    LogUtil::LogError(core::Format("item count to use is below 1. no : {0} count : {1}", itemNo, count));
    return false;
  }
  ItemData* entry = Get(itemNo);
  if (entry == nullptr || entry->count < count) return false;
  entry->count -= count;
  if (entry->count == 0) itemTable.erase(itemNo);
  return true;
}

std::set<ItemType> InventoryData::GetHasNewItemTypes() const {
  std::set<ItemType> types;
  // Uses the type each entry was filed under, so no row has to be looked up.
  itemTable.ForEachByType([&](const InventoryItemTable::Entry& entry) {
    if (entry.item->isNew) types.insert(entry.type);
  });
  return types;
}

bool InventoryData::HasNewItemTypes(ItemType itemType) const {
  const auto& entries = itemTable.OfType(itemType);
  return std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.item->isNew; });
}

// Touches only the marks on the items. The flag behind HasNewItem keeps its value until OnLoad
// walks the entries again.
void InventoryData::RemoveNewMark(ItemGrade maxGrade) {
  for (auto& [no, item] : itemTable)
    if (static_cast<int>(item->Grade()) <= static_cast<int>(maxGrade)) item->isNew = false;
}

// The common visibility test: the type must match, None never does, and the row's sub info must
// exist and allow showing. A sub type of None accepts all sub types.
bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, ItemType itemType, SubType subType) {
  if (itemInfo == nullptr || itemInfo->itemType == ItemType::None || itemInfo->itemType != itemType) return false;
  const ItemSubInfo* kind = itemInfo->GetSubInfo();
  if (kind == nullptr || !kind->show) return false;
  return subType == SubType::None || subType == itemInfo->sub_type;
}

bool InventoryData::IsShowInvenItem(const ItemData* item, ItemType itemType, SubType subType) {
  return item != nullptr && IsShowInvenItem(item->Info(), itemType, subType);
}

bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, BagCategoryType bagCategory) {
  if (itemInfo == nullptr || itemInfo->itemType != ItemType::Usable) return false;
  // Without a category filter every usable row passes, even one for which TryBagCategoryType finds
  // no category.
  if (bagCategory == BagCategoryType::None) return true;
  BagCategoryType category = BagCategoryType::None;
  return itemInfo->TryBagCategoryType(category) && category == bagCategory;
}

bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, ItemType itemType, const std::vector<SubType>* subTypes) {
  // Passes None so that only type and visibility are tested here; the sub type is then checked
  // against the list.
  if (!IsShowInvenItem(itemInfo, itemType, SubType::None)) return false;
  if (subTypes == nullptr || subTypes->empty() || subTypes->front() == SubType::None) return true;
  return std::find(subTypes->begin(), subTypes->end(), itemInfo->sub_type) != subTypes->end();
}

// The pointers handed out belong to this inventory, whether the items are owned or display-only.
// Usable items take the owned branch even when a sub type is given.
void InventoryData::GetShowItemList(std::vector<ItemData*>& itemList, ItemType itemType, SubType subType,
                                    ItemGrade moreThanGrade) {
  itemList.clear();
  if (itemType != ItemType::Usable && subType != SubType::None) {
    if (const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>()) {
      for (const auto& entry : table->Entries()) {
        const ItemInfo& row = *entry.row;
        if (!IsShowInvenItem(&row, itemType, subType) || !GradeAtLeast(row.Grade(), moreThanGrade)) continue;
        if (ItemData* owned = Get(row.id)) {
          itemList.push_back(owned);
          continue;
        }
        // One display item is made per row and kept, so repeated calls give the same pointer and
        // build nothing new.
        std::unique_ptr<Item::FakeItemData>& fake = fakeItems_[row.id];
        if (!fake) fake = std::make_unique<Item::FakeItemData>(row.id);
        itemList.push_back(fake.get());
      }
    }
  } else {
    for (const auto& [no, item] : itemTable)
      if (IsShowInvenItem(item.get(), itemType, subType) && GradeAtLeast(item->Grade(), moreThanGrade))
        itemList.push_back(item.get());
  }
  std::sort(itemList.begin(), itemList.end(),
            [](const ItemData* a, const ItemData* b) { return SortCompairAll(a, b) < 0; });
}

// Not sorted: the entries come in the order of the hash map, which is unspecified.
void InventoryData::GetShowUsableItemList(std::vector<ItemData*>& itemList, BagCategoryType category) const {
  itemList.clear();
  for (const auto& [no, item] : itemTable)
    if (IsShowInvenItem(item->Info(), category)) itemList.push_back(item.get());
}

void InventoryData::GetUsableRandomBoxList(std::vector<ItemData*>& itemList, SubType subType) const {
  itemList.clear();
  for (const auto& [no, item] : itemTable) {
    const ItemInfo* row = item->Info();
    // The sub type must match exactly; None is no wildcard here, unlike in IsShowInvenItem.
    if (row == nullptr || row->itemType != ItemType::Usable || row->sub_type != subType) continue;
    BagCategoryType category = BagCategoryType::None;
    UseableFunctionSubType function = UseableFunctionSubType::None;
    if (row->TryBagCategoryType(category) && category == BagCategoryType::Box &&
        row->TryUseableFunctionSubType(function) && function == UseableFunctionSubType::RandomBox)
      itemList.push_back(item.get());
  }
}

// Negative puts a first. Grade 5 rank 1 against grade 4 rank 3 gives 200 - 10000 + the sub type
// difference, so the grade decides. The weights keep the keys apart as long as ranks and sub types
// each differ by less than 100.
int InventoryData::SortCompairAll(const ItemData* a, const ItemData* b) {
  return (b->Rank() - a->Rank()) * 100 + (GradeOf(b) - GradeOf(a)) * 10000 + (SubTypeOf(b) - SubTypeOf(a));
}

// Ranks are subtracted the other way round than in SortCompairAll: at equal grades, rank 2 against
// rank 5 gives -3, so rank 2 comes first. The grade dominates while ranks differ by less than
// 10000.
int InventoryData::SortCompair(const ItemData* a, const ItemData* b) {
  return (GradeOf(b) - GradeOf(a)) * 10000 + a->Rank() - b->Rank();
}

// Loading and saving both go through this mapping, and nullopt is how they recognise a part that
// is not theirs. A new saved item type has to be added here.
std::optional<ItemType> InventoryData::SaveTypeToItemType(SaveType saveType) {
  switch (saveType) {
    case SaveType::invtWpn: return ItemType::Weapon;
    case SaveType::invtSwpn: return ItemType::SubWeapon;
    case SaveType::invtArm: return ItemType::Armor;
    case SaveType::invtBoot: return ItemType::Boot;
    case SaveType::invtAcc: return ItemType::Accessory;
    case SaveType::invtUse: return ItemType::Usable;
    case SaveType::statStone: return ItemType::Stone;
    default: return std::nullopt;
  }
}

// Runs in two modes. While the records follow the previous entries, each is matched by position
// without a row lookup or a set. At the first one out of step, filed is built and from then on
// every record is looked up by number. A null data removes every entry of the type.
void InventoryData::CopyFrom(SaveType loadType, const std::vector<std::vector<int32_t>>* data) {
  const std::optional<ItemType> type = SaveTypeToItemType(loadType);
  if (!type) return;
  // The part replaces every entry of its type. A record whose number the part holds again is
  // given the part's state in place (its caches are kept by number and level, so they stay
  // right), which spares building and dropping the whole type; the others leave at the end.
  std::vector<InventoryItemTable::Entry>& previous = previousEntries_;
  // From here until the end of the loop the old items are still in the map but in no type list, so
  // each has to be filed again or erased before the function returns.
  itemTable.Unfile(*type, previous);
  size_t next = 0;
  // The numbers this load filed, made only once the part leaves the order of the previous
  // entries; until then those filed are exactly previous[0, next).
  std::optional<std::unordered_set<int32_t>> filed;
  const auto startFiled = [&] {
    filed.emplace();
    for (const auto& entry : itemTable.OfType(*type)) filed->insert(entry.no);
  };
  if (data != nullptr) {
    // The row table is looked up once for the whole part, not once per array.
    const Table<ItemInfo>* rows = TableManager::Instance()->GetTableByDataType<ItemInfo>();
    for (const std::vector<int32_t>& array : *data) {
      const int32_t no = ItemData::GetItemNo(array);
      // The part usually lists the previous entries in their order: then the next one is the
      // record of this number, its type known without its row.
      const InventoryItemTable::Entry* same =
          !filed && next < previous.size() && previous[next].no == no ? &previous[next] : nullptr;
      const ItemInfo* row = same == nullptr && rows != nullptr ? rows->TryGetValue(no) : nullptr;
      // A missing row passes this test and is dealt with below, after the length check.
      if (row != nullptr && row->itemType != *type) {
        LogUtil::LogError(core::Format("다른 타입의 아이템 데이터가 있습니다!! item.no:{0}", no));
        continue;
      }
      // A short array would be read past its end; it is skipped with the part and the number.
      const ItemType kind = row != nullptr ? row->itemType : *type;
      // A skipped record does not advance next, so the record after it usually no longer matches
      // by position and the set takes over. The old entry of the skipped number is then removed at
      // the end, unless a later record brings it back.
      if (array.size() < ItemData::ServerDataLength(kind)) {
        LogUtil::LogWarning(
            core::Format("item data too short, skipped. part : {0} item.no : {1}", platform::EnumToString(loadType), no));
        continue;
      }
      if (same == nullptr && row == nullptr) {
        // Without a row the record has no type (logged), so it is not of the part's.
        const ItemData read(array, nullptr);
        if (read.Type() != *type) {
          LogUtil::LogError(core::Format("다른 타입의 아이템 데이터가 있습니다!! item.no:{0}", no));
          continue;
        }
      }
      InventoryItemTable::Entry entry{no, *type, false, nullptr};
      // The previous entry already carries type, charm flag and item pointer, so copying it
      // replaces both the row lookup and the map search.
      if (same != nullptr) {
        ++next;
        entry = *same;
      } else {
        if (!filed) startFiled();
        // The first record of a number wins. With previous entries 1, 2 and records 1, 1, 2, the
        // second 1 does not match entry 2, the set is started with 1, and the repeat is found in
        // it.
        if (filed->contains(no)) {
          LogUtil::LogError(core::Format("중복된 키값을 가진 아이템이 있습니다. item.no : {0}", no));
          continue;
        }
        filed->insert(no);
        entry.item = itemTable.Find(no);
        // The number is new to the inventory. The emplace files the entry too, so the loop must go
        // on without reaching File below, which would list it twice.
        if (entry.item == nullptr) {
          itemTable.emplace(no, std::make_unique<ItemData>(array, row), row);
          continue;
        }
        entry.charmed = row != nullptr && row->CharmInfo() != nullptr;
      }
      // The state of a new record read from the array: owned, without the new mark.
      entry.item->ReadServerData(array, *type);
      entry.item->userHave = true;
      entry.item->isNew = false;
      itemTable.File(entry);
    }
  }
  // Without a set, the entries before next were matched and the rest is surplus. With a set, all
  // are checked: previous 1, 2, 3 and records 1, 3 leave 2 out of the set, so 2 is erased.
  // EraseUnfiled fits because these entries are in no list.
  for (size_t i = filed ? 0 : next; i < previous.size(); ++i)
    if (!filed || !filed->contains(previous[i].no)) itemTable.EraseUnfiled(previous[i].no);
  // Drops the entries, whose pointers may now be dangling, but keeps the vector's room for the
  // next load.
  previous.clear();
  // Must come after the erasing, since it walks the lists and rebuilds the flag and totals from
  // what is left.
  OnLoad();
}

std::optional<std::vector<std::vector<int32_t>>> InventoryData::ToServerData(SaveType saveType) const {
  const std::optional<ItemType> type = SaveTypeToItemType(saveType);
  if (!type) return std::nullopt;
  const auto& entries = itemTable.OfType(*type);
  std::vector<std::vector<int32_t>> arrays;
  arrays.reserve(entries.size());
  for (const auto& entry : entries) arrays.push_back(entry.item->ToServerData());
  return arrays;
}

// The count comes first and each array after its length, which keeps different splits apart:
// arrays 7, 3 and 9 give 2, 2, 7, 3, 1, 9, while 7 and 3, 9 give 2, 1, 7, 2, 3, 9.
bool InventoryData::WriteServerDataKey(SaveType saveType, std::vector<int64_t>& out) const {
  out.clear();
  const std::optional<ItemType> type = SaveTypeToItemType(saveType);
  if (!type) return false;
  const auto& entries = itemTable.OfType(*type);
  out.reserve(1 + entries.size() * (1 + ItemData::kMaxServerDataLength));
  out.push_back(static_cast<int64_t>(entries.size()));
  std::array<int32_t, ItemData::kMaxServerDataLength> array;
  for (const auto& entry : entries) {
    const size_t length = entry.item->ToServerData(array);
    out.push_back(static_cast<int64_t>(length));
    out.insert(out.end(), array.begin(), array.begin() + static_cast<std::ptrdiff_t>(length));
  }
  return true;
}

// Makes room for the longest possible text once, writes through a raw pointer and trims the rest.
// What out already held stays in front.
bool InventoryData::WriteServerData(SaveType saveType, std::string& out) const {
  const std::optional<ItemType> type = SaveTypeToItemType(saveType);
  if (!type) return false;
  const auto& entries = itemTable.OfType(*type);
  // At most 11 characters a number and a separator after each, two brackets an array.
  const size_t arrayText = ItemData::ServerDataLength(*type) * 12 + 2;
  const size_t start = out.size();
  out.resize(start + 2 + entries.size() * arrayText);
  // Taken after the resize, which may move the buffer.
  char* at = out.data() + start;
  std::array<int32_t, ItemData::kMaxServerDataLength> array;
  *at++ = '[';
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) *at++ = ',';
    *at++ = '[';
    const size_t length = entries[i].item->ToServerData(array, entries[i].type);
    for (size_t k = 0; k < length; ++k) {
      if (k > 0) *at++ = ',';
      // The longest int32, -2147483648, has 11 characters, so the conversion always fits and ptr
      // is the next place to write.
      at = std::to_chars(at, at + 11, array[k]).ptr;
    }
    *at++ = ']';
  }
  *at++ = ']';
  out.resize(static_cast<size_t>(at - out.data()));
  return true;
}

namespace {

// The plain form this system writes: integer arrays in one array, JSON white space allowed
// between the tokens. Anything else (other numbers, other values) is left to nlohmann.
class PlainArraysReader {
 public:
  explicit PlainArraysReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // Refills the inner vectors already in arrays, so their room is reused. On false, arrays may
  // hold a part of the text; the caller has to overwrite or clear it.
  bool Read(std::vector<std::vector<int32_t>>& arrays) {
    size_t used = 0;
    if (!Take('[')) return false;
    if (!Take(']')) {
      do {
        if (used == arrays.size()) arrays.emplace_back();
        std::vector<int32_t>& array = arrays[used++];
        array.clear();
        if (!Take('[')) return false;
        // In a do-while loop, continue jumps to the condition, so an empty inner array is accepted
        // and the comma after it is still consumed.
        if (Take(']')) continue;
        // A number is demanded after every comma, so [1,] is refused here.
        do {
          int32_t value = 0;
          if (!Number(value)) return false;
          array.push_back(value);
        } while (Take(','));
        if (!Take(']')) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    SkipSpace();
    // Cuts off vectors left from an earlier, longer text before the end is checked; any text after
    // the closing bracket makes the result false.
    arrays.resize(used);
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    // Everything this system writes is above the space: one test for it.
    while (at_ != end_ && static_cast<unsigned char>(*at_) <= ' ' &&
           (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
      ++at_;
  }
  // Consumes the character only on a match, so a caller can try one and then another at the same
  // place.
  bool Take(char c) {
    SkipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*) within int32, not followed by a fraction or an exponent.
  bool Number(int32_t& value) {
    SkipSpace();
    const char* at = at_;
    const bool negative = at != end_ && *at == '-';
    if (negative) ++at;
    const char* first = at;
    // Unsigned, so that a long run of digits wraps instead of overflowing; its length is
    // checked once after the run.
    uint64_t digits = 0;
    while (at != end_ && Digit(*at)) digits = digits * 10 + static_cast<uint64_t>(*at++ - '0');
    const ptrdiff_t length = at - first;
    // Refuses a lone minus sign, a leading zero as in 01, and more than 10 digits. Ten digits
    // always fit in 64 bits, so a run long enough to have wrapped never gets past this line.
    if (length == 0 || length > 10 || (*first == '0' && length > 1)) return false;
    if (at != end_ && (*at == '.' || *at == 'e' || *at == 'E')) return false;
    const int64_t magnitude = negative ? -static_cast<int64_t>(digits) : static_cast<int64_t>(digits);
    // Ten digits can still exceed int32: 4294967297 passes the length check and is refused here.
    if (magnitude < std::numeric_limits<int32_t>::min() || magnitude > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(magnitude);
    // The position moves only on success, so a refused number leaves it at the number's start.
    at_ = at;
    return true;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

// The quick reader handles the usual text; whatever it refuses gets a full parse, which replaces
// anything it left in arrays. Broken JSON and JSON of another shape both throw and end in false.
bool InventoryData::ReadServerData(std::string_view json, std::vector<std::vector<int32_t>>& arrays) {
  if (PlainArraysReader(json).Read(arrays)) return true;
  try {
    arrays = nlohmann::json::parse(json).get<std::vector<std::vector<int32_t>>>();
    return true;
  } catch (const nlohmann::json::exception&) {
    arrays.clear();
    return false;
  }
}

// The walk is skipped while no entry can carry the mark. A walk that finds none lowers the table's
// flag, so later loads skip it until a marked entry is filed.
void InventoryData::OnLoad() {
  bool marked = false;
  if (itemTable.MayHoldNewMarks()) {
    itemTable.ForEachByType([&](const InventoryItemTable::Entry& entry) { marked = marked || entry.item->isNew; });
    if (!marked) itemTable.NoNewMarksFound();
  }
  hasNewItem_ = marked;
  RefreshCharmStats();
}

// Gives the target its own clones, so the two inventories share no item. The target must be
// another object, since its table is emptied first.
void InventoryData::CopyTo(InventoryData& target) const {
  target.itemTable.clear();
  // Type by type, so the copy lists its entries in the same order.
  itemTable.ForEachByType([&](const InventoryItemTable::Entry& entry) {
    std::unique_ptr<ItemData> clone = entry.item->Clone();
    if (entry.type == ItemType::None) {
      // Perhaps without a row: looked up without a log.
      target.itemTable.emplace(entry.no, std::move(clone));
    } else {
      const ItemInfo* row = clone->Info();
      target.itemTable.emplace(entry.no, std::move(clone), row);
    }
  });
  target.hasNewItem_ = hasNewItem_;
  target.charmStat_ = charmStat_;
  // The copy lists its charm entries type by type, which may differ from the order of these terms;
  // its next refresh then finds no match and sums from the start.
  target.charmTerms_ = charmTerms_;
}

bool InventoryData::AddCharm(const ItemData& item) {
  const ItemOptionFloatMap* charms = item.CharmStats();
  if (charms == nullptr) return false;
  for (const auto& [option, value] : *charms) charmStat_[option] += value;
  return true;
}

// With terms 5 and 8 at unchanged steps and entries 5, 8, 9, the comparison reaches 2 and only 9
// is added. If 8 was upgraded since, it stops at 1, which is not all the terms, and everything is
// summed again.
void InventoryData::RefreshCharmStats() {
  // Entries without charm rows add nothing, so only those with charm rows are walked.
  const std::vector<InventoryItemTable::Entry>& entries = itemTable.WithCharms();
  size_t summed = 0;
  // More terms than entries means that a summed entry has left, so the totals cannot be continued.
  if (charmTerms_.size() <= entries.size()) {
    while (summed < charmTerms_.size() && entries[summed].no == charmTerms_[summed].no &&
           entries[summed].item->upgrade == charmTerms_[summed].upgrade)
      ++summed;
    // A partial match is of no use: charmStat_ holds only the full sum, with no value for a
    // shorter run of terms.
    if (summed != charmTerms_.size()) summed = 0;
  }
  if (summed == 0) {
    charmStat_.clear();
    charmTerms_.clear();
  }
  // Adds in list order and records a term only for an entry that gave charm values, so the next
  // refresh can compare the two lists one by one.
  for (size_t i = summed; i < entries.size(); ++i)
    if (AddCharm(*entries[i].item)) charmTerms_.push_back(CharmTerm{entries[i].no, entries[i].item->upgrade});
}
