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
  SetText();
}

void UITextFontSetting::SetText() {
  platform::LocalizedString* localized = loc.Get();
  if (localized == nullptr) return;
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

}  // namespace Mirel
