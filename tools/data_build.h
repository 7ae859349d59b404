#pragma once
// The data build: every table's CSV of the content folder becomes a table asset with a check key per
// row, and the asset catalogue lists them all under the label "DataTable"; the text tables of
// content/texts become string-table assets (string_table_build.h), the templates of content/templates
// are expanded into whole trees (template_build.h). What the tables and templates
// refer to across files must exist (content_reference_check.h). Nothing is written unless every
// table imports cleanly and no reference dangles; each file is replaced whole (written beside it,
// then renamed).
#include <string>
#include <vector>

class CsvImportReport;
class ITableAsset;
namespace platform {
struct TextAsset;
}

namespace tools {

struct DataBuildOptions {
  std::string contentDir;  // holds tables/<address>.csv and texts/<table>.csv
  std::string outDir;      // receives catalog.json, tables/<address>.json, texts/ and templates/
};

struct DataBuildResult {
  bool ok = false;
  // "file:line: error: column c: reason" for every problem found, warnings included.
  std::vector<std::string> messages;
  size_t tables = 0;
  size_t rows = 0;
};

DataBuildResult RunDataBuild(const DataBuildOptions& options);

// One table's import from its CSV text into table, its problems recorded in report, and the asset's
// stored text into written. False when the import stopped on an error (a text that is not UTF-8
// is one, at its line); the report may hold errors even when it ran through.
bool ImportTableText(ITableAsset& table, const platform::TextAsset& text, CsvImportReport& report,
                     std::string& written);

}  // namespace tools
