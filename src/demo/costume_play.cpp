// The costume window as a player uses it, after the growth windows: opened by the top menu's
// Costume button, the hair stepped in the hair shop and paid for, then in the dressing room the
// owned Leather armour listed and one worn as cloth. It prints the looks, the gems, the room record
// the shared room was given and the game logs the loopback server stored.
#include "demo/flows.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "demo/play_steps.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/photon_hero_data.h"
#include "net/room_client_listener.h"
#include "platform/rooms/room_client.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/ui_minimap.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/dressing_room_item.h"
#include "ui/windows/shop/dressing_room_item_scroll.h"
#include "ui/windows/shop/panel_costume_dressing_room.h"
#include "ui/windows/shop/panel_costume_hair_shop.h"
#include "ui/windows/shop/ui_skin_group.h"

namespace demo {
namespace {

constexpr const char* kLogTitle = "외형변경";

// Values 3, 0 and 7 become "[3,0,7]"; an empty list becomes "[]".
std::string Numbers(const std::vector<int32_t>& values) {
  std::string text;
  for (const int32_t value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return "[" + text + "]";
}

// Uses the server form of both parts, the same form RoomRecord prints, so the two lines can be
// compared number by number. The portrait is returned while the costume is written into the vector
// passed in.
std::string Look(const HeroData& hero) {
  std::vector<int32_t> costume;
  hero.look.costume.ToServerData(costume);
  return "portrait " + Numbers(hero.look.portrait.ToServerData()) + " costume " + Numbers(costume);
}

// What the shared room holds for the player: the portrait and costume of its "h_d" record.
std::string RoomRecord() {
  // RoomHeroRecord fills `why` when it has no record to give, and that reason is then printed in
  // place of the numbers.
  std::string why;
  const auto record = RoomHeroRecord(why);
  if (!record) return why;
  return "portrait " + Numbers(record->portrait) + " costume " + Numbers(record->costume);
}

// Confirms the open spend confirmation with its OK button and runs frames until the page's save
// has answered and the server stored one more game log.
bool ConfirmAndWait(const PanelCostume& page, const std::function<void()>& step,
                    const std::function<nlohmann::ordered_json()>& storedLogs, size_t logsBefore) {
  // The popup needs some frames to appear after the buy button. If it never does, nothing is
  // clicked and the caller reports the purchase as not confirmed.
  if (!StepUntil(step, [] { return OpenWidget<UIConsumeConfirmPopup>() != nullptr; })) return false;
  UIConsumeConfirmPopup* popup = OpenWidget<UIConsumeConfirmPopup>();
  std::printf("play: costume confirmation \"%s\"\n", TextOf(popup->txtMessage).c_str());
  if (!ClickAt(popup->node(), "Popup/BtnOk")) return false;
  // Both signs are needed: the page drops its close lock when the save has answered, and the log
  // count shows that the server stored the purchase. With logsBefore at 4 the wait ends at 5 or
  // more. Without storedLogs the lock alone decides.
  return StepUntil(step, [&] { return !page.IsCloseLock && (!storedLogs || storedLogs().size() > logsBefore); });
}

void PlayHairShop(CostumeWindow& window, HeroData& hero, const std::function<void()>& step,
                  const std::function<nlohmann::ordered_json()>& storedLogs) {
  PanelCostumeHairShop* shop = window.HairShop();
  // A missing shop also leaves `hair` null, so the single check below covers both pointers.
  UISkinGroup* hair = shop != nullptr ? shop->SkinGroup(UISkinGroup::SkinSelectType::HairType) : nullptr;
  if (hair == nullptr) {
    std::printf("play: the hair shop shows no hair selector\n");
    return;
  }
  // Copied before the selector moves, since the same label shows the next hair afterwards.
  const std::string before = TextOf(hair->textCurrent);
  ClickAt(hair->node(), "Next");
  // Stepping the selector is only a preview. The hero's own look is printed beside it to show that
  // it stays as it was until the purchase is confirmed.
  std::printf("play: hair shop selector %s -> %s, price %s gems, hero still %s\n", before.c_str(),
              TextOf(hair->textCurrent).c_str(), TextOf(shop->uiCost->countLabel).c_str(), Look(hero).c_str());
  const int64_t gems = hero.wealth.Get(GoodsType::Gem);
  // Must be counted before BtnComplete is clicked: ConfirmAndWait waits for a count above this
  // one, and the printed logs start from it.
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (!ClickAt(shop->node(), "BtnComplete") || !ConfirmAndWait(*shop, step, storedLogs, logsBefore)) {
    std::printf("play: the hair change was not confirmed\n");
    return;
  }
  std::printf("play: hair shop changed the look to %s, gems %lld -> %lld\n", Look(hero).c_str(),
              static_cast<long long>(gems), static_cast<long long>(hero.wealth.Get(GoodsType::Gem)));
  std::printf("play: hair shop room record %s\n", RoomRecord().c_str());
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, kLogTitle, true);
}

void PlayDressingRoom(CostumeWindow& window, HeroData& hero, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs) {
  // The dressing room is the second tab. The size is tested first, so a shorter list ends here and
  // is not indexed past its end.
  if (window.listToggle.size() < 2 || !window.listToggle[1]->Click()) {
    std::printf("play: the costume window has no dressing room tab\n");
    return;
  }
  step();
  PanelCostumeDressingRoom* room = window.DressingRoom();
  if (room == nullptr || room->toggleHaveItem == nullptr || room->dropDownFilter == nullptr || room->scroll == nullptr) {
    std::printf("play: the dressing room is not complete\n");
    return;
  }
  std::printf("play: dressing room lists %zu clothes\n", room->CostumeList().size());
  // Narrows the list to clothes the hero owns, so the pick further down comes from owned items.
  room->toggleHaveItem->Click();
  // The filter as a player picks it: the drop-down opened, the Leather row tapped.
  const auto& options = room->FilterOptions();
  // The drop-down rows are in the order of the filter options, so the position of Leather in the
  // options is also its row. If Leather is missing, the position equals the number of options, and
  // the test below stops before that index is used.
  const auto leather = std::find(options.begin(), options.end(), SubType::Leather);
  const auto index = static_cast<size_t>(leather - options.begin());
  room->dropDownFilter->OnClickButton();
  if (leather == options.end() || index >= room->dropDownFilter->itemList.size() ||
      room->dropDownFilter->itemList[index]->toggle == nullptr || !room->dropDownFilter->itemList[index]->toggle->Click()) {
    std::printf("play: the dressing room filter offers no Leather\n");
    return;
  }
  step();
  std::string listed;
  // CostumeList is read again here, after the filter and one frame, so it holds the narrowed list
  // and not the one counted above.
  for (const CostumeItemData& entry : room->CostumeList()) listed += (listed.empty() ? "" : ",") + std::to_string(entry.id);
  std::printf("play: dressing room owned Leather: %s\n", listed.c_str());
  // The first listed cloth the hero does not wear yet.
  int32_t pick = -1;
  // The loop ends as soon as `pick` is set. With listed ids 7 and 9 and 7 worn, index 0 is skipped
  // and `pick` becomes 1. It is an index into the list, not a costume id, and -1 means that
  // nothing suitable was found.
  for (size_t i = 0; i < room->CostumeList().size() && pick < 0; ++i)
    if (room->CostumeList()[i].id != hero.look.costume.armor) pick = static_cast<int32_t>(i);
  if (pick < 0) {
    std::printf("play: the dressing room lists no other owned Leather\n");
    return;
  }
  // The list is scrolled to the item before its cell is asked for, as the scroll view hands out
  // cells for active items. A null cell is caught by the button check below.
  room->scroll->SetFocusByIndex(pick, true);
  DressingRoomItem* cell = room->scroll->ActiveItem(pick);
  auto* button = cell != nullptr ? cell->GetComponent<platform::Button>() : nullptr;
  if (button == nullptr || !button->Click()) {
    std::printf("play: the dressing room cell could not be tapped\n");
    return;
  }
  std::printf("play: dressing room picked %d, price %s gems\n", cell->GetData().id, TextOf(room->uiCost->countLabel).c_str());
  const int64_t gems = hero.wealth.Get(GoodsType::Gem);
  // The look, the gems and the log count are all taken before BtnChange, so that the line printed
  // after the save compares the state before with the state after.
  const std::string before = Look(hero);
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (!ClickAt(room->node(), "BtnChange") || !ConfirmAndWait(*room, step, storedLogs, logsBefore)) {
    std::printf("play: the cloth change was not confirmed\n");
    return;
  }
  std::printf("play: dressing room changed %s -> %s, gems %lld -> %lld\n", before.c_str(), Look(hero).c_str(),
              static_cast<long long>(gems), static_cast<long long>(hero.wealth.Get(GoodsType::Gem)));
  std::printf("play: dressing room room record %s\n", RoomRecord().c_str());
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, kLogTitle, true);
}

}  // namespace

void RunCostumePlay(UserData& user, const std::function<void()>& step,
                    const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  ScenesRunning running;
  // In the map's room, so that the other players are told of the new look.
  const bool online = SwitchOnline(true, step);
  std::printf("play: costume play %s the map's room\n", online ? "in" : "outside");
  if (!PressTopMenuButton(TopWindowType::Costume, step)) {
    std::printf("play: the top menu shows no Costume button\n");
    if (online) SwitchOnline(false, step);
    return;
  }
  if (!StepUntil(step, [] { return OpenWidget<CostumeWindow>() != nullptr; })) {
    std::printf("play: the top menu's Costume button opened no costume window\n");
    if (online) SwitchOnline(false, step);
    return;
  }
  CostumeWindow* window = OpenWidget<CostumeWindow>();
  std::printf("play: the top menu's Costume button opens the costume window; %s, gems %lld\n", Look(*hero).c_str(),
              static_cast<long long>(hero->wealth.Get(GoodsType::Gem)));
  PlayHairShop(*window, *hero, step, storedLogs);
  PlayDressingRoom(*window, *hero, step, storedLogs);
  // The window is closed and given a frame before the room is left, so the switch back happens
  // without the costume window open.
  window->OnClickClose();
  step();
  if (online) SwitchOnline(false, step);
}

}  // namespace demo
