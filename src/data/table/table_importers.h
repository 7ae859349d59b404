#pragma once
// The importers of the data build, one per table asset type: each fills its asset's row list from
// the table's CSV text. Families register theirs from tools/import; the game never links them.
#include <typeindex>
#include <typeinfo>

#include "data/table/row_import.h"
#include "data/table/table_asset.h"
#include "platform/text_asset.h"

class TableImporters {
 public:
  using ImportFunction = void (*)(ITableAsset& asset, const platform::TextAsset* textAsset);

  static void Register(std::type_index assetType, ImportFunction import);

  // Registers Import for TAsset; by default the import that its base class implies.
  template <class TAsset, void (*Import)(TAsset&, const platform::TextAsset*) = &row_import::ImportDefault<TAsset>>
  static void Register() {
    Register(typeid(TAsset), [](ITableAsset& asset, const platform::TextAsset* textAsset) {
      Import(dynamic_cast<TAsset&>(asset), textAsset);
    });
  }

  // Runs the importer of the asset's type; false when that type has none.
  static bool Import(ITableAsset& asset, const platform::TextAsset* textAsset);
  static bool HasImporter(const ITableAsset& asset);
};
