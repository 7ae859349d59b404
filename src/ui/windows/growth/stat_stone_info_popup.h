#pragma once
// The detail of one stone: its icon, name, sub type and grade, its stats compared with the stone
// worn in the chosen slot, and the wear, release, lock and unlock buttons, which report to the
// caller and redraw the popup (it stays open).
//
// The template's parts: "Popup/UIItemStone", "Popup/TxtName", "Popup/TxtItemType", "Popup/TxtGrade",
// "Popup/StatList" and "Popup/WearStatList" (UIStatDescList), "Popup/BtnWear", "Popup/BtnRelease",
// "Popup/BtnLock", "Popup/BtnUnlock"; the buttons are bound on the template.
#include <functional>

#include "model/items/equip_slot.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/growth/stat_stone_info_result.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIItemStone;
class UIStatDescList;

class StatStoneInfoPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "StatStoneInfoPopup";
  using Result = StatStoneInfoResult;
  struct ShowInfo {
    // The inventory's own record.
    Item::ItemData* selectItem = nullptr;
    EquipSlot selectedSlot = EquipSlot::None;
    std::function<void(Result, Item::ItemData*)> callback;
  };

  StatStoneInfoPopup() = default;
  StatStoneInfoPopup(const StatStoneInfoPopup& other) : UI::UIWindow(other) {}

  // Refused while one is being created, and with a toast while stat stones are content-locked.
  static void Show(Item::ItemData* selectItem, EquipSlot selectedSlot,
                   std::function<void(Result, Item::ItemData*)> callback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  using UI::UIWindow::Refresh;
  // Takes a ShowInfo.
  void Refresh(const std::any& data) override;
  void OnClose() override;

  void OnBtnWear();
  void OnBtnRelease();
  void OnBtnLock();
  void OnBtnUnlock();
  void RefreshUI();
  void RefresBtn();

  const ShowInfo& Info() const { return info; }

  UIItemStone* uiIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtItemType = nullptr;
  platform::Label* txtGrade = nullptr;
  UIStatDescList* uiListStatDesc = nullptr;
  UIStatDescList* uiListWearStatDesc = nullptr;
  platform::SceneNode* objWear = nullptr;
  platform::SceneNode* objRelease = nullptr;
  platform::SceneNode* objLock = nullptr;
  platform::SceneNode* objUnlock = nullptr;

 protected:
  void Awake() override;

 private:
  void Report(Result result);
  void Redraw();

  ShowInfo info;
  static inline bool isLoading = false;
};
