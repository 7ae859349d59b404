// The data build's import of one table's CSV text; the input's first byte picks the table among all
// registered families. A text that imports cleanly must give an asset the game reads back as
// written, with every check key passing; one that does not must say where it went wrong.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/register_table_types.h"
#include "data/table/csv_import_report.h"
#include "data/table/table_asset.h"
#include "fuzz_support.h"
#include "platform/text_asset.h"
#include "tools/data_build.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  std::string_view input = fuzz::Text(data, size);
  const std::string typeName = fuzz::PickByFirstByte(TableAssetTypeNames(), input);
  if (typeName.empty()) return 0;
  std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
  auto* table = dynamic_cast<ITableAsset*>(asset.get());
  fuzz::Check(table != nullptr, "not a table asset type", typeName);

  const platform::TextAsset text{std::string(table->CsvAddress()) + ".csv", std::string(input)};
  CsvImportReport report;
  std::string written;
  const bool imported = tools::ImportTableText(*table, text, report, written);
  if (!imported) {
    fuzz::Check(report.HasErrors(), "a failed import reported no error", typeName);
    for (const CsvImportReport::Issue& issue : report.Issues())
      fuzz::Check(!issue.reason.empty(), "an import problem without a reason", typeName);
    return 0;
  }
  if (report.HasErrors()) return 0;  // the data build writes nothing then

  // What the data build writes, the game reads back as written, with every check key passing.
  std::string error;
  std::unique_ptr<platform::Asset> stored = fuzz::ReadAsset(typeName, written, error);
  if (!stored) fuzz::Fail("the built asset does not read (" + typeName + ")", error + "\n" + written);
  auto* storedTable = dynamic_cast<ITableAsset*>(stored.get());
  storedTable->Initialize();
  if (storedTable->FailedCheckKeyCount() != 0) fuzz::Fail("a built row fails its check key (" + typeName + ")", written);
  fuzz::Check(stored->WriteAssetText() == written, "the built asset reads back different", typeName);
  return 0;
}
