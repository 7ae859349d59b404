#pragma once
// The asset of the level conversion and level transfer tables. One CSV line prices one target grade
// for one grade and upgrade step; all lines of a grade and step merge into one row, keyed by the
// row's string id ("Rare_5") through an id generator.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/table_asset.h"
#include "data/table_by_string_key.h"
#include "data/table_id_generator.h"

namespace ZELRA::Data {

// TData is made from a TOrigin line and has `id` and MergeData(const TData&).
template <class TData, class TTable, class TOrigin>
class ItemGradeStepTableAsset : public TableAsset<TData, TTable> {
 public:
  using Entry = typename TableAsset<TData, TTable>::Entry;

  // One id always gives the same key while the asset lives.
  int32_t GetKey(TData& row) override {
    if (const auto it = keyTable.find(row.id); it != keyTable.end()) return it->second;
    const int32_t key = idGenerator.GenerateNewID(row.id);
    keyTable.emplace(row.id, key);
    return key;
  }

  void LoadFromTextAsset(const platform::TextAsset* textAsset) override {
    std::vector<std::shared_ptr<TOrigin>> origins;
    if (!CSVReader::TryParseList<TOrigin>(origins, textAsset)) return;
    this->list.clear();
    this->list.reserve(origins.size());
    keyTable.clear();
    idGenerator.Clear();
    for (const auto& origin : origins) {
      auto row = std::make_shared<TData>(*origin);
      Entry* existing = nullptr;
      for (Entry& entry : this->list) {
        if (entry.d && entry.d->id == row->id) {
          existing = &entry;
          break;
        }
      }
      if (existing == nullptr) {
        std::string n = this->GetAssetKey(*row);
        std::string c = this->MakeCheckKey(*row);
        this->list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
        continue;
      }
      // The merged row keeps the list position of the first line of its id.
      row->MergeData(*existing->d);
      existing->n = this->GetAssetKey(*row);
      existing->c = this->MakeCheckKey(*row);
      existing->d = std::move(row);
    }
    LogUtil::Log("Load Success!!!");
  }

  std::string_view CsvAddress() const override { return address_; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;

 protected:
  explicit ItemGradeStepTableAsset(std::string_view address) : address_(address) {}

 private:
  std::string_view address_;
};

}  // namespace ZELRA::Data
