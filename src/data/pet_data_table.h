#pragma once
// The pets by id.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/pet_data.h"
#include "data/row_import.h"
#include "data/table.h"

class PetDataTable : public Table<PetData> {
 public:
  using Table<PetData>::Table;

  // The row, or null (no log).
  const PetData* GetValue(int32_t id) const { return TryGetValue(id); }
  // Every row, in table order.
  std::vector<const PetData*> GetLIst() const;
};

class PetDataTableAsset : public TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData> {
 public:
  std::unique_ptr<PetDataTable> CreateTable(int capacity) override { return std::make_unique<PetDataTable>(capacity); }
  int32_t GetKey(PetData& row) override { return row.id; }
};
