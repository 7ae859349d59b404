/*
 * Opens the language popup when the button on its own node is clicked; without a button it does
 * nothing.
 */
#include "ui/windows/meta/config_language_button.h"

#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "ui/windows/meta/ui_language_select_popup.h"

void ConfigLanguageButton::Awake() {
  btn = node()->GetComponent<platform::Button>();
  if (btn == nullptr) return;
  // A click arriving after the component is gone finds null.
  const platform::ObjectRef<ConfigLanguageButton> self(this);
  btn->onClick().AddListener([self] {
    if (ConfigLanguageButton* button = self.Get()) button->OnBtnClick();
  });
}

void ConfigLanguageButton::OnBtnClick() { UiLanguageSelectPopup::Show(); }
