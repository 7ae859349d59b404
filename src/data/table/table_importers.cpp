/*
 * Keeps one process-wide map from asset type to import function, created on first use so that
 * registration may happen during static initialisation.
 */
#include "data/table/table_importers.h"

#include <unordered_map>

namespace {

std::unordered_map<std::type_index, TableImporters::ImportFunction>& Importers() {
  static std::unordered_map<std::type_index, TableImporters::ImportFunction> importers;
  return importers;
}

}  // namespace

void TableImporters::Register(std::type_index assetType, ImportFunction import) { Importers()[assetType] = import; }

bool TableImporters::Import(ITableAsset& asset, const platform::TextAsset* textAsset) {
  // typeid yields the asset's dynamic type, and only an exact match counts, not a base class.
  const auto it = Importers().find(typeid(asset));
  if (it == Importers().end()) return false;
  it->second(asset, textAsset);
  return true;
}

bool TableImporters::HasImporter(const ITableAsset& asset) { return Importers().contains(typeid(asset)); }
