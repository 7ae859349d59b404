#pragma once
// A section header of the older shop: its title and, in the mileage category, the hero's mileage.
//
// The template's parts: "Title" (label) and "Mileage" (UIWealth, optional).
#include <string>

#include "core/object_pool.h"
#include "platform/component.h"

class UIWealth;
namespace platform {
class Label;
}

namespace UI::Battle::Legacy {

class UIShopSection : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopSection";

  UIShopSection() = default;
  UIShopSection(const UIShopSection& other) : platform::Component(other) {}

  void Refresh(const std::string& categoryName, const std::string& sectionNameKey);

  void OnCreat() override { FindParts(); }
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override {}

  platform::Label* titleLabel = nullptr;
  UIWealth* _ui_mileage = nullptr;

 protected:
  void Awake() override { FindParts(); }

 private:
  void FindParts();
  bool partsFound_ = false;
};

class UIShopSectionPool : public ComponentPool<UIShopSection> {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopSectionPool";
};

}  // namespace UI::Battle::Legacy
