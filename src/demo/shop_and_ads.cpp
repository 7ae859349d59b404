// What the player buys and spends once the boot's answers are in: purchases and weapon summons
// through the shop and summon windows; the rewarded videos through the shop's ad row, with the
// analytics start-up, the network time and the developer console beside them; and the spend
// confirmation as a window uses it. The shop play prints as it goes, the others once they are over.
#include "demo/flows.h"

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "core/game_event_new_mark.h"
#include "data/event_group_data.h"
#include "data/shop_data.h"
#include "data/shop_type.h"
#include "data/summon_manager.h"
#include "data/table_manager.h"
#include "data/zelra_event_type.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/purchase_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "net/developer_options.h"
#include "net/mediation_ads_manager.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/ntp_client.h"
#include "net/placement_ads_manager.h"
#include "net/save_type.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/services/ad_stand_in_host.h"
#include "platform/services/analytics.h"
#include "platform/services/developer_console.h"
#include "platform/services/in_app_store.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ticks.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/summon_page.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/summon_window.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_summon_button.h"
#include "ui/windows/shop/ui_summon_group.h"
#include "ui/windows/shop/ui_summon_list.h"
#include "ui/windows/shop/ui_summon_list_item.h"

namespace demo {

namespace {

// The sample shop's gold video row.
constexpr int32_t kAdRow = 2;

// Appended, not built in the call: GCC 12 warns falsely on string temporaries at -O3.
void Add(std::vector<std::string>& lines, const std::string& line) { lines.emplace_back(line); }

}  // namespace

// The shop and the summons as the player goes through their windows: the bottom bar's Shop toggle
// opens the shop, whose Normal tab's cells buy the daily gold row until it is sold out, the gold
// video row (its video watched) and the free gold row; the "Gem" shortcut opens the shop again on
// its Gem tab, a moment later, where the small gem pack is bought in the store. The Summon toggle
// then summons weapons with the 12 tickets held, reveals the cards frame by frame, lets the auto
// summon repeat twice and stops it, and claims the weapons' fixed reward. The badges, limits,
// balances and cards are printed as they come, the shop and summon game logs as the loopback game
// server keeps them.
namespace {

// Sample shop rows: the free daily gold, the daily gold for 50 gold, and the small gem pack of the
// Gem tab bought in the store; the gold video is kAdRow.
constexpr int32_t kFreeRow = 1;
constexpr int32_t kDailyRow = 42;
constexpr int32_t kCashRow = 11;
// Enough gold for the daily row.
constexpr int64_t kShopGold = 1000;
// The tab index of a shop type.
constexpr int TabOf(ShopType type) { return static_cast<int>(type) - 1; }
// Frames a window step may take before the play gives up on it (a minute of frames).
constexpr int kStepFrames = 3600;
// How many times the auto summon repeats before the play stops it.
constexpr int kAutoRepeats = 2;
// The summon count the play presses.
constexpr int32_t kSummonCount = 10;

using WindowType = UI::Battle::BottomWindow::WindowType;

void Print(const std::string& line) { std::printf("play: %s\n", line.c_str()); }
// What the full-screen picture of a video shows (the ads play's, below).
std::string ScreenText();

std::string Balances(const Wealth& wealth) {
  return "gold " + std::to_string(wealth.Get(GoodsType::Gold)) + ", gems " + std::to_string(wealth.Get(GoodsType::Gem)) +
         ", weapon tickets " + std::to_string(wealth.Get(GoodsType::TicketWeapon));
}

std::string Badges() {
  const GameEventNewMark* marks = UI::UIManager::Instance()->newMarkEvent;
  const auto lit = [marks](NewMarkType type) { return marks != nullptr && marks->IsNew(type) ? "on" : "off"; };
  return std::string("badges BottomShop ") + lit(NewMarkType::BottomShop) + ", BottomSummon " +
         lit(NewMarkType::BottomSummon);
}

// The manual clock's time (the windows' routines wait on it); the windows' updates run on the
// game time the scenes simulate.
double ClockSeconds() {
  platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().timeAsDouble() : 0.0;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// The shown cell of a row on the shop's shown page.
UIShopItem* Cell(const ShopWindow& shop, int32_t id) {
  UIShopPage* page = shop.ActivePage();
  if (page == nullptr) return nullptr;
  for (UIShopItem* cell : page->node()->GetComponentsInChildren<UIShopItem>(false))
    if (cell->Row() != nullptr && cell->Row()->id == id && cell->node()->activeInHierarchy()) return cell;
  return nullptr;
}

// What a cell shows: its limit, its price and marks, and whether its button takes a press.
std::string CellText(const UIShopItem& cell) {
  std::string text = Shown(cell.txtRestrictionCount ? cell.txtRestrictionCount->node() : nullptr)
                         ? "limit " + cell.txtRestrictionCount->text()
                         : std::string("no limit");
  if (Shown(cell.objAdIcon)) text += ", ad icon";
  if (Shown(cell.objFreeIcon)) text += ", free icon";
  if (cell.txtCashPrice != nullptr && Shown(cell.txtCashPrice->node())) text += ", price " + cell.txtCashPrice->text();
  if (cell.uiWealthCost != nullptr && Shown(cell.uiWealthCost->node()))
    text += ", price " + platform::EnumToString(cell.uiWealthCost->wealth) + " " + cell.uiWealthCost->strValue;
  if (Shown(cell.objComplete)) text += ", sold out";
  text += Shown(cell.objNotiBadge) ? ", red dot" : ", no red dot";
  text += cell.btnSelect != nullptr && cell.btnSelect->IsInteractable() ? "" : ", button off";
  return text;
}

std::string PopupText(const BuyItemPopup& popup) {
  std::string text = "popup \"" + TextOf(popup.txtName) + "\" x" + std::to_string(popup.PurchaseCount());
  const UIWealthCost* price = popup.uiWealthCost;
  if (price != nullptr && Shown(price->node()))
    text += " for " + platform::EnumToString(price->wealth) + " " + price->strValue;
  if (popup.txtCashPrice != nullptr && Shown(popup.txtCashPrice->node())) text += " for " + popup.txtCashPrice->text();
  if (Shown(popup.objFreeIcon)) text += ", free";
  text += Shown(popup.objFrameInfo) ? ", info \"" + TextOf(popup.txtInfo) + "\"" : ", no info";
  return text;
}

// One press of a row's cell as a player taps it: an ad row buys at once, any other opens the buy
// popup, whose purchase button is pressed; frames run until the cell's purchase is over. Prints
// what the press met.
void BuyThroughCell(HeroData& hero, const ShopWindow& shop, int32_t id, const std::string& what,
                    const std::function<void()>& step) {
  UIShopItem* found = Cell(shop, id);
  if (found == nullptr) {
    Print("shop: " + what + ": the page shows no cell of row " + std::to_string(id));
    return;
  }
  const std::string name = found->Row()->name;
  const ShopType shopType = found->Row()->shopType;
  const std::string before = CellText(*found);
  // Counted before the press: an ad row's video starts within it.
  const int firstShows = platform::MediationAds::showCount(), secondShows = platform::PlacementAds::showCount();
  if (found->btnSelect == nullptr || !found->btnSelect->Click()) {
    Print("shop: " + what + " " + name + " (" + before + "): its button takes no press");
    return;
  }
  const platform::ObjectRef<UIShopItem> cell(found);
  const auto over = [&cell] { return cell.Get() == nullptr || !cell.Get()->IsPurchasing(); };
  BuyItemPopup* popup = nullptr;
  std::string screen;
  StepUntil(
      step,
      [&] {
        if (screen.empty()) screen = ScreenText();
        return (popup = ActiveWindow<BuyItemPopup>()) != nullptr || over();
      },
      kStepFrames);
  std::string line = "shop: " + what + " " + name + " (" + before + "): ";
  if (popup != nullptr) {
    line += PopupText(*popup) + ", " + (Press(popup->node(), "OnBtnPurchase") ? "confirmed" : "no purchase button");
    StepUntil(step, [&] { return ActiveWindow<BuyItemPopup>() == nullptr && over(); }, kStepFrames);
  } else {
    line += "no popup";
  }
  if (platform::MediationAds::showCount() > firstShows) line += ", a video played by the first provider";
  if (platform::PlacementAds::showCount() > secondShows) line += ", a video played by the second provider";
  if (!screen.empty()) line += ", the screen showed \"" + screen + "\"";
  StepUntil(step, [] { return !Game::Shop::PurchaseManager::Instance()->IsPurchasing(); }, kStepFrames);
  line += "; count " + std::to_string(hero.purchaseInfo.GetPurchaseCount(shopType, id));
  if (UIShopItem* after = Cell(shop, id)) line += ", the cell shows " + CellText(*after);
  line += "; toast \"" + LastToast() + "\"; " + Balances(hero.wealth);
  Print(line);
}

// The shop's tab `index` switched on as a player taps it; frames run until its page is built.
void ChooseTab(const ShopWindow& shop, int index, const std::function<void()>& step) {
  if (index < 0 || index >= static_cast<int>(shop.listToggle.size())) return;
  platform::Toggle* tab = shop.listToggle[static_cast<size_t>(index)];
  if (!tab->isOn()) tab->Click();
  // The page lays its groups out over three frames.
  for (int i = 0; i < 4; ++i) step();
}

std::string TabBadges(const ShopWindow& shop) {
  std::string text;
  for (size_t i = 0; i < shop.listToggleNotiBadge.size(); ++i)
    if (Shown(shop.listToggleNotiBadge[i]))
      text += (text.empty() ? "" : ", ") + platform::EnumToString(static_cast<ShopType>(i + 1));
  return text.empty() ? "none" : text;
}

void PlayShopWindow(UserData& user, const std::function<void()>& step) {
  HeroData& hero = *user.CurrentHero();
  hero.wealth.Set(GoodsType::Gold, kShopGold);
  Print("shop: purse " + Balances(hero.wealth) + "; " + Badges());
  // The sample player watches no ads; this one watches the video of the gold row.
  const bool adFree = user.info.AdFree;
  user.info.AdFree = false;
  ShopWindow* shop = OpenBottomWindow<ShopWindow>(WindowType::Shop, step);
  if (shop == nullptr) {
    Print("shop: the bottom bar's Shop toggle opened no window");
    user.info.AdFree = adFree;
    return;
  }
  ChooseTab(*shop, TabOf(ShopType::Normal), step);
  Print("shop: the bottom bar's Shop toggle opens the shop on tab " + std::to_string(shop->ActiveShopIndex()) +
        "; tab red dots: " + TabBadges(*shop));
  // The daily row until its limit: its button is off once the count reaches it.
  for (int press = 1; press <= 3; ++press)
    BuyThroughCell(hero, *shop, kDailyRow, "Daily press " + std::to_string(press), step);
  MovieAdsManager* ads = MovieAdsManager::Instance();
  if (ads != nullptr && ads->mediation() != nullptr) {
    StepUntil(
        step, [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::Loaded; }, kStepFrames);
    platform::MediationAds::ScriptShow(platform::AdShowOutcome::Watched);
  }
  BuyThroughCell(hero, *shop, kAdRow, "AD", step);
  BuyThroughCell(hero, *shop, kFreeRow, "Free", step);
  Print("shop: tab red dots after the purchases: " + TabBadges(*shop));
  CloseBottomWindowByButton(*shop, step);
  user.info.AdFree = adFree;
  Print("shop: closed; " + Badges());

  // The shortcut opens the shop on its first tab and switches to the asked one a moment later.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Shop, "Gem");
  StepUntil(step, [&] { return (shop = OpenWidget<ShopWindow>()) != nullptr && shop->ActivePage() != nullptr; },
            kBottomWindowFrames);
  if (shop == nullptr) {
    Print("shop: the \"Gem\" shortcut opened no window");
    return;
  }
  const int firstTab = shop->ActiveShopIndex();
  const double opened = ClockSeconds();
  StepUntil(step, [&] { return shop->ActiveShopIndex() == TabOf(ShopType::Gem); }, kBottomWindowFrames);
  const double switched = ClockSeconds() - opened;
  for (int i = 0; i < 4; ++i) step();
  Print("shop: the \"Gem\" shortcut opens the shop on tab " + std::to_string(firstTab) + ", tab " +
        std::to_string(shop->ActiveShopIndex()) + " " + Seconds(switched) + " later");
  // The store stand-in declines unless told otherwise: the demo plays a buyer who pays.
  platform::InAppStore::SetAnswer(platform::StorePurchaseResult::Approved);
  BuyThroughCell(hero, *shop, kCashRow, "Cash", step);
  CloseBottomWindowByButton(*shop, step);
}

std::string Cards(const SummonResultWindow& window) {
  std::string text;
  int rare = 0;
  if (window.itemScroll != nullptr)
    for (const UISummonListItem* card : window.itemScroll->Icons()) {
      const Item::RewardItemData* data = card->Data();
      if (data == nullptr || !card->node()->activeInHierarchy()) continue;
      text += (text.empty() ? "" : " ") + std::to_string(data->no) + "x" + std::to_string(data->count);
      rare += card->IsRare() ? 1 : 0;
    }
  return (text.empty() ? std::string("none") : text) + " (" + std::to_string(rare) + " rare)";
}

// The result window's current summon revealed over the frames; prints its cards and how long it
// took in game time.
void Reveal(const HeroData& hero, const platform::ObjectRef<SummonResultWindow>& window, const std::string& what,
            const std::function<void()>& step) {
  const float start = GameSceneManager::GameTime();
  StepUntil(step, [&] { return window.Get() == nullptr || window.Get()->OpenComplete(); }, kStepFrames);
  const SummonResultWindow* shown = window.Get();
  if (shown == nullptr || !shown->OpenComplete()) {
    Print("summon: " + what + ": the cards were not revealed");
    return;
  }
  Print("summon: " + what + " revealed in " + Seconds(GameSceneManager::GameTime() - start) + ": " + Cards(*shown) + "; " +
        Balances(hero.wealth));
}

UISummonButton* CountButton(const UISummonGroup& group, int32_t count) {
  for (UISummonButton* button : group.summonButtons)
    if (button->SummonCount() == count) return button;
  return nullptr;
}

std::string ButtonText(const UISummonButton& button) {
  std::string text = "\"" + TextOf(button.summonLabel) + "\"";
  if (button.costLabel != nullptr)
    text += " for " + platform::EnumToString(button.costLabel->wealth) + " " + button.costLabel->strValue;
  return text;
}

// The group's button of kSummonCount pressed; the result window once it shows, none when the summon
// was refused.
SummonResultWindow* PressSummon(SummonWindow& window, UISummonGroup& group, const std::string& what,
                                const std::function<void()>& step) {
  UISummonButton* button = CountButton(group, kSummonCount);
  auto* press = button != nullptr ? button->GetComponent<platform::Button>() : nullptr;
  if (press == nullptr) {
    Print("summon: " + what + ": the group has no button of " + std::to_string(kSummonCount));
    return nullptr;
  }
  const std::string label = ButtonText(*button);
  const platform::ObjectRef<SummonWindow> owner(&window);
  press->Click();
  SummonResultWindow* result = nullptr;
  StepUntil(
      step,
      [&] {
        result = ActiveWindow<SummonResultWindow>();
        return result != nullptr || owner.Get() == nullptr || !owner.Get()->IsSummoning();
      },
      kStepFrames);
  Print("summon: " + what + ": the button " + label +
        (result != nullptr ? std::string(" opens the result window") : " is refused; toast \"" + LastToast() + "\""));
  return result;
}

void CloseResult(const platform::ObjectRef<SummonResultWindow>& window, const std::function<void()>& step) {
  if (window.Get() != nullptr) Press(window.Get()->node(), "OnClickClose");
  StepUntil(step, [] { return ActiveWindow<SummonResultWindow>() == nullptr; }, kBottomWindowFrames);
  step();
}

void SetToggle(platform::Toggle* toggle, bool on) {
  if (toggle != nullptr && toggle->isOn() != on) toggle->Click();
}

void PlaySummonWindow(UserData& user, const std::function<void()>& step) {
  HeroData& hero = *user.CurrentHero();
  Print("summon: purse " + Balances(hero.wealth) + ", weapon summon experience " +
        std::to_string(hero.wealth.GetSummonShopExp(ItemType::Weapon)) + "; " + Badges());
  SummonWindow* window = OpenBottomWindow<SummonWindow>(WindowType::Summon, step);
  SummonPage* page = window != nullptr ? window->CurrentPage() : nullptr;
  UISummonGroup* group = page != nullptr ? page->GroupOf(ItemType::Weapon) : nullptr;
  if (group == nullptr) {
    Print("summon: the bottom bar's Summon toggle opened no weapon summons");
    return;
  }
  const platform::Label* tickets = group->ticketCountLabel != nullptr ? group->ticketCountLabel->countLabel : nullptr;
  Print("summon: the bottom bar's Summon toggle opens the " + platform::EnumToString(window->CurrentPageType()) +
        " page; weapons: tickets " + TextOf(tickets) + ", experience \"" + TextOf(group->summonExpLabel) + "\", red dot " +
        (Shown(group->redDot) ? "on" : "off"));
  // The cards are revealed one by one, not skipped; the toggles go back as they were afterwards.
  const bool autoWas = page->AutoSummon(), skipWas = page->SkipAnimation();
  SetToggle(page->skipAnimationToggle, false);
  SetToggle(page->autoSummonToggle, false);

  platform::ObjectRef<SummonResultWindow> result(PressSummon(*window, *group, "first summon", step));
  Reveal(hero, result, "first summon", step);
  CloseResult(result, step);
  // Fewer tickets than the count (of the 12 held and the daily row's): the last ones are summoned.
  result = platform::ObjectRef<SummonResultWindow>(PressSummon(*window, *group, "second summon", step));
  Reveal(hero, result, "second summon", step);
  CloseResult(result, step);

  SetToggle(page->autoSummonToggle, true);
  result = platform::ObjectRef<SummonResultWindow>(PressSummon(*window, *group, "auto summon", step));
  Reveal(hero, result, "auto summon", step);
  for (int repeat = 1; repeat <= kAutoRepeats && result.Get() != nullptr && result.Get()->AutoSummon(); ++repeat) {
    const float waited = GameSceneManager::GameTime();
    const float delay = result.Get()->AutoSummonDelay();
    StepUntil(
        step,
        [&] { return result.Get() == nullptr || !result.Get()->OpenComplete() || !result.Get()->AutoSummon(); },
        kStepFrames);
    if (result.Get() == nullptr || result.Get()->OpenComplete()) break;
    Print("summon: auto repeat " + std::to_string(repeat) + " after a delay of " + Seconds(delay) + " (" +
          Seconds(GameSceneManager::GameTime() - waited) + " with the summon's answer)");
    Reveal(hero, result, "auto repeat " + std::to_string(repeat), step);
  }
  if (result.Get() != nullptr) {
    const bool stopped = Press(result.Get()->node(), "OnClickStopAutoSummon");
    step();
    Print(std::string("summon: the Stop Auto button ") + (stopped ? "pressed" : "not shown") + ": auto summon " +
          (result.Get() != nullptr && result.Get()->AutoSummon() ? "on" : "off") + "; toast \"" + LastToast() + "\"");
  }
  CloseResult(result, step);
  SetToggle(page->autoSummonToggle, autoWas);
  SetToggle(page->skipAnimationToggle, skipWas);

  // The fixed reward through the group's reward button and the popup's claim.
  const int64_t expBefore = hero.wealth.GetSummonShopExp(ItemType::Weapon);
  Press(group->node(), "OnClickRewardButton");
  SummonRewardPopup* reward = nullptr;
  StepUntil(step, [&] { return (reward = ActiveWindow<SummonRewardPopup>()) != nullptr; }, kBottomWindowFrames);
  if (reward == nullptr) {
    Print("summon: the reward button opened no popup");
  } else {
    const std::string name = TextOf(reward->rewwardItemNameLabel);
    const bool claimed = Press(reward->node(), "OnClickGetReward");
    StepUntil(step, [] { return !SummonManager::Instance()->IsSaving(); }, kStepFrames);
    Print("summon: the reward popup shows \"" + name + "\"; claim " + (claimed ? "pressed" : "not offered") +
          ": weapon summon experience " + std::to_string(expBefore) + " -> " +
          std::to_string(hero.wealth.GetSummonShopExp(ItemType::Weapon)) + "; toast \"" + LastToast() + "\"; " +
          Balances(hero.wealth));
    if (SummonRewardPopup* open = ActiveWindow<SummonRewardPopup>()) Press(open->node(), "OnClickClose");
    StepUntil(step, [] { return ActiveWindow<SummonRewardPopup>() == nullptr; }, kBottomWindowFrames);
  }
  if (SummonWindow* open = OpenWidget<SummonWindow>()) CloseBottomWindowByButton(*open, step);
  Print("summon: closed; " + Badges());
}

}  // namespace

void RunShopPlay(UserData& user, const std::function<void()>& step,
                 const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance() || SummonManager::Instance() == nullptr ||
      Game::Shop::PurchaseManager::Instance() == nullptr)
    return;
  // Limits and their periods follow the server clock; until the login has told it, the shop
  // takes the device's.
  if (NetworkManager::ServerTime() == 0) {
    if (platform::Engine* engine = platform::Engine::Current())
      NetworkManager::Instance()->UpdateServerTime(platform::ticks::ToUnixSeconds(engine->clock().UtcNowTicks()));
    Print("shop: no server time yet, the device clock stands in");
  }
  const size_t logsBefore = storedLogs().size();
  PlayShopWindow(user, step);
  PlaySummonWindow(user, step);

  HeroData& hero = *user.CurrentHero();
  const auto passEvents = NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::Pass);
  if (passEvents.empty()) std::printf("event pass: no pass event runs, nothing advanced\n");
  for (const auto& [eventId, info] : passEvents) {
    const auto* group = TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(eventId);
    if (group == nullptr) continue;
    std::printf("event pass %d of event %d: progress %d\n", group->eventInfo, eventId,
                static_cast<int>(hero.eventInfo.GetEventPassProgressInfo(eventId, group->eventInfo).ProgressCount()));
  }
  NetworkManager* network = NetworkManager::Instance();
  if (auto saved = network->GetSaveData(SaveType::buy)) {
    // Purchase times follow the server clock, which differs from run to run.
    for (auto& [shop, entries] : saved->items())
      for (auto& [id, values] : entries.items())
        if (values.is_array() && values.size() >= 2 && id != "empty") values[1] = "<time>";
    std::printf("buy %s\n", saved->dump().c_str());
  }
  if (const auto saved = network->GetSaveData(SaveType::evtProc)) std::printf("evtProc %s\n", saved->dump().c_str());
  // The game logs the purchases and summons posted, once the server has answered them all.
  StepUntil(
      step,
      [network] { return !network->IsRequestInFlight() && network->QueuedRequestCount() == 0; }, kStepFrames);
  const nlohmann::ordered_json logs = storedLogs();
  PrintStoredGameLogs(logs, logsBefore, Game::Shop::PurchaseManager::LOG_TITLE, true);
  PrintStoredGameLogs(logs, logsBefore, SummonManager::LOG_TITLE, true);
  std::fflush(stdout);
}

// The rewarded videos, the analytics start-up, the network time and the developer options. Videos
// are bought through the shop's ad row as a player buys them: one closed early, one watched by the
// first provider, and, with the first provider's next load failing, one from the second provider.
// The time server is a loopback one of the run's own, told the device's time plus a small drift, so
// that a seeded run repeats. The lines are printed once it is over.
namespace {

// Frames a step may take before the play gives up on it (a minute of frames).
constexpr int kPatienceFrames = 3600;
// How far the loopback time server's clock runs ahead of the device's.
constexpr int64_t kServerDriftMs = 1250;

std::string IsoText(int64_t ticks) {
  const platform::ticks::DateParts d = platform::ticks::ToDate(ticks);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year, d.month, d.day, d.hour, d.minute, d.second,
                d.millisecond);
  return text;
}

// What the full-screen picture shows while a video plays: its title and the countdown.
std::string ScreenText() {
  platform::AdStandInHost* host = platform::AdStandInHost::Get();
  platform::SceneNode* screen = host != nullptr ? host->screen() : nullptr;
  if (screen == nullptr) return {};
  std::string text;
  for (const platform::Label* label : screen->GetComponentsInChildren<platform::Label>(true)) {
    if (!text.empty()) text += " | ";
    text += label->text();
  }
  return text;
}

void PlayAds(UserData& user, std::vector<std::string>& lines, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  Game::Shop::PurchaseManager* shop = Game::Shop::PurchaseManager::Instance();
  const ShopDataTable* rows = TableManager::Instance()->GetTable<ShopDataTable>();
  MovieAdsManager* ads = MovieAdsManager::Instance();
  const ShopData* row = rows != nullptr ? rows->GetValue(kAdRow) : nullptr;
  if (hero == nullptr || shop == nullptr || row == nullptr || ads == nullptr || ads->mediation() == nullptr ||
      ads->placement() == nullptr) {
    Add(lines, "ads: no shop or video providers");
    return;
  }
  const auto firstLoaded = [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::Loaded; };
  // Whether a video played.
  const auto buy = [&](const char* what) -> bool {
    const int firstShows = platform::MediationAds::showCount();
    const int secondShows = platform::PlacementAds::showCount();
    auto outcome = std::make_shared<int>(-1);
    shop->Purchase(*row, 1, [outcome](const ShopData&, bool ok) { *outcome = ok ? 1 : 0; });
    std::string screen;
    StepUntil(
        step,
        [&] {
          if (screen.empty()) screen = ScreenText();
          return *outcome >= 0;
        },
        kPatienceFrames);
    const bool byFirst = platform::MediationAds::showCount() > firstShows;
    const bool bySecond = platform::PlacementAds::showCount() > secondShows;
    const char* provider = byFirst ? "the first provider" : bySecond ? "the second provider" : "no provider";
    std::string line = std::string("ads: ") + what + ": " + row->name + " played by " + provider + ", " +
                       (*outcome == 1 ? "bought" : *outcome == 0 ? "refused" : "no answer") + ", count " +
                       std::to_string(hero->purchaseInfo.GetPurchaseCount(row->shopType, kAdRow));
    if (!screen.empty()) line += "; the screen showed \"" + screen + "\"";
    if (*outcome == 0) line += "; toast \"" + LastToast() + "\"";
    Add(lines, line);
    return byFirst || bySecond;
  };

  // The sample player watches no ads (its row is paid at once); these three videos are watched.
  const bool adFree = user.info.AdFree;
  user.info.AdFree = false;
  Add(lines, std::string("ads: the player's ad-free flag (") + (adFree ? "on" : "off") + ") is off for three videos");
  StepUntil(step, firstLoaded, kPatienceFrames);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::ClosedEarly);
  // A row refused before its video (its limit spent by an earlier run today) plays none of them.
  if (!buy("closed early")) {
    Add(lines, "ads: the row was refused before a video; the other two are not tried");
    user.info.AdFree = adFree;
    return;
  }
  StepUntil(step, firstLoaded, kPatienceFrames);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::Watched);
  // The reload after this video finds no ad.
  platform::MediationAds::ScriptLoad(false);
  buy("watched");
  StepUntil(
      step, [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::None; }, kPatienceFrames);
  Add(lines, "ads: the first provider's next load failed; the second provider's placement is " +
                  std::string(ads->placement()->IsReady() ? "loaded" : "not loaded"));
  buy("watched");
  user.info.AdFree = adFree;
}

void PlayNetworkTime(const TimeServerLink& server, std::vector<std::string>& lines, const std::function<void()>& step) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || server.port == 0) {
    Add(lines, "network time: no time server");
    return;
  }
  // The device clock to the millisecond, as the reply carries it.
  const int64_t deviceMs = platform::ticks::ToUnixMilliseconds(engine->clock().UtcNowTicks());
  const int64_t device = platform::ticks::FromUnixMilliseconds(deviceMs);
  if (server.setTime) server.setTime(deviceMs + kServerDriftMs);
  NtpClient client("127.0.0.1", server.port);
  bool answered = false;
  std::string line;
  client.GetNetworkTimeAsync(engine->dispatcher(), [&](std::optional<int64_t> ticks, const std::string& error) {
    answered = true;
    line = ticks ? "network time: " + IsoText(*ticks) + " from the loopback time server, device clock " + IsoText(device) +
                        " (" + std::to_string((*ticks - device) / platform::ticks::kPerMillisecond) + " ms ahead)"
                 : "network time: " + error;
  });
  StepUntil(step, [&] { return answered; }, kPatienceFrames);
  Add(lines, answered ? line : "network time: no answer");
}

std::string Purse(const Wealth& wealth) {
  std::string text;
  for (const GoodsType goods : {GoodsType::Gold, GoodsType::Gem, GoodsType::Chaos, GoodsType::Dragon, GoodsType::GoldCave,
                                GoodsType::Cow, GoodsType::Dokkebe}) {
    if (!text.empty()) text += ", ";
    text += std::string(platform::EnumToString(goods)) + " " + std::to_string(wealth.Get(goods));
  }
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(';', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

void PlayDeveloperOptions(UserData& user, const std::string& commandText, std::vector<std::string>& lines) {
  const std::vector<std::string> commands = Split(commandText);
  platform::DeveloperConsole* console = platform::DeveloperConsole::Current();
  if (console == nullptr || DeveloperOptions::Current() == nullptr) {
    if (!commands.empty())
      Add(lines, "developer: " + std::to_string(commands.size()) +
                      " console commands refused: the developer switch is off (--developer)");
    return;
  }
  for (const platform::ConsoleEntry* entry : console->Listing()) {
    std::string line = "developer option " + std::to_string(entry->sortOrder) + ": " + entry->name + " \"" +
                       entry->displayName + "\"";
    if (entry->kind == platform::ConsoleEntryKind::Action) {
      line += ", action";
    } else {
      line += ", " + entry->type;
      if (entry->minimum && entry->maximum) {
        char range[96];
        std::snprintf(range, sizeof range, ", %.0f..%.0f by %.0f", *entry->minimum, *entry->maximum, entry->increment);
        line += range;
      }
      line += " = " + console->Get(entry->name).value_or("");
    }
    Add(lines, line);
  }
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr) return;
  Add(lines, "developer: purse before: " + Purse(hero->wealth));
  std::vector<std::string> changed;
  console->AddPropertyChangedListener([&changed](const std::string& name) { changed.push_back(name); });
  for (const std::string& command : commands) {
    const size_t equals = command.find('=');
    const bool done = equals == std::string::npos ? console->Invoke(command)
                                                  : console->Set(command.substr(0, equals), command.substr(equals + 1));
    Add(lines, "developer: " + command + (done ? " done" : " refused"));
  }
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + name;
  Add(lines, "developer: purse after: " + Purse(hero->wealth));
  Add(lines, "developer: changed " + (names.empty() ? std::string("nothing") : names) + "; HeroUltimate = " +
                  console->Get("HeroUltimate").value_or("?") + ", MaxDamage = " + console->Get("MaxDamage").value_or("?"));
}

}  // namespace

void RunAdsTimePlay(UserData& user, const std::string& developerCommands, const TimeServerLink& timeServer,
                    const std::function<void()>& step) {
  std::vector<std::string> lines;
  Add(lines, std::string("analytics: data collection ") + (platform::Analytics::collectionEnabled() ? "on" : "off"));
  PlayAds(user, lines, step);
  PlayNetworkTime(timeServer, lines, step);
  PlayDeveloperOptions(user, developerCommands, lines);
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The spend confirmation as a window uses it: Gem 500 and Gold 0 listed and confirmed with the OK
// button, then a second one closed with the back key. Both answers are printed.
namespace {

constexpr int kWaitFrames = 120;

std::string AnswerText(bool confirmed, const std::shared_ptr<SpendListInfo::Spend>& spend) {
  std::string text = confirmed ? "confirmed" : "declined";
  if (spend == nullptr) return text + " (no map)";
  text += " {";
  bool first = true;
  for (const auto& [goods, amount] : *spend) {
    if (!first) text += ", ";
    text += platform::EnumToString(goods);
    text += ' ';
    text += std::to_string(amount);
    first = false;
  }
  text += '}';
  return text;
}

// Opens the popup and steps until it shows; nullptr when it did not come.
UIConsumeConfirmPopup* Open(const std::string& comment, std::shared_ptr<SpendListInfo::Spend> spend,
                            std::shared_ptr<std::string> answer, const std::function<void()>& step) {
  UIConsumeConfirmPopup::Show(SpendListInfo(comment, std::move(spend)),
                              [answer](bool confirmed, std::shared_ptr<SpendListInfo::Spend> map) {
                                if (!answer->empty()) *answer += "; ";
                                *answer += AnswerText(confirmed, map);
                              });
  for (int i = 0; i < kWaitFrames && UIConsumeConfirmPopup::IsLoading(); ++i) step();
  return UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
}

std::string Rows(const UIConsumeConfirmPopup& popup) {
  std::string rows;
  for (const UIWealthCost* row : popup.listUiWealthCost) {
    if (!row->node()->activeInHierarchy()) continue;
    if (!rows.empty()) rows += ", ";
    rows += platform::EnumToString(row->wealth);
    rows += ' ';
    rows += row->strValue;
  }
  return rows.empty() ? "none" : rows;
}

}  // namespace

void RunSpendConfirmPlay(const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = 500;
  (*spend)[GoodsType::Gold] = 0;

  auto first = std::make_shared<std::string>();
  if (UIConsumeConfirmPopup* popup = Open("Spend?", spend, first, step)) {
    std::printf("spend confirmation: rows %s\n", Rows(*popup).c_str());
    if (platform::Button* ok = UI::FindPart<platform::Button>(popup->node(), "Popup/BtnOk")) ok->Click();
    step();
  }
  std::printf("spend confirmation answered: %s\n", first->empty() ? "nothing" : first->c_str());

  auto second = std::make_shared<std::string>();
  if (Open("Spend?", spend, second, step) != nullptr) {
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Press(platform::KeyCode::Escape);
    step();
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Release(platform::KeyCode::Escape);
    step();
  }
  std::printf("spend confirmation closed with the back key: %s\n", second->empty() ? "nothing" : second->c_str());
}

}  // namespace demo
