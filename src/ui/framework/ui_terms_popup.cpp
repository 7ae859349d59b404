/*
 * Holds the player at the consent panel until both toggles are on. Each toggle's listener
 * recomputes which of the two confirm buttons is active, and a press of the enabled one stores the
 * consent and hides the panel. A refused press goes through ShowAlert, which relies on the
 * completion callback that Show installs to hide the line again.
 */
#include "ui/framework/ui_terms_popup.h"

#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/services/application.h"
#include "ui/framework/ui_parts.h"

UITermsPopup::UITermsPopup(const UITermsPopup& other)
    : platform::Component(other), termsUrl(other.termsUrl), privacyUrl(other.privacyUrl) {}

void UITermsPopup::Awake() {
  using UI::FindNode;
  using UI::FindPart;
  popup = FindNode(node(), "Popup");
  toggleTerms = FindPart<platform::Toggle>(node(), "Popup/ToggleTerms");
  togglePrivacy = FindPart<platform::Toggle>(node(), "Popup/TogglePrivacy");
  objBtnDisable = FindNode(node(), "Popup/BtnDisable");
  objBtnEnable = FindNode(node(), "Popup/BtnEnable");
  objAlertText = FindNode(node(), "Popup/Alert");
  uiAlertText = FindPart<AlertText>(node(), "Popup/Alert");
  const platform::ObjectRef<UITermsPopup> self(this);
  if (toggleTerms != nullptr) toggleTerms->onValueChanged().AddListener([self](bool on) {
      if (auto* p = self.Get()) p->OnCheckTerms(on);
    });
  if (togglePrivacy != nullptr) togglePrivacy->onValueChanged().AddListener([self](bool on) {
      if (auto* p = self.Get()) p->OnCheckPrivacy(on);
    });
}

// A toggle missing from the template counts as off, so consent cannot be given without both.
bool UITermsPopup::BothOn() const {
  return toggleTerms != nullptr && togglePrivacy != nullptr && toggleTerms->isOn() && togglePrivacy->isOn();
}

void UITermsPopup::RefreshButtons() {
  const bool enable = BothOn();
  if (objBtnEnable != nullptr) objBtnEnable->SetActive(enable);
  if (objBtnDisable != nullptr) objBtnDisable->SetActive(!enable);
}

void UITermsPopup::Show() {
  if (popup != nullptr) popup->SetActive(true);
  // Setting the toggles without notice skips the listeners, so RefreshButtons does not run and the
  // buttons are put in their matching state by hand below.
  if (toggleTerms != nullptr) toggleTerms->SetIsOnWithoutNotify(false);
  if (togglePrivacy != nullptr) togglePrivacy->SetIsOnWithoutNotify(false);
  if (objBtnDisable != nullptr) objBtnDisable->SetActive(true);
  if (objBtnEnable != nullptr) objBtnEnable->SetActive(false);
  if (objAlertText != nullptr) objAlertText->SetActive(false);
  if (uiAlertText != nullptr) {
    platform::SceneNode* line = objAlertText;
    // ShowAlert ignores calls while the line is active, so hiding it here is what lets the next
    // warning appear.
    uiAlertText->SetCallbackComplete([line] {
      if (line != nullptr) line->SetActive(false);
    });
  }
}

void UITermsPopup::OnOpenUrlTerms() { platform::Application::OpenURL(termsUrl); }
void UITermsPopup::OnOpenUrlPrivacy() { platform::Application::OpenURL(privacyUrl); }

void UITermsPopup::OnBtnDisable() { ShowAlert("consent_txt"); }

void UITermsPopup::OnBtnEnable() {
  // The toggles are checked again here, so the stored consent does not depend on which button was
  // visible.
  if (!BothOn()) {
    ShowAlert("consent_txt");
    return;
  }
  platform::Preferences::SetInt(PREF_TERMS_CONFIRM, 1);
  if (popup != nullptr) popup->SetActive(false);
}

void UITermsPopup::ShowAlert(const std::string& txtKey) {
  if (IsAlertShown() || objAlertText == nullptr) return;
  // The line's node is activated before its text is refreshed.
  objAlertText->SetActive(true);
  if (uiAlertText != nullptr) uiAlertText->Refresh(txtKey, "", {});
}
