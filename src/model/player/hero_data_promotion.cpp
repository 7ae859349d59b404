// The promote-all button of the equipment window: every promotable item of one type is promoted
// as far as its copies go, and each result that can promote again follows in the same call.
#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "data/constant_data.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

// Works through a queue of item numbers: each promotion may put its result at the back, so copies
// climb several grades in one call. The early return comes before any change. Logs and events wait
// until the queue is empty.
bool HeroData::PromotionItemAll(ItemType itemType) {
  std::vector<int32_t> promotable;
  if (!inventory.TryPromotionItmes(itemType, promotable)) return false;
  std::deque<int32_t> queue(promotable.begin(), promotable.end());
  std::vector<int32_t> changed;
  std::set<ItemType> newTypes;
  // An item can be a result first and a source later; keeping each number once, in order of first
  // change, gives it a single log record.
  const auto noteChanged = [&changed](int32_t no) {
    if (std::find(changed.begin(), changed.end(), no) == changed.end()) changed.push_back(no);
  };
  NetworkManager* net = NetworkManager::Instance();
  TableManager* tables = TableManager::Instance();
  while (!queue.empty()) {
    const int32_t number = queue.front();
    queue.pop_front();
    const Item::ItemData* item = inventory.Get(number);
    if (item == nullptr) continue;
    const int32_t cost = ConstantDataTable::EquipPromotionConsumeCount(number);
    // A consume count below 1 cannot promote (the promotion refuses it); the item is skipped.
    if (cost < 1) continue;
    // One copy is set aside before dividing. With 12 copies and a cost of 5, 11 / 5 gives 2
    // promotions, which use 10 copies and leave 2.
    const int32_t times = (item->count - 1) / cost;
    if (times < 1) continue;
    // Read before the promotion, so the save mark below need not touch the source item again.
    const ItemType fromType = item->Type();
    Item::ItemData* promoted = inventory.PromotionItem(number, cost * times, nullptr);
    if (promoted == nullptr) continue;
    noteChanged(number);
    noteChanged(promoted->no);
    if (promoted->isNew) newTypes.insert(promoted->Type());
    // The quest event comes first in the condition, so it counts even without a network manager.
    // It is sent once per promoted item number, not once per copy gained.
    if (guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Promotion, 0, 1) && net != nullptr)
      net->AddSaveDataType({SaveType::guideQuest});
    ToastChannel::GetItemPop(promoted->no, times);
    if (net != nullptr) net->AddSaveDataType({fromType, promoted->Type()});
    // The next grade is the item number plus one, so a result without a row there ends its chain.
    // A number may be queued twice; if the first visit used up its copies, the second finds too
    // few and skips it.
    if (promoted->EnoughPromotionCount() && tables->Get<Item::ItemInfo>(promoted->no + 1) != nullptr)
      queue.push_back(promoted->no);
  }
  std::vector<LogGoodsData> records;
  // Built after the loop, so the records carry the final counts.
  makePromotionAllReport(changed, records);
  if (net != nullptr) {
    const int64_t now = NetworkManager::ServerTime();
    net->RequestGameLog(growth_texts::kPromotionLog, records, now, now,
                        core::Format(growth_texts::kPromotionAllSub, platform::EnumToString(itemType)));
  }
  // Sent last, so listeners see the finished inventory; the set limits the new-item mark to one
  // event per type.
  UIEventChannel::SendEventItemChange(changed);
  for (const ItemType type : newTypes) UIEventChannel::SendEventNewItem(type, true);
  return true;
}

void HeroData::makePromotionAllReport(const std::vector<int32_t>& listChangeItemId,
                                      std::vector<LogGoodsData>& logRecords) const {
  for (const int32_t no : listChangeItemId) {
    const Item::ItemData* item = inventory.Get(no);
    // The grades are compared by their enum order, so Rare and anything below it stays out of the
    // log.
    if (item == nullptr || static_cast<int32_t>(item->Grade()) <= static_cast<int32_t>(ItemGrade::Rare)) continue;
    const Item::ItemInfo* row = item->Info();
    // An item without a table row is logged under its number in place of a name.
    logRecords.emplace_back(row != nullptr ? StringManager::Instance()->GetText(row->name) : std::to_string(no), 0, 0,
                            item->count);
  }
}
