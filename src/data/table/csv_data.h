#pragma once
// The marker of a row type that the CSV import can read: the address of its CSV text and the
// name of the field that holds the row id.
//   struct MyRow { static constexpr CSVData CSV_DATA{"MyTable", "id"}; ... };
#include <string_view>

struct CSVData {
  std::string_view TableAddress;
  std::string_view IDFieldName;
};

template <class T>
concept HasCSVData = requires {
  { T::CSV_DATA } -> std::convertible_to<CSVData>;
};
