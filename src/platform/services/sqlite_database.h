#pragma once
// A thin owner of one SQLite connection and its prepared statements. Not shareable between
// threads; each service worker opens its own. Failures throw std::runtime_error with SQLite's
// message (never the bound values).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, int64_t value);
  // Steps once: true while a row is there to read.
  bool Step();
  std::string ColumnText(int column) const;
  int64_t ColumnInt(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
 public:
  // Opens (making it when missing) the file, with a wait on a busy file and foreign keys on.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void Execute(std::string_view sql);
  SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
  // Runs `work` in one immediate transaction: committed when it returns, rolled back when it throws
  // (the exception goes on).
  void Transaction(const std::function<void()>& work);

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace platform
