#pragma once
// The level-up tab of the equipment action window. Below the upgrade step's level cap it shows the
// level-up panel: one level per press, paid in gold, saved lazily, and saved for sure when the page
// is hidden. At the step's cap (and below the grade's) it shows the upgrade page it holds instead.
//
// The template's parts, below the page's node: "objView" and in it "objPageLevelUp" (the panel)
// with "uiItemIcon" (EquipItemIcon), "txtName", "txtLevelUpCount", "uiEquipItemStatDescList"
// (EquipItemStatDescList), "frameLevelUpButton" with "btnLevelUp" (bound on the template) and
// "uiPrice" (UIWealthCost), and "upgradeResultFx" (ItemUpgradeResultFx); "pageUpgrade"
// (PageEquipUpgrade).
#include <optional>
#include <string>

#include "platform/math_types.h"
#include "platform/routine.h"
#include "platform/ui/label.h"
#include "ui/windows/inventory/page_equip.h"

class EquipItemIcon;
class EquipItemStatDescList;
class ItemUpgradeResultFx;
class PageEquipUpgrade;
class UIWealthCost;

class PageEquipLevelUp : public PageEquip {
 public:
  static constexpr const char* ClassName = "PageEquipLevelUp";
  enum class Page { None = 0, LevelUp = 1, Upgrade = 2 };

  PageEquipLevelUp() = default;
  PageEquipLevelUp(const PageEquipLevelUp& other) : PageEquip(other) {}
  ~PageEquipLevelUp() override;

  void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt) override;
  void Hide(Callback callback) override;

  void ShowPage(Page page, Item::ItemData* itemData, std::optional<bool> upgradeSuccess);
  void RefreshPageLeveUp(Item::ItemData* itemData, std::optional<bool> upgradeSuccess);
  void HidePageLevelUp();
  void RefreshPageUpgrade(Item::ItemData* itemData, std::optional<bool> upgradeSuccess);
  void HidePageUpgrade();
  void OnBtnLevelUp();
  void PlayLevelUpAni(Item::ItemData* itemData, float endScale, float aniTime);
  void CompletePlayLevelUpAni();
  // The upgrade page's report: refreshes with the outcome; none after a refused action.
  void OnUpgrade(Item::ItemData* itemData, std::optional<bool> upgradeSuccess);

  // The panel the item calls for.
  static Page PanelFor(const Item::ItemData& itemData);
  Page ShownPage() const { return shownPage; }
  bool IsRunning() const { return run_levelup; }
  bool DidLevelUp() const { return did_levelup; }
  bool DidStatChange() const { return did_statchange; }

  EquipItemIcon* uiItemIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtLevelUpCount = nullptr;
  EquipItemStatDescList* uiEquipItemStatDescList = nullptr;
  platform::SceneNode* frameLevelUpButton = nullptr;
  UIWealthCost* uiPrice = nullptr;
  platform::SceneNode* objPageLevelUp = nullptr;
  PageEquipUpgrade* pageUpgrade = nullptr;
  ItemUpgradeResultFx* upgradeResultFx = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine AnimateLevelUpCount(float endScale, float aniTime);

  Page shownPage = Page::None;
  bool run_levelup = false;
  bool did_levelup = false;
  bool did_statchange = false;
  bool loaded_ = false;
  platform::Vector3 countScale_{1.0f, 1.0f, 1.0f};
  platform::RoutineHandle aniRoutine_;
};
