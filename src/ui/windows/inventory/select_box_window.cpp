/*
 * Offers the contents of a select box, lets the player pick one and exchanges one box for it.
 * Refresh builds the item list from a SelectBoxInfo, OnClickItem keeps the single pick, and
 * OnClickConfirm opens a popup whose Ok leads to OnConfirmPopup. That last method does the
 * exchange, then sends the log, the change event, the reward notice and the save request before
 * closing.
 */
#include "ui/windows/inventory/select_box_window.h"

#include "ui/framework/game_scene.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"

namespace {

std::string DisplayName(const Item::ItemInfo* row) {
  if (row == nullptr) return {};
  std::string text = StringManager::Instance()->GetText(row->name);
  // The search resumes where the space was written, and each pass removes one tag, so the loop
  // ends. "A<br>B" becomes "A B".
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at)) text.replace(at, 4, " ");
  return text;
}

}  // namespace

void SelectBoxWindow::Awake() {
  UI::UIWindow::Awake();
  list = UI::FindPart<UISelectItemScroll>(node(), "Popup/List");
  confirmLabel = UI::FindPart<platform::Label>(node(), "Popup/BtnConfirm/Text");
  if (list == nullptr) return;
  list->BindTaps(this);
}

void SelectBoxWindow::Clear() {
  itemList.clear();
  selectedItem.reset();
  boxInfo.reset();
}

void SelectBoxWindow::Refresh(const std::any& data) {
  Clear();
  // The pointer form of any_cast gives null for another type and does not throw, so foreign data
  // end here with the window already cleared.
  const auto* box = std::any_cast<SelectBoxInfo>(&data);
  if (box == nullptr || box->IsEmptyItem()) return;
  boxInfo = *box;
  for (int32_t itemNo : box->items) {
    if (itemNo < 1) continue;
    Item::RewardItemData reward;
    reward.Refresh<Item::ItemInfo>(itemNo, 1, false);
    // An entry that still has no valid number after the refresh is not offered.
    if (reward.no < 1) continue;
    itemList.push_back(std::move(reward));
  }
  if (list != nullptr) list->Refresh(&itemList, nullptr);
  RefreshConfirmLabel();
}

void SelectBoxWindow::RefreshConfirmLabel() {
  if (confirmLabel == nullptr) return;
  confirmLabel->SetText(StringManager::Instance()->GetText("confirm") + "\n (" + (selectedItem ? "1" : "0") + "/1)");
}

// A tap on the picked item releases it, and a tap on another item is refused until then. Cells are
// compared by item number, so two cells with the same number count as the same pick.
void SelectBoxWindow::OnClickItem(UIRewardIcon* icon) {
  auto* cell = dynamic_cast<UISelectItem*>(icon);
  if (cell == nullptr || cell->Data() == nullptr) return;
  if (selectedItem) {
    if (selectedItem->no != cell->Data()->no) {
      UIAlert::Pop("no_more_select");
      return;
    }
    selectedItem.reset();
    cell->SetSelect(false);
  } else {
    selectedItem = *cell->Data();
  }
  // The list is given the current pick, or null after a release, to mark its cells.
  if (list != nullptr) list->Select(SelectedItem());
  RefreshConfirmLabel();
}

void SelectBoxWindow::OnClickIcon(UISelectItem* clickItem) {
  if (clickItem == nullptr || clickItem->Data() == nullptr) return;
  Item::RewardItemData shown;
  shown.Refresh<Item::ItemInfo>(clickItem->Data()->no, 0, false);
  ItemDetailWindow::Show(shown);
}

UICommonPopup* SelectBoxWindow::Confirm() const {
  auto* popup = dynamic_cast<UICommonPopup*>(confirm_.Get());
  // The reference may outlast the time the popup is shown, so an inactive popup counts as none.
  return popup != nullptr && popup->IsActive() ? popup : nullptr;
}

void SelectBoxWindow::OnClickConfirm() {
  if (!selectedItem) {
    UIAlert::Pop("more_select");
    return;
  }
  GameScene* scene = ParentScene();
  UICommonPopup* popup = scene != nullptr ? scene->CreateWindow<UICommonPopup>() : nullptr;
  if (popup == nullptr) return;
  confirm_ = platform::ObjectRef<UI::UIWidget>(popup);
  StringManager* texts = StringManager::Instance();
  const platform::ObjectRef<SelectBoxWindow> self(this);
  popup->Open("", texts->GetText("select_box_use_txt", true, {selectedItem->name}), texts->GetText("cancel"),
              texts->GetText("confirm2"), [self](UICommonPopup::Response response) {
                if (SelectBoxWindow* window = self.Get()) window->OnConfirmPopup(static_cast<int>(response));
              });
}

void SelectBoxWindow::OnConfirmPopup(int response) {
  if (response != static_cast<int>(UICommonPopup::Response::Ok)) return;
  // Checked again because the answer comes later than the tap on confirm, and the pick may have
  // been cleared meanwhile.
  if (!selectedItem) {
    UIAlert::Pop("more_select");
    return;
  }
  UserData* user = SceneUserData();
  HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  if (hero == nullptr || !boxInfo) return;
  const int32_t boxNo = boxInfo->id;
  const Item::ItemData* box = hero->inventory.Get(boxNo);
  if (box == nullptr) return;
  const Item::ItemInfo* boxRow = box->Info();
  // The counts before the exchange must be read ahead of UseSelectBox, which changes them.
  const int32_t boxPrev = box->count;
  // A copy, so the steps below do not depend on selectedItem staying set.
  const Item::RewardItemData chosen = *selectedItem;
  const int32_t chosenPrev = hero->inventory.GetItemCount(chosen.no);
  Item::ItemData* added = hero->inventory.UseSelectBox(boxNo, chosen.no, 1);
  // Without an added item there is no log, event or save, and the window stays open.
  if (added == nullptr) return;
  const Item::ItemInfo* chosenRow = added->Info();

  if (NetworkManager::HasInstance()) {
    // Each record holds the count before, the change and the count after. With 5 boxes and 2 of
    // the chosen item they read 5, -1, 4 and 2, 1, 3.
    const LogGoodsData records[] = {
        LogGoodsData(std::to_string(boxNo), boxPrev, -1, hero->inventory.GetItemCount(boxNo)),
        LogGoodsData(std::to_string(chosen.no), chosenPrev, 1, hero->inventory.GetItemCount(chosen.no))};
    const int64_t now = NetworkManager::ServerTime();
    NetworkManager::Instance()->RequestGameLog(LOG_USE, records, now, now, core::Format("{0}x{1}", DisplayName(boxRow), 1));
  }
  if (added->isNew)
    if (Hero* character = CharacterManager::MyCharacter.Get()) character->RefreshByStatChange();
  UI::UIManager::SendEventItemChange({boxNo, chosen.no});
  Item::RewardItemData toast;
  toast.Refresh<Item::ItemInfo>(chosen.no, 1, false);
  UIAlert::GetRewardPop(toast);
  if (NetworkManager::HasInstance()) {
    // The normal save cooldown holds: the parts stay marked until a save goes out.
    const ItemType types[] = {boxRow != nullptr ? boxRow->itemType : ItemType::Usable,
                              chosenRow != nullptr ? chosenRow->itemType : ItemType::None};
    NetworkManager::Instance()->RequestSaveDataByInven(false, nullptr, types);
  }
  OnClickClose();
}

void SelectBoxWindow::OnClose() {
  Clear();
  UI::UIWindow::OnClose();
}
