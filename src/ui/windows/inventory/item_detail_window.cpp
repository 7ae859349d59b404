/*
 * Fills the detail popup for one item. Both Show overloads raise the shared isLoading flag and
 * start a next-frame opening; Awake looks up the template parts and subscribes to item changes.
 * Refresh unpacks the payload and passes a held item or the window's own display-only item to
 * ShowItem, which fills the labels and then calls RefreshEquipStats for the option rows. data_,
 * shownNo_ and shownFake_ link the drawing with OnChanageItem, which redraws or closes the window
 * later.
 */
#include "ui/windows/inventory/item_detail_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_item_icon.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace {

// TData is spelled out by the callers because Refresh recognises a payload by its exact type:
// std::any_cast tells an Item::ItemData* from a const Item::ItemData*.
template <class TData>
void Open(TData data) {
  GameScene* scene = GameContext::CurrentGameScene();
  UI::UIManager::Instance()->StartRoutine(
      UI::OpenNextFrame<ItemDetailWindow, TData>(platform::ObjectRef<GameScene>(scene), std::move(data)));
}

// The worn item of the slot an item type goes to; accessories and other kinds have none here.
const Item::ItemData* WornItem(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::SubWeapon:
    case ItemType::Armor:
    case ItemType::Boot:
      break;
    default:
      return nullptr;
  }
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // The numeric value of the item type doubles as the slot index, so the two numberings must stay
  // in step.
  return hero != nullptr ? hero->GetEquipItem(static_cast<int>(type)) : nullptr;
}

}  // namespace

void ItemDetailWindow::Show(Item::ItemData* item) {
  // The manager is checked before the flag goes up: a flag raised with no opening under way would
  // turn away later calls until ResetLoading.
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  // The pointer travels to the next frame, not a copy of the item, so the item has to stay alive
  // until the window has opened.
  Open<Item::ItemData*>(item);
}

void ItemDetailWindow::Show(const Item::RewardItemData& reward) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  // Here the reward is copied into the routine, so the caller's object may go away at once.
  Open<Item::RewardItemData>(reward);
}

void ItemDetailWindow::Awake() {
  using UI::FindPart;
  UI::UIWindow::Awake();
  if (platform::SceneNode* found = node()->Find("Popup/UIItemIcon")) icon = found->GetComponent<UIItemIcon>();
  nameLabel = FindPart<platform::Label>(node(), "Popup/TxtName");
  itemTypeLabel = FindPart<platform::Label>(node(), "Popup/TxtType");
  categoryLabel = FindPart<platform::Label>(node(), "Popup/TxtCategory");
  subTypeLabel = FindPart<platform::Label>(node(), "Popup/TxtSubType");
  gradeLabel = FindPart<platform::Label>(node(), "Popup/TxtGrade");
  charmLabel = FindPart<platform::Label>(node(), "Popup/TxtCharm");
  expalinLabel = FindPart<platform::Label>(node(), "Popup/TxtExplain");
  equipItemGroup = UI::FindNode(node(), "Popup/EquipItemGroup");
  if (platform::SceneNode* rows = UI::FindNode(node(), "Popup/Stats"))
    statDescriptions = rows->GetComponentsInChildren<UIItemStatDescriptionDetail>(true);
  // The item-change channel, heard while the window is shown.
  if (UI::UIManager::HasInstance()) {
    if (GameEventIntArray* channel = UI::UIManager::Instance()->onChangeItem) {
      UI::HudChannels channels;
      const platform::ObjectRef<ItemDetailWindow> self(this);
      channels.ListenTo<std::vector<int>>(node(), channel, "onChangeItem", [self](std::vector<int> itemNos) {
        // The handler asks the reference for the window on each notice, so one that arrives after
        // the window is gone does nothing.
        if (ItemDetailWindow* window = self.Get()) window->OnChanageItem(itemNos);
      });
    }
  }
}

void ItemDetailWindow::Refresh(const std::any& uiData) {
  // 1.
  UI::UIWindow::Refresh(uiData);
  if (!uiData.has_value()) return;
  // 2.
  if (Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData)) {
    // A null item is a recognised payload but leaves the window as it was.
    if (*item == nullptr) return;
    ShowItem(*item, false);
    return;
  }
  if (const auto* reward = std::any_cast<Item::RewardItemData>(&uiData)) {
    // One display-only item is created at the first reward and rewritten for later ones, so data_
    // can point to it for as long as the window lives.
    if (!tmpTransData) tmpTransData = std::make_unique<Item::FakeItemData>(reward->no);
    tmpTransData->no = reward->no;
    // The 64-bit count is limited to the 32-bit range before the cast: 3000000000 becomes
    // 2147483647 and -5 becomes 0.
    tmpTransData->count = static_cast<int32_t>(std::clamp<int64_t>(reward->count, 0, INT32_MAX));
    ShowItem(tmpTransData.get(), true);
  }
}

void ItemDetailWindow::ShowItem(Item::ItemData* item, bool fromReward) {
  // 3.
  data_ = item;
  // The number and the display-only mark are copied while the item is known to be alive, for
  // OnChanageItem to compare later.
  shownNo_ = item->no;
  shownFake_ = dynamic_cast<Item::FakeItemData*>(item) != nullptr;
  if (icon != nullptr) icon->Refresh(item);
  // The shownFake_ test also covers a display-only item that came in through the pointer overload,
  // where fromReward is false.
  if (!fromReward && !shownFake_ && item->isNew) item->isNew = false;
  // 4.
  LogUtil::Log("ItemDetailWindow.Refresh item " + std::to_string(item->no));
  // 5.
  UIHelper::SetItemNameLabel(nameLabel, item);
  UIHelper::SetItemTypeLabel(itemTypeLabel, item);
  UIHelper::SetItemCategoryLabel(categoryLabel, item);
  UIHelper::SetItemSubLabel(subTypeLabel, item);
  UIHelper::SetItemGradeLabel(gradeLabel, item);
  UIHelper::SetItemCharmLabel(charmLabel, item);
  UIHelper::SetItemExplainLabel(expalinLabel, item);
  // 6.
  RefreshEquipStats();
}

void ItemDetailWindow::RefreshEquipStats() {
  // 1.
  if (equipItemGroup != nullptr) equipItemGroup->SetActive(false);
  // Rows are switched on only when drawn, so all go off first; otherwise an item with fewer
  // options would keep rows of the previous one. The fields below are reset before the early
  // return for the same reason.
  for (UIItemStatDescriptionDetail* row : statDescriptions) UI::SetPartActive(row, false);
  equipItem = nullptr;
  mainOption.clear();
  if (data_ == nullptr || data_->Info() == nullptr) return;
  // 2.
  equipItem = WornItem(data_->Type());
  if (equipItemGroup != nullptr) equipItemGroup->SetActive(equipItem != nullptr);
  // 3.
  if (const std::vector<ItemOption>* mains = data_->GetMainOptions()) mainOption = *mains;
  const ItemOptionDataCache& options = data_->EquipOption();
  // Without options the rows stay hidden, though the comparison group may already be visible.
  if (options.empty()) return;
  const ItemOptionDataCache* worn = equipItem != nullptr ? &equipItem->EquipOption() : nullptr;
  const auto isMain = [this](ItemOption option) {
    return std::find(mainOption.begin(), mainOption.end(), option) != mainOption.end();
  };
  const auto draw = [&](size_t index, const ItemOptionDataCacheInfo& info) {
    UIItemStatDescriptionDetail* row = GetOrCloneStatRow(statDescriptions, index);
    if (row == nullptr) return;
    std::optional<float> equipValue;
    // Three cases: nothing worn leaves equipValue empty, so there is no comparison; a worn item
    // without this option counts as 0; otherwise its current value is used.
    if (worn != nullptr) {
      const auto found = worn->find(info.optionType);
      equipValue = found != worn->end() ? found->second.currValue : 0.0f;
    }
    row->Refresh(info.optionType, EnumHelper<ItemOption>::GetStringKey(info.optionType), info.currValue, std::nullopt,
                 equipValue);
    row->node()->SetActive(true);
  };
  // 4, 5.
  size_t index = 0;
  // Two passes over the same options keep main and other options apart. Two main and two other
  // options fill rows 0, 1, 3 and 4, and row 2 stays hidden. The split relies on at most three
  // main options.
  for (const auto& [option, info] : options)
    if (isMain(option)) draw(index++, info);
  index = SUB_OPTION_START_ROW;
  for (const auto& [option, info] : options)
    if (!isMain(option)) draw(index++, info);
}

void ItemDetailWindow::OnChanageItem(const std::vector<int>& itemNos) {
  // 1. The shown record may have left the inventory already: only its number is read.
  if (data_ == nullptr || shownFake_) return;
  if (std::find(itemNos.begin(), itemNos.end(), shownNo_) == itemNos.end()) return;
  // 2.
  HeroData* hero = GameContext::GetCurrentHeroData();
  Item::ItemData* held = hero != nullptr ? hero->inventory.Get(shownNo_) : nullptr;
  // A missing hero counts like a missing item. data_ is dropped before Close so that nothing reads
  // the departed record while closing.
  if (held == nullptr) {
    data_ = nullptr;
    Close();
    return;
  }
  // Only addresses are compared, so data_ is not read before it proves to be the object the
  // inventory holds.
  if (held == data_) ShowItem(held, false);
}

// Dropping data_ makes later change notices return at their first check; tmpTransData stays for
// the next reward.
void ItemDetailWindow::OnClose() {
  data_ = nullptr;
  equipItem = nullptr;
  UI::UIWindow::OnClose();
}
