#include "ui/windows/inventory/inventory_window_types.h"

#include <string>

#include "platform/component_types.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/page_equip.h"
#include "ui/windows/inventory/page_equip_item_info.h"

namespace {

void ReadClipInfo(const platform::AssetJson& properties, const char* key, ItemUpgradeResultFx::ClipInfo& info) {
  const auto found = properties.find(key);
  if (found == properties.end() || !found->is_object()) return;
  platform::ReadProperty(*found, "upStartAnimation", info.upStartAnimation);
  platform::ReadProperty(*found, "downStartAnimation", info.downStartAnimation);
  platform::ReadProperty(*found, "downIdleAnimatin", info.downIdleAnimatin);
}

}  // namespace

void RegisterInventoryWindowTypes() {
  using platform::ComponentTypes;
  using platform::ReadProperty;
  ComponentTypes::Register<PageEquip>(PageEquip::ClassName);
  ComponentTypes::Register<EquipItemUpgradeWindow>(EquipItemUpgradeWindow::ClassName);
  ComponentTypes::Register<PageEquipItemInfo>(PageEquipItemInfo::ClassName);
  ComponentTypes::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, [](EqupItemInfoWindow& window, const platform::AssetJson& p) {
    std::string key;
    if (ReadProperty(p, "onClickEqupItem", key)) window.SetEquipChannelKey(key);
  });
  ComponentTypes::Register<ItemUpgradeFx>(ItemUpgradeFx::ClassName, [](ItemUpgradeFx& fx, const platform::AssetJson& p) {
    ReadProperty(p, "tryAnimation", fx.tryAnimation);
    ReadProperty(p, "skeletonData", fx.skeletonData);
  });
  ComponentTypes::Register<ItemUpgradeResultFx>(
      ItemUpgradeResultFx::ClassName, [](ItemUpgradeResultFx& fx, const platform::AssetJson& p) {
        ReadClipInfo(p, "successInfo", fx.successInfo);
        ReadClipInfo(p, "failInfo", fx.failInfo);
      });
}
