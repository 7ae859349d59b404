#pragma once
// The conversion page of the equipment action window: the selected item (the source) hands its
// level and upgrade step to an item of the same type but another sub type (the target, picked in
// EquipItemConvertSelectWindow) for gold, gems and exchange books; the source drops to 0 and 0.
//
// The template's parts, below "objView": "TxtItemNameCurrent", "TxtResultLevelCurrentBefore",
// "TxtResultLevelCurrentAfter", "TxtItemNameTarget", "TxtComment" (labels), "UiItemIconCurrent",
// "UiItemIconTarget" (EquipItemIcon), "FrameResultLevelTarget" with "TxtResultLevelTargetBefore" and
// "TxtResultLevelTargetAfter" (labels), "BtnOpenList" with "Text" (button and its label), "Costs"
// (its UIWealthCost children, at least four), "ObjImgLock" (the cover), "ObjBtnConvert" (button) and
// "BtnCancel" (button).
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

class pageEquipConvert : public PageEquip {
 public:
  static constexpr const char* ClassName = "pageEquipConvert";

  pageEquipConvert() = default;
  pageEquipConvert(const pageEquipConvert& other) : PageEquip(other) {}

  void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) override;

  void OnBtnOpenList();
  void OnBtnOpenList(Item::ItemData* itemData);
  void OnBtnConvert();
  void OnBtnCancel();

  bool AvailableConvert();
  void SetItemDataTarget(Item::ItemData* target);
  void OnSelectTargetItem(Item::ItemData* target);
  void OnConfirmPopup(bool confirm, std::shared_ptr<Price> price);
  // Starts the action routine on the page with a confirmed price.
  void RunConvert(std::shared_ptr<Price> price);
  std::string EquipConvert(bool upgradeSuccess, const Price* price, std::string& logContents,
                           core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords);
  void OnRequestSave();

  Item::ItemData* Source() const { return itemDataMat; }
  Item::ItemData* Target() const { return itemDataTarget; }
  bool IsRunning() const { return run_convert; }
  // The price of the chosen target's grade, in the order it is paid.
  Price TargetPrice() const;

  platform::Label* txtItemNameCurrent = nullptr;
  EquipItemIcon* uiItemIconCurrent = nullptr;
  platform::Label* txtResultLevelCurrentBefore = nullptr;
  platform::Label* txtResultLevelCurrentAfter = nullptr;
  platform::Label* txtItemNameTarget = nullptr;
  EquipItemIcon* uiItemIconTarget = nullptr;
  platform::SceneNode* frameResultLevelTarget = nullptr;
  platform::Label* txtResultLevelTargetBefore = nullptr;
  platform::Label* txtResultLevelTargetAfter = nullptr;
  platform::Button* btnOpenList = nullptr;
  platform::Label* txtBtnOpenList = nullptr;
  platform::Label* txtComment = nullptr;
  std::vector<UIWealthCost*> listUiWealthCost;
  platform::SceneNode* objImgLock = nullptr;
  platform::Button* objBtnConvert = nullptr;

 protected:
  void Awake() override;

 private:
  void SetItemIconCurrnet(Item::ItemData* item);
  void SetItemIconTarget(Item::ItemData* target);
  void SetConvertComment(const Item::ItemData* current, const Item::ItemData* target);
  void SetUiWealthCost(const Item::ItemData* item, const Item::ItemData* target);

  bool run_convert = false;
  // Whether the last action changed the items: a refused one has nothing to announce.
  bool convertApplied_ = false;
  Item::ItemData* itemDataMat = nullptr;
  Item::ItemData* itemDataTarget = nullptr;
};
