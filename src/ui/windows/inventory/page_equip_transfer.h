#pragma once
// The transfer page of the equipment action window: the selected item (the source) hands its level
// and upgrade step to another item of its type and sub type (the target, chosen in the transfer
// picker) for the price of the source's transfer row; the source drops to level 0 and step 0.
//
// The template's parts, below "objView": "txtNameCurrent", "txtResultLevelCurrentBefore",
// "txtResultLevelCurrentAfter", "txtNameTarget", "txtResultLevelTargetBefore",
// "txtResultLevelTargetAfter" (below "frameResultLevelTarget"), "txtComment" (labels);
// "uiItemIconCurrent" and "uiItemIconTarget" (EquipItemIcon); "frameResultLevelTarget" (the frame of
// the target's level pair); "btnOpenList" (button) with its label "btnOpenList/Text"; "Costs" (every
// UIWealthCost below it, in order, at least three); "objImgLock" (the cover); "objBtnTransfer" (the
// transfer button). The buttons are bound on the template to OnBtnOpenList, OnBtnTransfer and
// OnBtnCancel.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/windows/inventory/page_equip.h"

namespace platform {
class Button;
class Label;
class SceneNode;
}  // namespace platform
class EquipItemIcon;
class UIWealthCost;

class PageEquipTransfer : public PageEquip {
 public:
  static constexpr const char* ClassName = "PageEquipTransfer";

  PageEquipTransfer() = default;
  PageEquipTransfer(const PageEquipTransfer& other) : PageEquip(other) {}

  // The flag is not used here.
  void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) override;

  // Template buttons.
  void OnBtnOpenList();
  void OnBtnTransfer();
  void OnBtnCancel();

  // False, after its toast, when the source may not be transferred or the purse falls short.
  bool AvailableTrasfer();
  void SetItemDataTarget(Item::ItemData* target);
  void SetItemIconTarget(Item::ItemData* target);
  void SetTransComment(Item::ItemData* current, Item::ItemData* target);
  void SetUiWealthCost(Item::ItemData* item, Item::ItemData* target);
  void SetItemIconCurrnet(Item::ItemData* item);
  // The picker's answer; none clears the target.
  void OnSelectTargetItem(Item::ItemData* target);
  void OnConfirmPopup(bool confirm, std::shared_ptr<Price> price);
  void RunTransfer(std::shared_ptr<Price> price);
  // The action handed to the action routine; an empty text once the levels have moved.
  std::string EquipTransfer(bool upgradeSuccess, const Price* dicInfoForSpend, std::string& logContents,
                            core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords);
  // The action routine's completion.
  void OnRequestSave();

  // The price of the source's transfer row for the target's grade, gold first; empty without one.
  std::shared_ptr<Price> TransferPrice() const;
  Item::ItemData* ItemDataMat() const { return itemDataMat; }
  Item::ItemData* ItemDataTarget() const { return itemDataTarget; }
  bool IsRunTransfer() const { return run_transfer; }

  platform::Label* txtNameCurrent = nullptr;
  EquipItemIcon* uiItemIconCurrent = nullptr;
  platform::Label* txtResultLevelCurrentBefore = nullptr;
  platform::Label* txtResultLevelCurrentAfter = nullptr;
  platform::Label* txtNameTarget = nullptr;
  EquipItemIcon* uiItemIconTarget = nullptr;
  platform::SceneNode* frameResultLevelTarget = nullptr;
  platform::Label* txtResultLevelTargetBefore = nullptr;
  platform::Label* txtResultLevelTargetAfter = nullptr;
  platform::Button* btnOpenList = nullptr;
  platform::Label* txtBtnOpenList = nullptr;
  platform::Label* txtComment = nullptr;
  std::vector<UIWealthCost*> listUiWealthCost;
  platform::SceneNode* objImgLock = nullptr;
  platform::SceneNode* objBtnTransfer = nullptr;

 protected:
  void Awake() override;

 private:
  void HideCosts();

  Item::ItemData* itemDataMat = nullptr;
  Item::ItemData* itemDataTarget = nullptr;
  bool run_transfer = false;
  // Whether the last action moved the levels; a refused one skips the completion's toast.
  bool transferApplied_ = false;
};
