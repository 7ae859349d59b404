#pragma once
// The pet stat upgrade lines, by id and by the option they raise.
#include <cstdint>
#include <memory>

#include "data/pet_upgrade_data.h"
#include "data/table.h"
#include "data/table_asset.h"

class PetUpgradeDataTable : public Table<PetUpgradeData> {
 public:
  using Table<PetUpgradeData>::Table;

  // The row, or null with the log "Not exist PetUpgradeData id : {0}".
  const PetUpgradeData* GetValue(int32_t id) const;
  // The first row raising the option, or null with the log "Not exist PetUpgradeData itemOption : {0}".
  const PetUpgradeData* GetValue(ItemOption itemOption) const;
};

class PetUpgradeDataTableAsset : public TableAsset<PetUpgradeData, PetUpgradeDataTable> {
 public:
  std::unique_ptr<PetUpgradeDataTable> CreateTable(int capacity) override {
    return std::make_unique<PetUpgradeDataTable>(capacity);
  }
  int32_t GetKey(PetUpgradeData& row) override { return row.id; }
  // One row per line, made from the line's origin row.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginPetUpgradeData::CSV_DATA.TableAddress; }
};
