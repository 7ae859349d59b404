#pragma once
// The equipment page of the inventory window: the hero's stat rows, one cell per equipment slot,
// the item-type tabs with a sub-type drop-down, the item list with new and equipped marks, the
// goods strip of equipment growth and the promote-all button. Equips and releases reach it through
// the equipment-request channel; the changed slots are marked for saving when the page hides.
//
// The template's parts: the UIEquipSlot, UIItemMainToggle and UIStatDescriptionNew components
// below the page (in child order), "subCategoryDropDown" (UIDropDown), the list
// "Scroll View(item)" (UIInventoryItemScroll, linked by the template as "itemScroll"),
// "WealthFrame" (UIWealthFrame), "btnPromotionAll" (bound by the template to OnClickPromotionAll).
// Template values: "equipRequestEvent" and "statRefreshEvent", the keys of the equipment-request
// and the stat-refresh channels.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "model/player/hero_equip_data.h"
#include "platform/component.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/ui_stat_description_new.h"

class Character;
class GameEventEquipItem;
class GameEventEquipItemInfo;
class HeroData;
class UIEquipSlot;
class UIInventoryItem;
class UIInventoryItemScroll;
class UIItemMainToggle;
class UIWealthFrame;
namespace Item {
class ItemData;
class FakeItemData;
}  // namespace Item
namespace UI {
class UIDropDown;
}

class PageEquipment : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageEquipment";
  // The top bar's goods line while the page shows: the equipment windows' one strip.
  static constexpr const std::array<GoodsType, 7>& LIST_COMMON_TOP_UIWEALTH_EXPANSION = EquipWealthStrip::GOODS;
  static constexpr float DEFAULT_SUB_CATEGORY_ITEM_SIZE = 53.0f;
  static constexpr size_t STAT_ROW_MAX = 8;
  static constexpr std::array<UIStatDescriptionNew::StatDisplayType, STAT_ROW_MAX> STAT_ROW_TYPES = {
      UIStatDescriptionNew::StatDisplayType::Combat,          UIStatDescriptionNew::StatDisplayType::HP,
      UIStatDescriptionNew::StatDisplayType::PhysicalDamage,  UIStatDescriptionNew::StatDisplayType::PhysicalDefence,
      UIStatDescriptionNew::StatDisplayType::SpellDamage,     UIStatDescriptionNew::StatDisplayType::SpellDefence,
      UIStatDescriptionNew::StatDisplayType::PhysicalCritical, UIStatDescriptionNew::StatDisplayType::SpellCritical};

  PageEquipment();
  ~PageEquipment() override;
  PageEquipment(const PageEquipment& other);

  // Shows the page with the last item type and takes the equipment backup.
  void Refresh();
  // The same, keeping the backup of a page cycle that has not ended.
  void Refresh(bool takeBackup);
  void Refresh(ItemType main, bool force);
  void RefreshMatainScrollPosition();
  void SelectMainType(ItemType type, bool force);
  void OnMainToggle(UIItemMainToggle* toggle, bool isOn);
  void RefreshSubType(ItemType type);
  void OnSubTypeChange(int selectedIndex);
  EquipSlot ItemTypeToActiveEquipSlot(ItemType type) const;
  static ItemType EquipSlotToItemType(EquipSlot slot);
  void RefreshEquipSlots();
  void RefreshEquipSlot(EquipSlot slot, bool isSelect);
  void OnClickEquipSlot(UIEquipSlot* cell);
  void OnClickItem(UIInventoryItem* cell);
  void ShowItemDetail(const Item::ItemData* item);
  void OnGameEventEquipItem(GameEventEquipItemInfo* info);
  void OnEquipItem(EquipSlot slot, Item::ItemData* item);
  // The previous or next item of the item's type and sub-type by number, held or not.
  bool FoundItemData(const Item::ItemData* item, bool next, Item::ItemData*& found);
  void OnClickPromotionAll();
  void OnConfirmPromotionAll(UICommonPopup::Response response);
  void Hide();
  void OnChangeItem(const std::vector<int>& itemNos);
  void OnUseItem(int itemNo);
  void OnStatRefresh(Character* character);
  void OnChangeItemWhenSleep(const std::vector<int>& itemNos);

  const std::vector<const Item::ItemData*>& ItemList() const { return itemList; }
  const std::vector<SubType>& SubTypeList() const { return subTypeList_; }
  UIEquipSlot* EquipSlotCell(EquipSlot slot) const;

  std::string equipRequestEventKey;
  std::string statRefreshEventKey;
  std::string itemScrollPath;

  std::vector<UIItemMainToggle*> mainCategoryToggles;
  UI::UIDropDown* subCategoryDropDown = nullptr;
  UIInventoryItemScroll* itemScroll = nullptr;
  GameEventEquipItem* onChangeEqupItem = nullptr;
  UIWealthFrame* uiWealthFrame = nullptr;
  HeroData* heroData = nullptr;
  ItemType mainType = ItemType::None;
  SubType subType = SubType::None;
  ItemType lastSelectMainType = ItemType::Weapon;
  std::vector<const Item::ItemData*> itemList;
  std::vector<Item::ItemData*> listSortNumberItemData;
  std::map<EquipSlot, UIEquipSlot*> equipSlots;
  std::map<UIStatDescriptionNew::StatDisplayType, UIStatDescriptionNew*> statLabels;
  UIEquipSlot* selectedEquipSlot = nullptr;
  float subCategoryItemSize = DEFAULT_SUB_CATEGORY_ITEM_SIZE;
  HeroEquipData equipBackup;

 protected:
  void Awake() override;

 private:
  void RefreshStats();
  void RebuildList(ItemType type, SubType filter);
  void Select(UIEquipSlot* cell);

  UI::HudChannels channels_;
  std::vector<SubType> subTypeList_;
  std::vector<Item::ItemData*> showList_;
  // Numbers of the listed items that were held when the list was built: a change that leaves one
  // of them without its held item rebuilds the list rather than draw a freed item.
  std::map<int32_t, const Item::ItemData*> listedOwned_;
  // The display items of worn usable numbers that are not held.
  std::map<int32_t, std::unique_ptr<Item::FakeItemData>> slotFakes_;
};
