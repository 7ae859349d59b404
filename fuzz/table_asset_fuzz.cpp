// A stored table asset read the way the catalogue loads it, then filled into its table with its
// check keys tested; the input's first byte picks the table type. A text that reads writes back
// the same; the keys the asset makes for its own rows always pass.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/register_table_types.h"
#include "data/table/table_asset.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  std::string_view input = fuzz::Text(data, size);
  const std::string typeName = fuzz::PickByFirstByte(TableAssetTypeNames(), input);
  if (typeName.empty()) return 0;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, input, error);
  if (!asset) return 0;
  auto* table = dynamic_cast<ITableAsset*>(asset.get());
  fuzz::Check(table != nullptr, "not a table asset type", typeName);
  try {
    table->Initialize();
  } catch (const std::exception& e) {
    fuzz::Fail("a table that read does not fill (" + typeName + ")", e.what());
  }
  fuzz::CheckAssetRoundTrip(typeName, *asset);

  table->UpdateCheckKeys();
  table->Initialize();
  if (table->FailedCheckKeyCount() != 0) fuzz::Fail("a fresh check key fails (" + typeName + ")", asset->WriteAssetText());
  return 0;
}
