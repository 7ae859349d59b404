#pragma once
// The data build's import of CSV texts into table assets; only the importers (tools/) and the tests
// of the import include it. A CSV row that cannot become a table row stops the import of its file,
// and the build reports the file, line and column.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "data/table/csv_import_report.h"
#include "data/table/csv_reader.h"
#include "data/table/row_import_error.h"
#include "data/table/table_asset.h"
#include "platform/text_asset.h"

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

// One stored row per CSV line, made from its origin row by the stored row's constructor; rows of one
// key are reported on the origin's id column.
template <class TOrigin, class TAsset>
void ImportRowsFromOrigins(TAsset& asset, const platform::TextAsset* textAsset);

// The CSV column that holds the row id, or empty for a row type without a marker.
template <class TRow>
std::string_view IdColumn() {
  if constexpr (HasCSVData<TRow>) return CSVData(TRow::CSV_DATA).IDFieldName;
  else return {};
}

// The load would keep only the first row of a key; the data build refuses the others. lines holds
// the file line of each entry.
template <class TAsset>
void ReportDuplicateKeys(TAsset& asset, const std::vector<int>& lines, std::string_view file, std::string_view column) {
  std::unordered_map<int32_t, int> firstLine;
  for (size_t i = 0; i < asset.list.size() && i < lines.size(); ++i) {
    if (!asset.list[i].d) continue;
    const int32_t key = asset.GetKey(*asset.list[i].d);
    const auto [it, added] = firstLine.emplace(key, lines[i]);
    if (!added)
      CsvImportReport::Error(file, lines[i], column,
                             "duplicate key " + asset.list[i].n + " (first on line " + std::to_string(it->second) + ")");
  }
}

// Replaces the row list with the rows of a CSV text, one stored row per line.
template <class TAsset>
void ImportRows(TAsset& asset, const platform::TextAsset* textAsset) {
  using TData = typename TAsset::DataType;
  std::vector<std::shared_ptr<TData>> rows;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<TData>(rows, textAsset, &lines)) return;
  asset.list.clear();
  asset.list.reserve(rows.size());
  for (auto& row : rows) {
    std::string n = asset.GetAssetKey(*row);
    table_asset_detail::BeforeSerialize(*row);
    table_asset_detail::AfterDeserialize(*row);
    std::string c = asset.MakeCheckKey(*row);
    asset.list.push_back(typename TAsset::Entry{std::move(n), std::move(row), std::move(c)});
  }
  ReportDuplicateKeys(asset, lines, textAsset->name, IdColumn<TData>());
  LogUtil::Log("Load Success!!!");
}

// Replaces the row list with the stored rows that the CSV's origin rows make (ToData); an origin
// row that makes none is dropped. With Checked, the conversion may refuse a row (ToData throws
// RowImportError): the import then stops at that row, reports its place and leaves the asset's rows
// as they were.
template <class TAsset, bool Checked = false>
void ImportConvertedRows(TAsset& asset, const platform::TextAsset* textAsset) {
  using TData = typename TAsset::DataType;
  using TOriginData = typename TAsset::OriginType;
  std::vector<std::shared_ptr<TOriginData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<TOriginData>(origins, textAsset, &lines)) return;
  std::vector<typename TAsset::Entry> made;
  made.reserve(origins.size());
  std::vector<int> kept;
  const auto convert = [&](size_t i) {
    std::shared_ptr<TData> row = origins[i]->ToData();
    if (!row) return;
    table_asset_detail::BeforeSerialize(*row);
    made.push_back(MakeEntry(asset, std::move(row)));
    kept.push_back(lines[i]);
  };
  if constexpr (Checked) {
    if (!ConvertRows(origins.size(), lines, textAsset->name, convert)) return;
  } else {
    for (size_t i = 0; i < origins.size(); ++i) convert(i);
  }
  asset.list = std::move(made);
  ReportDuplicateKeys(asset, kept, textAsset->name, IdColumn<TOriginData>());
  LogUtil::Log("Load Success!!!");
}

template <class TOrigin, class TAsset>
void ImportRowsFromOrigins(TAsset& asset, const platform::TextAsset* textAsset) {
  using TData = typename TAsset::DataType;
  std::vector<int> lines;
  const auto make = [](const TOrigin& origin) { return std::make_shared<TData>(origin); };
  if (!ImportOneRowPerLine<TOrigin>(asset, textAsset, make, lines)) return;
  ReportDuplicateKeys(asset, lines, textAsset->name, IdColumn<TOrigin>());
  LogUtil::Log("Load Success!!!");
}

// The import a table asset gets unless its family registers its own.
template <class TAsset>
void ImportDefault(TAsset& asset, const platform::TextAsset* textAsset) {
  if constexpr (requires { TAsset::CHECKED_CONVERT; }) ImportConvertedRows<TAsset, true>(asset, textAsset);
  else if constexpr (requires { typename TAsset::OriginType; }) ImportConvertedRows(asset, textAsset);
  else ImportRows(asset, textAsset);
}

}  // namespace row_import
