#pragma once
// Volume and pitch of the sound effects, by name.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "platform/data_asset.h"

class SoundData {
 public:
  std::string name;  // the sound-effect name and the row's string key
  float volume = 0.0f;
  float pitch = 0.0f;

  template <class Self = SoundData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("name", &Self::name), platform::Field("volume", &Self::volume),
                           platform::Field("pitch", &Self::pitch));
  }
};

class OriginSoundData : public IOriginTableData<SoundData> {
 public:
  static constexpr CSVData CSV_DATA{"SoundDataTable", "name"};

  std::string name;
  float volume = 0.0f;
  float pitch = 0.0f;

  std::shared_ptr<SoundData> ToData() override;
  // The row's values written back into an origin row, as compact JSON.
  std::string GetDataCheckString(SoundData& data) override;

  // The live row's fields, under the same names.
  template <class Self = OriginSoundData>
  static constexpr auto AssetFields() { return SoundData::AssetFields<Self>(); }
};

class SoundDataTable : public TableByStringKey<SoundData> {
 public:
  using TableByStringKey<SoundData>::TableByStringKey;

  std::string GetStringKey(const SoundData& row) const override { return row.name; }
};

// The data build makes one row per line; the names' ids start afresh.
class SoundDataTableAsset : public TableAssetHasConvertClass<SoundData, SoundDataTable, OriginSoundData> {
 public:
  ~SoundDataTableAsset() override;
  std::unique_ptr<SoundDataTable> CreateTable(int capacity) override { return std::make_unique<SoundDataTable>(capacity); }
  // The id remembered for the row's name, else a new one from the name, remembered.
  int32_t GetKey(SoundData& row) override;
  std::string GetAssetKey(SoundData& row) override { return row.name; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

extern template class Table<SoundData>;
extern template class TableByStringKey<SoundData>;
extern template class TableAsset<SoundData, SoundDataTable>;
extern template class TableAssetHasConvertClass<SoundData, SoundDataTable, OriginSoundData>;
