#pragma once
// The options' language button: opens the language popup.
//
// Part: the button on the component's own node.
#include "platform/component.h"

namespace platform {
class Button;
}

class ConfigLanguageButton : public platform::Component {
 public:
  static constexpr const char* ClassName = "ConfigLanguageButton";

  ConfigLanguageButton() = default;
  ConfigLanguageButton(const ConfigLanguageButton& other) : platform::Component(other) {}

  void OnBtnClick();

  platform::Button* btn = nullptr;

 protected:
  void Awake() override;
};
