#pragma once
// The player titles by id.
#include <cstdint>
#include <memory>

#include "data/player_title_data.h"
#include "data/row_import.h"
#include "data/table.h"

class PlayerTitleDataTable : public Table<PlayerTitleData> {
 public:
  using Table<PlayerTitleData>::Table;

  // The row, or null with the log "Not exist PlayerTitleData id : {0}".
  const PlayerTitleData* GetValue(int32_t id) const;
};

class PlayerTitleDataTableAsset
    : public TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData> {
 public:
  std::unique_ptr<PlayerTitleDataTable> CreateTable(int capacity) override {
    return std::make_unique<PlayerTitleDataTable>(capacity);
  }
  int32_t GetKey(PlayerTitleData& row) override { return row.id; }
};
