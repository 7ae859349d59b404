#pragma once
// The folding summary of the stats that every learned passive skill gives, one pooled row per
// option in display order.
//
// The template's parts: "Frame" (the panel's rectangle), "Frame/Scroll/Content" (the rows' parent,
// inside a ScrollRect), "Toggle" (Toggle: panel open), "Pool" (UIPassiveSkillStatDescriptionPool).
// Template properties: statFrameOpenedSize, statFrameClosedSize ([w, h]), statOrder (address).
#include <string>
#include <vector>

#include "model/items/item_option.h"
#include "model/items/equip_item_stat_info.h"
#include "platform/component.h"
#include "platform/math_types.h"

class PassiveSkillInventory;
class StatDisplayOrder;
class UIPassiveSkillStatDescriptionPool;
namespace platform {
class RectTransform;
class ScrollRect;
class SceneNode;
class Toggle;
}  // namespace platform

class UIPassiveSkillStats : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillStats";

  UIPassiveSkillStats() = default;
  UIPassiveSkillStats(const UIPassiveSkillStats& other)
      : platform::Component(other),
        statFrameOpenedSize(other.statFrameOpenedSize),
        statFrameClosedSize(other.statFrameClosedSize),
        statOrderAddress(other.statOrderAddress) {}

  void Refresh(const PassiveSkillInventory& inventory);
  void ResolveStatFrameSize();
  void OnToggleOpenStats(bool isOn);

  const std::vector<ItemOption>& DisplayOrders() const { return displayOrders; }
  const ItemOptionFloatMap& ApplyedOptions() const { return applyedOptionTable; }

  StatDisplayOrder* statOrder = nullptr;
  UIPassiveSkillStatDescriptionPool* statPool = nullptr;
  platform::RectTransform* statFrame = nullptr;
  platform::Vector2 statFrameOpenedSize{400, 400};
  platform::Vector2 statFrameClosedSize{400, 60};
  platform::SceneNode* statRoot = nullptr;
  platform::Toggle* statOpenToggle = nullptr;
  platform::ScrollRect* scrollView = nullptr;
  std::string statOrderAddress;

 protected:
  void Awake() override;

 private:
  ItemOptionFloatMap applyedOptionTable;
  std::vector<ItemOption> displayOrders;
};
