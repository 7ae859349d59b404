#pragma once
// The switch page of the equipment action window: one copy of a high-grade item is exchanged for
// one copy of another item of the same type, grade and rank, picked in ItemSelectWindow. Unless the
// player already holds the target at least as far levelled (switch-only, paid in switch books
// alone), the new copy takes over the source's level and upgrade step. ItemSwitchManager pays,
// moves the items, logs and saves; the page shows the two columns, the comment and the costs, asks
// for confirmation and refreshes or closes the host windows afterwards. A switch whose save fails
// is taken back: the price, both items and the worn slot return, and the page can switch again.
//
// The template's parts, below "objView": "Current/txtItemNameCurrent", "Current/uiItemIconCurrent"
// (EquipItemIcon), "Current/txtResultLevelCurrentBefore", "Current/txtResultLevelCurrentAfter",
// "Current/txtResultAmountCurrentBefore", "Current/txtResultAmountCurrentAfter";
// "Target/txtItemNameTarget", "Target/uiItemIconTarget" (EquipItemIcon),
// "Target/frameResultLevelTarget" with "txtResultLevelTargetBefore" and
// "txtResultLevelTargetAfter", "Target/frameResultAmountTarget" with "txtResultAmountTargetBefore"
// and "txtResultAmountTargetAfter"; "btnOpenList" with "Text" (txtBtnOpenList), "txtComment",
// "Costs" (its children with a UIWealthCost, at least four), "objImgLock" and "objBtnSwitch". The
// buttons are bound to OnBtnOpenList, OnBtnSwitch and OnBtnCancel.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/items/reward_item_data.h"
#include "ui/windows/inventory/page_equip.h"

class EquipItemIcon;
class HeroData;
class UIWealthCost;
namespace Item {
class FakeItemData;
}
namespace platform {
class Button;
class Label;
class SceneNode;
}  // namespace platform

class PageEquipSwitch : public PageEquip {
 public:
  static constexpr const char* ClassName = "PageEquipSwitch";
  static constexpr size_t CANDIDATE_CAPACITY = 12;
  // A full price has up to four goods.
  static constexpr size_t COST_WIDGET_COUNT = 4;

  PageEquipSwitch();
  PageEquipSwitch(const PageEquipSwitch& other);
  ~PageEquipSwitch() override;

  void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) override;
  using PageEquip::Refresh;

  void OnBtnOpenList();
  // The target icon's tap.
  void OnBtnOpenList(Item::ItemData* itemData);
  void OnBtnSwitch();
  void OnBtnCancel();

  bool AvailableSwitch(bool showAlert);
  void SetItemDataTarget(Item::ItemData* target);
  void OnSelectTargetItem(const Item::RewardItemData& target);
  void OnConfirmPopup(bool confirm, std::shared_ptr<Price> price);
  void OnSwitchSaveComplete(bool isSuccess);

  Item::ItemData* ItemDataTarget() const { return itemDataTarget; }
  bool IsRunSwitch() const { return run_switch; }
  const std::vector<int32_t>& TargetCandiateList() const { return targetCandiateList; }
  const std::vector<UIWealthCost*>& CostWidgets() const { return listUiWealthCost; }

  platform::Label* txtItemNameCurrent = nullptr;
  EquipItemIcon* uiItemIconCurrent = nullptr;
  platform::Label* txtResultLevelCurrentBefore = nullptr;
  platform::Label* txtResultLevelCurrentAfter = nullptr;
  platform::Label* txtResultAmountCurrentBefore = nullptr;
  platform::Label* txtResultAmountCurrentAfter = nullptr;
  platform::Label* txtItemNameTarget = nullptr;
  EquipItemIcon* uiItemIconTarget = nullptr;
  platform::SceneNode* frameResultLevelTarget = nullptr;
  platform::Label* txtResultLevelTargetBefore = nullptr;
  platform::Label* txtResultLevelTargetAfter = nullptr;
  platform::SceneNode* frameResultAmountTarget = nullptr;
  platform::Label* txtResultAmountTargetBefore = nullptr;
  platform::Label* txtResultAmountTargetAfter = nullptr;
  platform::Button* btnOpenList = nullptr;
  platform::Label* txtBtnOpenList = nullptr;
  platform::Label* txtComment = nullptr;
  platform::SceneNode* objImgLock = nullptr;
  platform::SceneNode* objBtnSwitch = nullptr;

 protected:
  void Awake() override;

 private:
  // The selected item while it is still alive: a held source that the switch used up is gone.
  Item::ItemData* Source() const;
  void SetItemIconCurrnet(Item::ItemData* item);
  void SetItemIconTarget(Item::ItemData* target);
  void SetSwitchComment(Item::ItemData* current, Item::ItemData* target);
  void SetUiWealthCost(Item::ItemData* item, Item::ItemData* target);
  void SetComment(const std::string& key);
  // The switch price for the chosen target, from ItemSwitchManager; false without one.
  bool TryGetPrice(bool& isSwitchOnly, Price& price);
  // After a switch whose save failed: the model as it was before it, the failure toast, and the
  // page and its host windows on the restored source.
  void UndoFailedSwitch();

  // What a running switch changes, taken before it, so that a failed save can take it back.
  struct SwitchUndo;
  std::unique_ptr<SwitchUndo> switchUndo;

  std::vector<UIWealthCost*> listUiWealthCost;
  bool run_switch = false;
  HeroData* heroData = nullptr;
  Item::ItemData* itemDataTarget = nullptr;
  // Owns itemDataTarget when the target is not held.
  std::unique_ptr<Item::FakeItemData> fakeTarget;
  std::vector<int32_t> targetCandiateList;
  // Whether the inventory held the very source object when the page was refreshed.
  bool sourceHeld = false;
  int32_t sourceNo = 0;
};
