/*
 * Blanks labels and restores them from a map keyed by instance id, which keeps its entries after a
 * restore.
 */
#include "core/text_hider.h"

#include "platform/engine.h"
#include "platform/ui/localized_string.h"

void TextHider::HideAllText() {
  for (platform::Label* label : platform::FindObjectsOfType<platform::Label>(true)) {
    if (auto* localized = label->GetComponent<platform::LocalizedString>()) localized->SetEnabled(false);
    // try_emplace leaves an existing entry alone, so hiding twice does not store the blank over
    // the real text.
    originalTexts.try_emplace(label->instanceId(), Stored{platform::ObjectRef<platform::Label>(label), label->text()});
    label->SetText("");
  }
}

void TextHider::RestoreAllText() {
  for (auto& [id, stored] : originalTexts) {
    platform::Label* label = stored.label.Get();
    if (label == nullptr) continue;
    if (auto* localized = label->GetComponent<platform::LocalizedString>()) localized->SetEnabled(true);
    label->SetText(stored.text);
  }
}
