#pragma once
// Routes the text of a label's localised string into the label, and switches the label's font.
#include <string>

#include "platform/asset_catalog.h"
#include "platform/component.h"
#include "platform/ui/font_asset.h"
#include "platform/ui/font_asset_file.h"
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
  // Loads the font asset at that address asynchronously and applies it through set_font when the
  // load succeeds; any other outcome changes nothing. The loaded font is held while this component
  // lives (a later load replaces it once it succeeds).
  void load_font_asset(const std::string& addressable_label);

 protected:
  void Awake() override;

 private:
  // The label follows every text the localised string resolves; the string resolves now.
  void SetText();

  platform::ObjectRef<platform::LocalizedString> loc;
  platform::ObjectRef<platform::Label> _txt_ugui;
  platform::AsyncOperationHandle<platform::FontAssetFile*> loaded_;
};

}  // namespace Mirel
