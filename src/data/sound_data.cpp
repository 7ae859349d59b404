/*
 * Converts sound rows to and from their CSV form and gives the sound manager access to effect
 * levels. Rows are found by name; GetKey goes through keyTable so that a name keeps its number on
 * later calls.
 */
#include "data/sound_data.h"

#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "sound/sound_manager.h"

std::shared_ptr<SoundData> OriginSoundData::ToData() {
  auto row = std::make_shared<SoundData>();
  row->name = name;
  row->volume = volume;
  row->pitch = pitch;
  return row;
}

std::string OriginSoundData::GetDataCheckString(SoundData& data) {
  // Overwrites this object's own fields, so whatever it held before is lost.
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

void RegisterSoundDataTableTypes() {
  TableTypes::Add<SoundDataTableAsset>("SoundDataTableAsset");
  // The sound manager sits below the tables; it finds an effect's levels in this table's rows.
  SoundManager::SetSFXLevelLookup([](const std::string& sfxName) -> std::optional<SoundManager::SFXLevel> {
    // Runs when the manager asks for a level, not at registration; an effect without a row yields
    // an empty result.
    const SoundData* row = TableManager::Instance()->Get<SoundData>(sfxName);
    if (row == nullptr) return std::nullopt;
    return SoundManager::SFXLevel{row->volume, row->pitch};
  });
}
