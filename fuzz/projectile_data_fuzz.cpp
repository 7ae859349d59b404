// A projectile row ("projectiles/<name>") read the way the catalogue loads one, enabled as it loads:
// its derived values are worked out from what it read. A text that reads writes back text that reads
// the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/combat/projectile_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = ProjectileData::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const auto& row = static_cast<ProjectileData&>(*asset);
  fuzz::Check(row.frameHitCount <= ProjectileData::FRAME_HIT_COUNT_MAX, "a projectile kept more hits a frame than the cap");
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
