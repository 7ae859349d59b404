/*
 * Previews the goods in a chest and opens it. Refresh lets the base take the item, then fills the
 * slots found by Awake from the item's drop preview. OnClickUse passes the item to a behaviour
 * that OnUpdate drives, and the window refuses to close while that behaviour is locked.
 */
#include "ui/windows/inventory/chest_item_window.h"

#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/use_box_behaviour.h"

ChestItemWindow::ChestItemWindow() { rewardPreviewGoods.reserve(4); }
ChestItemWindow::ChestItemWindow(const ChestItemWindow& other) : UsableItemWndow(other) { rewardPreviewGoods.reserve(4); }
ChestItemWindow::~ChestItemWindow() = default;

void ChestItemWindow::Awake() {
  UsableItemWndow::Awake();
  if (platform::SceneNode* slots = UI::FindNode(node(), "Popup/Rewards"))
    rewardGoods = slots->GetComponentsInChildren<UIWealthCost>(true);
}

void ChestItemWindow::Refresh(const std::any& data) {
  if (!ShowItem(data)) return;
  // Hidden before the checks below, so an item without a preview does not show the goods of the
  // one before.
  for (UIWealthCost* slot : rewardGoods) slot->node()->SetActive(false);
  const UseableItemInfo* usable = UsableRow();
  const Item::ItemInfo* row = Data != nullptr ? Data->Info() : nullptr;
  if (usable == nullptr || usable->use_1 != ItemOption::RewardItem || row == nullptr || row->drop == 0) return;
  rewardPreviewGoods.clear();
  TableManager::Instance()->GetDropItemsPreview(rewardPreviewGoods, row->drop);
  size_t next = 0;
  for (const auto& [no, reward] : rewardPreviewGoods) {
    if (reward.type() != RewardItemType::Goods) {
      LogUtil::LogWarning("goods 타입이 아닌 아이템은 표시할 수 없습니다.");
      continue;
    }
    // Goods beyond the last slot are left out: with 4 slots, a fifth is not shown. The loop still
    // runs on, so later rewards of other types are logged.
    if (next >= rewardGoods.size()) continue;
    UIWealthCost* slot = rewardGoods[next++];
    slot->node()->SetActive(true);
    slot->Refresh(static_cast<GoodsType>(reward.subType), reward.count);
  }
}

void ChestItemWindow::OnClickUse() {
  if (!useBehaviour) useBehaviour = std::make_unique<UseBoxBehaviour>();
  // The callback may outlive the window, so it holds a reference it can test instead of a bare
  // this.
  const platform::ObjectRef<ChestItemWindow> self(this);
  useBehaviour->Use(Data, [self] {
    if (ChestItemWindow* window = self.Get()) window->OnClickClose();
  }, 1);
}

void ChestItemWindow::OnClickClose() {
  if (useBehaviour && useBehaviour->IsLock()) return;
  if (!IsActive()) return;
  UsableItemWndow::OnClickClose();
}

bool ChestItemWindow::OnUpdate(float deltaTime) {
  if (useBehaviour) useBehaviour->OnUpdate();
  return UsableItemWndow::OnUpdate(deltaTime);
}
