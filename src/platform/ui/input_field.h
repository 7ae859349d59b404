#pragma once
// A one-line text field. A tap (or ActivateInputField) gives it the focus, while which typed text
// belongs to it; losing the focus (DeactivateInputField, or a submit) ends the editing and tells
// onEndEdit the text. Headless: the text is set by SetText, as typing would leave it.
#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Label;

class InputField : public Component, public IPointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  // Also shown on the field's label, when it has one.
  void SetText(const std::string& value);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool isFocused() const { return focused_; }

  // Takes the focus; nothing while not interactable or not on an active node.
  void ActivateInputField();
  // Drops the focus; a focused field ends its editing.
  void DeactivateInputField();
  void OnPointerClick(const PointerEventData& eventData) override;

  // The text when the editing ends.
  UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  // The label below the field that shows its text ("Text" unless set).
  std::string textPath = "Text";

 protected:
  void OnDisable() override;

 private:
  void ShowText();

  std::string text_;
  bool interactable_ = true;
  bool focused_ = false;
  UIEvent<const std::string&> onEndEdit_;
};

}  // namespace platform
