#pragma once
// The level-up page of the stat-stone window: one chosen stone is levelled with stone pieces up to
// the cap of its upgrade step, then upgraded by a roll paid with copies of itself. A full enhance
// memory makes the next upgrade free and certain. One of three layouts shows the chosen stone.
//
// The template's parts, below the page's node: a ToggleObject on the page's own node (on while no
// stone is chosen), "StoneList" (UIPanelStoneList), "LevelUpLayout", "UpgradeLayout" and
// "MaxLevelLayout" (the layouts below). Each layout has "UISlotStatStone" and "TxtName";
// - LevelUpLayout: "TxtLevel", "BeforeStats" and "AfterStats" (item_stat_row rows), "UICost"
//   (UIWealthCost), "upgradeResultFx" and "BtnLevelUp" (bound to OnClickLevelUp);
// - UpgradeLayout: "TxtCurrentMaxLevel", "TxtNextMaxLevel", "TxtDeltaMaxLevel",
//   "FrameNormalUpgrade" with "TxtUpgradeRate" and "MaterialIcon" (UIConsumeItem), "FrameEnhanceMemory" with
//   "SliderEnhanceMemory" (Slider) and "TxtPercentEnhanceMemory", "FrameFullEnhanceMemory",
//   "upgradeResultFx" and "BtnUpgrade" (bound to OnClickUpgrade);
// - MaxLevelLayout: "Stats" (item_stat_row rows).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "net/network_request_result.h"
#include "platform/component.h"
#include "ui/windows/growth/page_stat_stone.h"

namespace Item {
class ItemData;
class FakeItemData;
}  // namespace Item
namespace platform {
class Label;
class SceneNode;
class Slider;
}  // namespace platform
namespace UI {
class ToggleObject;
}
class ItemUpgradeResultFx;
class UIConsumeItem;
class UIItemStatDescriptionDetail;
class UIItemStone;
class UISlotStatStone;
class UIWealthCost;
class LevelUpLayout;
class UpgradeLayout;

class PageStatStoneLevelUp : public PageStatStone {
 public:
  static constexpr const char* ClassName = "PageStatStoneLevelUp";
  static constexpr const char* LOG_LEVEL_UP = "스톤 레벨업";
  static constexpr const char* LOG_UPGRADE = "스톤 강화";

  enum class Status : int { Empty = 0, MaxUpgrade = 1, LevelUpAble = 2, UpgradeAble = 3 };

  // The base of the three layouts.
  class ContentLayout : public platform::Component {
   public:
    ContentLayout() = default;
    ContentLayout(const ContentLayout& other) : platform::Component(other), targetIconScale(other.targetIconScale) {}

    virtual void Refresh(Item::ItemData* targetItem) = 0;

    UISlotStatStone* uiTargetStone = nullptr;
    platform::Label* targetStoneNameLabel = nullptr;
    float targetIconScale = 1.2f;

   protected:
    void Awake() override;
    // Name, slot (no slot, no callback) and icon scale.
    void RefreshTarget(const Item::ItemData& stone);
  };

  PageStatStoneLevelUp() = default;
  PageStatStoneLevelUp(const PageStatStoneLevelUp& other) : PageStatStone(other) {}

  void init() override;
  void Refresh() override;
  void Refresh(Item::ItemData* selectStone);
  bool Hide() override;

  void RefreshTargetStone();
  void RefreshCostLayout();
  void OnBtnItem(UIItemStone* item);
  void OnClickLevelUp();
  void OnClickUpgrade();
  bool IsUpgradeAble();
  void OnConfirmUpgradeNormal(bool isConfirm, std::shared_ptr<core::OrderedDictionary<int32_t, int64_t>> consumeItems);
  // The response of a confirmation: 1 is OK.
  void OnConfirmUpgradeForce(int response);
  // Saves the stone inventory; the answer reaches OnCompleteUpgradeSave.
  void SaveUpgrade();
  bool UpgradeCmd(bool isSuccess);
  void OnCompleteUpgradeSave(NetworkRequestResult result, const std::string& responseData);

  Item::ItemData* TargetStone() const { return targetStone; }
  Status CurrentStatus() const { return status; }
  int LevelupCount() const { return levelupCount; }
  bool UpgradeSuccess() const { return upgradeSuccess; }

  UI::ToggleObject* emptyToggle = nullptr;
  LevelUpLayout* levelUpLayout = nullptr;
  UpgradeLayout* upgradeLayout = nullptr;
  ContentLayout* maxUpgradeLayout = nullptr;

 protected:
  void Awake() override;

 private:
  Item::ItemData* targetStone = nullptr;
  Status status = Status::Empty;
  int wiatId = 0;
  int levelupCount = 0;
  bool upgradeSuccess = false;
};

class LevelUpLayout : public PageStatStoneLevelUp::ContentLayout {
 public:
  static constexpr const char* ClassName = "LevelUpLayout";

  LevelUpLayout();
  LevelUpLayout(const LevelUpLayout& other);
  ~LevelUpLayout() override;

  void Refresh(Item::ItemData* targetItem) override;
  void PlayResultFx(bool isSuccess);

  platform::Label* levelLabel = nullptr;
  std::vector<UIItemStatDescriptionDetail*> beforeStatList;
  std::vector<UIItemStatDescriptionDetail*> afterStatList;
  UIWealthCost* uiCost = nullptr;
  ItemUpgradeResultFx* upgradeResultFx = nullptr;
  std::unique_ptr<Item::FakeItemData> previewItemData;

 protected:
  void Awake() override;
};

class MaxLevelLayout : public PageStatStoneLevelUp::ContentLayout {
 public:
  static constexpr const char* ClassName = "MaxLevelLayout";

  MaxLevelLayout() = default;
  MaxLevelLayout(const MaxLevelLayout& other) : PageStatStoneLevelUp::ContentLayout(other) {}

  void Refresh(Item::ItemData* targetItem) override;

  std::vector<UIItemStatDescriptionDetail*> statList;

 protected:
  void Awake() override;
};

class UpgradeLayout : public PageStatStoneLevelUp::ContentLayout {
 public:
  static constexpr const char* ClassName = "UpgradeLayout";

  UpgradeLayout();
  UpgradeLayout(const UpgradeLayout& other);
  ~UpgradeLayout() override;

  void Refresh(Item::ItemData* targetItem) override;
  void PlayResultFx(bool isSuccess);

  platform::Label* currentMaxLevelLabel = nullptr;
  platform::Label* nextMaxLevelLabel = nullptr;
  platform::Label* deltaMaxLevelLabel = nullptr;
  platform::Label* upgradeRateLabel = nullptr;
  UIConsumeItem* materialIcon = nullptr;
  platform::SceneNode* frameNormalUpgrade = nullptr;
  platform::SceneNode* frameEnhanceMemory = nullptr;
  platform::SceneNode* frameFullEnhanceMemory = nullptr;
  platform::Slider* sliderEnhanceMemory = nullptr;
  platform::Label* txtPercentEnhanceMemory = nullptr;
  ItemUpgradeResultFx* upgradeResultFx = nullptr;
  std::unique_ptr<Item::FakeItemData> previewItemData;

 protected:
  void Awake() override;
};
