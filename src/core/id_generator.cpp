/*
 * Searches upward from the last issued id and wraps to 1 only when nothing above it is free. The
 * table of used ids decides what is free, and the counter only sets where the search begins. After
 * issuing 1, 2 and 3, removing 2 still makes the next id 4.
 */
#include "core/id_generator.h"

#include <string>

#include "core/log_util.h"

int IDGenerator::GenerateNewID() {
  // Below this size at least one id in the range is free, so a full table is refused without
  // scanning it.
  if (useTable.size() >= static_cast<size_t>(MaxID)) {
    LogUtil::LogError("ID 생성 범위를 초과 하였습니다. 런타임 아이디의 갯수는 " + std::to_string(MaxID) +
                      "를 초과할 수 없습니다.");
    return -1;
  }
  // Counters are 64-bit so stepping past the top never overflows.
  int found = -1;
  if (lastGenerateID < MaxID) {
    for (long long id = static_cast<long long>(lastGenerateID) + 1; id <= MaxID; ++id) {
      if (!useTable.contains(static_cast<int>(id))) {
        found = static_cast<int>(id);
        break;
      }
    }
  }
  if (found == -1) {
    for (long long id = 1; id <= MaxID; ++id) {
      if (!useTable.contains(static_cast<int>(id))) {
        found = static_cast<int>(id);
        break;
      }
    }
  }
  if (found == -1) {
    LogUtil::LogError("ID 생성 범위를 초과 하였습니다2. 런타임 아이디의 갯수는 " + std::to_string(MaxID) +
                      "를 초과할 수 없습니다.");
    return -1;
  }
  RegistUseIDTable(found);
  return found;
}

bool IDGenerator::Remove(int removedID) { return useTable.erase(removedID) > 0; }

void IDGenerator::Clear() {
  useTable.clear();
  lastGenerateID = 0;
}

bool IDGenerator::RegistUseIDTable(int newID) {
  // Moves even when the insert fails, so the next search starts above newID either way.
  lastGenerateID = newID;
  return useTable.insert(newID).second;
}
