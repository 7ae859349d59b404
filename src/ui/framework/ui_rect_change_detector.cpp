/*
 * Gathers size changes in one flag that Update clears before invoking the listeners, so several
 * changes between two updates give one call.
 */
#include "ui/framework/ui_rect_change_detector.h"

namespace UI {

void UIRectChangeDetector::AddListener(std::function<void()> onChange) {
  if (!callback) callback = std::make_unique<platform::UIEvent<>>();
  callback->AddListener(std::move(onChange));
}

void UIRectChangeDetector::Update() {
  if (!isUpdate) return;
  isUpdate = false;
  if (callback) callback->Invoke();
}

}  // namespace UI
