#pragma once
// The data build's side of the tables that make their rows themselves: a CSV row that cannot
// become a table row stops the import of its file, and the build reports the file, line and column.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "data/csv_import_report.h"
#include "data/csv_reader.h"
#include "data/table_asset.h"
#include "platform/text_asset.h"

// Thrown by a row's conversion; caught by ConvertRows, which names the row's place.
class RowImportError : public std::runtime_error {
 public:
  RowImportError(std::string column, const std::string& reason)
      : std::runtime_error(reason), column_(std::move(column)) {}
  const std::string& column() const { return column_; }

 private:
  std::string column_;
};

namespace row_import {

// Logs and reports a row's import error.
void Fail(std::string_view file, int line, const RowImportError& error);

// Runs convert(i) for every row index in order. The first RowImportError is logged and reported at
// the row's line and ends the walk: false, and the caller leaves its asset as it was.
template <class Convert>
bool ConvertRows(size_t count, const std::vector<int>& lines, std::string_view file, Convert&& convert) {
  for (size_t i = 0; i < count; ++i) {
    try {
      convert(i);
    } catch (const RowImportError& error) {
      Fail(file, i < lines.size() ? lines[i] : 0, error);
      return false;
    }
  }
  return true;
}

// The row entry of a new row, keyed and stamped as the asset keys and stamps it.
template <class TAsset, class TData>
typename TAsset::Entry MakeEntry(TAsset& asset, std::shared_ptr<TData> row) {
  std::string n = asset.GetAssetKey(*row);
  std::string c = asset.MakeCheckKey(*row);
  return typename TAsset::Entry{std::move(n), std::move(row), std::move(c)};
}

// Replaces the asset's rows with one row per CSV line, made by make(origin) in CSV order, and
// reports rows of one key. False, with the asset unchanged, when the text does not read.
template <class TOrigin, class TAsset, class Make>
bool ImportOneRowPerLine(TAsset& asset, const platform::TextAsset* textAsset, Make&& make, std::vector<int>& lines) {
  std::vector<std::shared_ptr<TOrigin>> origins;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return false;
  asset.list.clear();
  asset.list.reserve(origins.size());
  for (const auto& origin : origins) asset.list.push_back(MakeEntry(asset, make(*origin)));
  return true;
}

}  // namespace row_import

// A converting table asset whose conversion may refuse a row (ToData throws RowImportError): the
// import then stops at that row, reports its place and leaves the asset's rows as they were.
template <class TData, class TTable, class TOriginData>
class TableAssetHasCheckedConvertClass : public TableAssetHasConvertClass<TData, TTable, TOriginData> {
 public:
  using Entry = typename TableAssetHasConvertClass<TData, TTable, TOriginData>::Entry;

  void LoadFromTextAsset(const platform::TextAsset* textAsset) override {
    std::vector<std::shared_ptr<TOriginData>> origins;
    std::vector<int> lines;
    if (!CSVReader::TryParseList<TOriginData>(origins, textAsset, &lines)) return;
    std::vector<Entry> made;
    made.reserve(origins.size());
    std::vector<int> kept;
    const bool converted = row_import::ConvertRows(origins.size(), lines, textAsset->name, [&](size_t i) {
      std::shared_ptr<TData> row = origins[i]->ToData();
      if (!row) return;
      table_asset_detail::BeforeSerialize(*row);
      made.push_back(row_import::MakeEntry(*this, std::move(row)));
      kept.push_back(lines[i]);
    });
    if (!converted) return;
    this->list = std::move(made);
    this->ReportDuplicateKeys(kept, textAsset->name, this->template IdColumn<TOriginData>());
    LogUtil::Log("Load Success!!!");
  }
};
