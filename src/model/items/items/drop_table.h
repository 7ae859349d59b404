#pragma once
// The drop table: drop rows by number, grouped by group id at load, and the rolls of a group into
// rows or rewards.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/random_index_generator.h"
#include "data/table.h"
#include "data/table_asset.h"
#include "model/items/items/drop_info.h"
#include "model/items/items/reward_item_data.h"

namespace Game::Drop {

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

class DropTableInAsset : public TableAsset<DropInfo, DropTable> {
 public:
  std::unique_ptr<DropTable> CreateTable(int capacity) override { return std::make_unique<DropTable>(capacity); }
  int32_t GetKey(DropInfo& row) override { return row.no; }
};

}  // namespace Game::Drop
