/*
 * Turns a stored text key into label text: Awake finds the components, then Refresh and OnEnable
 * both go through ResolveString, which looks the key up and writes the result.
 */
#include "core/ui_local_label.h"

#include "core/string_manager.h"
#include "platform/scene_node.h"

void UILocalLabel::Awake() {
  if (!label.IsSet()) label = platform::ObjectRef<platform::Label>(GetComponent<platform::Label>());
  sizeFitter = platform::ObjectRef<platform::ContentSizeFitter>(GetComponent<platform::ContentSizeFitter>());
}

void UILocalLabel::Refresh(std::string_view newKey) {
  if (newKey == key) return;
  // Kept even when ResolveString returns early, so the next OnEnable can still show it.
  key = std::string(newKey);
  ResolveString();
}

void UILocalLabel::ResolveString() {
  platform::Label* target = label.Get();
  if (target == nullptr || !target->enabled() || !Singleton<StringManager>::HasInstance()) return;
  target->SetText(key.empty() ? std::string() : StringManager::Instance()->GetText(key));

  platform::ContentSizeFitter* fitter = sizeFitter.Get();
  // The disabled state marks the sizing as done, so later calls stop here.
  if (fitter == nullptr || !fitter->enabled()) return;
  using FitMode = platform::ContentSizeFitter::FitMode;
  if (fitter->horizontalFit() != FitMode::Unconstrained) fitter->SetLayoutHorizontal();
  if (fitter->verticalFit() != FitMode::Unconstrained) fitter->SetLayoutVertical();
  // Sized to its first text only: later texts keep this size.
  fitter->SetEnabled(false);
}
