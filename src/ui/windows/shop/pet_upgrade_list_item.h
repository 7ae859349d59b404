#pragma once
// One row of the pet window's upgrade list: an option raised with pet candy by the page's step.
// The levels are the player's; they act through the equipped pet, so the row is locked without
// one. The lock cover does not block the button: the button keeps its own checks.
//
// The template's parts (part/pet_upgrade_row.json): "Icon" and "Lock/Icon" (icon images), "Title",
// "MaxValue", "CurrentValue", "NextArrow", "NextValue", "BtnUpgrade" with "BtnUpgrade/Price",
// "Lock" with "Lock/Condition". The button is bound to OnBtnUpgrade by the template.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "ui/framework/levelled_option_row.h"
#include "ui/framework/i_infinity_scroll_item.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
class PetUpgradeData;

class PetUpgradeListItem : public LevelledOptionRow,
                           public IPoolItem,
                           public UI::IInfinityScrollItem<PetUpgradeListItem, struct PetUpgradeListItemContext> {
 public:
  static constexpr const char* ClassName = "PetUpgradeListItem";
  static constexpr const char* TEXT_TITLE_LEVEL_FORMAT = " Lv.{0}";
  static constexpr const char* TEXT_MAX_VALUE = "MAX";
  using Context = PetUpgradeListItemContext;

  PetUpgradeListItem() = default;
  PetUpgradeListItem(const PetUpgradeListItem& other) : LevelledOptionRow(other) {}
  static void RegisterType();

  void Refresh(const Context& context) override;
  void Refresh(const PetUpgradeData* data, int32_t ratio, std::function<void()> callback);
  void SetRatioUpgrade(int32_t ratio, int32_t level);
  void SetTitle(const std::string& txtId, int32_t level, float maxValue);
  void SetUpgradeValue(const PetUpgradeData& data, int32_t level);
  void SetPrice(const PetUpgradeData& data, int32_t level);
  void SetLock(const PetUpgradeData& data, int32_t heroLevel);
  void OnBtnUpgrade();

  // The list's click and pool calls carry nothing for a row.
  void SetOnClick(std::function<void(PetUpgradeListItem*)> onClick) override { (void)onClick; }
  void OnClick() override {}
  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override {}

  const PetUpgradeData* Data() const { return upgradeData; }
  int32_t RatioUpgrade() const { return ratioUpgrade; }
  int32_t NeedCandyCount() const { return needCandyCount; }

  platform::Label* txtCandyCount = nullptr;
  platform::Label* txtLockCondition = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::string ValueText(float value) const;
  std::string LockConditionText() const;

  const PetUpgradeData* upgradeData = nullptr;
  std::function<void()> modCallback;
  int32_t ratioUpgrade = 1;
  int32_t needCandyCount = 0;
  bool runUpgrade = false;
};

// The list data of one row: the upgrade line, the page's step and the window's callback.
struct PetUpgradeListItemContext {
  const PetUpgradeData* upgradeData = nullptr;
  int32_t ratioUpgrade = 1;
  std::function<void()> modCallback;
};
