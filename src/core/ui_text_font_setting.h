#pragma once
// Routes the text of a label's localised string into the label, and switches the label's font.
#include "platform/component.h"
#include "platform/ui/font_asset.h"
#include "platform/ui/label.h"
#include "platform/ui/localized_string.h"
#include "platform/object.h"

namespace Mirel {

class UITextFontSetting : public platform::Component {
 public:
  // Set on the template; when unset, the components of the same object are taken at load.
  void SetComponents(platform::LocalizedString* localized, platform::Label* label);

  // Changes the label's font only when it differs from the current one.
  void set_font(const platform::FontAsset* font_asset);

 protected:
  void Awake() override;

 private:
  // The label follows every text the localised string resolves; the string resolves now.
  void SetText();

  platform::ObjectRef<platform::LocalizedString> loc;
  platform::ObjectRef<platform::Label> _txt_ugui;
};

}  // namespace Mirel
