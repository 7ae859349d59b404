#pragma once
// A mode run that gathered nothing: the map's name and the way out. The world has played the
// defeat. The part: the optional label "Popup/mapNameLabel"; the exit button is bound to OnClickExit.
#include <any>

#include "ui/windows/dungeon/mode_result_window.h"

class ModeFailWindow : public ModeResultWindow {
 public:
  static constexpr const char* ClassName = "ModeFailWindow";

  // A MapInfo* (or const) names the map; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using ModeResultWindow::Refresh;

  platform::Label* mapNameLabel = nullptr;

 protected:
  void Awake() override;
};
