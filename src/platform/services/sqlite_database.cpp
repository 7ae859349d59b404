/*
 * Wraps SQLite connections and prepared statements in objects that release them on destruction,
 * and turns error codes into std::runtime_error. A statement is prepared, bound, stepped and then
 * read column by column while Step returns true.
 */
#include "platform/services/sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void Raise(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
    Raise(db_, "SQLite prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end right after the
  // call. Parameter indexes start at 1, while column indexes start at 0.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Raise(db_, "SQLite bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Raise(db_, "SQLite bind");
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Raise(db_, "SQLite step");
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // An SQL NULL reads as an empty string. The byte count keeps text with embedded zero bytes
  // whole.
  if (text == nullptr) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close. SQLite can hand back a
    // handle even when opening fails, and that one must be closed too.
    std::string message = "SQLite open: " + std::string(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    throw std::runtime_error(message);
  }
  // Waits up to 5000 ms for another connection's lock before reporting busy; set first so it
  // covers the statements below.
  sqlite3_busy_timeout(db_, 5000);
  Execute("PRAGMA foreign_keys = ON");
  Execute("PRAGMA journal_mode = WAL");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Execute(std::string_view sql) {
  char* error = nullptr;
  // The copy adds the terminating zero that sqlite3_exec needs and a string_view may lack.
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = "SQLite: " + std::string(error != nullptr ? error : "error");
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void SqliteDatabase::Transaction(const std::function<void()>& work) {
  // Takes the write lock up front, not at the first write. SQLite refuses a BEGIN inside a
  // transaction, so these calls cannot be nested.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Called directly and its result ignored, so a failed rollback does not replace the exception
    // being rethrown. A failed COMMIT also comes here.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace platform
