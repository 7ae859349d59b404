/*
 * Passes each event with its arguments unchanged to the route that SetRoute last installed, and
 * drops it while that pointer is null.
 */
#include "core/ui_event_channel.h"

namespace UIEventChannel {

namespace {

// Not owned and not locked: a route must be cleared through SetRoute before its object dies, or
// the next event calls into a destroyed object.
Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

void SendEventNewMark(NewMarkType badge, bool isNew) {
  if (route != nullptr) route->SendEventNewMark(badge, isNew);
}

void SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData) {
  if (route != nullptr) route->SendEventEquipItemChange(slotType, itemData);
}

void SendEventNewItem(ItemType type, bool isNew) {
  if (route != nullptr) route->SendEventNewItem(type, isNew);
}

void SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount) {
  if (route != nullptr) route->SendWealthChangeEvent(type, deltaCount, remainCount);
}

void SendEventUseItem(int itemNo) {
  if (route != nullptr) route->SendEventUseItem(itemNo);
}

void SendEventItemChange(const std::vector<int>& itemNos) {
  if (route != nullptr) route->SendEventItemChange(itemNos);
}

}  // namespace UIEventChannel
