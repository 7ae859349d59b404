#pragma once
// Volume and pitch of one sound effect, by its name.
#include <memory>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "data/table_asset.h"
#include "platform/data_asset.h"

class SoundData {
 public:
  std::string name;  // the sound-effect name and the row's string key
  float volume = 0.0f;
  float pitch = 0.0f;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("name", &SoundData::name), platform::Field("volume", &SoundData::volume),
                           platform::Field("pitch", &SoundData::pitch));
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

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("name", &OriginSoundData::name),
                           platform::Field("volume", &OriginSoundData::volume),
                           platform::Field("pitch", &OriginSoundData::pitch));
  }
};
