/*
 * Keeps a field's text and focus. SetText passes the text on to the label, a click takes the focus
 * if the field may be used, and DeactivateInputField gives it up and reports the text.
 */
#include "platform/ui/input_field.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"

namespace platform {

void InputField::SetText(const std::string& value) {
  text_ = value;
  ShowText();
}

void InputField::ShowText() {
  if (node() == nullptr) return;
  // An empty path means the label sits on the field's own node.
  const SceneNode* shown = textPath.empty() ? node() : node()->Find(textPath);
  if (Label* label = shown != nullptr ? shown->GetComponent<Label>() : nullptr) {
    // Typed text is shown as typed, never as markup.
    label->SetRichText(false);
    label->SetText(text_);
  }
}

void InputField::ActivateInputField() {
  if (!interactable_ || !isActiveAndEnabled() || !CanvasGroupsAllowInteraction(*this)) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a nested call returns above and does not report twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::OnDisable() {
  // A hidden field takes no typing.
  focused_ = false;
}

}  // namespace platform
