// The item-name font set read the way the catalogue loads it: its grade table is built from the
// list, first material of a grade first. A text that reads writes back text that reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/items/item_font_material_set.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = ItemFontMaterialSet::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const auto& set = static_cast<ItemFontMaterialSet&>(*asset);
  for (const ItemFontMaterialSet::GradeMaterial& entry : set.materials) {
    const platform::FontMaterial* found = set[entry.grade];
    fuzz::Check(found != nullptr, "a listed grade has no material");
    fuzz::Check(found >= &set.materials.front().material && found <= &set.materials.back().material,
                "a grade's material is not one of the list");
  }
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
