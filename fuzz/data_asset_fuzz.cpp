// The data assets of the content (game settings, effect data, the item frames and the sprite
// atlases) read the way the catalogue loads them; the input's first byte picks the type. A text
// that reads writes back text that reads the same.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const std::vector<std::string> kTypes(std::begin(fuzz::kDataAssetTypes), std::end(fuzz::kDataAssetTypes));
  std::string_view input = fuzz::Text(data, size);
  const std::string typeName = fuzz::PickByFirstByte(kTypes, input);
  if (typeName.empty()) return 0;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, input, error);
  if (!asset) return 0;
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
