/*
 * Runs a progress bar, its percent text and a cycling message from the frame clock. SetRate stores
 * the target and either writes it at once or works out a speed; Update then moves the slider
 * through Glide until it meets the target. The percent text follows the slider during a glide, not
 * the target, so the two percentages differ until it ends.
 */
#include "ui/framework/loading_window.h"

#include "core/component_helper.h"
#include "platform/engine.h"
#include "ui/framework/ui_parts.h"

namespace UI {

void LoadingWindow::Awake() {
  UISystemWindow::Awake();
  // The template links its parts; a part it does not link is found at the usual path, with a warning.
  slider = sliderPath.empty() ? nullptr : FindPart<platform::Slider>(node(), sliderPath);
  rateLabel = rateLabelPath.empty() ? nullptr : FindPart<platform::Label>(node(), rateLabelPath);
  messageLabel = messageLabelPath.empty() ? nullptr : FindPart<platform::Label>(node(), messageLabelPath);
  ComponentHelper::AutoLink(node(), slider, "Slider");
  ComponentHelper::AutoLink(node(), rateLabel, "Rate");
  ComponentHelper::AutoLink(node(), messageLabel, "Message");
}

void LoadingWindow::Refresh() {
  // Both are set to -1 so that the SetRate(0, true) below passes its same-value check and
  // ShowPercent writes "0%" even if 0 was showing already.
  percent = -1;
  displayPercent = -1;
  messageIndex = 0;
  messageTime = MESSAGE_CHANGE_TIME;
  ShowMessage(0);
  enableSliderAnimation = false;
  SetRate(0, true);
}

void LoadingWindow::SetRate(int newPercent, bool immediately) {
  if (newPercent == percent) return;
  percent = newPercent;
  sliderValue = static_cast<float>(newPercent) / 100.0f;
  if (immediately) {
    enableSliderAnimation = false;
    ShowPercent(newPercent);
    if (slider != nullptr) slider->SetValue(sliderValue);
    return;
  }
  enableSliderAnimation = true;
  const float current = slider != nullptr ? slider->value() : 0.0f;
  // Three times the distance per second: from 0.2 to 0.8 the speed is 1.8, which covers the 0.6 in
  // a third of a second. A lower target gives a negative speed, and a call during a glide starts
  // from where the slider is now.
  sliderSpeed = (static_cast<float>(newPercent) / 100.0f - current) * 3.0f;
}

void LoadingWindow::Update() {
  platform::Engine* engine = this->engine();
  const float dt = engine != nullptr ? engine->clock().deltaTime() : 0.0f;
  messageTime -= dt;
  if (messageTime <= 0.0f) {
    // Wraps from the last message to the first: with four messages, 3 goes to 0. The initial index
    // of -1 with no time left makes an Update before any Refresh show message 0.
    messageIndex = messageIndex + 1 >= static_cast<int>(messages.size()) ? 0 : messageIndex + 1;
    messageTime = MESSAGE_CHANGE_TIME;
    ShowMessage(messageIndex);
  }
  if (enableSliderAnimation && Glide(dt)) enableSliderAnimation = false;
}

bool LoadingWindow::Glide(float dt) {
  if (slider == nullptr) return true;
  if (slider->value() == sliderValue) return true;
  float next = slider->value() + sliderSpeed * dt;
  // The sign of the speed tells which side the target is on. Clamping there keeps a long frame
  // from overshooting and lands on the exact target value, which the equality tests that end the
  // glide rely on.
  if (sliderSpeed > 0.0f) {
    if (next > sliderValue) next = sliderValue;
  } else if (next < sliderValue) {
    next = sliderValue;
  }
  slider->SetValue(next);
  ShowPercent(static_cast<int>(slider->value() * 100.0f));
  return slider->value() == sliderValue;
}

void LoadingWindow::ShowPercent(int newPercent) {
  // A glide calls this on each frame, but the label is written only when the whole percent
  // changes.
  if (newPercent == displayPercent) return;
  displayPercent = newPercent;
  if (rateLabel != nullptr) rateLabel->SetText(std::to_string(newPercent) + "%");
}

void LoadingWindow::ShowMessage(int index) {
  if (messageLabel != nullptr && index >= 0 && index < static_cast<int>(messages.size()))
    messageLabel->SetText(messages[static_cast<size_t>(index)]);
}

}  // namespace UI
