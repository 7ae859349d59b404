#pragma once
// The extra goods strip of the top bar and the equipment page: one goods cell per position of a
// given list, and a shared tooltip bubble that a tap on a cell fills.
//
// The template's parts: the cells, every UIWealthCost under "Cells" in order; the bubble "Tooltip"
// (Image and ContentSizeFitter) with its "Tooltip/Text" label.
#include <span>
#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "model/items/goods_type.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class UIWealthCost;

class UIWealthFrame : public platform::Component {
 public:
  static constexpr float TOOLTIP_FRAME_DELAY = 0.05f;
  // The bubble stands this far left of the tapped cell.
  static constexpr float TOOLTIP_OFFSET_X = 10.0f;

  UIWealthFrame() = default;
  UIWealthFrame(const UIWealthFrame& other) : platform::Component(other) {}

  // Cell i shows goods[i] with the hero's balance; None leaves its cell hidden.
  void ShowUIWealthExpansion(std::span<const GoodsType> goods);
  void HideUIWealthExpansion();
  // Every shown cell of the changed goods shows the new balance.
  void UpdateUiWealthExpansion(const WealthChangeData& change);

  void OnSelectedWealth(platform::Vector3 position, const std::string& text) { ShowToolTip(position, text); }
  void ShowToolTip(platform::Vector3 position, const std::string& text);
  void HideTooltip();
  void ResetTooltipFrame();

  std::vector<UIWealthCost*> listUiWealthCost;
  platform::ContentSizeFitter* sizeFitterTooltip = nullptr;
  platform::Image* imgFrameTooltip = nullptr;
  platform::Label* txtTooltip = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine ResetFrameLater();
  platform::Routine HideLater(float seconds);

  platform::RoutineHandle frameRoutine;
  platform::RoutineHandle hideRoutine;
};
