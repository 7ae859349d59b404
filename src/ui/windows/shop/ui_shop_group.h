#pragma once
// One group of a shop page: its products in sections, one per section name. Rows of one section
// name from several groups (the all-groups view) share a section.
//
// The template's parts: "Sections" (where the sections go, with an optional ContentSizeFitter) and
// "Sections/SectionTemplate" (UIShopSection, hidden, copied for each section).
#include <functional>
#include <string>
#include <vector>

#include "data/shop_data.h"
#include "data/shop_type.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class ContentSizeFitter;
class SceneNode;
}  // namespace platform
class UIShopSection;

class UIShopGroup : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopGroup";
  // The tab that stands for every group at once; its group name is empty.
  static constexpr const char* ALL_GROUP_KEY = "shop_package_type_1";
  using Callback = std::function<void()>;

  UIShopGroup() = default;
  UIShopGroup(const UIShopGroup& other) : platform::Component(other) {}

  // The full build for a shop type and group.
  void Refresh(ShopType shopType, const std::string& groupName, Callback callbackUpdate);
  // Refreshes the shown sections in place (see UIShopSection::Refresh).
  void Refresh(bool onlyChanged = false);
  void RefreshListSection(ShopSectionMap& sections, const Callback& callbackUpdate);
  UIShopSection* GetNewUiSection();
  void RefreshEnable();
  platform::Routine RefreshLayout();

  // The shown sections, in order.
  std::vector<UIShopSection*> ShownSections() const;

  platform::SceneNode* sectionParent = nullptr;
  platform::SceneNode* sectionTemplate = nullptr;
  platform::ContentSizeFitter* sizeFitter = nullptr;
  std::vector<UIShopSection*> listShopSection;
  ShopType shopType = ShopType::None;
  std::string groupName;

 protected:
  void Awake() override;
};
