/*
 * Shows the bubble before writing the shortened text and re-sorting the layout; closing empties
 * the label only while active, then finishes.
 */
#include "ui/hud/ui_npc_chat_bubble.h"

void UINpcChatBubble::Refresh(const std::string& msg) {
  Show();
  SetTextMessage(msg);
}

void UINpcChatBubble::SetTextMessage(const std::string& msg) {
  Link();
  if (label != nullptr) label->SetText(UIChatBubble::ReplaceMessage(msg));
  if (layoutSorter != nullptr) layoutSorter->Refresh();
}

void UINpcChatBubble::Close() {
  if (IsActive) ClearLabel();
  Finish();
}
