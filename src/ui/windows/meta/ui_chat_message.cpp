/*
 * Binds a chat line to the label on its own node and writes its text and sibling position. Linking
 * does nothing once a label is held, so pool creation, waking and the first refresh can each
 * trigger it in whatever order they come. Going back to the pool and destruction share one path.
 */
#include "ui/windows/meta/ui_chat_message.h"

#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"

void UIChatMessage::Awake() { Link(); }

void UIChatMessage::Link() {
  if (label != nullptr || node() == nullptr) return;
  label = node()->GetComponent<platform::Label>();
  if (label == nullptr) LogUtil::LogError("UIChatMessage: the line " + node()->name() + " has no label");
}

void UIChatMessage::OnDestroy() { OnPush(); }

void UIChatMessage::OnPush() {
  if (label != nullptr) label->SetText("");
}

void UIChatMessage::Refresh(int siblingIndex, const std::string& message) {
  // The panel may show a line before the line itself has woken.
  Link();
  if (label != nullptr) label->SetText(message);
  SetSiblingIndex(siblingIndex);
}

void UIChatMessage::SetSiblingIndex(int siblingIndex) {
  platform::SceneNode* self = node();
  if (self == nullptr) return;
  const platform::SceneNode* parent = self->parent();
  const int last = parent != nullptr ? static_cast<int>(parent->childCount()) - 1 : 0;
  // Only the upper end is clamped: among four siblings, index 7 becomes 3.
  self->SetSiblingIndex(siblingIndex > last ? last : siblingIndex);
}

int UIChatMessage::GetSiblingIndex(int /*ignored*/) const { return node() != nullptr ? node()->GetSiblingIndex() : 0; }

const std::string& UIChatMessage::Text() const {
  static const std::string empty;
  return label != nullptr ? label->text() : empty;
}
