#include "data/constant_data.h"
#include "data/table/csv_import_report.h"
#include "data/table/table_importers.h"

namespace {

// Reads the CSV's three text columns and converts each value into its typed field; a value that
// does not convert is an error at its line, and its row keeps what converted.
void ImportConstants(ConstantDataTableInAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OrgContantData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  asset.list.clear();
  asset.list.reserve(origins.size());
  asset.keyTable.clear();
  asset.idGenerator.Clear();
  for (size_t i = 0; i < origins.size(); ++i) {
    const OrgContantData& origin = *origins[i];
    auto row = std::make_shared<ConstantData>();
    if (auto error = row->init(origin.id, origin.value_type, origin.value))
      CsvImportReport::Error(textAsset->name, lines[i], "value", "convert error. id : " + origin.id + " error : " + *error);
    std::string c = asset.MakeCheckKey(*row);
    asset.list.push_back(ConstantDataTableInAsset::Entry{row->idx(), std::move(row), std::move(c)});
  }
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterConstantDataImporters() { TableImporters::Register<ConstantDataTableInAsset, &ImportConstants>(); }
