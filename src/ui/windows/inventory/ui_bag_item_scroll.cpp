/*
 * Emits the one instantiation that the header's extern template declaration relies on.
 */
#include "ui/windows/inventory/ui_bag_item_scroll.h"

template class UI::InfinityScrollRect<UIBagItem, const Item::ItemData*, UIBagItemPool>;
