/*
 * Sends each issue to the report whose Scope was opened last on the calling thread, or drops it
 * when no Scope is alive there.
 */
#include "data/table/csv_import_report.h"

namespace {
thread_local CsvImportReport* g_current = nullptr;
}

// Keeping the previous report lets scopes nest, so they must end in reverse order, and each report
// must outlive its scope.
CsvImportReport::Scope::Scope(CsvImportReport& report) : previous_(g_current) { g_current = &report; }
CsvImportReport::Scope::~Scope() { g_current = previous_; }

void CsvImportReport::Add(Issue issue) {
  if (g_current) g_current->issues_.push_back(std::move(issue));
}

void CsvImportReport::Error(std::string_view file, int line, std::string_view column, std::string_view reason) {
  Add({std::string(file), line, std::string(column), std::string(reason), true});
}

void CsvImportReport::Warning(std::string_view file, int line, std::string_view column, std::string_view reason) {
  Add({std::string(file), line, std::string(column), std::string(reason), false});
}

bool CsvImportReport::HasErrors() const {
  for (const Issue& issue : issues_)
    if (issue.error) return true;
  return false;
}

std::string CsvImportReport::Describe(const Issue& issue) {
  std::string out = issue.file;
  if (issue.line > 0) out.append(":").append(std::to_string(issue.line));
  out.append(issue.error ? ": error: " : ": warning: ");
  if (!issue.column.empty()) out.append("column ").append(issue.column).append(": ");
  out.append(issue.reason);
  return out;
}
