#pragma once
// The confirmation of a decompose-all: two messages and the listed stones. It answers its caller
// once: confirmed with the list, or, closed any other way, not confirmed with the list.
//
// The template's parts: "Popup/TxtMsg", "Popup/TxtMsg2" (labels), "Popup/ItemScroll"
// (UIStonItemScroll), "Popup/BtnConfirm" (bound to OnBtnConfirm) and "Popup/BtnClose".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/items/item_data.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
class UIStonItemScroll;

class DecomposeTargetsConfirmPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "DecomposeTargetsConfirmPopup";
  using ItemList = std::shared_ptr<std::vector<Item::ItemData>>;
  using Callback = std::function<void(bool, ItemList)>;

  struct UIData {
    std::string msg1;
    std::string msg2;
    ItemList itemList;
  };

  DecomposeTargetsConfirmPopup() = default;
  DecomposeTargetsConfirmPopup(const DecomposeTargetsConfirmPopup& other) : UI::UIWindow(other) {}

  // Refused while one is being created; an empty list shows a toast instead.
  static void Show(const std::string& msg1, const std::string& msg2, ItemList itemList, Callback callback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  // The payload is a UIData; anything else closes the popup.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void Init(Callback onAnswer) { callback = std::move(onAnswer); }
  void OnBtnConfirm();
  void OnClose() override;

  const ItemList& DataList() const { return dataList; }

  platform::Label* txtMsg = nullptr;
  platform::Label* txtMsg2 = nullptr;
  UIStonItemScroll* itemScroll = nullptr;
  Callback callback;

 protected:
  void Awake() override;

 private:
  ItemList dataList;
  // The scroll's view of dataList.
  std::vector<const Item::ItemData*> shown_;
  static inline bool isLoading = false;
};
