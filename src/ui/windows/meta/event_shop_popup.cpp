/*
 * Shows one event's shop and keeps its goods counter current. Refresh copies the event, looks up
 * its texts and product rows by eventId, and fills the banner, the counter and the shop section;
 * an event without products goes through HideProducts instead. Awake finds the parts and
 * subscribes to wealth changes, which OnChangeWealth turns into new counter values. counterGoods
 * links the two paths: Refresh and HideProducts set it, and OnChangeWealth compares each change
 * with it.
 */
#include "ui/windows/meta/event_shop_popup.h"

#include <vector>

#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/event_group_data.h"
#include "data/event_shop_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/open_event_window.h"
#include "ui/windows/shop/ui_shop_section.h"

using Game::Network::EventInfo;
using ZELRA::Data::EventShopData;

namespace {

bool IsEventCoin(GoodsType goods) { return goods == GoodsType::Relic || goods == GoodsType::Relic2; }

}  // namespace

void EventShopPopup::Show(const EventInfo& eventInfo) { UI::OpenEventWindow<EventShopPopup>(eventInfo, isLoading); }

void EventShopPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  uiEventListItem = UI::FindPart<EventListItem>(root, "Popup/Header/EventListItem");
  txtDescription = UI::FindPart<platform::Label>(root, "Popup/TxtDescription");
  txtEventInfo = UI::FindPart<platform::Label>(root, "Popup/TxtEventInfo");
  uiWealthCost = UI::FindPart<UIWealthCost>(root, "Popup/WealthCost");
  uiShopSection = UI::FindPart<UIShopSection>(root, "Popup/ShopSection");
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      // The listener captures an ObjectRef rather than this, and a change that arrives when the
      // popup is gone finds null and does nothing.
      const platform::ObjectRef<EventShopPopup> self(this);
      UI::HudChannels().ListenTo<WealthChangeData>(root, channel, "OnChangeWealth", [self](WealthChangeData change) {
        if (EventShopPopup* popup = self.Get()) popup->OnChangeWealth(change);
      });
    }
}

void EventShopPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* shown = std::any_cast<EventInfo>(&data);
  if (shown == nullptr) {
    LogUtil::LogError("EventShopPopup opened without an EventInfo");
    return;
  }
  // A copy, because the window shows the event for longer than this call's data has to live.
  eventInfo = *shown;
  if (uiEventListItem != nullptr) uiEventListItem->Refresh(eventInfo);
  TableManager* tables = TableManager::Instance();
  const auto* groups = tables->GetTable<ZELRA::Data::EventGroupDataTable>();
  const ZELRA::Data::EventGroupData* row = groups != nullptr ? groups->GetValue(eventInfo.eventId) : nullptr;
  StringManager* texts = StringManager::Instance();
  // Without a group row both labels are set to an empty string, so a reused window does not keep
  // the last event's texts.
  UIHelper::SetText(txtDescription, row != nullptr ? texts->GetText(row->txtId) : std::string());
  UIHelper::SetText(txtEventInfo, row != nullptr ? texts->GetText(row->txtInfoId) : std::string());

  const auto* shop = tables->GetTable<ZELRA::Data::EventShopDataTable>();
  const ZELRA::Data::EventShopDataTable::RowList* list = shop != nullptr ? shop->GetListDataInGroup(eventInfo.eventId) : nullptr;
  if (list == nullptr || list->empty()) {
    // The last event's products would stay buyable under this banner.
    HideProducts();
    return;
  }
  // The first product decides for the whole window: its price type picks the counter's goods and
  // its section name heads the shop section.
  const EventShopData& first = *list->front();
  counterGoods = first.priceType;
  if (uiWealthCost != nullptr) {
    // Undoes the hiding that HideProducts may have done on an earlier opening.
    uiWealthCost->node()->SetActive(true);
    const UserData* user = SceneUserData();
    const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
    uiWealthCost->Refresh(counterGoods, hero != nullptr ? hero->wealth.Get(counterGoods) : 0, nullptr,
                          UIWealthCost::ValueFormatType::Comma);
  }
  if (uiShopSection != nullptr) {
    std::vector<const EventShopData*> rows = *list;
    uiShopSection->Refresh<EventShopData>(first.sectionName, rows, GoodsType::None, nullptr);
  }
}

void EventShopPopup::HideProducts() {
  // With None here no event coin matches in OnChangeWealth, so a later change cannot refill the
  // hidden counter.
  counterGoods = GoodsType::None;
  if (uiWealthCost != nullptr) {
    uiWealthCost->SetEmpty();
    uiWealthCost->node()->SetActive(false);
  }
  if (uiShopSection != nullptr) {
    std::vector<const EventShopData*> none;
    uiShopSection->Refresh<EventShopData>("", none, GoodsType::None, nullptr);
  }
}

void EventShopPopup::OnChangeWealth(const WealthChangeData& change) {
  // Only a change of the shown goods passes, and only for Relic or Relic2. With Relic on the
  // counter, a Relic2 change is dropped; a counter of other goods keeps the amount set by Refresh.
  if (change.wealthType != counterGoods || !IsEventCoin(change.wealthType) || uiWealthCost == nullptr) return;
  uiWealthCost->Refresh(counterGoods, change.remainCount, nullptr, UIWealthCost::ValueFormatType::Comma);
}
