#pragma once
// The drop slots of one monster row: each slot names a group and the chance out of 10000 that it
// drops at all; a chance of 10000 or more always drops.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace Game::Drop {

// In the drop table (model/items/drop_table.h).
class DropGroup;

class MonsterDropInfo {
 public:
  static constexpr int32_t STATIC_PROB = 10000;

  struct Slot {
    const DropGroup* group = nullptr;
    int32_t prob = 0;
    bool isStatic = false;
  };

  MonsterDropInfo() { indexTable.reserve(7); }

  // A value without slots, shared by the whole program.
  static const MonsterDropInfo& Empty();

  int Count() const { return static_cast<int>(indexTable.size()); }
  bool IsEmpty() const { return this == &Empty() || indexTable.empty(); }

  // A chance below 1 is ignored. An id without rows files the shared empty group (which never
  // yields rows). The first filing of an index wins; every row number of the group is recorded.
  void Add(int32_t index, int32_t dropId, int32_t dropProb);
  // The slot's group, always flag and chance; null with false and 0 for an index without a slot.
  const DropGroup* GetDroupGroup(int32_t index, bool& isStatic, int32_t& prob) const;
  // Adds every row number any slot can produce to the caller's set.
  void GetDropableNoSet(std::unordered_set<int32_t>& dropInfoIdSet) const;

  std::unordered_map<int32_t, Slot> indexTable;
  std::unordered_set<int32_t> dropItemNoSet;
};

}  // namespace Game::Drop
