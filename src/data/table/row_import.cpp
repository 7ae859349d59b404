/*
 * Sends a refused row's reason to both the log and the current import report.
 */
#include "data/table/row_import.h"

namespace row_import {

void Fail(std::string_view file, int line, const RowImportError& error) {
  LogUtil::LogError(std::string(file) + " Line " + std::to_string(line) + " : " + error.what());
  CsvImportReport::Error(file, line, error.column(), error.what());
}

}  // namespace row_import
