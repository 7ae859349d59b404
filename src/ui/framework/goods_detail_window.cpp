/*
 * Fills a popup with one goods reward. Show loads the prefab, then passes the reward to the window
 * manager as widget data; Refresh checks that data and sets the labels, with the description found
 * through a per-type cache of text keys.
 */
#include "ui/framework/goods_detail_window.h"

#include <utility>

#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/items/item_table.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"

void GoodsDetailWIndow::Awake() {
  UI::UIWindow::Awake();
  icon = UI::FindPart<UIRewardIcon>(node(), "Popup/UIRewardIcon");
  nameLabel = UI::FindPart<platform::Label>(node(), "Popup/TextName");
  countLabel = UI::FindPart<platform::Label>(node(), "Popup/TextCount");
  descriptionLabel = UI::FindPart<platform::Label>(node(), "Popup/TextDescription");
}

platform::Routine GoodsDetailWIndow::Show(Item::RewardItemData data) {
  // isLoading turns true only after the load has finished, so later calls skip it.
  if (!isLoading) {
    platform::Routine load = UIManager::LoadPrefab<GoodsDetailWIndow>();
    co_await std::move(load);
    isLoading = true;
  }
  // Asked after the wait, as the manager may be gone by then.
  if (!UIManager::HasInstance()) co_return;
  UIManager::Instance()->GetOrCreateWidget<GoodsDetailWIndow, Item::RewardItemData>(std::move(data));
}

void GoodsDetailWIndow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  // The pointer form gives null for empty data or another type instead of throwing.
  const auto* reward = std::any_cast<Item::RewardItemData>(&uiData);
  if (reward == nullptr || reward->type() != RewardItemType::Goods) {
    LogUtil::LogError("parameter error! data is not goods");
    OnClose();
    return;
  }
  if (icon != nullptr) icon->Refresh(*reward);
  StringManager* texts = StringManager::Instance();
  if (nameLabel != nullptr) nameLabel->SetText(texts->GetText(reward->name));
  if (countLabel != nullptr) countLabel->SetText(texts->GetDigtStringWithComma(reward->count));
  if (descriptionLabel != nullptr) descriptionLabel->SetText(GetGoodsDescription(static_cast<GoodsType>(reward->subType)));
}

std::string GoodsDetailWIndow::GetGoodsDescription(GoodsType goodsType) {
  auto it = descriptionTable.find(goodsType);
  if (it == descriptionTable.end()) {
    std::string word = ItemTable::GetGoodsNameKey(goodsType);
    if (word.empty()) return {};
    static constexpr std::string_view kPrefix = "wealth_";
    // A key wealth_gold would become shop_gold_tooltip. The search stays at the erased position
    // because the rest has moved down into it. The key is cached, not the text, so GetText runs on
    // each call.
    for (size_t at = word.find(kPrefix); at != std::string::npos; at = word.find(kPrefix, at)) word.erase(at, kPrefix.size());
    it = descriptionTable.emplace(goodsType, "shop_" + word + "_tooltip").first;
  }
  return StringManager::Instance()->GetText(it->second);
}
