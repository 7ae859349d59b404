#pragma once
// Map rows and tables made in memory, loaded the way the table load leaves them.
#include <memory>
#include <vector>

#include "battle/world/field_map_table.h"
#include "data/map_table.h"

namespace map_test {

inline std::shared_ptr<FieldMapInfo> Field(int no, MapDifficulty difficulty, int prev, int next, int chapter = 1,
                                           bool open = true, MapType type = MapType::Field) {
  auto row = std::make_shared<FieldMapInfo>();
  row->no = no;
  row->difficulty = difficulty;
  row->prev_map = prev;
  row->next_map = next;
  row->chapter = chapter;
  row->open = open;
  row->type = type;
  return row;
}

// A mode-like map whose level is its floor, not its number.
class FloorMapInfo : public MapInfo {
 public:
  int floor = 0;
  int CurrentLevel() const override { return floor; }
  const MonsterInfo* SpawnBoss() const override { return nullptr; }
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override { return none; }
  bool IsValidMonsterData() const override { return true; }

 private:
  std::vector<const MonsterInfo*> none;
};

inline std::shared_ptr<FloorMapInfo> Floor(int no, int floor, MapDifficulty difficulty, int prev, int next,
                                           bool open = true) {
  auto row = std::make_shared<FloorMapInfo>();
  row->no = no;
  row->floor = floor;
  row->difficulty = difficulty;
  row->prev_map = prev;
  row->next_map = next;
  row->open = open;
  return row;
}

// floors first..last of one difficulty, numbered base + floor, linked in order.
inline void AddFloors(std::vector<std::shared_ptr<FloorMapInfo>>& rows, MapDifficulty difficulty, int base, int first,
                      int last) {
  for (int f = first; f <= last; ++f)
    rows.push_back(Floor(base + f, f, difficulty, f == first ? 0 : f - 1, f == last ? 0 : f + 1));
}

template <class TTable, class TRow>
std::unique_ptr<TTable> Load(const std::vector<std::shared_ptr<TRow>>& rows) {
  auto table = std::make_unique<TTable>(static_cast<int>(rows.size()));
  for (const auto& row : rows) table->TryAdd(row->no, row);
  table->OnLoad();
  return table;
}

}  // namespace map_test
