#pragma once
// The sound-effect settings by name.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/sound_data.h"
#include "data/table_asset.h"
#include "data/table_by_string_key.h"
#include "data/table_id_generator.h"

class SoundDataTable : public TableByStringKey<SoundData> {
 public:
  using TableByStringKey<SoundData>::TableByStringKey;

  std::string GetStringKey(const SoundData& row) const override { return row.name; }
};

class SoundDataTableAsset : public TableAssetHasConvertClass<SoundData, SoundDataTable, OriginSoundData> {
 public:
  std::unique_ptr<SoundDataTable> CreateTable(int capacity) override { return std::make_unique<SoundDataTable>(capacity); }
  // The id remembered for the row's name, else a new one from the name, remembered.
  int32_t GetKey(SoundData& row) override;
  std::string GetAssetKey(SoundData& row) override { return row.name; }
  // One row per line; the names' ids start afresh.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};
