#pragma once
// Tables loaded from CSV texts the way the game loads them: each text is imported by its asset,
// stored, listed in a catalogue and loaded by the table manager over frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/table/csv_import_report.h"
#include "data/table/table_asset.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "platform/text_asset.h"
#include "table_test_support.h"

namespace table_test {

struct TableCsv {
  std::string address;
  std::string assetType;
  std::string csv;
};

class LoadedTablesTest : public TableLoadTest {
 protected:
  void Load(const std::vector<TableCsv>& tables) {
    for (const TableCsv& table : tables) content.AddTable(table.address, table.assetType, table.csv);
    LoadToEnd();
  }

  // The loaded table; a table that did not load fails the test.
  template <class U>
  U& Table() {
    U* table = TableManager::Instance()->GetTable<U>();
    if (table == nullptr) throw std::runtime_error("table " + core::TypeName<U>() + " is not loaded");
    return *table;
  }
};

// Imports a CSV text into the asset as the data build does; the issues it reported.
inline std::vector<CsvImportReport::Issue> Import(ITableAsset& asset, const std::string& file, const std::string& csv) {
  CsvImportReport report;
  CsvImportReport::Scope scope(report);
  platform::TextAsset text{file, csv};
  TableImporters::Import(asset, &text);
  return report.Issues();
}

// The first error of an import, as "file:line: error: column c: reason"; empty when none.
inline std::string FirstError(const std::vector<CsvImportReport::Issue>& issues) {
  for (const auto& issue : issues)
    if (issue.error) return CsvImportReport::Describe(issue);
  return {};
}

}  // namespace table_test
