#include "data/sound_data.h"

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
