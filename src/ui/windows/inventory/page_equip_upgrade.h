#pragma once
// The upgrade page, held inside the level-up page: the success rate, the optional sub gems that
// raise it, the failure gauge, and the upgrade itself. The outcome is rolled here, then applied,
// paid, saved and logged through the action routine, with the anvil hammering meanwhile when the
// hero's option allows animations. A full gauge turns the next upgrade into a free, sure success.
//
// The template's parts, below the page's node: "objView" and in it "uiItemIcon" (EquipItemIcon),
// "txtName", "txtMaxLevel", "txtCharm", "objUpgradeInfo" with "objUpgradeInfo/txtUpgradePercent",
// "objUpgradeGemSub" with its "txtUpgradePercentWithUpgradeGemSub", "uiUpgradeGemSubCount"
// (UIWealthCost), "sliderUpgradeGemSub" (Slider), "txtUgradeGemAvailableMax" and the buttons
// "btnMinus10", "btnMinus", "btnPlus", "btnPlus10"; "frameEnhanceMemory" with
// "sliderEnhanceMemory" (Slider) and "txtPercentEnhanceMemory"; "uiPrice" (UIWealthCost),
// "objBtnUpgrade", "objBtnUpgradeConfirm" and "upgradeResultFx" (ItemUpgradeResultFx).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/items/goods_type.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/windows/inventory/page_equip.h"

class EquipItemIcon;
class ItemUpgradeFx;
class ItemUpgradeResultFx;
class UIWealthCost;

class PageEquipUpgrade : public PageEquip {
 public:
  static constexpr const char* ClassName = "PageEquipUpgrade";
  static constexpr const char* SFX_UPGRADE_SUCCESS = "upgrade_success";
  static constexpr const char* SFX_UPGRADE_FAIL = "upgrade_fail";
  // The gauge is full at this many units.
  static constexpr int32_t ENHANCE_MEMORY_FULL = 10000;
  // The sounds loaded when the page first loads, in that order.
  static const std::vector<std::string>& PreloadSoundNames();

  // After each upgrade: the item and its outcome; none when the action refused and nothing changed.
  using OnUpgrade = std::function<void(Item::ItemData*, std::optional<bool>)>;

  PageEquipUpgrade() = default;
  PageEquipUpgrade(const PageEquipUpgrade& other) : PageEquip(other) {}
  ~PageEquipUpgrade() override;

  void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) override;
  void PageRefresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) {
    Refresh(itemData, upgradeSuccess);
  }
  void SetOnUpgrade(OnUpgrade onUpgrade) { callback = std::move(onUpgrade); }

  // The purse's balance of the sub gem of the selected item's class, with that goods.
  int64_t GetHaveUpgradeGemSubCount(GoodsType& goodsType) const;
  void SetUpdateOptionText(Item::ItemData* item);
  void SetUpgradePercent(Item::ItemData* item, int64_t upgradeGemSubCount);
  void SetEnhanceMemory(Item::ItemData* item);
  void SetUpgradeGemSubType(int64_t count);
  bool AvailableUpgrade(GoodsType& upgradeGemType, int64_t& upgradeGemCount, GoodsType& upgradeGemSubType,
                        int64_t& upgradeGemSubCountOut);
  bool CheckLevel();
  void OnConfirmPopup(bool confirm, std::shared_ptr<Price> price);
  void RunUpgrade(std::shared_ptr<Price> price);
  void OnRequestSave();
  void OnUpgaradeFxComplete();
  std::string EquipUpgrade(bool success, const Price* dicInfoForSpend, std::string& logContents,
                           core::StringHelper& sbLogSubContent, std::vector<LogGoodsData>& logRecords);

  void OnSliderUpgradeGem(float value);
  void OnBtnUpgrade();
  void OnBtnUpgradeConfirm();
  void OnBtnMinus10() { SetUpgradeGemSubType(upgradeGemSubCount - 10); }
  void OnBtnMinus() { SetUpgradeGemSubType(upgradeGemSubCount - 1); }
  void OnBtnPlus() { SetUpgradeGemSubType(upgradeGemSubCount + 1); }
  void OnBtnPlus10() { SetUpgradeGemSubType(upgradeGemSubCount + 10); }

  int64_t UpgradeGemSubCount() const { return upgradeGemSubCount; }
  bool IsRunning() const { return run_upgrade; }
  int BlockId() const { return blockId; }
  ItemUpgradeFx* UpgradeFx() const;

  EquipItemIcon* uiItemIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtMaxLevel = nullptr;
  platform::Label* txtCharm = nullptr;
  platform::SceneNode* objUpgradeInfo = nullptr;
  platform::Label* txtUpgradePercent = nullptr;
  platform::SceneNode* objUpgradeGemSub = nullptr;
  platform::Label* txtUpgradePercentWithUpgradeGemSub = nullptr;
  UIWealthCost* uiUpgradeGemSubCount = nullptr;
  platform::Slider* sliderUpgradeGemSub = nullptr;
  platform::Label* txtUgradeGemAvailableMax = nullptr;
  platform::SceneNode* frameEnhanceMemory = nullptr;
  platform::Slider* sliderEnhanceMemory = nullptr;
  platform::Label* txtPercentEnhanceMemory = nullptr;
  UIWealthCost* uiPrice = nullptr;
  platform::SceneNode* objBtnUpgrade = nullptr;
  platform::SceneNode* objBtnUpgradeConfirm = nullptr;
  ItemUpgradeResultFx* upgradeResultFx = nullptr;

 protected:
  void Awake() override;

 private:
  GoodsType UpgradeGemSubGoods() const;
  // Starts the action routine once the anvil is up (with animations) or at once.
  void StartUpgrade(std::shared_ptr<Price> price, bool withSceneLock);

  platform::ObjectRef<ItemUpgradeFx> upgradeFx;
  int64_t upgradeGemSubCount = 0;
  OnUpgrade callback;
  bool run_upgrade = false;
  int blockId = 0;
  bool upgradeSuccess = false;
  // Whether the running upgrade's action changed the item; false after a refusal.
  bool upgradeApplied = false;
  bool loaded_ = false;
};
