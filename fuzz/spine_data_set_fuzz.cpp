// The skeleton data set read the way the catalogue loads it: every skeleton read, the table by the
// skeletons' own names built from the list. A text that reads writes back text that reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "resources/asset_set.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = SpineDataSet::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const auto& set = static_cast<SpineDataSet&>(*asset);
  for (const auto& entry : set.list)
    if (entry)
      fuzz::Check(set[set.GetKey(*entry)] != nullptr, "a listed skeleton is not found by its name", entry->assetName());
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
