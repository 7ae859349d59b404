// The switch part of the scripted play, through the windows as a player uses them: the action
// window opened on a Legend sword, its switch tab, the target picked in the pick-one list, the price
// shown, the confirmation, then the bow that took the sword's level and step and the game log the
// loopback server stored.
#include <cstdio>
#include <functional>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_switch_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/page_equip_switch.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"

namespace app {

namespace {

// The sword is the item switched away from and the bow is the one wanted: the play looks for the
// bow's number among the picker's entries, then reads it back from the inventory after the switch.
constexpr int32_t kLegendSword = 30521;
constexpr int32_t kLegendBow = 31021;
// The switch tab's place among the action window's tabs.
constexpr size_t kSwitchTab = 2;


// A null window is accepted and nothing happens. Otherwise the close button is pressed and the
// game is stepped until the window is gone; each return after the action window has opened passes
// through here, so the window is not left open for what runs next.
void Close(EquipItemUpgradeWindow* window, const std::function<void()>& step) {
  if (window == nullptr) return;
  ClickAt(window->node(), "btnClose");
  StepUntil(step, WindowGone<EquipItemUpgradeWindow>);
}

}  // namespace

// Runs as a chain of stages, each waiting through StepUntil for the window or state that the next
// one reads. A stage that fails prints its own line, closes what is open and returns, so the last
// line printed tells how far the play came. Without a current hero, a UI manager or a sword it
// returns silently. storedLogs may be empty: the waiting for the game log and the printing of it
// are then left out.
void RunSwitchWindowPlay(UserData& user, const std::function<void()>& step,
                         const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  // A named local, so it lives until whichever return ends the play.
  const ScenesRunning running;
  Item::ItemData* sword = hero->inventory.Get(kLegendSword);
  // A sword already held is used with the level and step it has; one is added only when the
  // inventory has none.
  if (sword == nullptr) sword = hero->inventory.AddItem(kLegendSword, 1);
  if (sword == nullptr) return;
  // The goods a full switch price may take.
  for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
    hero->wealth.Add(goods, 500);
  std::printf("play: switch window on %d: level %d, step %d\n", sword->no, sword->level, sword->upgrade);

  EquipItemUpgradeWindow::Show(sword, nullptr, nullptr);
  if (!StepUntil(step, [] { return ActiveWindow<EquipItemUpgradeWindow>() != nullptr; })) {
    std::printf("play: the action window did not open\n");
    return;
  }
  EquipItemUpgradeWindow* window = ActiveWindow<EquipItemUpgradeWindow>();
  // One index serves both lists, so page and tab must stand at the same place. A list that is too
  // short or a page of another type gives null, which the check below turns into the one failure
  // line.
  auto* page = window->Pages().size() > kSwitchTab ? dynamic_cast<PageEquipSwitch*>(window->Pages()[kSwitchTab]) : nullptr;
  // The window keeps its tabs from one use to the next: the tab is tapped unless it is on already.
  platform::Toggle* tab = window->Tabs().size() > kSwitchTab ? window->Tabs()[kSwitchTab] : nullptr;
  // The click is tried only when the tab is off, so a tab that is already on does not count as a
  // failure. Either way the wait then compares item objects, not numbers: the page must hold this
  // very sword.
  if (page == nullptr || tab == nullptr || (!tab->isOn() && !tab->Click()) ||
      !StepUntil(step, [&] { return page->GetCurrentItemData() == sword; })) {
    std::printf("play: the switch tab did not show the sword\n");
    Close(window, step);
    return;
  }

  if (!ClickAt(page->node(), "objView/btnOpenList") ||
      !StepUntil(step, [] { return ActiveWindow<ItemSelectWindow>() != nullptr; })) {
    std::printf("play: the switch picker did not open\n");
    Close(window, step);
    return;
  }
  ItemSelectWindow* picker = ActiveWindow<ItemSelectWindow>();
  std::string candidates;
  // Stays -1 when the bow is not offered; the list is then not asked for a cell, and the null
  // button ends in the "not picked" branch.
  int bowIndex = -1;
  for (size_t i = 0; i < picker->ItemList().size(); ++i) {
    const int32_t no = picker->ItemList()[i].no;
    if (i > 0) candidates += ' ';
    candidates += std::to_string(no);
    if (no == kLegendBow) bowIndex = static_cast<int>(i);
  }
  std::printf("play: switch candidates of %d: %s\n", sword->no, candidates.c_str());
  UIRewardIcon* cell = bowIndex >= 0 && picker->list != nullptr ? picker->list->ActiveItem(bowIndex) : nullptr;
  platform::Button* cellButton = cell != nullptr ? cell->node()->GetComponent<platform::Button>() : nullptr;
  // The order matters: the cell is tapped first, then the choice is confirmed, and only then is
  // the picker expected to go. The first step that fails skips the rest.
  if (cellButton == nullptr || !cellButton->Click() || !ClickAt(picker->node(), "Popup/BtnConfirm") ||
      !StepUntil(step, [] { return ActiveWindow<ItemSelectWindow>() == nullptr; })) {
    std::printf("play: the bow was not picked\n");
    // The failure may come before or after the picker has closed, so it is looked up afresh
    // instead of using the earlier pointer.
    if (ActiveWindow<ItemSelectWindow>() != nullptr) ActiveWindow<ItemSelectWindow>()->OnClickClose();
    Close(window, step);
    return;
  }

  std::string price;
  // Cost widgets that are switched off are passed over; the others are joined as wealth and
  // number, and none at all prints as "none".
  for (const UIWealthCost* cost : page->CostWidgets())
    if (cost->node()->activeSelf()) {
      if (!price.empty()) price += ", ";
      price += platform::EnumToString(cost->wealth);
      price += ' ';
      price += std::to_string(cost->numValue);
    }
  std::printf("play: switch %d -> %d: level %s -> %s, price %s\n", kLegendSword, kLegendBow,
              TextOf(page->txtResultLevelTargetBefore).c_str(), TextOf(page->txtResultLevelTargetAfter).c_str(),
              price.empty() ? "none" : price.c_str());

  // Counted before the switch is asked for, so that the search and the printing below can start
  // after the entries already stored.
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  // The popup is dereferenced only in the last operand, which is reached once the wait before it
  // has found the popup open.
  if (!ClickAt(page->node(), "objView/objBtnSwitch") ||
      !StepUntil(step, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; }) ||
      !ClickAt(ActiveWindow<UIConsumeConfirmPopup>()->node(), "Popup/BtnOk")) {
    std::printf("play: the switch was not confirmed\n");
    Close(window, step);
    return;
  }
  // The bow may not exist until the switch is done, so it is looked up again on each check. The
  // page must show it too, and with a log reader the switch log must have been stored, before the
  // results are printed.
  StepUntil(step, [&] {
    const Item::ItemData* bow = hero->inventory.Get(kLegendBow);
    return bow != nullptr && page->GetCurrentItemData() == bow && (!storedLogs || HasStoredGameLog(storedLogs(), logsBefore, growth_texts::kSwitchLog));
  });
  const Item::ItemData* bow = hero->inventory.Get(kLegendBow);
  std::printf("play: switched through the window: %d x%d level %d step %d, %d x%d left\n", kLegendBow,
              bow != nullptr ? bow->count : 0, bow != nullptr ? bow->level : 0, bow != nullptr ? bow->upgrade : 0,
              kLegendSword, hero->inventory.GetItemCount(kLegendSword));
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kSwitchLog, true);
  Close(window, step);
}

}  // namespace app
