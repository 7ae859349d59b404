#pragma once
// What a CSV import found wrong, cell by cell, beside the log lines it writes. The data build
// collects these and fails on any error, naming the file, line and column.
#include <string>
#include <string_view>
#include <vector>

class CsvImportReport {
 public:
  struct Issue {
    std::string file;
    int line = 0;         // 1-based line of the file; 0 for the file as a whole
    std::string column;   // the column's header text or field name; empty when none applies
    std::string reason;
    bool error = true;
  };

  // Collects the issues of every import run on this thread while it lives.
  class Scope {
   public:
    explicit Scope(CsvImportReport& report);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    CsvImportReport* previous_;
  };

  // Record into the current report, if any.
  static void Error(std::string_view file, int line, std::string_view column, std::string_view reason);
  static void Warning(std::string_view file, int line, std::string_view column, std::string_view reason);

  const std::vector<Issue>& Issues() const { return issues_; }
  bool HasErrors() const;
  // "file:line: column: reason" lines, errors and warnings alike.
  static std::string Describe(const Issue& issue);

 private:
  static void Add(Issue issue);
  std::vector<Issue> issues_;
};
