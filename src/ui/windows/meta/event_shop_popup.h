#pragma once
// The exchange window of a MobSpawn or CoinDrop event: the event's banner row, its texts, a counter
// of the goods its products are priced in and one shop section of its products. It stays usable
// until the event's disable time.
//
// The template's parts: "Popup/Header/EventListItem" (EventListItem, alone
// in its node: the row moves itself to the child position of its sort), "Popup/TxtDescription",
// "Popup/TxtEventInfo" (labels), "Popup/WealthCost" (UIWealthCost), "Popup/ShopSection"
// (UIShopSection).
#include <any>

#include "model/items/goods_type.h"
#include "net/event_info.h"
#include "ui/framework/ui_window.h"

class EventListItem;
class UIShopSection;
class UIWealthCost;
struct WealthChangeData;
namespace platform {
class Label;
}

class EventShopPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EventShopPopup";

  EventShopPopup() = default;
  EventShopPopup(const EventShopPopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs and with "event_finish" when the event is not (or no longer)
  // shown; no content lock.
  static void Show(const Game::Network::EventInfo& eventInfo);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  // The data is the event's Game::Network::EventInfo; anything else leaves the window unfilled.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void OnChangeWealth(const WealthChangeData& change);

  const Game::Network::EventInfo& ShownEvent() const { return eventInfo; }
  // The goods the counter shows; None while it is hidden.
  GoodsType CounterGoods() const { return counterGoods; }

  EventListItem* uiEventListItem = nullptr;
  platform::Label* txtDescription = nullptr;
  platform::Label* txtEventInfo = nullptr;
  UIShopSection* uiShopSection = nullptr;
  UIWealthCost* uiWealthCost = nullptr;

 protected:
  void Awake() override;

 private:
  void HideProducts();

  static inline bool isLoading = false;
  Game::Network::EventInfo eventInfo;
  GoodsType counterGoods = GoodsType::None;
};
