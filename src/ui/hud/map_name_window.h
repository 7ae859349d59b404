#pragma once
// The banner that names the map when a map is entered. It plays its tweens and, when its template
// asks for it, closes itself at their end; the back key leaves it alone.
//
// Parts by path: "Pop/Hide/MapName" (label, inside the two tweened frames); the tween sequence is on
// the banner's own node.
#include <any>

#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
namespace UI {
class UISequenceHandler;
}

class MapNameWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "MapNameWindow";

  MapNameWindow() = default;
  MapNameWindow(const MapNameWindow& other) : UIWindow(other), closeOnTweenEnd(other.closeOnTweenEnd) {}

  bool IgnoreEscapeKey() const override { return true; }
  void OnCreate(GameScene* scene) override;
  using UIWindow::Refresh;
  // A MapInfo row names the map and plays the banner; any other data empties it and closes it.
  void Refresh(const std::any& uiData) override;

  // Template: the end of the tween sequence closes the banner.
  bool closeOnTweenEnd = true;

  platform::Label* mapNameLabel = nullptr;
  UI::UISequenceHandler* tweenAni = nullptr;

 private:
  void OnTweenEnd();
};
