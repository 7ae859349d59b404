#pragma once
// The error a row's conversion raises when a CSV row cannot become a table row; the data build's
// import catches it and names the row's place.
#include <stdexcept>
#include <string>
#include <utility>

class RowImportError : public std::runtime_error {
 public:
  RowImportError(std::string column, const std::string& reason)
      : std::runtime_error(reason), column_(std::move(column)) {}
  const std::string& column() const { return column_; }

 private:
  std::string column_;
};
