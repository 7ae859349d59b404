#pragma once
// The item, wealth and red-dot events raised from below the windows: the model tells of a change
// and the window manager raises it on the channels the badges and windows listen to. Without a
// route (bare tests, tools) an event is dropped, as it is without a window manager.
#include <cstdint>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "ui/hud/new_mark_type.h"

namespace Item {
class ItemData;
}  // namespace Item

namespace UIEventChannel {

// What the window floor answers for; set once the window manager is up.
class Route {
 public:
  virtual ~Route() = default;
  virtual void SendEventNewMark(NewMarkType badge, bool isNew) = 0;
  virtual void SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData) = 0;
  virtual void SendEventNewItem(ItemType type, bool isNew) = 0;
  virtual void SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount) = 0;
  virtual void SendEventUseItem(int itemNo) = 0;
  virtual void SendEventItemChange(const std::vector<int>& itemNos) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// Sets one red dot, with notification.
void SendEventNewMark(NewMarkType badge, bool isNew);
// The equipment slot and its new item.
void SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData);
// The inventory red dot of an item type.
void SendEventNewItem(ItemType type, bool isNew);
// The goods, the change and the balance after it.
void SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount);
// The used item's number.
void SendEventUseItem(int itemNo);
// The changed item numbers.
void SendEventItemChange(const std::vector<int>& itemNos);

}  // namespace UIEventChannel
