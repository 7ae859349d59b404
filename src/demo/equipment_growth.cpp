// Equipment growth: the purse and swords the growth windows work on and a bulk promotion of the
// spare weapons (during the opening play), then, after the bag, each window as a player uses it:
// the decomposition window, the level-up and upgrade pages, the transfer, switch and conversion
// tabs of the action window, and the promotion window. Each prints its price, the items before and
// after and the game log the loopback server stored.
#include "demo/flows.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "app/scenes/game_scene_manager.h"
#include "core/string_helper.h"
#include "data/constant_data.h"
#include "demo/play_steps.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_switch_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/page_equip_convert.h"
#include "ui/windows/inventory/page_equip_level_up.h"
#include "ui/windows/inventory/page_equip_promotion.h"
#include "ui/windows/inventory/page_equip_switch.h"
#include "ui/windows/inventory/page_equip_transfer.h"
#include "ui/windows/inventory/page_equip_upgrade.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"

namespace demo {

namespace {

// A Unique sword that grows and a Legend sword held beside it: the transfer passes the one's growth
// to the other, the switch and the conversion work on the Legend sword.
constexpr int32_t kGrownSword = 30517;
constexpr int32_t kLegendSword = 30521;

}  // namespace

// The opening play's part: the purse and the two swords the growth windows work on later.
void RunGrowthPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  NetworkManager* net = NetworkManager::Instance();
  // The demo's purse for the growth windows.
  hero.wealth.Add(GoodsType::Gold, 2000000);
  for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
    hero.wealth.Add(goods, 500);
  net->AddSaveDataType({GoodsType::Gold, GoodsType::UpgradeGem});

  hero.inventory.AddItem(kGrownSword, 1);
  hero.inventory.AddItem(kLegendSword, 1);

  // The select box opens through its window later, with the consumables' play.

  net->AddSaveDataType({ItemType::Weapon, ItemType::Usable, ItemType::Stone});

  std::string weapons;
  hero.inventory.WriteServerData(SaveType::invtWpn, weapons);
  std::printf("invtWpn=%s\n", weapons.c_str());
}

// Promotes the spare weapon copies in bulk and prints the weapons before and after.
void RunBulkPromotionPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::string before;
  hero.inventory.WriteServerData(SaveType::invtWpn, before);
  const bool promoted = hero.PromotionItemAll(ItemType::Weapon);
  std::string after;
  hero.inventory.WriteServerData(SaveType::invtWpn, after);
  std::printf("play: bulk promotion of the spare weapons: %s\n", promoted ? "promoted" : "nothing to promote");
  if (promoted) std::printf("play: weapons %s -> %s\n", before.c_str(), after.c_str());
}

// The decomposition, through the window as a player uses it: the window opened by the top menu's
// Decompose button, two of three copies of a sword tapped, counted up in the count popup and
// decomposed after the confirmation; then the stones held and the game log the loopback server
// stored.
namespace {

// A Normal sword of rank 2: two break stones a copy.
constexpr int32_t kSpareSword = 30502;
constexpr int kHeld = 3;

}  // namespace

void RunDecomposePlay(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  hero->inventory.AddItem(kSpareSword, kHeld);
  const int64_t stonesBefore = hero->wealth.Get(GoodsType::BreakStone);

  ScenesRunning running;
  if (!PressTopMenuButton(TopWindowType::Decompose, step)) {
    std::printf("play: the top menu shows no Decompose button\n");
    return;
  }
  if (!StepUntil(step, [] { return OpenWidget<DecomposeWindow>() != nullptr; })) {
    std::printf("play: the top menu's Decompose button opened no decomposition window\n");
    return;
  }
  std::printf("play: the top menu's Decompose button opens the decomposition window\n");
  DecomposeWindow* window = OpenWidget<DecomposeWindow>();
  auto* page = dynamic_cast<PanelDecomposeEquip*>(window->listContent.empty() ? nullptr : window->listContent.front());
  EquipItemIcon* icon = page != nullptr ? page->panelEquipList->GetEquipItemIcon(kSpareSword) : nullptr;
  if (icon == nullptr || icon->btnSelect == nullptr || !icon->btnSelect->Click()) {
    std::printf("play: decomposition window lists no spare %d\n", kSpareSword);
    window->OnClickClose();
    return;
  }
  if (!StepUntil(step, [] { return OpenWidget<DecomposeTargetConfirmPopup>() != nullptr; })) {
    std::printf("play: decomposition count popup did not open\n");
    window->OnClickClose();
    return;
  }
  DecomposeTargetConfirmPopup* popup = OpenWidget<DecomposeTargetConfirmPopup>();
  ClickAt(popup->node(), "Popup/BtnPlus");
  std::printf("play: decomposition count %s of %d spare\n", TextOf(popup->txtItemCountInfo).c_str(), popup->Available());
  ClickAt(popup->node(), "Popup/BtnConfirm");
  step();
  PanelDecomposeInfo* info = page->panelInfo;
  std::printf("play: decomposition chosen %d: %s for %s break stones\n", page->panelEquipList->selectedItemId,
              TextOf(info->txtDecomposeCount).c_str(), TextOf(info->txtResultCount).c_str());
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (info->btnDecompose == nullptr || !info->btnDecompose->Click() || info->ConfirmPopup() == nullptr ||
      info->ConfirmPopup()->OkButton() == nullptr || !info->ConfirmPopup()->OkButton()->Click()) {
    std::printf("play: decomposition was not confirmed\n");
    window->OnClickClose();
    return;
  }
  StepUntil(step, [&] {
    return page->ServerWaitBlockId() == 0 && (!storedLogs || storedLogs().size() > logsBefore);
  });
  const Item::ItemData* left = hero->inventory.Get(kSpareSword);
  std::printf("play: decomposed through the window: %d x%d left, break stones %lld -> %lld\n", kSpareSword,
              left != nullptr ? left->count : 0, static_cast<long long>(stonesBefore),
              static_cast<long long>(hero->wealth.Get(GoodsType::BreakStone)));
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kEquipDecomposeLog, false);
  window->OnClickClose();
  step();
}

// The level-up, through the windows as a player uses them: a Legend2 sword opened in the info
// window, its upgrade button pressed, the level-up button pressed up to the step's cap, then
// upgrades through the confirmation and the anvil with seeded rolls until one fails, and levels
// again after the next success. Each step prints its price, the sword's level and step, and the
// game log the loopback server stored.
namespace {

// Its grade allows nine steps, whose falling rates make a failure all but certain on the way.
constexpr int32_t kSword = 30525;
// Upgrades tried at most: the nine steps, a failure and a few more.
constexpr int kUpgradeTries = 12;
// Presses at most in one run of level-ups; a step takes ten.
constexpr int kMaxPresses = 20;

// A tap on the button at the path below the part's node, as the player can make it: false when it
// is missing or hidden.
bool Tap(platform::Component* owner, const char* path) {
  platform::SceneNode* node = owner != nullptr ? owner->node()->Find(path) : nullptr;
  return node != nullptr && node->activeInHierarchy() && ClickAt(owner->node(), path);
}

std::string PriceOf(const UIWealthCost* cost) {
  if (cost == nullptr) return "none";
  return std::to_string(cost->numValue) + " " + platform::EnumToString(cost->wealth);
}

class LevelUpPlay {
 public:
  LevelUpPlay(HeroData& hero, Item::ItemData& sword, const std::function<void()>& step,
              const std::function<nlohmann::ordered_json()>& storedLogs)
      : hero_(hero), sword_(sword), step_(step), storedLogs_(storedLogs) {}

  bool Open() {
    EqupItemInfoWindow::Show(&sword_, nullptr);
    if (!StepUntil(step_, [] { return ActiveWindow<EqupItemInfoWindow>() != nullptr; })) return false;
    info_ = ActiveWindow<EqupItemInfoWindow>();
    if (!Tap(info_, "objBtnFrame/btnUpgrade")) return false;
    if (!StepUntil(step_, [] { return ActiveWindow<EquipItemUpgradeWindow>() != nullptr; })) return false;
    window_ = ActiveWindow<EquipItemUpgradeWindow>();
    page_ = window_->Pages().empty() ? nullptr : dynamic_cast<PageEquipLevelUp*>(window_->Pages().front());
    StepUntil(step_, [this] { return page_ != nullptr && page_->GetCurrentItemData() == &sword_; });
    return page_ != nullptr && page_->pageUpgrade != nullptr && page_->GetCurrentItemData() == &sword_;
  }

  // Presses the level-up button until the upgrade page shows, the grade's cap hides the button or a
  // press buys nothing (its toast is printed).
  void LevelToCap() {
    using Page = PageEquipLevelUp::Page;
    const int64_t goldBefore = hero_.wealth.Get(GoodsType::Gold);
    int presses = 0;
    std::string refused;
    while (page_->ShownPage() == Page::LevelUp && presses < kMaxPresses) {
      const std::string price = PriceOf(page_->uiPrice);
      const int32_t levelBefore = sword_.level;
      if (!Tap(page_, "objView/objPageLevelUp/frameLevelUpButton/btnLevelUp")) break;
      ++presses;
      if (sword_.level == levelBefore) {
        refused = LastToast();
        break;
      }
      std::printf("play: level-up %d for %s: level %d, step %d, %s\n", sword_.no, price.c_str(), sword_.level,
                  sword_.upgrade, TextOf(page_->txtLevelUpCount).c_str());
      // The animation's end refreshes the panel, or shows the upgrade page at the step's cap.
      StepUntil(step_, [this] { return !page_->IsRunning() || page_->ShownPage() == Page::Upgrade; });
    }
    const long long goldAfter = hero_.wealth.Get(GoodsType::Gold);
    if (!refused.empty()) {
      std::printf("play: level-up %d refused at level %d after %d presses: \"%s\", gold %lld -> %lld\n", sword_.no,
                  sword_.level, presses, refused.c_str(), static_cast<long long>(goldBefore), goldAfter);
    } else if (page_->ShownPage() == Page::Upgrade) {
      std::printf("play: level-up %d at the step's cap after %d presses: the upgrade page shows, gold %lld -> %lld\n",
                  sword_.no, presses, static_cast<long long>(goldBefore), goldAfter);
    } else {
      std::printf("play: level-up %d stopped at level %d after %d presses: %s, gold %lld -> %lld\n", sword_.no,
                  sword_.level, presses, TextOf(page_->txtLevelUpCount).c_str(), static_cast<long long>(goldBefore),
                  goldAfter);
    }
  }

  // One upgrade through the confirmation and the anvil; false when it could not run.
  bool Upgrade(bool& success) {
    PageEquipUpgrade* upgrade = page_->pageUpgrade;
    const int32_t stepBefore = sword_.upgrade;
    // The rate label breaks its line after its title; the play prints it on one.
    std::string rate = TextOf(upgrade->txtUpgradePercent);
    std::replace(rate.begin(), rate.end(), '\n', ' ');
    std::printf("play: upgrade %d for %s, %s\n", sword_.no, PriceOf(upgrade->uiPrice).c_str(), rate.c_str());
    const size_t logsBefore = storedLogs_ ? storedLogs_().size() : 0;
    if (Tap(upgrade, "objView/objBtnUpgrade/btnUpgrade")) {
      if (!StepUntil(step_, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; })) return false;
      if (!Tap(ActiveWindow<UIConsumeConfirmPopup>(), "Popup/BtnOk")) return false;
    } else {
      // A full gauge trades the paid button for the free and sure one.
      if (!Tap(upgrade, "objView/objBtnUpgradeConfirm/btnUpgradeConfirm")) return false;
      std::printf("play: upgrade %d by the full gauge\n", sword_.no);
    }
    StepUntil(step_, [upgrade] { return !upgrade->IsRunning(); });
    success = sword_.upgrade > stepBefore;
    std::printf("play: upgrade %d %s: level %d, step %d, gauge %d/10000 (%s)\n", sword_.no, success ? "succeeded" : "failed",
                sword_.level, sword_.upgrade, sword_.failCount,
                upgrade->frameEnhanceMemory != nullptr && upgrade->frameEnhanceMemory->activeInHierarchy()
                    ? TextOf(upgrade->txtPercentEnhanceMemory).c_str()
                    : "gauge panel hidden at this step");
    PrintLog(logsBefore);
    return true;
  }

  void Close() {
    window_->OnClickClose();
    StepUntil(step_, WindowGone<EquipItemUpgradeWindow>);
    if (info_ != nullptr && info_->IsActive()) info_->OnClickClose();
    StepUntil(step_, WindowGone<EqupItemInfoWindow>);
  }

 private:
  void PrintLog(size_t logsBefore) {
    if (!storedLogs_) return;
    StepUntil(step_, [&] { return HasStoredGameLog(storedLogs_(), logsBefore, growth_texts::kEquipUpgradeLog); });
    PrintStoredGameLogs(storedLogs_(), logsBefore, growth_texts::kEquipUpgradeLog, true);
  }

  HeroData& hero_;
  Item::ItemData& sword_;
  const std::function<void()>& step_;
  const std::function<nlohmann::ordered_json()>& storedLogs_;
  EqupItemInfoWindow* info_ = nullptr;
  EquipItemUpgradeWindow* window_ = nullptr;
  PageEquipLevelUp* page_ = nullptr;
};

}  // namespace

void RunLevelUpWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  const ScenesRunning running;
  Item::ItemData* sword = hero->inventory.Get(kSword);
  if (sword == nullptr) sword = hero->inventory.AddItem(kSword, 1);
  if (sword == nullptr) return;
  // The purse for a few steps: gold for the levels, upgrade gems for the steps.
  hero->wealth.Add(GoodsType::Gold, 800000);
  hero->wealth.Add(GoodsType::UpgradeGem, 2500);

  LevelUpPlay play(*hero, *sword, step, storedLogs);
  if (!play.Open()) {
    std::printf("play: level-up window did not open for %d\n", kSword);
    return;
  }
  std::printf("play: level-up window opened from the info window for %d: level %d, step %d\n", kSword, sword->level,
              sword->upgrade);
  play.LevelToCap();
  bool failed = false;
  for (int i = 0; i < kUpgradeTries && !sword->isMaxUpgrade(); ++i) {
    bool success = false;
    if (!play.Upgrade(success)) {
      std::printf("play: upgrade %d could not run\n", kSword);
      break;
    }
    if (!success) {
      failed = true;
      continue;
    }
    play.LevelToCap();
    // Once a failure has shown on the gauge, the success after it and its levels end the play.
    if (failed) break;
  }
  play.Close();
  std::printf("play: level-up window closed: %d at level %d, step %d, gauge %d\n", kSword, sword->level, sword->upgrade,
              sword->failCount);
}

// The transfer, through the windows as a player uses them: the grown Unique sword's info window,
// its upgrade button, the action window's transfer tab, the picker where the Legend sword is
// tapped, the price, the confirmation, and the game log the loopback server stored.
namespace {

// The action window's tab of the transfer page.
constexpr size_t kTransferTab = 1;

void PrintItem(const char* when, const Item::ItemData& item) {
  std::printf("play: transfer %s: %d level %d step %d\n", when, item.no, item.level, item.upgrade);
}

bool Click(platform::SceneNode* node) {
  platform::Button* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

// Closes what the flow left open and steps until the windows have left the manager, so that the
// next play opens fresh ones.
void CloseAll(const std::function<void()>& step) {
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

void RunTransferWindowPlay(UserData& user, const std::function<void()>& step,
                           const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  const ScenesRunning running;
  Item::ItemData* source = hero->inventory.Get(kGrownSword);
  if (source == nullptr) source = hero->inventory.AddItem(kGrownSword, 1);
  // Grown by the rules when no earlier play has grown it: levels up to its step's cap.
  if (source->level == 0 && source->upgrade == 0) {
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
  StepUntil(step, [&] { return (info = ActiveWindow<EqupItemInfoWindow>()) != nullptr; });
  if (info == nullptr || info->btnUpgrade == nullptr || !info->btnUpgrade->Click()) {
    std::printf("play: transfer: the info window did not open the action window\n");
    CloseAll(step);
    return;
  }
  EquipItemUpgradeWindow* window = nullptr;
  StepUntil(step, [&] { return (window = ActiveWindow<EquipItemUpgradeWindow>()) != nullptr; });
  if (window == nullptr || window->Tabs().size() <= kTransferTab) {
    std::printf("play: transfer: the action window has no transfer tab\n");
    CloseAll(step);
    return;
  }
  window->Tabs()[kTransferTab]->SetIsOn(true);
  auto* page = dynamic_cast<PageEquipTransfer*>(window->Pages()[kTransferTab]);
  StepUntil(step, [&] { return page != nullptr && page->GetCurrentItemData() == source; });
  if (page == nullptr || page->GetCurrentItemData() != source || page->btnOpenList == nullptr) {
    std::printf("play: transfer: the transfer page did not show %d\n", kGrownSword);
    CloseAll(step);
    return;
  }

  page->btnOpenList->Click();
  EquipItemTransSelectWindow* picker = nullptr;
  StepUntil(step, [&] { return (picker = ActiveWindow<EquipItemTransSelectWindow>()) != nullptr; });
  EquipItemIcon* choice = nullptr;
  if (picker != nullptr && picker->equipList != nullptr)
    for (EquipItemIcon* icon : picker->equipList->listEquipItemIcon)
      if (icon->node()->activeSelf() && icon->itemData == target && !icon->IsLocked()) choice = icon;
  if (choice == nullptr || choice->btnSelect == nullptr || !choice->btnSelect->Click()) {
    std::printf("play: transfer: the picker offers no %d\n", kLegendSword);
    CloseAll(step);
    return;
  }
  step();
  std::string price;
  for (const UIWealthCost* cost : page->listUiWealthCost) {
    if (!cost->node()->activeSelf()) continue;
    if (!price.empty()) price += ", ";
    price += platform::EnumToString(cost->wealth) + " " + std::to_string(cost->numValue);
  }
  std::printf("play: transfer price to %d: %s\n", kLegendSword, price.c_str());

  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  UIConsumeConfirmPopup* popup = nullptr;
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
  StepUntil(step, [&] {
    return !UI::ServerWaitWindow::IsShow() && !page->IsRunTransfer() && (!storedLogs || HasStoredGameLog(storedLogs(), logsBefore, growth_texts::kTransferLog));
  });
  PrintItem("source after", *source);
  PrintItem("target after", *target);
  std::printf("play: transfer: the action window shows %d\n", window->CurrentItem() != nullptr ? window->CurrentItem()->no : 0);
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kTransferLog, true);
  CloseAll(step);
}

// The switch, through the windows as a player uses them: the action window opened on a Legend
// sword, its switch tab, the target picked in the pick-one list, the price shown, the confirmation,
// then the bow that took the sword's level and step and the game log the loopback server stored.
namespace {

constexpr int32_t kLegendBow = 31021;
// The switch tab's place among the action window's tabs.
constexpr size_t kSwitchTab = 2;


void Close(EquipItemUpgradeWindow* window, const std::function<void()>& step) {
  if (window == nullptr) return;
  ClickAt(window->node(), "btnClose");
  StepUntil(step, WindowGone<EquipItemUpgradeWindow>);
}

}  // namespace

void RunSwitchWindowPlay(UserData& user, const std::function<void()>& step,
                         const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  const ScenesRunning running;
  Item::ItemData* sword = hero->inventory.Get(kLegendSword);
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
  auto* page = window->Pages().size() > kSwitchTab ? dynamic_cast<PageEquipSwitch*>(window->Pages()[kSwitchTab]) : nullptr;
  // The window keeps its tabs from one use to the next: the tab is tapped unless it is on already.
  platform::Toggle* tab = window->Tabs().size() > kSwitchTab ? window->Tabs()[kSwitchTab] : nullptr;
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
  if (cellButton == nullptr || !cellButton->Click() || !ClickAt(picker->node(), "Popup/BtnConfirm") ||
      !StepUntil(step, [] { return ActiveWindow<ItemSelectWindow>() == nullptr; })) {
    std::printf("play: the bow was not picked\n");
    if (ActiveWindow<ItemSelectWindow>() != nullptr) ActiveWindow<ItemSelectWindow>()->OnClickClose();
    Close(window, step);
    return;
  }

  std::string price;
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

  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (!ClickAt(page->node(), "objView/objBtnSwitch") ||
      !StepUntil(step, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; }) ||
      !ClickAt(ActiveWindow<UIConsumeConfirmPopup>()->node(), "Popup/BtnOk")) {
    std::printf("play: the switch was not confirmed\n");
    Close(window, step);
    return;
  }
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

// The conversion, through the windows as a player uses them: the action window opened on a levelled
// Legend sword, its conversion tab chosen, the picker opened and the Legend axe taken from its
// group (or back, when the axe holds the level), then the conversion confirmed; the price, both
// items before and after and the game log the loopback server stored are printed.
namespace {

constexpr int32_t kLegendAxe = 30621;
constexpr int kLevel = 10;
// The conversion tab of the action window.
constexpr size_t kConvertTab = 3;

std::string LevelAndStep(const Item::ItemData& item) {
  return std::to_string(item.no) + " level " + std::to_string(item.level) + " step " + std::to_string(item.upgrade);
}

pageEquipConvert* ConvertPage(EquipItemUpgradeWindow* window) {
  if (window == nullptr || window->Pages().size() <= kConvertTab) return nullptr;
  return dynamic_cast<pageEquipConvert*>(window->Pages()[kConvertTab]);
}

// The picker's cell of the item in the group of its sub type, after opening that group.
EquipItemIcon* OpenGroupCell(EquipItemConvertSelectWindow& picker, SubType subType, int32_t no) {
  for (const EquipItemConvertSelectWindow::EquipGroup& group : picker.Groups()) {
    if (group.subType != subType || group.itemGroupNameBar == nullptr) continue;
    if (group.itemGroupNameBar->btnOpen == nullptr || !group.itemGroupNameBar->btnOpen->Click()) return nullptr;
    for (EquipItemIcon* cell : group.itemGroup->listEquipItemIcon)
      if (cell->node()->activeInHierarchy() && cell->itemData != nullptr && cell->itemData->no == no) return cell;
  }
  return nullptr;
}

}  // namespace

void RunConvertWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
  const ScenesRunning running;
  // The Legend sword and axe, held: the one of the higher level hands it to the other, so that a
  // later run on the same save converts back; with neither levelled, the sword is levelled by the rules.
  const auto held = [hero](int32_t no) {
    Item::ItemData* item = hero->inventory.Get(no);
    return item != nullptr && item->count >= 1 ? item : hero->inventory.AddItem(no, 1);
  };
  Item::ItemData* source = held(kLegendSword);
  Item::ItemData* target = held(kLegendAxe);
  if (source == nullptr || target == nullptr) return;
  if (target->level > source->level) std::swap(source, target);
  if (source->level < 1)
    while (source->level < kLevel && source->LevelUp(nullptr).empty()) {
    }
  for (GoodsType goods : {GoodsType::Gold, GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook})
    hero->wealth.Add(goods, 1000000);
  std::printf("play: convert from %s to %s\n", LevelAndStep(*source).c_str(), LevelAndStep(*target).c_str());

  if (!StepUntil(step, WindowGone<EquipItemUpgradeWindow>)) {
    std::printf("play: an earlier action window did not close\n");
    return;
  }
  EquipItemUpgradeWindow::Show(source, nullptr, nullptr);
  if (!StepUntil(step, [] { return ActiveWindow<EquipItemUpgradeWindow>() != nullptr; })) {
    std::printf("play: convert action window did not open\n");
    return;
  }
  EquipItemUpgradeWindow* window = ActiveWindow<EquipItemUpgradeWindow>();
  pageEquipConvert* page = ConvertPage(window);
  // The window keeps its tab from one use to the next: the tab is tapped unless it is on already.
  platform::Toggle* tab = window->Tabs().size() > kConvertTab ? window->Tabs()[kConvertTab] : nullptr;
  if (page == nullptr || tab == nullptr || (!tab->isOn() && !tab->Click()) ||
      !StepUntil(step, [page, source] { return page->Source() == source; })) {
    std::printf("play: convert tab did not open\n");
    window->OnClickClose();
    return;
  }
  if (page->btnOpenList == nullptr || !page->btnOpenList->Click() ||
      !StepUntil(step, [] { return ActiveWindow<EquipItemConvertSelectWindow>() != nullptr; })) {
    std::printf("play: convert picker did not open\n");
    window->OnClickClose();
    return;
  }
  EquipItemConvertSelectWindow* picker = ActiveWindow<EquipItemConvertSelectWindow>();
  EquipItemIcon* cell = OpenGroupCell(*picker, target->GetSubType(), target->no);
  if (cell == nullptr || cell->btnSelect == nullptr || !cell->btnSelect->Click() || page->Target() != target) {
    std::printf("play: convert picker lists no %d\n", target->no);
    picker->OnClickClose();
    window->OnClickClose();
    return;
  }
  step();
  core::StringHelper price;
  for (const auto& [goods, amount] : page->TargetPrice())
    price.AppendFormat("{0}{1} {2}", price.Length() > 0 ? ", " : "", platform::EnumToString(goods), amount);
  std::printf("play: convert price %s\n", price.ToString().c_str());

  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (page->objBtnConvert == nullptr || !page->objBtnConvert->Click() ||
      !StepUntil(step, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; }) ||
      !ClickAt(ActiveWindow<UIConsumeConfirmPopup>()->node(), "Popup/BtnOk")) {
    std::printf("play: convert was not confirmed\n");
    window->OnClickClose();
    return;
  }
  // The log goes out once the save has answered; other logs may land before it.
  const auto convertLog = [&]() -> nlohmann::ordered_json {
    if (!storedLogs) return nullptr;
    const nlohmann::ordered_json logs = storedLogs();
    for (size_t i = logsBefore; i < logs.size(); ++i)
      if (logs[i].value("content", "") == growth_texts::kConvertLog) return logs[i];
    return nullptr;
  };
  StepUntil(step, [&] { return !UI::ServerWaitWindow::IsShow() && (!storedLogs || !convertLog().is_null()); });
  std::printf("play: converted through the window: %s, %s\n", LevelAndStep(*source).c_str(), LevelAndStep(*target).c_str());
  const nlohmann::ordered_json log = convertLog();
  if (!log.is_null())
    std::printf("play: game log %s %s, %zu records\n", growth_texts::kConvertLog, log.value("subcontent", "").c_str(),
                log["record"].size());
  window->OnClickClose();
  StepUntil(step, WindowGone<EquipItemUpgradeWindow>);
}

// The promotion, through the windows as a player uses them: spare copies of a Unique armour opened
// in the info window, its promotion button pressed, two promotions chosen in the promotion window
// and made; then the counts held and the game log the loopback server stored.
namespace {

// A Unique armour whose next number is Unique too; the bulk promotion before touches weapons only.
constexpr int32_t kArmour = 60017;
// Enough for two promotions with one copy left, so that the plus button has a step to take.
constexpr int kSpareCopies = 11;

int Held(const HeroData& hero, int32_t no) {
  const Item::ItemData* item = hero.inventory.Get(no);
  return item != nullptr ? item->count : 0;
}

}  // namespace

void RunPromotionWindowPlay(UserData& user, const std::function<void()>& step,
                            const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  Item::ItemData* armour = hero->inventory.AddItem(kArmour, kSpareCopies);
  if (armour == nullptr) return;
  const int heldBefore = armour->count;
  const int nextBefore = Held(*hero, kArmour + 1);
  std::printf("play: promotion of %d (need %d): %d held, %d x%d held\n", kArmour,
              ConstantDataTable::EquipPromotionConsumeCount(kArmour), heldBefore, kArmour + 1, nextBefore);

  EqupItemInfoWindow::Show(armour, nullptr);
  if (!StepUntil(step, [] { return ActiveWindow<EqupItemInfoWindow>() != nullptr; })) {
    std::printf("play: promotion: the info window did not open\n");
    return;
  }
  EqupItemInfoWindow* info = ActiveWindow<EqupItemInfoWindow>();
  const auto closeInfo = [&] {
    ClickAt(info->node(), "btnClose");
    StepUntil(step, [] { return ActiveWindow<EqupItemInfoWindow>() == nullptr; });
  };
  if (!ClickAt(info->node(), "objBtnFrame/btnPromotion") ||
      !StepUntil(step, [] { return ActiveWindow<EquipItemPromotionWindow>() != nullptr; })) {
    std::printf("play: promotion: the promotion window did not open\n");
    closeInfo();
    return;
  }
  EquipItemPromotionWindow* window = ActiveWindow<EquipItemPromotionWindow>();
  PageEquipPromotion* page = window->pagePromotion;
  ClickAt(page->node(), "btnPlusConsumeCount");
  const int chosen = page->ConsumeCount();
  std::printf("play: promotion window: %s chosen of at most %d promotions\n",
              page->txtConsumeCount != nullptr ? page->txtConsumeCount->text().c_str() : "", page->MaxMakeCount());
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (!ClickAt(page->node(), "btnEnablePromotion")) {
    std::printf("play: promotion: nothing to promote\n");
  } else {
    // The game logs go out one after another, so another one may reach the server first.
    StepUntil(step, [&] { return page->ServerWaitBlockId() == -1 && (!storedLogs || HasStoredGameLog(storedLogs(), logsBefore, growth_texts::kPromotionLog)); });
    std::printf("play: promoted through the window: %d copies consumed, %d x%d -> x%d, %d x%d -> x%d\n", chosen,
                kArmour, heldBefore, Held(*hero, kArmour), kArmour + 1, nextBefore, Held(*hero, kArmour + 1));
  }
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kPromotionLog, true);
  ClickAt(window->node(), "btnClose");
  StepUntil(step, [] { return ActiveWindow<EquipItemPromotionWindow>() == nullptr; });
  closeInfo();
}

}  // namespace demo
