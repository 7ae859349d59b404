#pragma once
// The language popup of the options: one toggle per user-interface language, bound to the option
// LanguageType. Choosing one stores it and switches the texts at once, without a restart.
//
// The template's parts: "Popup/Language" (ConfigToggleGroup of six toggles, save values 0 to 5);
// its close button is bound to OnClickClose.
#include <functional>

#include "ui/framework/ui_window.h"

class ConfigToggleGroup;

class UiLanguageSelectPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UiLanguageSelectPopup";

  UiLanguageSelectPopup() = default;
  UiLanguageSelectPopup(const UiLanguageSelectPopup& other) : UI::UIWindow(other) {}

  // The callback is not used.
  static void Show(std::function<void()> callback = nullptr);

  void OnToggle(int index);

  ConfigToggleGroup* language = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};
