#include "data/item_switch_info.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

// The converted rows, with the id keys started afresh so they follow the ids of this text.
template <class TAsset>
void ImportSwitchRows(TAsset& asset, const platform::TextAsset* textAsset) {
  asset.keyTable.clear();
  asset.idGenerator.Clear();
  row_import::ImportConvertedRows(asset, textAsset);
}

}  // namespace

void RegisterItemSwitchImporters() {
  TableImporters::Register<EquipSwitchTableAsset, &ImportSwitchRows<EquipSwitchTableAsset>>();
  TableImporters::Register<WeaponSwitchTableAsset, &ImportSwitchRows<WeaponSwitchTableAsset>>();
}
