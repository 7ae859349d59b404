/*
 * Resizes the chat board by dragging. A press notes the pointer's height and starts the move,
 * Update adds the pointer's travel to the board on each frame, and the release stores the final
 * height under the chat widget's key.
 */
#include "ui/windows/meta/ui_chat_extend.h"

#include "core/log_util.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/windows/meta/ui_chat_widget.h"

void UIChatExtend::Awake() {
  // A rectangle that is already set is kept, and boardPath is not searched.
  if (rtChatBoard != nullptr) return;
  const platform::SceneNode* board = platform::FindFromHere(node(), boardPath);
  rtChatBoard = board != nullptr ? board->GetComponent<platform::RectTransform>() : nullptr;
  if (rtChatBoard == nullptr) LogUtil::LogError("UIChatExtend: no board rectangle at " + boardPath);
}

float UIChatExtend::PointerY() {
  const platform::EventSystem* events = platform::EventSystem::current();
  return events != nullptr ? events->lastPointerPosition().y : 0.0f;
}

void UIChatExtend::OnPointerDown() {
  startY = PointerY();
  isMoving = true;
}

void UIChatExtend::Update() {
  if (!isMoving || rtChatBoard == nullptr) return;
  const float pointerY = PointerY();
  float height = rtChatBoard->rect().height + (pointerY - startY);
  if (height <= MIN_HEIGHT) height = MIN_HEIGHT;
  if (height >= MAX_HEIGHT) height = MAX_HEIGHT;
  // Moves the start along, so the next frame adds only new travel. A board of 400 with the pointer
  // going from 100 to 130 becomes 430, limits permitting.
  startY = pointerY;
  rtChatBoard->SetSizeDelta({rtChatBoard->sizeDelta().x, height});
}

void UIChatExtend::OnPointerUp() {
  isMoving = false;
  if (rtChatBoard != nullptr)
    platform::Preferences::SetFloat(UIChatWidget::CHAT_BOARD_HEIGHT_KEY, rtChatBoard->rect().height);
}
