// The transfer part of the scripted play, through the windows as a player uses them: the grown
// Unique sword's info window, its upgrade button, the action window's transfer tab, the picker
// where the Legend sword is tapped, the price, the confirmation, and the game log the loopback
// server stored.
#include <cstdio>
#include <functional>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/wealth.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/page_equip_transfer.h"

namespace app {

namespace {

// The first number is the source that gives its growth, the second the target that is picked to
// receive it.
constexpr int32_t kGrownSword = 30517;
constexpr int32_t kLegendSword = 30521;
// The action window's tab of the transfer page.
constexpr size_t kTransferTab = 1;

void PrintItem(const char* when, const Item::ItemData& item) {
  std::printf("play: transfer %s: %d level %d step %d\n", when, item.no, item.level, item.upgrade);
}

// A null node, a node without a button and a refused click all return false, so callers need a
// single test.
bool Click(platform::SceneNode* node) {
  platform::Button* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

// Closes what the flow left open and steps until the windows have left the manager, so that the
// next play opens fresh ones.
void CloseAll(const std::function<void()>& step) {
  // The picker and the popup are closed before the action window, and the info window it was
  // opened from comes last, after the action window has gone. Each is looked up and skipped when
  // absent, so this can be called from any stage of the play.
  if (auto* picker = ActiveWindow<EquipItemTransSelectWindow>()) picker->OnClickClose();
  if (auto* popup = ActiveWindow<UIConsumeConfirmPopup>()) popup->OnClickClose();
  if (auto* window = ActiveWindow<EquipItemUpgradeWindow>()) window->OnClickClose();
  StepUntil(step, WindowGone<EquipItemUpgradeWindow>);
  if (auto* info = ActiveWindow<EqupItemInfoWindow>()) info->OnClickClose();
  StepUntil(step, [] {
    return WindowGone<EqupItemInfoWindow>() && WindowGone<EquipItemTransSelectWindow>() && WindowGone<UIConsumeConfirmPopup>();
  });
}

}  // namespace

// Follows the same pattern as the other window plays: wait, check, act, and on failure print one
// line, close everything and return. The source and target pointers fetched at the start are kept
// throughout; they are used to recognise the items in the windows and to print them before and
// after.
void RunTransferWindowPlay(UserData& user, const std::function<void()>& step,
                           const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  const ScenesRunning running;
  Item::ItemData* source = hero->inventory.Get(kGrownSword);
  if (source == nullptr) source = hero->inventory.AddItem(kGrownSword, 1);
  // Grown by the rules when no earlier play has grown it: levels up to its step's cap.
  if (source->level == 0 && source->upgrade == 0) {
    // All the work is in the condition: LevelUp is called only below the cap, and the loop ends as
    // soon as it returns something other than empty, so a refused level cannot keep it running.
    while (source->level < source->MaxLevel() && source->LevelUp(nullptr).empty()) {
    }
  }
  Item::ItemData* target = hero->inventory.Get(kLegendSword);
  if (target == nullptr) target = hero->inventory.AddItem(kLegendSword, 1);
  // Enough for any price of the transfer rows.
  for (const GoodsType goods : {GoodsType::Gold, GoodsType::UpgradeGem, GoodsType::SGem}) hero->wealth.Add(goods, 200000);
  PrintItem("source before", *source);
  PrintItem("target before", *target);

  EqupItemInfoWindow::Show(source, nullptr);
  EqupItemInfoWindow* info = nullptr;
  // The condition stores what it finds, so after the wait the pointer is either the open window or
  // null, and the null test below also covers a wait that ran out. The later waits for the action
  // window, the picker and the popup work the same way.
  StepUntil(step, [&] { return (info = ActiveWindow<EqupItemInfoWindow>()) != nullptr; });
  if (info == nullptr || info->btnUpgrade == nullptr || !info->btnUpgrade->Click()) {
    std::printf("play: transfer: the info window did not open the action window\n");
    CloseAll(step);
    return;
  }
  EquipItemUpgradeWindow* window = nullptr;
  StepUntil(step, [&] { return (window = ActiveWindow<EquipItemUpgradeWindow>()) != nullptr; });
  // The size is checked before the tab is indexed: with kTransferTab at 1, at least two tabs are
  // needed.
  if (window == nullptr || window->Tabs().size() <= kTransferTab) {
    std::printf("play: transfer: the action window has no transfer tab\n");
    CloseAll(step);
    return;
  }
  window->Tabs()[kTransferTab]->SetIsOn(true);
  auto* page = dynamic_cast<PageEquipTransfer*>(window->Pages()[kTransferTab]);
  StepUntil(step, [&] { return page != nullptr && page->GetCurrentItemData() == source; });
  // The result of the wait is not kept, so its conditions are tested again here; a page still
  // showing another item ends the play.
  if (page == nullptr || page->GetCurrentItemData() != source || page->btnOpenList == nullptr) {
    std::printf("play: transfer: the transfer page did not show %d\n", kGrownSword);
    CloseAll(step);
    return;
  }

  page->btnOpenList->Click();
  EquipItemTransSelectWindow* picker = nullptr;
  StepUntil(step, [&] { return (picker = ActiveWindow<EquipItemTransSelectWindow>()) != nullptr; });
  // Stays null unless a visible, unlocked icon holds the target object itself; a match is made by
  // pointer, not by item number. Hidden icons are passed over whatever item they hold.
  EquipItemIcon* choice = nullptr;
  if (picker != nullptr && picker->equipList != nullptr)
    for (EquipItemIcon* icon : picker->equipList->listEquipItemIcon)
      if (icon->node()->activeSelf() && icon->itemData == target && !icon->IsLocked()) choice = icon;
  if (choice == nullptr || choice->btnSelect == nullptr || !choice->btnSelect->Click()) {
    std::printf("play: transfer: the picker offers no %d\n", kLegendSword);
    CloseAll(step);
    return;
  }
  // One step passes between the pick and the reading of the page's costs.
  step();
  std::string price;
  for (const UIWealthCost* cost : page->listUiWealthCost) {
    if (!cost->node()->activeSelf()) continue;
    if (!price.empty()) price += ", ";
    price += platform::EnumToString(cost->wealth) + " " + std::to_string(cost->numValue);
  }
  std::printf("play: transfer price to %d: %s\n", kLegendSword, price.c_str());

  // Taken before the transfer button is pressed, so entries stored earlier can be told from the
  // one this transfer brings.
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  UIConsumeConfirmPopup* popup = nullptr;
  // A press that fails skips the wait and leaves the popup null, which ends in the same branch as
  // a popup that did not appear.
  if (Click(page->objBtnTransfer))
    StepUntil(step, [&] { return (popup = ActiveWindow<UIConsumeConfirmPopup>()) != nullptr; });
  if (popup == nullptr) {
    std::printf("play: transfer: no confirmation\n");
    CloseAll(step);
    return;
  }
  if (!ClickAt(popup->node(), "Popup/BtnOk")) {
    std::printf("play: transfer: the confirmation has no OK button\n");
    CloseAll(step);
    return;
  }
  // The items are printed only after this wait: the server wait window must be gone, the page must
  // have finished its transfer and, when logs can be read, the transfer log must be stored.
  StepUntil(step, [&] {
    return !UI::ServerWaitWindow::IsShow() && !page->IsRunTransfer() && (!storedLogs || HasStoredGameLog(storedLogs(), logsBefore, growth_texts::kTransferLog));
  });
  PrintItem("source after", *source);
  PrintItem("target after", *target);
  // Shows which item the window holds after the transfer; 0 stands for none.
  std::printf("play: transfer: the action window shows %d\n", window->CurrentItem() != nullptr ? window->CurrentItem()->no : 0);
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kTransferLog, true);
  CloseAll(step);
}

}  // namespace app
