#pragma once
// The transfer picker: the items that may take the source's level (its type and sub type, from its
// grade up, within the grades its transfer row prices), those that cannot locked with the reason.
// It answers once per opening: the chosen item, or none when it closes without a choice.
//
// The template's parts: "equipList" (EquipItemList). Its close button is bound on the template to
// OnClickClose; OnBtnConfirm is there for a confirm button, which this template leaves out.
#include <any>
#include <functional>

#include "ui/framework/ui_window.h"

class EquipItemList;
namespace Item {
class ItemData;
}

class EquipItemTransSelectWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EquipItemTransSelectWindow";
  using Callback = std::function<void(Item::ItemData*)>;

  EquipItemTransSelectWindow() = default;
  EquipItemTransSelectWindow(const EquipItemTransSelectWindow& other) : UI::UIWindow(other) {}

  // Nothing while the window is opening or open.
  static void Show(Item::ItemData* itemData, Callback callback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(Item::ItemData* itemData);
  void OnClose() override;

  void init(Callback callback);
  void OnSelectItem(Item::ItemData* itemData);
  // The template's confirm button: a choice is made by tapping an item.
  void OnBtnConfirm() {}

  EquipItemList* equipList = nullptr;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;

  Callback callback;
};
