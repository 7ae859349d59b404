#include "ui/hud/ui_npc_chat_bubble.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"

void UINpcChatBubble::Link() {
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  if (label == nullptr) label = UI::FindPart<platform::Label>(node(), labelPath);
  if (layoutSorter == nullptr) layoutSorter = GetComponent<UILayoutSorter>();
}

void UINpcChatBubble::Refresh(const std::string& msg) {
  Link();
  IsActive = true;
  showTime = SHOW_TIME;
  node()->SetActive(true);
  SetTextMessage(msg);
}

void UINpcChatBubble::SetTextMessage(const std::string& msg) {
  Link();
  if (label != nullptr) label->SetText(UIChatBubble::ReplaceMessage(msg));
  if (layoutSorter != nullptr) layoutSorter->Refresh();
}

bool UINpcChatBubble::OnUpdate(float deltaTime) {
  showTime -= deltaTime;
  return showTime <= 0.0f;
}

void UINpcChatBubble::Close() {
  if (!IsActive) return;
  if (label != nullptr) label->SetText("");
  IsActive = false;
  if (onComplete) onComplete(this);
}

void UINpcChatBubble::OnPush() {
  IsActive = false;
  if (label != nullptr) label->SetText("");
}

void UINpcChatBubble::OnPoolDestroy() {
  if (label != nullptr) label->SetText("");
}
