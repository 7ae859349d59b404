#pragma once
// The event shops: shop rows by id, indexed per event group with the goods that group's rows are
// priced in.
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "data/event_shop_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class EventShopDataTable : public Table<EventShopData> {
 public:
  using RowList = std::vector<const EventShopData*>;

  using Table<EventShopData>::Table;

  // Indexes the rows per event group; a later load empties the lists and sets and keeps the groups.
  void OnLoad() override;

  // The row, or null with the log "Not exist EventShopData id : {0}".
  const EventShopData* GetValue(int32_t id) const;
  // The group's own rows in load order, or null when the group has none (no log).
  const RowList* GetListDataInGroup(int32_t eventGroupId) const;
  // Whether a row of the group priced in priceType costs something.
  bool IsAvaliableDrop(int32_t eventGroupId, GoodsType priceType) const;
  // Whether any of the groups passes the test above; false for no group.
  bool IsAvaliableDrop(std::span<const int32_t> eventGroupIds, GoodsType priceType) const;

 private:
  std::unordered_map<int32_t, RowList> eventGroupTable;
  std::unordered_map<int32_t, std::set<GoodsType>> priceTypeSetTable;
};

class EventShopDataTableAsset : public TableAsset<EventShopData, EventShopDataTable> {
 public:
  std::unique_ptr<EventShopDataTable> CreateTable(int capacity) override {
    return std::make_unique<EventShopDataTable>(capacity);
  }
  int32_t GetKey(EventShopData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return "EventShopDataTable"; }
};

}  // namespace ZELRA::Data
