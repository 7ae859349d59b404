#pragma once
// The drop table: drop rows by number, grouped by group id at load, and the rolls of a group into
// rows or rewards. Rows of a group that always drop have a weight of 10000 or more; of the others
// exactly one drops per roll, picked by weight.
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/random_index_generator.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/reward_item_data.h"
#include "platform/data_asset.h"

namespace Game::Drop {

class DropInfo {
 public:
  static constexpr CSVData CSV_DATA{"DropTable", "no"};

  int32_t no = 0;
  // The group the row belongs to.
  int32_t drop = 0;
  int32_t dropItem = 0;
  // Below 1 never drops, 10000 or more always drops, otherwise a weight in the group's pick.
  int32_t prob = 0;
  int32_t minValue = 0;
  // 0: the amount is always minValue.
  int32_t maxValue = 0;

  // minValue when maxValue is 0; otherwise uniform over [minValue, maxValue].
  int32_t GetRealValue() const;
  float GetAverageValue() const {
    return static_cast<float>((static_cast<double>(minValue) + static_cast<double>(maxValue)) * 0.5);
  }

  template <class Self = DropInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("no", &Self::no), platform::Field("drop", &Self::drop),
                           platform::Field("dropItem", &Self::dropItem), platform::Field("prob", &Self::prob),
                           platform::Field("minValue", &Self::minValue),
                           platform::Field("maxValue", &Self::maxValue));
  }
};

// The rows of one group id, split into always rows and weighted rows, each in table order.
class DropGroup {
 public:
  static constexpr int32_t STATIC_PROB = 10000;

  explicit DropGroup(int32_t dropid) : dropID_(dropid) {}

  // The group with id 0 and no rows, shared by the whole program.
  static const DropGroup& Empty();

  int32_t DropID() const { return dropID_; }
  // Sum of the weights of the weighted rows, in 64 bits so that no number of rows overflows it.
  int64_t RandomSumProb() const { return randomSumProb_; }
  int Count() const { return static_cast<int>(randomList.size() + staticList.size()); }
  bool IsEmpty() const { return this == &Empty() || Count() == 0; }

  // Weight below 1: ignored; 10000 or more: always; otherwise weighted.
  void Add(const DropInfo* drop);

  std::vector<const DropInfo*> randomList;
  std::vector<const DropInfo*> staticList;

 private:
  int32_t dropID_;
  int64_t randomSumProb_ = 0;
};

class DropTable : public Table<DropInfo> {
 public:
  // Item number -> reward, in the order the items were first met.
  using PreviewMap = core::OrderedDictionary<int32_t, Item::RewardItemData>;

  DropTable() : DropTable(0) {}
  explicit DropTable(int capacity) : Table<DropInfo>(capacity), random(2) {}

  // A shared empty row list.
  static const std::vector<const DropInfo*>& EmptyList();

  // Rebuilds the groups: every row in table order is added to the group of its id.
  void OnLoad() override;

  // The group of an id; otherwise the shared empty group, logged unless the id is 0.
  const DropGroup& GetDropGroup(int32_t dropId) const;

  // One roll: every always row in order, then one weighted row when the group has any. The list is
  // the caller's and is emptied first.
  void GetDropItems(std::vector<const DropInfo*>& resultList, int32_t dropId);
  void GetDropItems(std::vector<const DropInfo*>& resultList, const DropGroup* dropGroup);
  // loopCount rolls turned into rewards; with mergeSameItem one reward per item number.
  void GetDropItems(std::vector<Item::RewardItemData>& resultList, int32_t dropId, int loopCount, bool mergeSameItem);
  void GetDropItems(std::vector<Item::RewardItemData>& resultList, const DropGroup* droupGroup, int loopCount,
                    bool mergeSameItem);
  // The always rows of a group as rewards, summed by item number over their minimum amounts.
  void GetDropItemsPreview(PreviewMap& previewItems, int32_t dropId) const;

  static int GetRate(const DropInfo* info) { return info->prob; }

  const std::unordered_map<int32_t, DropGroup>& dropGroupTable() const { return dropGroupTable_; }

 private:
  void RollIntoRewards(std::vector<Item::RewardItemData>& resultList, int32_t dropId, const DropGroup* group,
                       int loopCount, bool mergeSameItem);

  std::unordered_map<int32_t, DropGroup> dropGroupTable_;
  // One picker reloaded by every roll; main thread only.
  RandomIndexGenerator random;
  // The rows of the rolls behind one reward list, reused.
  std::vector<const DropInfo*> rolledRows_;
  std::vector<const DropInfo*> oneRoll_;
};

class DropTableInAsset : public KeyedTableAsset<DropInfo, DropTable, &DropInfo::no> {
 public:
  ~DropTableInAsset() override;
};

}  // namespace Game::Drop

extern template class Table<Game::Drop::DropInfo>;
extern template class TableAsset<Game::Drop::DropInfo, Game::Drop::DropTable>;
extern template class KeyedTableAsset<Game::Drop::DropInfo, Game::Drop::DropTable, &Game::Drop::DropInfo::no>;
