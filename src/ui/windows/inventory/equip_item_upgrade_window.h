#pragma once
// The equipment action window: its action pages as tabs (level-up, transfer, switch, conversion),
// each page matched to its tab by index. The window opens on the first tab that is on and carries
// the item a page has changed to the next tab.
//
// The template's parts: "Tabs" (its children with a Toggle, in page order), "Pages" (its children
// with a PageEquip, in the same order), "btnPrev" and "btnNext" (buttons, kept hidden: the window
// has no neighbours to browse), "btnClose" (button).
#include <any>
#include <functional>
#include <vector>

#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_window.h"

class PageEquip;
namespace Item {
class ItemData;
}

class EquipItemUpgradeWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EquipItemUpgradeWindow";
  using CloseCallback = std::function<void(Item::ItemData*)>;
  using FoundItem = std::function<bool(Item::ItemData* current, bool next, Item::ItemData*& found)>;

  EquipItemUpgradeWindow() = default;
  EquipItemUpgradeWindow(const EquipItemUpgradeWindow& other) : UI::UIWindow(other) {}

  // The finder is not used: the window never browses.
  static void Show(Item::ItemData* item, FoundItem delegateFoundItem, CloseCallback callbackClose);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(Item::ItemData* itemData);
  void OnClickClose() override;

  void RefreshPage(Item::ItemData* itemData, int index);
  platform::Routine RunHidePageAll(std::function<void()> callback);
  int GetEnableIndex() const;
  void onTab(bool isOn);
  void OnBtnPrev() {}
  void OnBtnNext() {}

  Item::ItemData* CurrentItem() const { return currItemData; }
  int CurrentContentIndex() const { return currentContentIndex; }
  const std::vector<PageEquip*>& Pages() const { return listContent; }
  const std::vector<platform::Toggle*>& Tabs() const { return listToggle; }

  platform::Button* btnPrev = nullptr;
  platform::Button* btnNext = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine HideThenRefresh(Item::ItemData* itemData, int index);
  platform::Routine HideThenClose();

  static inline bool isLoading = false;

  std::vector<platform::Toggle*> listToggle;
  std::vector<PageEquip*> listContent;
  Item::ItemData* currItemData = nullptr;
  Item::ItemData* prevItemData = nullptr;
  Item::ItemData* nextItemData = nullptr;
  CloseCallback callbackClose;
  int currentContentIndex = -1;
  bool tabsBound_ = false;
  platform::RoutineHandle pageRoutine_;
};
