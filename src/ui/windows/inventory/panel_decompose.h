#pragma once
// A page of the decomposition window, and the break-stone counter with its tooltip that both
// pages carry.
//
// The counter's template parts, below the page: "TxtDecomposeStoneCount" (label) and
// "Tooltip" holding "Frame" (image with a ContentSizeFitter) and "Frame/Text" (label).
#include <cstdint>

#include "platform/component.h"
#include "ui/windows/inventory/goods_counter_tooltip.h"

struct WealthChangeData;
namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class SceneNode;
}  // namespace platform

class PanelDecompose : public platform::Component {
 public:
  PanelDecompose() = default;
  PanelDecompose(const PanelDecompose& other) : platform::Component(other) {}

  virtual void Refresh();
  virtual void Hide();

  platform::SceneNode* objPanel = nullptr;

 protected:
  void Awake() override;
};

// The break stones held and their tooltip; the page that owns it runs its delayed calls.
class BreakStoneCounter : public GoodsCounterTooltip {
 public:
  void Find(platform::Component* page);
  // The held count, shortened with a unit.
  void ShowHeld();
  // For break stones only: the remain count of the change.
  void UpdateUiWealthExpansion(const WealthChangeData& change);
  void ShowBreakStoneCountToolTip();
  void SetTextTooltip();

  platform::Label* txtDecomposeStoneCount = nullptr;

 private:
  platform::SceneNode* tooltip_ = nullptr;
};

int64_t HeldBreakStones();
