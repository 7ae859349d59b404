#pragma once
// The asset of the level conversion and level transfer tables. One CSV line prices one target grade
// for one grade and upgrade step; all lines of a grade and step merge into one row, keyed by the
// row's string id ("Rare_5") through an id generator.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"

namespace ZELRA::Data {

// TData is made from a TOrigin line and has `id` and MergeData(const TData&).
template <class TData, class TTable, class TOrigin>
class ItemGradeStepTableAsset : public TableAsset<TData, TTable> {
 public:
  using Entry = typename TableAsset<TData, TTable>::Entry;
  // The CSV line: the price of one target grade.
  using LineType = TOrigin;

  std::unique_ptr<TTable> CreateTable(int capacity) override { return std::make_unique<TTable>(capacity); }

  // One id always gives the same key while the asset lives.
  int32_t GetKey(TData& row) override { return RememberedStringKey(keyTable, idGenerator, row.id); }

  std::string_view CsvAddress() const override { return address_; }

  // Emptied by each import, so the keys follow the ids of the imported text.
  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;

 protected:
  explicit ItemGradeStepTableAsset(std::string_view address) : address_(address) {}

 private:
  std::string_view address_;
};

}  // namespace ZELRA::Data
