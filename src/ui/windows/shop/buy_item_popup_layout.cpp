#include "ui/windows/shop/buy_item_popup_layout.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_type.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_stat_desc_list.h"

BuyItemPopupStoneLayout::BuyItemPopupStoneLayout() = default;
BuyItemPopupStoneLayout::BuyItemPopupStoneLayout(const BuyItemPopupStoneLayout& other)
    : BuyItemPopupItemTypeLayout(other) {}
BuyItemPopupStoneLayout::~BuyItemPopupStoneLayout() = default;

void BuyItemPopupStoneLayout::Awake() { statList = UI::FindPart<UIStatDescList>(node(), "StatList"); }

void BuyItemPopupStoneLayout::Refresh(const ShopData& shopData) {
  previewItems.clear();
  TableManager::Instance()->GetDropItemsPreview(previewItems, shopData.dropId);
  const Item::RewardItemData* first = nullptr;
  for (const auto& [no, reward] : previewItems)
    if (reward.type() == RewardItemType::Item) {
      first = &reward;
      break;
    }
  if (first == nullptr) {
    LogUtil::LogWarning(core::Format("확정 지급될 아이템이 없습니다. drop id : {0}", shopData.dropId));
    if (statList != nullptr) statList->HideAll();
    return;
  }
  if (!previewItemData) previewItemData = std::make_unique<Item::FakeItemData>(first->no);
  previewItemData->no = first->no;
  previewItemData->count = static_cast<int32_t>(first->count);
  if (statList != nullptr) statList->Refresh(previewItemData.get(), previewItemData.get());
}
