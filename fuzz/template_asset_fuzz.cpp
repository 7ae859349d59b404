// A template (a tree of scene nodes and their components) read the way the catalogue loads one.
// A text that reads writes back text that reads the same.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/template_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = platform::TemplateAsset::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  fuzz::Check(static_cast<platform::TemplateAsset&>(*asset).root() != nullptr, "a template read without its root");
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
