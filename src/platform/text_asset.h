#pragma once
// A text held as an asset: its name (the file or address it came from) and its contents.
#include <string>
#include <string_view>

#include "platform/asset.h"

namespace platform {

struct TextAsset {
  std::string name;
  std::string text;
};

// A text asset of the catalogue (type name "TextAsset"): the file's bytes as they are.
class TextFileAsset : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "TextAsset";

  // Named after the address it was loaded from.
  TextAsset value() const { return TextAsset{name(), text_}; }
  const std::string& text() const { return text_; }

  void ReadAsset(const AssetJson& json) override { text_ = json.dump(); }
  void ReadAssetText(std::string_view text) override { text_ = std::string(text); }
  std::string WriteAssetText() override { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
