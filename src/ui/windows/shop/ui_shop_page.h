#pragma once
// One page of the shop window: the rows of one shop type in groups. With more than one group the
// page shows group tabs, the first of them showing every group at once.
//
// The template's parts: "ToggleGroup" (shown with two tabs or more) whose children are the group
// tabs (Toggle, with a "Label" label and a "NotiBadge" red dot), "Scroll/Groups" (where the groups
// go, with an optional ContentSizeFitter) and "Scroll/Groups/GroupTemplate" (UIShopGroup, hidden,
// copied per group).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/shop_type.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class ContentSizeFitter;
class LayoutGroup;
class Label;
class SceneNode;
class Toggle;
}  // namespace platform
class UIShopGroup;

class UIShopPage : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopPage";
  using Callback = std::function<void()>;

  UIShopPage() = default;
  UIShopPage(const UIShopPage& other) : platform::Component(other) {}

  // Rebuilds the page for a shop type; the callback runs after each purchase.
  void Refresh(ShopType type, Callback callbackUpdate);
  void OnItemUpdate();
  void ShowGroup(int index);
  int GetEnableIndex() const;
  void onTab(bool isOn);

  void CleanUpListGroup(std::vector<std::string>& list) const;
  void RefreshToggle(const std::vector<std::string>& list);
  void UpdateNotiBadge(const std::vector<std::string>& list);
  platform::Routine RefreshListGroup(std::vector<std::string> list);
  platform::Routine resetLayout(int index);
  platform::Routine UpdateEnable();

  ShopType GetShopType() const { return shopType; }
  const std::vector<std::string>& ListGroup() const { return listGroup; }
  int CurrentGroupIndex() const { return currentGroupIndex; }
  // The group shown, or none.
  UIShopGroup* ShownGroup() const;

  platform::SceneNode* objToggleGroup = nullptr;
  std::vector<platform::Toggle*> listToggle;
  std::vector<platform::SceneNode*> listToggleNotiBadge;
  std::vector<platform::Label*> listTextToggle;
  platform::ContentSizeFitter* sizeFitter = nullptr;
  // The layout that stacks the groups, switched with the size fitting.
  platform::LayoutGroup* groupLayout = nullptr;
  platform::SceneNode* groupParent = nullptr;
  platform::SceneNode* groupTemplate = nullptr;
  std::vector<UIShopGroup*> listShopGroup;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetSizeFitting(bool on);
  UIShopGroup* GroupAt(size_t index);

  ShopType shopType = ShopType::None;
  std::vector<std::string> listGroup;
  int currentGroupIndex = -1;
  // The frame in which RefreshListGroup last built the groups.
  int64_t builtFrame = -1;
  Callback callbackUpdate;
  bool awoken = false;
};
