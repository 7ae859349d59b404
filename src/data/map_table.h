#pragma once
// The generic map table. Within one difficulty each map names the level before and after it; after
// loading the table turns those links into one ordered list of levels per difficulty and answers
// questions about that order. Closed maps leave the table as it loads.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/enum_names.h"

template <class TMapInfo>
class MapTable : public Table<TMapInfo> {
 public:
  using Table<TMapInfo>::Table;

  void OnLoad() override {
    Table<TMapInfo>::OnLoad();
    orderListTable.clear();
    idTable.clear();

    core::OrderedDictionary<MapDifficulty, const TMapInfo*> firstRows;
    std::vector<int32_t> closed;
    for (const auto& entry : this->Entries()) {
      const TMapInfo& row = *entry.row;
      if (!row.open) {
        closed.push_back(entry.key);
        continue;
      }
      firstRows.try_emplace(row.difficulty, &row);
      if (!idTable[row.CurrentLevel()].try_emplace(row.difficulty, &row).second)
        LogUtil::LogWarning(core::Format("[{0}]-[{1}] key is duplicated!", row.CurrentLevel(),
                                         platform::EnumToString(row.difficulty)));
    }
    for (const int32_t key : closed) this->Remove(key);
    for (const auto& [difficulty, first] : firstRows) orderListTable[difficulty] = BuildChain(difficulty, *first);
  }

  // Whether prevId stands before currentMap's level in the chain of its difficulty.
  virtual bool IsPrevMap(const TMapInfo& currentMap, int32_t prevId) const {
    const auto positions = Positions(currentMap.difficulty, currentMap.CurrentLevel(), prevId);
    return positions && positions->second < positions->first;
  }

  // Whether nextId stands after currentMap's level in the chain of its difficulty.
  virtual bool IsNextMap(const TMapInfo& currentMap, int32_t nextId) const {
    const auto positions = Positions(currentMap.difficulty, currentMap.CurrentLevel(), nextId);
    return positions && positions->second > positions->first;
  }

  // The open map of that level and difficulty, or null.
  const TMapInfo* GetByLevel(int32_t level, MapDifficulty difficulty) const {
    const auto byLevel = idTable.find(level);
    if (byLevel == idTable.end()) return nullptr;
    const auto it = byLevel->second.find(difficulty);
    return it == byLevel->second.end() ? nullptr : it->second;
  }

  bool TryGetByLevel(int32_t level, MapDifficulty difficulty, const TMapInfo*& map) const {
    map = GetByLevel(level, difficulty);
    return map != nullptr;
  }

  // The map step places after currentLevel in its chain, or the last map when that is past the end.
  // False (and null) for a step below 1, a difficulty without a chain or a level not in it.
  bool TryGetNextMap(MapDifficulty difficulty, int32_t currentLevel, int32_t step, const TMapInfo*& nextMap) const {
    nextMap = nullptr;
    if (step < 1) return false;
    const std::vector<int32_t>* order = GetOrderList(difficulty);
    if (!order) return false;
    const auto at = IndexOf(*order, currentLevel);
    if (!at) return false;
    const size_t target = std::min(*at + static_cast<size_t>(step), order->size() - 1);
    nextMap = GetByLevel((*order)[target], difficulty);
    return nextMap != nullptr;
  }

  // The maps from the head of the chain up to three places beyond the record (at least level 2);
  // nothing when the difficulty has no chain or that level is not in it.
  std::optional<std::vector<const TMapInfo*>> GetMapList(MapDifficulty difficulty, int32_t record) const {
    const int32_t from = std::max(record, 2);
    const TMapInfo* next = nullptr;
    if (!TryGetNextMap(difficulty, from, 3, next)) return std::nullopt;
    const std::vector<int32_t>& order = *GetOrderList(difficulty);
    const size_t count = *IndexOf(order, next->CurrentLevel()) + 1;
    std::vector<const TMapInfo*> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) list.push_back(GetByLevel(order[i], difficulty));
    return list;
  }

  // The map whose clear opens this one: the one before it in the chain; for the head of Hard or
  // Nightmare the map of the same level one difficulty lower; nothing for the head of Normal.
  const TMapInfo* GetOpenConditionMap(MapDifficulty difficulty, int32_t currentLevel) const {
    const std::vector<int32_t>* order = GetOrderList(difficulty);
    if (!order) return nullptr;
    const auto at = IndexOf(*order, currentLevel);
    if (!at) return nullptr;
    if (*at > 0) return GetByLevel((*order)[*at - 1], difficulty);
    if (difficulty == MapDifficulty::Hard) return GetByLevel(currentLevel, MapDifficulty::Normal);
    if (difficulty == MapDifficulty::Nightmare) return GetByLevel(currentLevel, MapDifficulty::Hard);
    return nullptr;
  }

  // The last level of the difficulty's chain; 0 without a chain.
  int32_t GetMaxLevel(MapDifficulty difficulty) const {
    const std::vector<int32_t>* order = GetOrderList(difficulty);
    return order && !order->empty() ? order->back() : 0;
  }

  bool IsMaxLevel(MapDifficulty difficulty, int32_t currentLevel) const {
    const int32_t max = GetMaxLevel(difficulty);
    return max > 0 && max == currentLevel;
  }

  // The levels of a difficulty's chain in order from its head, or null.
  const std::vector<int32_t>* GetOrderList(MapDifficulty difficulty) const {
    const auto it = orderListTable.find(difficulty);
    return it == orderListTable.end() ? nullptr : &it->second;
  }

 protected:
  static std::optional<size_t> IndexOf(const std::vector<int32_t>& order, int32_t level) {
    const auto it = std::find(order.begin(), order.end(), level);
    if (it == order.end()) return std::nullopt;
    return static_cast<size_t>(it - order.begin());
  }

  // The places of two levels in the chain of a difficulty; nothing when either is missing.
  std::optional<std::pair<size_t, size_t>> Positions(MapDifficulty difficulty, int32_t level, int32_t other) const {
    const std::vector<int32_t>* order = GetOrderList(difficulty);
    if (!order) return std::nullopt;
    const auto at = IndexOf(*order, level);
    const auto otherAt = IndexOf(*order, other);
    if (!at || !otherAt) return std::nullopt;
    return std::make_pair(*at, *otherAt);
  }

  // Per difficulty, the levels of its chain in order from its head.
  core::OrderedDictionary<MapDifficulty, std::vector<int32_t>> orderListTable;

 private:
  // Back along prev_map to the head, then forward along next_map. Both walks remember the levels
  // they passed, so links that run in a circle end the walk instead of looping.
  std::vector<int32_t> BuildChain(MapDifficulty difficulty, const TMapInfo& first) const {
    const TMapInfo* head = &first;
    std::unordered_set<int32_t> passed{head->CurrentLevel()};
    while (head->prev_map != 0) {
      const TMapInfo* prev = GetByLevel(head->prev_map, difficulty);
      if (!prev) break;
      if (!passed.insert(prev->CurrentLevel()).second) {
        LogUtil::LogError("is circle !!!!");
        break;
      }
      head = prev;
    }

    std::vector<int32_t> order{head->CurrentLevel()};
    std::unordered_set<int32_t> listed{head->CurrentLevel()};
    for (int32_t n = head->next_map; n >= 1;) {
      if (listed.contains(n)) {
        LogUtil::LogError("is circle !!!!");
        break;
      }
      const TMapInfo* map = GetByLevel(n, difficulty);
      if (!map) break;
      order.push_back(n);
      listed.insert(n);
      n = map->next_map;
    }
    return order;
  }

  // The open maps by level and difficulty.
  std::unordered_map<int32_t, core::OrderedDictionary<MapDifficulty, const TMapInfo*>> idTable;
};

// The asset of a map table; a row's key is its number.
template <class TMapInfo, class TMapTable>
class MapTableInAsset : public KeyedTableAsset<TMapInfo, TMapTable, &TMapInfo::no> {};
