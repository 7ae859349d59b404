#pragma once
// One row of the gold-training page: an option's icon, name, cap, current and next value, the price
// of the next purchase and the lock cover, with the purchase button.
//
// The template's parts (part/gold_upgrade_row.json): "Icon" and "Lock/Icon" (icon images), "Title",
// "MaxValue", "CurrentValue", "NextArrow", "NextValue", "BtnUpgrade" with "BtnUpgrade/Price",
// "Lock" with "Lock/Condition". The button is bound to OnBtnUpgrade by the template.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/levelled_option_row.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
namespace ZELRA::Data {
class UpGoldData;
}

class ListItemGoldUpgrade : public LevelledOptionRow {
 public:
  static constexpr const char* ClassName = "ListItemGoldUpgrade";
  static constexpr const char* MAX_VALUE = " MAX";

  ListItemGoldUpgrade() = default;
  ListItemGoldUpgrade(const ListItemGoldUpgrade& other) : LevelledOptionRow(other) {}

  void Refresh(const ZELRA::Data::UpGoldData* upGoldData, int32_t ratioUpgrade, std::function<void()> modCallback);
  void RefreshForRatioUpgrade(int32_t ratioUpgrade);
  void SetRatioUpgrade(int32_t ratioUpgrade, int32_t currentLevel);
  void SetTitle(const std::string& txtId, int32_t level, float maxValue);
  void SetUpgradeValue(const ZELRA::Data::UpGoldData& upGoldData, int32_t currentLevel);
  void SetPrice(const ZELRA::Data::UpGoldData& upGoldData, int32_t currentLevel);
  void SetLock(const ZELRA::Data::UpGoldData& upGoldData, int32_t userLevel);
  void OnBtnUpgrade();

  const ZELRA::Data::UpGoldData* Data() const { return upGoldData; }
  int64_t NeedGoldCount() const { return needGoldCount; }
  int32_t RatioUpgrade() const { return ratioUpgrade; }

  platform::Label* txtGoldCount = nullptr;
  platform::Label* txtUnlockCondition = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::string ValueText(float value) const;
  std::string LockText() const;
  void Redraw(int32_t level);

  std::function<void()> modCallback;
  const ZELRA::Data::UpGoldData* upGoldData = nullptr;
  bool runUpgrade = false;
  int64_t needGoldCount = 0;
  int32_t ratioUpgrade = 0;
};
