#pragma once
// The recycling list of owned items over an item widget and its pool; bag and inventory lists
// derive from it and may override DefaultPoolSize. The items stay owned by the inventory: the list
// shows them through pointers.
#include "ui/framework/infinity_scroll_rect.h"

namespace Item {
class ItemData;
}

namespace UI {

template <class TItem, class TPool>
class UIItemScroll : public InfinityScrollRect<TItem, const Item::ItemData*, TPool> {};

}  // namespace UI
