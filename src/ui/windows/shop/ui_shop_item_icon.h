#pragma once
// The picture of a product: grade background and frame, the product picture at its scale, a
// special mark, and the gem amount of a gem product. A break-shop row also shows its grade and
// rank marks over a cycling grade icon.
//
// The template's parts: "GradeBg", "GradeFrame", "Icon" and "Special" (images), "Gem" (UIWealthCost);
// optional "GradeIconBg" (image) with "GradeIconBg/GradeIcon" (UISpriteToggleAnimator) and "Grade"
// (UIItemGrade).
#include <cstdint>
#include <string>

#include "data/shop_type.h"
#include "platform/component.h"

class ShopData;
class UIItemGrade;
class UIItemGradeData;
class UIWealthCost;
namespace platform {
class Image;
}
namespace UI {
class UISpriteToggleAnimator;
}

class UIShopItemIcon : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopItemIcon";

  UIShopItemIcon() = default;
  UIShopItemIcon(const UIShopItemIcon& other) : platform::Component(other) {}

  void Refresh(const ShopData& shopData);
  // Looks the row up by the shop type's table; a missing row changes nothing.
  void Refresh(int32_t shopId, ShopType shopType);
  void SetGrade(const ShopData& shopData);
  void SetIcon(const std::string& spriteName, float scale);
  void SetImgSpecial(const std::string& spriteName);
  // The shop type is not used.
  void SetItemCount(ShopType shopType, int32_t dropId);

  // The interface manager's grade data; null without a manager.
  const UIItemGradeData* ItemGradeData() const;

  platform::Image* imgGradeBg = nullptr;
  platform::Image* imgGradeframe = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Image* imgSpecialIcon = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  UIItemGrade* uiItemGrade = nullptr;
  platform::Image* imgGradeIconBg = nullptr;
  UI::UISpriteToggleAnimator* aniGradeicon = nullptr;

 protected:
  void Awake() override;
};
