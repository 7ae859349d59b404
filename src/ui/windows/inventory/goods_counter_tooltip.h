#pragma once
// The tooltip of a goods counter: a tap shows the goods' name and the exact count held in a bubble
// for the tooltip time; the bubble's frame and fitter come on a moment later, once its text is laid
// out. The counter's owner runs the delayed calls.
#include <cstdint>

#include "model/items/goods_type.h"
#include "platform/routine.h"

namespace platform {
class Component;
class ContentSizeFitter;
class Image;
class Label;
}  // namespace platform

class GoodsCounterTooltip {
 public:
  static constexpr float TOOLTIP_FRAME_DELAY = 0.05f;

  void HideTooltip();
  void ResetTooltipFrame();

  platform::Label* txtTooltip = nullptr;
  platform::Image* imgFrameTooltip = nullptr;
  platform::ContentSizeFitter* sizeFitterTooltip = nullptr;

 protected:
  // Shows "[name]\n" and the count with thousands commas; hides again after the tooltip time.
  void ShowTooltip(GoodsType goods, int64_t held);
  void SetTooltipText(GoodsType goods, int64_t held);

  platform::Component* owner_ = nullptr;

 private:
  platform::Routine ResetFrameLater();
  platform::Routine HideLater();

  platform::RoutineHandle frameRoutine_;
  platform::RoutineHandle hideRoutine_;
};
