#pragma once
// The generic monster table of the dungeon modes: rows found by (mob id, floor, difficulty).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "battle/world/map_difficulty.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"

struct MonsterID {
  int32_t mob_id = 0;
  int32_t floor = 0;
  MapDifficulty difficulty = MapDifficulty::Normal;

  bool operator==(const MonsterID&) const = default;

  // {"mob_id":..,"floor":..,"difficulty":..}
  std::string ToJson() const {
    platform::AssetJson json = platform::AssetJson::object();
    json["mob_id"] = mob_id;
    json["floor"] = floor;
    json["difficulty"] = static_cast<int32_t>(difficulty);
    return json.dump();
  }
};

struct MonsterIDHash {
  size_t operator()(const MonsterID& id) const {
    size_t h = std::hash<int32_t>{}(id.mob_id);
    h = h * 31 + std::hash<int32_t>{}(id.floor);
    return h * 31 + std::hash<int32_t>{}(static_cast<int32_t>(id.difficulty));
  }
};

template <class T>
class ModeMonsterTable : public Table<T> {
 public:
  using Table<T>::Table;

  void OnLoad() override {
    Table<T>::OnLoad();
    idTable.clear();
    for (const auto& entry : this->Entries()) {
      const T& row = *entry.row;
      const MonsterID key{row.mob_id, row.floor, row.difficulty};
      if (!idTable.emplace(key, &row).second)
        LogUtil::LogWarning("duplicated key !! " + core::TypeNameOf(typeid(*this)) + " key : " + key.ToJson());
    }
  }

  // The row of exactly these three values, or null.
  const T* GetMonsterInfo(int32_t mob_id, int32_t floor, MapDifficulty difficulty) const {
    const auto it = idTable.find(MonsterID{mob_id, floor, difficulty});
    return it == idTable.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<MonsterID, const T*, MonsterIDHash> idTable;
};

// The asset of a mode monster table; a row's key is its number. Its import
// (tools/import/mode_monster_table_import.h) gives each row its UI image as its look.
template <class TMonsterInfo, class TMonsterTable>
class MonsterTableInAsset : public KeyedTableAsset<TMonsterInfo, TMonsterTable, &TMonsterInfo::no> {};

#include "battle/world/map_info.h"
#include "data/table_manager.h"

template <class TMonsterTable>
const MonsterInfo* TableManager::GetModeMonsterInfo(const MapInfo& mapInfo, int32_t mobId) {
  TMonsterTable* table = GetTable<TMonsterTable>();
  return table ? table->GetMonsterInfo(mobId, mapInfo.CurrentLevel(), mapInfo.difficulty) : nullptr;
}
