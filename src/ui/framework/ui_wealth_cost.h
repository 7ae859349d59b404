#pragma once
// A price or amount row: the goods icon and the amount in one of three number forms, with an
// optional tooltip bubble. AD and Free show the icon alone; Cash writes the "cash" text before the
// amount.
//
// The template's parts: "Icon" (image) and "Count" (label); the optional "BtnSelect" and
// "BtnTooltip" buttons; the optional bubble "Tooltip" (ContentSizeFitter and Image) with its
// "Tooltip/Text" label.
#include <cstdint>
#include <functional>
#include <string>

#include "model/items/goods_type.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"

class UIWealthCost : public platform::Component {
 public:
  enum class ValueFormatType : int { Normal = 0, Comma = 1, Unit = 2 };
  using SelectCallback = std::function<void(platform::Vector3, const std::string&)>;

  // The bubble shows this long after it is switched on.
  static constexpr float TOOLTIP_FRAME_DELAY = 0.05f;

  UIWealthCost() = default;
  UIWealthCost(const UIWealthCost& other) : platform::Component(other), valueFormatType(other.valueFormatType) {}

  void Refresh(GoodsType wealth, int64_t value, SelectCallback callbackSelectForTootip = nullptr,
               ValueFormatType valueFormatType = ValueFormatType::Comma);
  void RefreshIcon();
  // Stores the format, not the value.
  void RefreshValue(int64_t value, ValueFormatType valueFormatType);
  std::string GetStrValue(int64_t value) const;
  void SetText(const std::string& text, SelectCallback callbackSelectForTootip);
  void SetTextColor(platform::Color color);
  void SetEmpty();
  void OnBtnSelect();
  void ShowToolTip();
  void SetTextTooltip();
  void HideTooltip();
  void ResetTooltipFrame();

  GoodsType wealth = GoodsType::None;
  platform::Image* icon = nullptr;
  platform::Label* countLabel = nullptr;
  // The row's own layout, when it has one: laid out again whenever the amount changes.
  platform::LayoutGroup* layoutGroup = nullptr;
  platform::ContentSizeFitter* sizeFitterTooltip = nullptr;
  platform::Image* imgFrameTooltip = nullptr;
  platform::Label* txtTooltip = nullptr;
  int64_t numValue = 0;
  std::string strValue;
  ValueFormatType valueFormatType = ValueFormatType::Comma;
  SelectCallback callbackSelectForTootip;

 protected:
  void Awake() override;

 private:
  platform::Routine ShowFrameLater();
  platform::Routine HideLater(float seconds);

  platform::RoutineHandle hideRoutine;
};
