// The pet window and its shop as a player uses them, after the stat-stone play: the top menu's Pet
// button and the window's shop button, then the Pet shortcut with "shop" opening both; a Gem pet
// bought through the purchase popup, released and equipped again, the MaxHP upgrade bought at x10
// and the window closed with its one save. Pets, candy, stats, the field companion and the stored
// "펫" logs printed as "play: pets: ...".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "data/pet_data.h"
#include "data/pet_upgrade_data.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/shop/pet_purchase_popup.h"
#include "ui/windows/shop/pet_shop_item.h"
#include "ui/windows/shop/pet_shop_popup.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"
#include "ui/windows/shop/ui_pet_upgrade_item_scroll.h"

namespace demo {

namespace {

constexpr int kFrames = 600;
// The x10 step tab of the pet window.
constexpr size_t kTabX10 = 1;
constexpr ItemOption kUpgraded = ItemOption::MaxHP;
// The Gem goods item that Gem pets are priced in.
constexpr int32_t kGemItem = 10002;

void Print(const std::string& line) { std::printf("play: pets: %s\n", line.c_str()); }

bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
}

std::string Pets(const HeroData& hero) {
  std::string owned;
  for (const int32_t id : hero.petInfo.listGet) owned += (owned.empty() ? "" : ",") + std::to_string(id);
  return core::Format("owned [{0}], equipped {1}, candy {2}, gems {3}", owned, hero.petInfo.selectedPetId,
                      hero.wealth.Get(GoodsType::PetCandy), hero.wealth.Get(GoodsType::Gem));
}

std::string Stats(HeroData& hero) {
  hero.RuntimeStat.Refresh(&hero, nullptr);
  char text[160];
  std::snprintf(text, sizeof text, "MaxHP %.4f, MoveSpeed %.4f, upgrade levels MaxHP %d", hero.RuntimeStat.Get(StatType::MaxHP),
                hero.RuntimeStat.Get(StatType::MoveSpeed), hero.petInfo.GetUpgradeLevel(kUpgraded));
  return text;
}

// The pet following the hero on the current map; "none" without one.
std::string Companion() {
  World* world = LoadedScene() != nullptr ? LoadedScene()->CurrentSceneWorld() : nullptr;
  const ZELRA::Pet* pet = world != nullptr ? world->CurrentPet() : nullptr;
  const auto* data = pet != nullptr ? pet->GetData<ZELRA::PetRuntimeData>() : nullptr;
  return data != nullptr ? core::Format("pet {0} on {1}", data->id, MapName(world->CurrentMapData()))
                         : std::string("none");
}

std::string Pending() {
  std::string line;
  for (const LogGoodsData& record : LogSingleTon::PendingRecords())
    line += (line.empty() ? "" : ", ") + record.code + " " + record.incDecQty;
  return line.empty() ? "none" : line;
}

template <class T>
void WaitGone(const std::function<void()>& step) {
  StepUntil(step, [] { return WindowGone<T>(); }, kFrames);
  // The shop's return reaches the pet window in the manager's next pass.
  step();
  step();
}

std::string ShopRows(const PetShopPopup& shop) {
  static const char* const kStatus[] = {"None", "Selectable", "Purchase", "Release"};
  std::string line;
  for (const PetShopItem* row : shop.Rows()) {
    if (row == nullptr || row->Data() == nullptr || !row->node()->activeInHierarchy()) continue;
    line += core::Format("{0}{1} {2}", line.empty() ? "" : ", ", row->Data()->id, kStatus[static_cast<int>(row->status)]);
  }
  return line;
}

// The row's button pressed (buy, equip or release by its status), the toast it raised printed.
bool PressRow(PetShopPopup& shop, int32_t petId, const char* what, PetShopItem::Status expected,
              const std::function<void()>& step) {
  PetShopItem* row = shop.RowOf(petId);
  if (row == nullptr || row->status != expected) {
    Print(core::Format("pet {0}'s row offers no {1}", petId, what));
    return false;
  }
  const std::string toastBefore = LastToast();
  if (!Press(row->node(), "OnBtnSelect")) {
    Print(core::Format("pet {0}'s row shows no button", petId));
    return false;
  }
  step();
  const std::string toast = LastToast();
  Print(core::Format("{0} pet {1}: toast \"{2}\"; rows {3}", what, petId, toast == toastBefore ? "" : toast, ShopRows(shop)));
  return true;
}

// The first open Gem pet not owned yet, by the shop's rows; 0 when none.
int32_t GemPetOnSale(const PetShopPopup& shop) {
  for (const PetShopItem* row : shop.Rows())
    if (row != nullptr && row->Data() != nullptr && row->node()->activeInHierarchy() &&
        row->status == PetShopItem::Status::Purchase && row->Data()->priceId == kGemItem)
      return row->Data()->id;
  return 0;
}

void PlayShop(HeroData& hero, PetShopPopup& shop, const std::function<void()>& step) {
  const int32_t petId = GemPetOnSale(shop);
  if (petId == 0) return Print("the shop offers no Gem pet to buy");
  // The earlier plays leave fewer gems than the pet's price: topped up, as a gem purchase would.
  const int64_t price = shop.RowOf(petId)->Data()->priceValue;
  if (const int64_t shortBy = price - hero.wealth.Get(GoodsType::Gem); shortBy > 0) {
    hero.wealth.Add(GoodsType::Gem, shortBy);
    Print(core::Format("pet {0} costs {1} gems: {2} gems added (standing in for a gem purchase)", petId, price, shortBy));
  }
  const int64_t gems = hero.wealth.Get(GoodsType::Gem);
  if (!PressRow(shop, petId, "buy", PetShopItem::Status::Purchase, step)) return;
  PetPurchasePopup* popup = WaitOpened<PetPurchasePopup>(step);
  if (popup == nullptr) return Print("the buy button opened no purchase popup");
  Press(popup->node(), "OnBtnConfirm");
  WaitGone<PetPurchasePopup>(step);
  const auto& owned = hero.petInfo.listGet;
  if (std::find(owned.begin(), owned.end(), petId) == owned.end())
    return Print(core::Format("the purchase popup's confirm bought nothing; {0}; toast \"{1}\"", Pets(hero), LastToast()));
  Print(core::Format("bought pet {0} through the purchase popup: gems {1} -> {2}; {3}; rows {4}", petId, gems,
                     hero.wealth.Get(GoodsType::Gem), Pets(hero), ShopRows(shop)));
  // The purchase equips the pet; the play releases it and equips it again.
  if (!PressRow(shop, petId, "release", PetShopItem::Status::Release, step)) return;
  Print("after the release: " + Pets(hero));
  if (!PressRow(shop, petId, "equip", PetShopItem::Status::Selectable, step)) return;
  Print("after the equip: " + Pets(hero));
}

PetPopup* OpenByTopMenu(const std::function<void()>& step) {
  if (!PressTopMenuButton(TopWindowType::Pet, step)) {
    Print("the top menu shows no Pet button");
    return nullptr;
  }
  PetPopup* window = WaitOpened<PetPopup>(step);
  if (window == nullptr) Print("the Pet button opened no pet window");
  return window;
}

// The x10 step on the MaxHP row and its upgrade button.
void PlayUpgrade(HeroData& hero, PetPopup& window, const std::function<void()>& step) {
  if (window.listToggle.size() <= kTabX10 || !window.listToggle[kTabX10]->Click()) return Print("the window has no x10 tab");
  step();
  const auto& rows = window.UpgradeData();
  int32_t index = -1;
  for (size_t i = 0; i < rows.size() && index < 0; ++i)
    if (rows[i].upgradeData != nullptr && rows[i].upgradeData->itemOption == kUpgraded) index = static_cast<int32_t>(i);
  if (index < 0) return Print("the window lists no MaxHP row");
  const int32_t level = hero.petInfo.GetUpgradeLevel(kUpgraded);
  const int64_t candy = hero.wealth.Get(GoodsType::PetCandy);
  window.uiUpgradeScroll->SetFocusByIndex(index, true);
  PetUpgradeListItem* row = window.uiUpgradeScroll->ActiveItem(index);
  if (row == nullptr || !Press(row->node(), "OnBtnUpgrade")) return Print("the MaxHP row shows no upgrade button");
  step();
  Print(core::Format("x{0} on the MaxHP row: level {1} -> {2} of {3}, candy {4} -> {5}; pending records {6}",
                     window.RatioUpgrade(), level, hero.petInfo.GetUpgradeLevel(kUpgraded),
                     rows[static_cast<size_t>(index)].upgradeData->levelMax, candy, hero.wealth.Get(GoodsType::PetCandy),
                     Pending()));
}

void PlayPetWindow(UserData& user, const std::function<void()>& step,
                   const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData& hero = *user.CurrentHero();
  const size_t logsFrom = storedLogs().size();
  const std::string statsAtStart = Stats(hero);
  Print("before: " + Pets(hero) + "; " + statsAtStart + "; companion " + Companion());

  // The top menu's Pet button, the window's shop button, and both closed unchanged.
  PetPopup* window = OpenByTopMenu(step);
  if (window == nullptr) return;
  Print(core::Format("the Pet button opens the pet window at x{0}, {1} upgrade rows", window->RatioUpgrade(),
                     window->UpgradeData().size()));
  if (!Press(window->node(), "OnBtnShop")) return Print("the pet window shows no shop button");
  PetShopPopup* shop = WaitOpened<PetShopPopup>(step);
  if (shop == nullptr) return Print("the shop button opened no pet shop");
  Print("the shop button opens the pet shop: rows " + ShopRows(*shop));
  Press(shop->node(), "OnClickClose");
  WaitGone<PetShopPopup>(step);
  Print(core::Format("the shop closed unchanged: the window would save {0}", window->NeedSave() ? "yes" : "no"));
  Press(window->node(), "OnBtnClose");
  WaitGone<PetPopup>(step);

  // The Pet shortcut with "shop": the window and its shop at once.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Pet, PetPopup::SHOP_OPEN_COMMAND);
  window = WaitOpened<PetPopup>(step);
  shop = window != nullptr ? WaitOpened<PetShopPopup>(step) : nullptr;
  if (shop == nullptr) return Print("the Pet shortcut with \"shop\" opened no pet window with its shop");
  Print("the Pet shortcut with \"shop\" opens the pet window and its shop");
  const platform::ObjectRef<PetPopup> ref(window);
  PlayShop(hero, *shop, step);
  Press(shop->node(), "OnClickClose");
  WaitGone<PetShopPopup>(step);
  if (ref.Get() == nullptr) return Print("the pet window went away");
  Print(core::Format("the shop closed: the window would save {0}; pending records {1}", window->NeedSave() ? "yes" : "no",
                     Pending()));

  PlayUpgrade(hero, *window, step);
  const std::string companionBefore = Companion();
  const bool needSave = window->NeedSave();
  bool spinner = false;
  Press(window->node(), "OnBtnClose");
  StepUntil(step, [&] {
    spinner = spinner || (ActiveWindow<PetPopup>() != nullptr && UI::ServerWaitWindow::IsShow());
    return WindowGone<PetPopup>();
  }, kFrames);
  StepUntil(step, NetworkIdle);
  step();
  Print(core::Format("closed: {0} the pet part{1}, pet part marked {2}; pending records {3}",
                     needSave ? "saved" : "did not save", spinner ? " behind the spinner" : "",
                     NetworkManager::HasInstance() && NetworkManager::Instance()->HasChangeData(SaveType::pet) ? "yes" : "no",
                     Pending()));
  Print("companion " + companionBefore + " -> " + Companion());
  Print("stats " + statsAtStart + " -> " + Stats(hero));
  Print("after: " + Pets(hero));
  const nlohmann::ordered_json logs = storedLogs();
  PrintStoredGameLogs(logs, logsFrom, PetPopup::LOG_TITLE, true);
  // The purchase's records carry their kind in etc, which the log lines above leave out.
  for (size_t i = logsFrom; i < logs.size(); ++i) {
    if (logs[i].value("content", "") != PetPopup::LOG_TITLE || !logs[i].contains("record")) continue;
    std::string kinds;
    for (const auto& record : logs[i]["record"])
      kinds += (kinds.empty() ? "" : ", ") + record.value("code", "") + " " +
               (record.contains("etc") && record["etc"].is_string() ? "\"" + record["etc"].get<std::string>() + "\""
                                                                   : std::string("no etc"));
    Print("stored \"" + std::string(PetPopup::LOG_TITLE) + "\" log: " + kinds);
  }
}

}  // namespace

void RunPetWindowPlay(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  ScenesRunning running;
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; }, kFrames)) return Print("no battle map to open the window on");
  PlayPetWindow(user, step, storedLogs);
}

}  // namespace demo
