#pragma once
// The loading screen: a progress slider that glides toward the latest percentage, the percent shown
// as "37%", and a message that cycles through "LOADING" to "LOADING..." every half second.
#include <array>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_system_window.h"

namespace UI {

class LoadingWindow : public UISystemWindow {
 public:
  static constexpr float MESSAGE_CHANGE_TIME = 0.5f;

  // The template's links to the parts, by path under the window.
  std::string sliderPath;
  std::string rateLabelPath;
  std::string messageLabelPath;

  using UISystemWindow::Refresh;
  // Back to 0% at once and the first message.
  void Refresh() override;
  // Sets the percentage: the slider jumps (immediately) or glides toward it over a third of a
  // second. The same percentage again changes nothing.
  void SetRate(int newPercent, bool immediately);

  int Percent() const { return percent; }
  int DisplayPercent() const { return displayPercent; }
  bool IsSliderAnimating() const { return enableSliderAnimation; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // True once the slider has reached the target.
  bool Glide(float dt);
  void ShowPercent(int newPercent);
  void ShowMessage(int index);

  platform::Slider* slider = nullptr;
  platform::Label* rateLabel = nullptr;
  platform::Label* messageLabel = nullptr;
  int percent = -1;
  float sliderValue = 0.0f;
  int messageIndex = -1;
  float messageTime = 0.0f;
  bool enableSliderAnimation = false;
  float sliderSpeed = 0.0f;
  int displayPercent = -1;
  std::array<std::string, 4> messages = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
};

}  // namespace UI
