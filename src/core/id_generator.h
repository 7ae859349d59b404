#pragma once
// Issues runtime ids from 1 to 2147483647. Ids rise; a freed id is reused only after the counter
// has reached the top and wrapped, so a stale id does not name a new object soon after.
#include <cstddef>
#include <unordered_set>

class IDGenerator {
 public:
  static constexpr int MaxID = 2147483647;

  virtual ~IDGenerator() = default;

  // The new id, or -1 when the range is exhausted.
  int GenerateNewID();
  // Frees the id; false when it was not in use.
  bool Remove(int removedID);
  void Clear();
  bool IsUsedId(int id) const { return useTable.contains(id); }
  int Count() const { return static_cast<int>(useTable.size()); }

 protected:
  // Claims an id of the caller's choosing and makes it the last one issued; false when in use.
  bool RegistUseIDTable(int newID);

 private:
  std::unordered_set<int> useTable;
  int lastGenerateID = 0;
};
