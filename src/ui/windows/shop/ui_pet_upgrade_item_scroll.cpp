/*
 * Holds the one explicit instantiation that the header's extern template relies on, and registers
 * the list type with the reader for scroll list properties.
 */
#include "ui/windows/shop/ui_pet_upgrade_item_scroll.h"

#include "platform/component_types.h"
#include "ui/framework/ui_framework_types.h"

template class UI::InfinityScrollRect<PetUpgradeListItem, PetUpgradeListItem::Context, PoolPetUpgradeListItem>;

void UIPetUpgradeItemScroll::RegisterType() {
  platform::ComponentTypes::Register<UIPetUpgradeItemScroll>(ClassName, UI::ReadScrollListProperties<UIPetUpgradeItemScroll>);
}
