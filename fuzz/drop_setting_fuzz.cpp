// The drop motion settings ("game_data/drop_setting") read the way the catalogue loads them. A text
// that reads writes back text that reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/characters/drop_setting.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = DropSetting::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
