/*
 * Registers the older shop's window, section, layout, card and icon classes with the platform
 * under their ClassName strings. The card base class is left out; its big and small forms are
 * registered instead.
 */
#include "ui/windows/shop/legacy/legacy_shop_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/shop/legacy/shop_window.h"
#include "ui/windows/shop/legacy/ui_shop_list_item.h"
#include "ui/windows/shop/legacy/ui_shop_product_icon.h"
#include "ui/windows/shop/legacy/ui_shop_section.h"
#include "ui/windows/shop/legacy/ui_shop_section_layout_group.h"

void RegisterLegacyShopTypes() {
  using namespace UI::Battle::Legacy;
  platform::ComponentTypes::Register<ShopWindow>(ShopWindow::ClassName);
  // Binds the operation name "OnClickClose" to the method ShopWindow inherits from UIWidget, so
  // the window needs no handler of its own.
  platform::UIOperations::Register<ShopWindow>(ShopWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UIShopSection>(UIShopSection::ClassName);
  platform::ComponentTypes::Register<UIShopSectionLayoutGroup>(UIShopSectionLayoutGroup::ClassName);
  platform::ComponentTypes::Register<UIShopListItemBig>(UIShopListItemBig::ClassName);
  platform::ComponentTypes::Register<UIShopListItemSmall>(UIShopListItemSmall::ClassName);
  platform::ComponentTypes::Register<UIShopProductIcon>(UIShopProductIcon::ClassName);
}
