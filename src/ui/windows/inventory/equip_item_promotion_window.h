#pragma once
// The promotion window the equipment info window opens: the promotion page for one item, with
// previous and next buttons over the opener's list.
//
// The template's parts: "btnPrev" and "btnNext" (buttons, bound to OnBtnPrev and OnBtnNext),
// "pagePromotion" (PageEquipPromotion), "btnClose" (button).
#include <any>
#include <functional>

#include "ui/framework/ui_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"

class PageEquipPromotion;
namespace platform {
class Button;
}
namespace Item {
class ItemData;
}

class EquipItemPromotionWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EquipItemPromotionWindow";
  using CloseCallback = std::function<void(Item::ItemData*)>;

  EquipItemPromotionWindow() = default;
  EquipItemPromotionWindow(const EquipItemPromotionWindow& other) : UI::UIWindow(other) {}

  static void Show(Item::ItemData* item, EqupItemInfoWindow::FoundItem delegateFoundItem, CloseCallback callbackClose);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(Item::ItemData* itemData);
  void OnClose() override;

  // Takes the finder; the next button then also asks for copies enough to promote.
  void SetDelegateFoundItem(Item::ItemData* itemData, EqupItemInfoWindow::FoundItem delegateFoundItem);
  void OnBtnPrev();
  void OnBtnNext();

  Item::ItemData* CurrentItem() const { return currItemData; }
  Item::ItemData* PrevItem() const { return prevItemData; }
  Item::ItemData* NextItem() const { return nextItemData; }

  platform::Button* btnPrev = nullptr;
  platform::Button* btnNext = nullptr;
  PageEquipPromotion* pagePromotion = nullptr;

 protected:
  void Awake() override;

 private:
  // Shows the two buttons by the finder; the copy count counts for the next one only when asked.
  void RefreshNeighbours(Item::ItemData* itemData, bool needCopies);

  static inline bool isLoading = false;

  EqupItemInfoWindow::FoundItem delegateFoundItem;
  Item::ItemData* currItemData = nullptr;
  Item::ItemData* prevItemData = nullptr;
  Item::ItemData* nextItemData = nullptr;
  CloseCallback callbackClose;
};
