#pragma once
// The goods counters: an amount in unit form that counts up or down over half a second with a
// pulse of scale, and a tooltip with the exact amount. The top bar's gem counter writes two unit
// groups, every other counter one.
//
// The template's parts: "Count" (label), the optional tooltip "Tooltip" (Image and
// ContentSizeFitter) with its "Tooltip/Text" label, and the optional "BtnTooltip" button.
#include <cstdint>
#include <string>

#include "model/items/goods_type.h"
#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class UIWealth : public platform::Component {
 public:
  static constexpr float COUNT_DURATION = 0.5f;
  static constexpr float TOOLTIP_FRAME_DELAY = 0.05f;

  UIWealth() = default;
  UIWealth(const UIWealth& other)
      : platform::Component(other),
        goodsType(other.goodsType),
        changeScale(other.changeScale),
        scaleAnimationCurve(other.scaleAnimationCurve) {}

  // Nothing for the amount already set; otherwise counts to it (playAnimation) or shows it at once.
  void Set(int64_t value, bool playAnimation);
  void OnChanage(int64_t value) { Set(value, true); }
  void SetText(const std::string& text);
  // Button response.
  void ShowToolTip();
  void HideTooltip();

  int64_t Current() const { return current; }
  int32_t ActionId() const { return actionId; }

  GoodsType goodsType = GoodsType::None;
  platform::Label* countLabel = nullptr;
  platform::Image* imgFrameTooltip = nullptr;
  platform::ContentSizeFitter* sizeFitter = nullptr;
  platform::Label* txtTooltip = nullptr;
  float changeScale = 1.2f;
  platform::AnimationCurve scaleAnimationCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The unit groups of the amount.
  virtual int UnitGroups() const { return 1; }

 private:
  platform::Routine CountRoutine(int64_t start, int64_t end, float duration);
  platform::Routine ShowFrameLater();
  platform::Routine HideLater(float seconds);
  void WriteAmount(int64_t amount);

  int64_t current = -1;
  int32_t actionId = 0;
  int languageListener = 0;
  platform::RoutineHandle frameRoutine;
  platform::RoutineHandle hideRoutine;
};

class UIWealthForTobbar : public UIWealth {
 public:
  using UIWealth::UIWealth;

 protected:
  int UnitGroups() const override { return 2; }
};
