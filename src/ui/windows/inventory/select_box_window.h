#pragma once
// The select box: the player picks exactly one of the box's items, confirms, and one box becomes
// one of that item.
//
// The template's parts: "Popup/List" (UISelectItemScroll; a tap on a cell picks it, its select
// button opens the item's detail) and "Popup/BtnConfirm/Text" (the confirm label, optional). The
// confirm and close buttons are bound to OnClickConfirm and OnClickClose.
#include <any>
#include <optional>
#include <vector>

#include "model/items/reward_item_data.h"
#include "model/items/select_box_info.h"
#include "platform/object.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
class UIRewardIcon;
class UISelectItem;
class UISelectItemScroll;
class UICommonPopup;

class SelectBoxWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SelectBoxWindow";
  static constexpr const char* LOG_USE = "상자열기";

  SelectBoxWindow() = default;
  SelectBoxWindow(const SelectBoxWindow& other) : UI::UIWindow(other) {}

  // A SelectBoxInfo with items is offered; other data leave the window empty.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void OnClickItem(UIRewardIcon* icon);
  void OnClickIcon(UISelectItem* clickItem);
  void OnClickConfirm();
  void OnConfirmPopup(int response);

  const std::vector<Item::RewardItemData>& ItemList() const { return itemList; }
  const Item::RewardItemData* SelectedItem() const { return selectedItem ? &*selectedItem : nullptr; }
  // The confirmation, while it is open.
  UICommonPopup* Confirm() const;

  UISelectItemScroll* list = nullptr;
  platform::Label* confirmLabel = nullptr;

 protected:
  void Awake() override;

 private:
  void Clear();
  void RefreshConfirmLabel();

  std::optional<SelectBoxInfo> boxInfo;
  std::optional<Item::RewardItemData> selectedItem;
  std::vector<Item::RewardItemData> itemList;
  platform::ObjectRef<UI::UIWidget> confirm_;
};
