#pragma once
// The consent popup for the terms of service and the privacy policy, shown by the main scene until
// the player has accepted both ("TermsConfirm" = 1). The confirm button is live only with both
// toggles on; pressing it too early shows a warning line that hides itself when its animation ends.
//
// The template's parts: "Popup" (panel), "Popup/ToggleTerms", "Popup/TogglePrivacy" (toggles),
// "Popup/BtnDisable", "Popup/BtnEnable", "Popup/BtnTerms", "Popup/BtnPrivacy" (buttons),
// "Popup/Alert" (an AlertText line). Properties: termsUrl, privacyUrl.
#include <string>

#include "platform/component.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "ui/hud/alert_text.h"

class UITermsPopup : public platform::Component {
 public:
  static constexpr const char* PREF_TERMS_CONFIRM = "TermsConfirm";

  UITermsPopup() = default;
  UITermsPopup(const UITermsPopup& other);

  // Settings: the terms page and the privacy page.
  std::string termsUrl;
  std::string privacyUrl;

  void Show();
  void OnCheckTerms(bool isOn) { RefreshButtons(); (void)isOn; }
  void OnCheckPrivacy(bool isOn) { RefreshButtons(); (void)isOn; }
  void OnOpenUrlTerms();
  void OnOpenUrlPrivacy();
  void OnBtnDisable();
  void OnBtnEnable();
  // Nothing while the warning shows; otherwise shows it with the key's text.
  void ShowAlert(const std::string& txtKey);

  bool IsShown() const { return popup != nullptr && popup->activeSelf(); }
  bool IsAlertShown() const { return objAlertText != nullptr && objAlertText->activeSelf(); }
  platform::Toggle* TermsToggle() const { return toggleTerms; }
  platform::Toggle* PrivacyToggle() const { return togglePrivacy; }
  platform::SceneNode* EnabledButton() const { return objBtnEnable; }
  platform::SceneNode* DisabledButton() const { return objBtnDisable; }
  AlertText* Alert() const { return uiAlertText; }

 protected:
  void Awake() override;

 private:
  void RefreshButtons();
  bool BothOn() const;

  platform::SceneNode* popup = nullptr;
  platform::Toggle* toggleTerms = nullptr;
  platform::Toggle* togglePrivacy = nullptr;
  platform::SceneNode* objBtnDisable = nullptr;
  platform::SceneNode* objBtnEnable = nullptr;
  platform::SceneNode* objAlertText = nullptr;
  AlertText* uiAlertText = nullptr;
};
