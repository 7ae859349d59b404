/*
 * Connects a localised string to a label and swaps the label's font from asynchronously loaded
 * assets. Awake fills in whichever references are unset and then registers the text listener. Font
 * loads run separately and keep one asset handle in loaded_, which is exchanged after the label
 * has its new font.
 */
#include "core/ui_text_font_setting.h"

#include <string>

#include "platform/scene_node.h"

namespace Mirel {

void UITextFontSetting::SetComponents(platform::LocalizedString* localized, platform::Label* label) {
  loc = platform::ObjectRef<platform::LocalizedString>(localized);
  _txt_ugui = platform::ObjectRef<platform::Label>(label);
}

void UITextFontSetting::Awake() {
  if (!_txt_ugui.IsSet()) _txt_ugui = platform::ObjectRef<platform::Label>(GetComponent<platform::Label>());
  if (!loc.IsSet()) loc = platform::ObjectRef<platform::LocalizedString>(GetComponent<platform::LocalizedString>());
  // Comes last because the listener copies _txt_ugui as it stands at this moment.
  SetText();
}

void UITextFontSetting::SetText() {
  platform::LocalizedString* localized = loc.Get();
  if (localized == nullptr) return;
  // Captures the label reference rather than this, and checks it again for each text.
  localized->AddUpdateStringListener([label = _txt_ugui](const std::string& text) {
    if (platform::Label* target = label.Get()) target->SetText(text);
  });
  localized->RefreshString();
}

void UITextFontSetting::set_font(const platform::FontAsset* font_asset) {
  platform::Label* label = _txt_ugui.Get();
  if (label == nullptr || label->font() == font_asset) return;
  label->SetFont(font_asset);
}

void UITextFontSetting::load_font_asset(const std::string& addressable_label) {
  platform::AsyncOperationHandle<platform::FontAssetFile*> handle =
      platform::Assets::LoadAssetAsync<platform::FontAssetFile>(addressable_label);
  // The load may complete after this component is gone, so the callback goes through a reference
  // it can test.
  platform::ObjectRef<UITextFontSetting> self(this);
  handle.Operation().OnCompleted([self, handle](const platform::AsyncOperation& operation) mutable {
    UITextFontSetting* setting = self.Get();
    if (setting == nullptr || operation.failed() || handle.Result() == nullptr) {
      // A handle that is not stored in loaded_ is released here.
      platform::Assets::Release(handle);
      return;
    }
    setting->set_font(handle.Result()->font());
    // The label now points into this asset: it is held in place of the one before.
    platform::AsyncOperationHandle<platform::FontAssetFile*> previous = setting->loaded_;
    setting->loaded_ = handle;
    // Released only after set_font, so the label never points into a released asset. The first
    // load has no previous handle.
    if (previous.IsValid()) platform::Assets::Release(previous);
  });
}

}  // namespace Mirel
