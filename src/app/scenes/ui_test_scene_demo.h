#pragma once
// The developer run of the UI test scene: the scene built from the content's test entries
// ("ui_data/ui_test_scene.json"), one data widget per named entry, each printing what it shows.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/ui_widget.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

// Shows the data it is given as one text line.
class UITestDataWidget : public UI::UIWidget {
 public:
  void Refresh() override { shown = "Refresh()"; }
  void Refresh(const std::any& data) override;

  std::string shown;
};

// Runs the scene for at most maxFrames frames, each stepped by `step`, and prints one line per
// widget; false when the entries could not be read or the scene did not start in time.
bool RunUITestSceneDemo(platform::Engine& engine, const std::function<void()>& step, int64_t maxFrames);

}  // namespace app
