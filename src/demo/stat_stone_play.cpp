// The stat-stone window as a player uses it, after the status and mission plays: opened by the top
// menu's Stone button; on the wear page two stones worn and a third refused for sharing a worn
// stone's first option; on the level-up page a stone levelled with pieces up to its step cap and
// upgraded by the seeded roll (the forced upgrade once a failure has filled the gauge); on the
// decompose page the tab's Rare stones decomposed at once; a stone-shop row bought; the window
// closed. The stones, slots, pieces, stats and the game logs the server stored are printed as
// "play: stones: ...".
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "data/shop_data.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/purchase_manager.h"
#include "model/items/sub_type.h"
#include "model/player/hero_data.h"
#include "model/player/hero_equip_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/page_stat_stone.h"
#include "ui/windows/growth/page_stat_stone_decompose.h"
#include "ui/windows/growth/page_stat_stone_level_up.h"
#include "ui/windows/growth/page_stat_stone_shop.h"
#include "ui/windows/growth/page_stat_stone_wear.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace demo {
namespace {

constexpr int kFrames = 60;
// A level-up press at a time; the pieces of a player run out long before this.
constexpr int kMaxLevelUpPresses = 60;
// Upgrade presses before giving up on a full gauge.
constexpr int kMaxUpgradeTries = 8;
// Seeds tried for a failing roll.
constexpr uint64_t kMaxRollSeeds = 10000;

void Print(const std::string& line) { std::printf("play: stones: %s\n", line.c_str()); }

bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
}

int64_t Pieces(const HeroData& hero) { return hero.wealth.Get(GoodsType::StonePiece); }

const char* StatusName(PageStatStoneLevelUp::Status status) {
  switch (status) {
    case PageStatStoneLevelUp::Status::Empty: return "Empty";
    case PageStatStoneLevelUp::Status::MaxUpgrade: return "MaxUpgrade";
    case PageStatStoneLevelUp::Status::LevelUpAble: return "LevelUpAble";
    case PageStatStoneLevelUp::Status::UpgradeAble: return "UpgradeAble";
  }
  return "?";
}

std::string StoneText(const Item::ItemData& stone) {
  return core::Format("{0} x{1} +{2} step {3} gauge {4}{5}", stone.no, stone.count, stone.level, stone.upgrade,
                      stone.failCount, stone.lockDecompose ? " locked" : "");
}

std::string Stones(const HeroData& hero) {
  std::string line = "stones";
  for (const int32_t no : {80001, 80002, 80003, 80004, 80005, 80006, 80007, 80101, 80102, 80103, 80104, 80105, 80106,
                           80107, 80201, 80202, 80203, 80204, 80205, 80206, 80207})
    if (const Item::ItemData* stone = hero.inventory.Get(no); stone != nullptr && stone->count > 0)
      line += " [" + StoneText(*stone) + "]";
  return line;
}

std::string Slots(const HeroData& hero) { return "slots " + hero.equip.StoneSaveFormString(); }

std::string HeroStats(const HeroData& hero) {
  return core::Format("PhysicalDamage {0}, SpellDamage {1}, combat power {2}",
                      static_cast<int64_t>(hero.RuntimeStat.Get(StatType::PhysicalDamage)),
                      static_cast<int64_t>(hero.RuntimeStat.Get(StatType::SpellDamage)), hero.RuntimeStat.Combat);
}

// A toast the press raised: the newest one when it differs from the one shown before.
std::string NewToast(const std::string& before) {
  const std::string now = LastToast();
  return now.empty() || now == before ? "no toast" : "toast \"" + now + "\"";
}

// The worn stones' options, and the hero's stats as last computed (the window recomputes them at
// its close).
std::string Stats(const HeroData& hero) {
  ItemOptionDoubleMap options;
  hero.GetApplyStoneOptions(options);
  std::string line = "stone options";
  for (const auto& [option, value] : options) {
    char value_text[32];
    std::snprintf(value_text, sizeof value_text, "%.4g", value);
    line += " " + platform::EnumToString(option) + "=" + value_text;
  }
  if (options.size() == 0) line += " none";
  return line + "; " + HeroStats(hero);
}

std::string State(const HeroData& hero) {
  return core::Format("{0}; {1}; pieces {2}; {3}", Stones(hero), Slots(hero), Pieces(hero), Stats(hero));
}

template <class T>
T* WaitFor(const std::function<void()>& step) {
  T* window = nullptr;
  StepUntil(step, [&] { return (window = ActiveWindow<T>()) != nullptr; }, kFrames);
  return window;
}

template <class T>
void WaitGone(const std::function<void()>& step) {
  StepUntil(step, [] { return WindowGone<T>(); }, kFrames);
}

// The button at the path below root clicked, when it is on screen.
bool Tap(platform::SceneNode* root, const char* path) {
  platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
  if (node == nullptr || !node->activeInHierarchy()) return false;
  auto* button = node->GetComponent<platform::Button>();
  return button != nullptr && button->Click();
}

// The tab of the stone's sub-type on a page's stone list, then the stone's cell, tapped.
bool TapStone(PageStatStone& page, int32_t no, const std::function<void()>& step) {
  UIPanelStoneList* list = page.uiPanelList;
  const Item::ItemData* stone = nullptr;
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) stone = hero->inventory.Get(no);
  if (list == nullptr || stone == nullptr) return false;
  const auto tab = static_cast<size_t>(static_cast<int>(stone->GetSubType()) - static_cast<int>(StoneSubType::P_Stone));
  if (tab >= list->listToggle.size()) return false;
  if (!list->listToggle[tab]->isOn()) list->listToggle[tab]->Click();
  step();
  for (UIItemStone* cell : list->uiScroll->VisibleItems())
    if (cell->Data() != nullptr && cell->Data()->no == no)
      if (auto* button = cell->GetComponent<platform::Button>()) return button->Click();
  return false;
}

// The Wear tab: slot `slotIndex` tapped (the popup of a stone worn there closed), then the stone's
// cell and the detail popup's Wear button, as a player wears it.
void WearInto(HeroData& hero, PageStatStoneWear& page, size_t slotIndex, int32_t no,
              const std::function<void()>& step) {
  if (slotIndex >= page.listSlot.size()) return Print(core::Format("no slot {0}", slotIndex + 1));
  UISlotStatStone* slot = page.listSlot[slotIndex];
  const int32_t before = hero.equip.Get(slot->slotType);
  platform::Button* slotButton = BoundButton(slot->node(), "OnBtnClick");
  if (slotButton == nullptr || !slotButton->Click()) return Print(core::Format("slot {0} takes no tap", slotIndex + 1));
  if (before != 0) {
    if (StatStoneInfoPopup* worn = WaitFor<StatStoneInfoPopup>(step)) {
      Tap(worn->node(), "Popup/BtnClose");
      WaitGone<StatStoneInfoPopup>(step);
    }
  }
  step();
  if (!TapStone(page, no, step)) return Print(core::Format("the Wear list shows no cell of {0}", no));
  StatStoneInfoPopup* popup = WaitFor<StatStoneInfoPopup>(step);
  if (popup == nullptr) return Print(core::Format("the cell of {0} opened no detail", no));
  const std::string toastBefore = LastToast();
  const bool pressed = Tap(popup->node(), "Popup/BtnWear");
  step();
  const int32_t after = hero.equip.Get(slot->slotType);
  Print(core::Format("slot {0} ({1} -> {2}) with {3}: {4}; {5}", slotIndex + 1, before, after, no,
                     !pressed ? "no Wear button" : after == no ? "worn" : "refused", NewToast(toastBefore)));
  Tap(popup->node(), "Popup/BtnClose");
  WaitGone<StatStoneInfoPopup>(step);
}

// The owned Rare or Unique stone that the pieces take furthest toward its step cap, with a copy
// beyond the upgrade's price; of those the held pieces take to the cap, one whose step keeps an
// enhance memory first, so that a failed roll fills the gauge. None when no stone can grow.
const Item::ItemData* GrowthTarget(const HeroData& hero) {
  const Item::ItemData* best = nullptr;
  int64_t bestScore = 0;
  for (const int32_t no : {80004, 80005, 80104, 80105, 80204, 80205}) {
    const Item::ItemData* stone = hero.inventory.Get(no);
    if (stone == nullptr || stone->count <= 0 || stone->isMaxUpgrade()) continue;
    bool isGoods = false;
    GoodsType costType = GoodsType::None;
    int32_t costNo = 0;
    int64_t price = 0;
    if (!stone->TryGetUpgradeCost(isGoods, costType, costNo, price) || stone->count < price + 1) continue;
    // Pieces still missing once the held ones are spent up to the cap.
    Item::FakeItemData probe(*stone);
    int64_t needed = 0;
    for (; probe.level < probe.MaxLevel(); ++probe.level) {
      int64_t cost = 0;
      if (!probe.TryGetLevelUpCost(costType, cost)) break;
      needed += cost;
    }
    const int64_t missing = needed > Pieces(hero) ? needed - Pieces(hero) : 0;
    const int64_t score = missing * 2 + (stone->AvailableEnhanceMemory() ? 0 : 1);
    if (best == nullptr || score < bestScore) {
      best = stone;
      bestScore = score;
    }
  }
  return best;
}

void PlayWear(HeroData& hero, StatStonePopup& window, const std::function<void()>& step) {
  auto* page = dynamic_cast<PageStatStoneWear*>(window.Page(StatStonePageType::Wear));
  if (page == nullptr) return Print("no Wear page");
  // Slot 1 takes a P stone in place of its own P stone, slot 2 an S stone in place of its S stone;
  // the empty slot 3 refuses a P stone while slot 1 holds one (the same first option).
  WearInto(hero, *page, 0, 80007, step);
  WearInto(hero, *page, 1, 80105, step);
  WearInto(hero, *page, 2, 80001, step);
  Print(core::Format("after wearing: {0}; wear page marked for the recompute at the close: {1}", Slots(hero), page->IsDirty() ? "yes" : "no"));
}

// The first seed from 1 whose roll of 0..9999 on the shared source misses the chance; 0 when none
// does (a sure chance).
uint64_t FailingSeed(int32_t chance) {
  for (uint64_t seed = 1; seed <= kMaxRollSeeds; ++seed) {
    platform::Random::InitState(seed);
    if (platform::Random::Range(0, 10000) >= chance) return seed;
  }
  return 0;
}

// After the upgrade button's press: a full gauge upgrades at once; otherwise the confirmation
// opens a frame later and its OK rolls. That roll is drawn on a source seeded by the play for a
// failure, so that what the earlier plays drew cannot decide it; the run's source is reseeded from
// itself after. Then frames until the save has answered. The seed used; 0 when nothing was rolled.
uint64_t ConfirmUpgrade(const Item::ItemData& stone, const std::function<void()>& step) {
  const int32_t upgrade = stone.upgrade, gauge = stone.failCount, count = stone.count;
  const auto changed = [&] { return stone.upgrade != upgrade || stone.failCount != gauge || stone.count != count; };
  StepUntil(step, [&] { return changed() || ActiveWindow<UIConsumeConfirmPopupWithItem>() != nullptr; }, kFrames);
  uint64_t seed = 0;
  if (UIConsumeConfirmPopupWithItem* popup = ActiveWindow<UIConsumeConfirmPopupWithItem>()) {
    // The run's source goes on from a seed drawn on it before.
    const uint64_t runSeed = static_cast<uint64_t>(platform::Random::Range(0, INT32_MAX)) << 31 ^
                             static_cast<uint64_t>(platform::Random::Range(0, INT32_MAX));
    seed = FailingSeed(stone.GetUpgradeRate(0));
    if (seed != 0) platform::Random::InitState(seed);
    Tap(popup->node(), "Popup/BtnOk");
    platform::Random::InitState(runSeed);
    WaitGone<UIConsumeConfirmPopupWithItem>(step);
  }
  StepUntil(step, NetworkIdle);
  step();
  return seed;
}

// The grown stone's number; 0 when none grew.
int32_t PlayLevelUp(HeroData& hero, StatStonePopup& window, const std::function<void()>& step) {
  window.listToggle[static_cast<size_t>(StatStonePageType::LevelUp)]->Click();
  step();
  auto* page = dynamic_cast<PageStatStoneLevelUp*>(window.Page(StatStonePageType::LevelUp));
  if (page == nullptr) {
    Print("no LevelUp page");
    return 0;
  }
  const Item::ItemData* target = GrowthTarget(hero);
  if (target == nullptr) {
    Print("no Rare or Unique stone to grow");
    return 0;
  }
  const int32_t no = target->no;
  if (!TapStone(*page, no, step) || page->TargetStone() == nullptr) {
    Print(core::Format("the LevelUp list shows no cell of {0}", no));
    return 0;
  }
  Item::ItemData* stone = page->TargetStone();
  std::string toastBefore = LastToast();
  const std::string before = StoneText(*stone);
  const int64_t piecesBefore = Pieces(hero);
  int presses = 0;
  while (presses < kMaxLevelUpPresses && page->CurrentStatus() == PageStatStoneLevelUp::Status::LevelUpAble) {
    const int32_t level = stone->level;
    if (!Tap(page->node(), "LevelUpLayout/BtnLevelUp")) break;
    ++presses;
    StepUntil(step, [&] { return stone->level != level; }, 5);
    if (stone->level == level) break;
  }
  Print(core::Format("level-up of {0}: {1} -> {2} in {3} presses, pieces {4} -> {5}, page {6}; {7}", no,
                     before, StoneText(*stone), presses, piecesBefore, Pieces(hero),
                     StatusName(page->CurrentStatus()), NewToast(toastBefore)));
  if (page->CurrentStatus() != PageStatStoneLevelUp::Status::UpgradeAble) {
    Print(core::Format("{0} is short of its step cap {1}: no upgrade", no, stone->MaxLevel()));
    return no;
  }
  // The level-ups are logged when the page hides, and an upgrade empties the pending records first:
  // the play leaves the page once (to the Wear tab and back) and chooses the stone again.
  window.listToggle[static_cast<size_t>(StatStonePageType::Wear)]->Click();
  step();
  window.listToggle[static_cast<size_t>(StatStonePageType::LevelUp)]->Click();
  step();
  if (!TapStone(*page, no, step) || page->TargetStone() != stone) {
    Print(core::Format("the LevelUp list shows no cell of {0} on the return", no));
    return no;
  }

  // Normal upgrades on the seeded roll until a failure has filled the gauge; then the free forced
  // upgrade.
  for (int tries = 0; tries < kMaxUpgradeTries && page->CurrentStatus() == PageStatStoneLevelUp::Status::UpgradeAble;
       ++tries) {
    const std::string was = StoneText(*stone);
    const int32_t step0 = stone->upgrade;
    char chance[32];
    std::snprintf(chance, sizeof chance, "%.2f %%", stone->GetUpgradeRate(0) / 100.0);
    toastBefore = LastToast();
    if (!Tap(page->node(), "UpgradeLayout/BtnUpgrade")) {
      Print("the upgrade button takes no press");
      break;
    }
    const uint64_t seed = ConfirmUpgrade(*stone, step);
    const std::string how = seed != 0 ? core::Format("chance {0}, roll seeded {1}", chance, seed)
                                      : std::string("the full gauge, no roll");
    Print(core::Format("upgrade of {0} ({1}): {2} -> {3}, {4}; {5}", no, how, was, StoneText(*stone),
                       stone->upgrade > step0 ? "upgraded" : "failed", NewToast(toastBefore)));
    if (stone->upgrade > step0) break;
  }
  return no;
}

// The stone list's tab of that sub-type tapped; Rare alone chosen; then decompose-all pressed and
// its confirmation confirmed, frames run until the save answered.
void DecomposeAll(HeroData& hero, PageStatStoneDecompose& page, StoneSubType subType,
                  const std::function<void()>& step) {
  UIPanelStoneList* list = page.uiPanelList;
  const auto tab = static_cast<size_t>(static_cast<int>(subType) - static_cast<int>(StoneSubType::P_Stone));
  if (tab < list->listToggle.size() && !list->listToggle[tab]->isOn()) list->listToggle[tab]->Click();
  step();
  if (page.toggleAGrade != nullptr && !page.toggleAGrade->isOn()) page.toggleAGrade->Click();
  if (page.toggleSGrade != nullptr && page.toggleSGrade->isOn()) page.toggleSGrade->Click();
  const std::string what = core::Format("decompose all Rare of tab {0}", platform::EnumToString(list->SelectedTabType));
  const std::string toastBefore = LastToast();
  const int64_t piecesBefore = Pieces(hero);
  if (!Tap(page.node(), "BtnDecomposeAll")) {
    return Print(what + ": the button takes no press");
  }
  DecomposeTargetsConfirmPopup* popup = WaitFor<DecomposeTargetsConfirmPopup>(step);
  if (popup == nullptr) {
    return Print(what + ": nothing listed; " + NewToast(toastBefore));
  }
  std::string listed;
  for (const Item::ItemData& entry : *popup->DataList()) listed += core::Format(" {0}x{1}", entry.no, entry.count);
  Print(what + ": listed" + listed);
  Tap(popup->node(), "Popup/BtnConfirm");
  WaitGone<DecomposeTargetsConfirmPopup>(step);
  StepUntil(step, NetworkIdle);
  step();
  Print(core::Format("decomposed: pieces {0} -> {1}; {2}; {3}", piecesBefore, Pieces(hero), Stones(hero),
                     NewToast(toastBefore)));
}

void PlayDecompose(HeroData& hero, StatStonePopup& window, int32_t grownStone, const std::function<void()>& step) {
  window.listToggle[static_cast<size_t>(StatStonePageType::Decompose)]->Click();
  step();
  auto* page = dynamic_cast<PageStatStoneDecompose*>(window.Page(StatStonePageType::Decompose));
  if (page == nullptr || page->uiPanelList == nullptr) return Print("no Decompose page");
  // The grown stone's tab, where it keeps a copy as a levelled stone; else the tab of the first
  // Rare stone held (the list's order: P, S, E).
  StoneSubType tab = StoneSubType::P_Stone;
  if (const Item::ItemData* grown = hero.inventory.Get(grownStone); grown != nullptr && grown->count > 0) {
    tab = static_cast<StoneSubType>(grown->GetSubType());
  } else {
    for (const int32_t no : {80004, 80104, 80204})
      if (const Item::ItemData* stone = hero.inventory.Get(no); stone != nullptr && stone->count > 0) {
        tab = static_cast<StoneSubType>(stone->GetSubType());
        break;
      }
  }
  DecomposeAll(hero, *page, tab, step);
}

void PlayShop(HeroData& hero, StatStonePopup& window, const std::function<void()>& step) {
  window.listToggle[static_cast<size_t>(StatStonePageType::Shop)]->Click();
  step();
  auto* page = dynamic_cast<PageStatStoneShop*>(window.Page(StatStonePageType::Shop));
  if (page == nullptr || page->uiShopSection == nullptr) return Print("no Shop page");
  std::string rows;
  for (const ShopData* row : page->uiShopSection->ShownRows()) rows += " " + std::to_string(row->id);
  Print("shop rows" + rows);
  // The first row whose price the player holds.
  UIShopItem* cell = nullptr;
  for (UIShopItem* item : page->uiShopSection->ShownItems())
    if (cell == nullptr && item->Row() != nullptr && hero.wealth.Get(item->Row()->priceType) >= item->Row()->priceValue)
      cell = item;
  if (cell == nullptr) return Print("no row the player can pay for");
  const ShopData& row = *cell->Row();
  const int64_t priceBefore = hero.wealth.Get(row.priceType);
  const int countBefore = hero.purchaseInfo.GetPurchaseCount(row.shopType, row.id);
  const std::string toastBefore = LastToast();
  if (cell->btnSelect == nullptr || !cell->btnSelect->Click()) return Print(core::Format("row {0} takes no press", row.id));
  if (BuyItemPopup* popup = WaitFor<BuyItemPopup>(step)) {
    Press(popup->node(), "OnBtnPurchase");
    WaitGone<BuyItemPopup>(step);
  }
  StepUntil(step, [] { return !Game::Shop::PurchaseManager::Instance()->IsPurchasing(); });
  StepUntil(step, NetworkIdle);
  Print(core::Format("bought row {0}: {1} {2} -> {3}, count {4} -> {5}; {6}", row.id,
                     platform::EnumToString(row.priceType), priceBefore, hero.wealth.Get(row.priceType), countBefore,
                     hero.purchaseInfo.GetPurchaseCount(row.shopType, row.id), NewToast(toastBefore)));
}

void PlayStoneWindow(UserData& user, const std::function<void()>& step,
                     const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData& hero = *user.CurrentHero();
  const size_t logsFrom = storedLogs().size();
  Print("before: " + State(hero));
  if (!PressTopMenuButton(TopWindowType::Stone, step)) return Print("the top menu shows no Stone button");
  StatStonePopup* window = WaitFor<StatStonePopup>(step);
  if (window == nullptr) return Print("the Stone button opened no window");
  Print(core::Format("the Stone button opens the window on page {0}", platform::EnumToString(window->CurrentPage())));
  const platform::ObjectRef<StatStonePopup> ref(window);
  PlayWear(hero, *window, step);
  const int32_t grown = PlayLevelUp(hero, *window, step);
  PlayDecompose(hero, *window, grown, step);
  PlayShop(hero, *window, step);
  if (ref.Get() == nullptr) return Print("the window went away");
  const std::string statsBefore = HeroStats(hero);
  const auto combatMarked = [] {
    return NetworkManager::HasInstance() &&
           NetworkManager::Instance()->SaveUserSheetTypeList().Contains(UserSheetType::combatPower);
  };
  const bool markedBefore = combatMarked();
  bool marked = false;
  Tap(window->node(), "Popup/BtnClose");
  StepUntil(step, [&] {
    marked = marked || combatMarked();
    return WindowGone<StatStonePopup>();
  }, kFrames);
  Print(core::Format("closed: {0} -> {1}; combatPower {2}", statsBefore, HeroStats(hero),
                     markedBefore ? "marked before" : marked ? "marked" : "not marked"));
  Print("after: " + State(hero));

  StepUntil(step, NetworkIdle);
  const nlohmann::ordered_json logs = storedLogs();
  for (const char* content : {PageStatStoneLevelUp::LOG_LEVEL_UP, PageStatStoneLevelUp::LOG_UPGRADE,
                              PageStatStoneDecompose::LOG_DECOMPOSE, Game::Shop::PurchaseManager::LOG_TITLE})
    PrintStoredGameLogs(logs, logsFrom, content, true);
}

}  // namespace

void RunStatStoneWindowPlay(UserData& user, const std::function<void()>& step,
                            const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  ScenesRunning running;
  PlayStoneWindow(user, step, storedLogs);
}

}  // namespace demo
