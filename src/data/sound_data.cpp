#include "data/sound_data.h"

#include "data/table/table_types.h"

std::shared_ptr<SoundData> OriginSoundData::ToData() {
  auto row = std::make_shared<SoundData>();
  row->name = name;
  row->volume = volume;
  row->pitch = pitch;
  return row;
}

std::string OriginSoundData::GetDataCheckString(SoundData& data) {
  name = data.name;
  volume = data.volume;
  pitch = data.pitch;
  return platform::ToAssetJson(*this).dump();
}

int32_t SoundDataTableAsset::GetKey(SoundData& row) {
  return RememberedStringKey(keyTable, idGenerator, row.name);
}

SoundDataTableAsset::~SoundDataTableAsset() = default;

template class Table<SoundData>;
template class TableByStringKey<SoundData>;
template class TableAsset<SoundData, SoundDataTable>;
template class TableAssetHasConvertClass<SoundData, SoundDataTable, OriginSoundData>;

void RegisterSoundDataTableTypes() { TableTypes::Add<SoundDataTableAsset>("SoundDataTableAsset"); }
