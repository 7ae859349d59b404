// The inventory as a player uses it: the bottom menu's Inventory tab opens the weapon list, the
// Sword filter adds the catalogue with its not-owned marks, a tap on a weapon opens the info window
// whose Equip button equips it through the page, and closing the window marks the worn weapon and
// the combat power for the next save. The weapon worn before is put back, so the field road that
// follows plays the same hero.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/page_equip_item_info.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/ui_inventory_item.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace app {

namespace {

constexpr int kFrameLimit = 60;

// The list as the player reads it: each number with its marks.
std::string ListText(const PageEquipment& page, size_t limit) {
  std::string text;
  size_t shown = 0;
  for (const Item::ItemData* item : page.ItemList()) {
    if (shown++ == limit) {
      text += ", ...";
      break;
    }
    if (!text.empty()) text += ", ";
    text += std::to_string(item->no);
    if (!item->userHave) text += " not owned";
    if (item->isNew && item->userHave) text += " new";
    if (page.heroData != nullptr && page.heroData->equip.Get(EquipSlot::Weapon) == item->no) text += " worn";
  }
  return text.empty() ? "none" : text;
}

size_t NotOwned(const PageEquipment& page) {
  size_t count = 0;
  for (const Item::ItemData* item : page.ItemList()) count += item->userHave ? 0 : 1;
  return count;
}

// Picks a sub-type of the drop-down as a tap on its row does.
void PickFilter(PageEquipment& page, SubType subType) {
  const std::vector<SubType>& list = page.SubTypeList();
  UI::UIDropDown* dropDown = page.subCategoryDropDown;
  for (size_t i = 0; i < list.size() && dropDown != nullptr; ++i) {
    if (list[i] != subType || i >= dropDown->itemList.size()) continue;
    if (dropDown->butotn != nullptr) dropDown->butotn->Click();
    if (platform::Toggle* row = dropDown->itemList[i]->toggle) row->Click();
  }
}

EqupItemInfoWindow* InfoWindow() { return UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>(); }

EqupItemInfoWindow* TapForInfo(PageEquipment& page, int32_t itemNo, const std::function<void()>& step) {
  if (page.itemScroll == nullptr) return nullptr;
  for (int32_t index : page.itemScroll->ActiveIndexes()) {
    UIInventoryItem* cell = page.itemScroll->ActiveItem(index);
    if (cell == nullptr || cell->Data() == nullptr || cell->Data()->no != itemNo) continue;
    if (auto* button = cell->node()->GetComponent<platform::Button>()) button->Click();
    for (int i = 0; i < kFrameLimit && InfoWindow() == nullptr; ++i) step();
    return InfoWindow();
  }
  return nullptr;
}

std::string ItemName(const Item::ItemData* item) {
  if (item == nullptr) return "none";
  const Item::ItemInfo* row = item->Info();
  return (row != nullptr ? StringManager::Instance()->GetTextOrKey(row->name) : std::string("?")) + " (" +
         std::to_string(item->no) + ")";
}

// The shown option rows: name, value and the mark against the worn item.
std::string Rows(const EquipItemStatDescList& list) {
  std::string rows;
  for (const UIItemStatDescriptionDetail* row : list.listUIItemStatDescriptionDetail) {
    if (!row->node()->activeInHierarchy()) continue;
    const platform::Sprite* mark = row->statChangeImg != nullptr ? row->statChangeImg->sprite() : nullptr;
    if (!rows.empty()) rows += "; ";
    rows += (row->nameLabel != nullptr ? row->nameLabel->text() : "") + " " +
            (row->countLabel != nullptr ? row->countLabel->text() : "");
    if (mark != nullptr && row->statChangeImg->node()->activeInHierarchy()) rows += " [" + mark->name + "]";
  }
  return rows.empty() ? "none" : rows;
}

bool Marked(UserSheetType type) {
  for (UserSheetType marked : NetworkManager::Instance()->SaveUserSheetTypeList())
    if (marked == type) return true;
  return false;
}

}  // namespace

void RunInventoryPlay(UserData& user, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  InventoryWIndow* window = OpenInventoryByTab(step);
  PageEquipment* page = window != nullptr ? window->pageEquipment : nullptr;
  if (page == nullptr) {
    std::printf("play: inventory: the Inventory tab opened no window\n");
    return;
  }
  std::printf("play: inventory opens on %s: %s\n", platform::EnumToString(page->mainType).c_str(),
              ListText(*page, 8).c_str());
  PickFilter(*page, SubType::Sword);
  std::printf("play: inventory Sword filter: %zu items, %zu not owned: %s\n", page->ItemList().size(), NotOwned(*page),
              ListText(*page, 6).c_str());
  PickFilter(*page, SubType::None);

  // The best held weapon that is not worn, equipped as the info window's Equip button asks.
  const int32_t worn = hero->equip.Get(EquipSlot::Weapon);
  Item::ItemData* pick = nullptr;
  for (const Item::ItemData* item : page->ItemList())
    if (pick == nullptr && item->userHave && item->no != worn) pick = hero->inventory.Get(item->no);
  if (pick == nullptr) {
    std::printf("play: inventory: no other weapon to equip\n");
    CloseInventoryByButton(*window, step);
    return;
  }
  GameEventEquipItem request;
  request.key = page->equipRequestEventKey;
  request.name = request.key;
  request.OnEnable();
  const int64_t before = hero->RuntimeStat.Combat;
  // A tap on its cell opens the info window; its Equip button asks the page.
  EqupItemInfoWindow* info = TapForInfo(*page, pick->no, step);
  platform::Button* equip = info != nullptr ? UI::FindPart<platform::Button>(info->node(), "objBtnFrame/btnEquip") : nullptr;
  if (equip != nullptr) {
    std::printf("play: inventory: a tap on %d opens the info window\n", pick->no);
    if (info->pageInfo != nullptr) {
      std::printf("play: equip info %s beside the worn %s\n", ItemName(pick).c_str(),
                  ItemName(info->pageInfo->ComparedItem()).c_str());
      if (info->pageInfo->uiEquipItemStatDescList != nullptr)
        std::printf("play: equip info rows %s\n", Rows(*info->pageInfo->uiEquipItemStatDescList).c_str());
    }
    equip->Click();
  } else {
    request.Raise(EquipSlot::Weapon, pick);
  }
  std::printf("play: inventory equips %d for %d: combat power %lld -> %lld\n", pick->no, worn,
              static_cast<long long>(before), static_cast<long long>(hero->RuntimeStat.Combat));
  if (info != nullptr && info->IsActive()) info->OnClickClose();
  step();
  CloseInventoryByButton(*window, step);
  nlohmann::ordered_json next;
  NetworkManager::Instance()->TryGetSaveDatas(next, false);
  const nlohmann::ordered_json* sheet = next.contains("userSheet") ? &next["userSheet"] : nullptr;
  const auto written = [sheet](const char* key) {
    return sheet != nullptr && sheet->contains(key) ? (*sheet)[key].dump() : std::string("nothing");
  };
  std::printf("play: inventory closed: wpn %s, combatPower %s; the next save writes wpn=%s, combatPower=%s\n",
              Marked(UserSheetType::wpn) ? "marked" : "not marked",
              Marked(UserSheetType::combatPower) ? "marked" : "not marked", written("wpn").c_str(),
              written("combatPower").c_str());

  // The weapon worn before goes back on.
  if (InventoryWIndow* again = OpenInventoryByTab(step); again != nullptr && again->pageEquipment != nullptr) {
    request.Raise(EquipSlot::Weapon, worn > 0 ? hero->inventory.Get(worn) : nullptr);
    CloseInventoryByButton(*again, step);
  }
  std::printf("play: inventory: %d is worn again\n", hero->equip.Get(EquipSlot::Weapon));
}

}  // namespace app
