/*
 * Chooses a cell converter from the C++ type of a field at compile time and keeps it behind a
 * std::function, so a caller can fill fields of different types through the same SetValue call. Of
 * takes a member pointer and derives both the type name for messages and the setter, which
 * captures the pointer. A cell that fails to convert is reported to CsvImportReport with its
 * place, and the import can go on, except for a boolean, which also throws. After a failure a
 * parsed number becomes zero, while fields of the other types keep the value they had.
 */
#pragma once
// The converter of one CSV column: chosen once per field from the field's type, it turns a cell's
// text into the field's value.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/enum_helper.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/csv_import_report.h"
#include "data/table/utf16_text.h"
#include "platform/data_asset.h"

// A cell that stops the import of its whole file (an unreadable boolean).
class CsvImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a cell sits, for the data build's report.
struct CsvCellPlace {
  // A view, not a copy: the file name's text must outlive the place object.
  std::string_view file;
  int line = 0;  // 1-based line of the file
};

namespace csv_detail {

template <class T>
struct IsStdVector : std::false_type {};
// Matches a vector with whatever allocator, which lets CsvTypeName name it by its element type.
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

// The type names that the import's messages show.
template <class T>
std::string CsvTypeName() {
  // The vector case recurses into the element type, so a vector of int32_t is shown as
  // "List<Int32>" and a vector of such vectors as "List<List<Int32>>".
  if constexpr (std::is_same_v<T, std::string>) return "String";
  else if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, int8_t>) return "SByte";
  else if constexpr (std::is_same_v<T, uint8_t>) return "Byte";
  else if constexpr (std::is_same_v<T, int16_t>) return "Int16";
  else if constexpr (std::is_same_v<T, uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
  else if constexpr (std::is_same_v<T, uint32_t>) return "UInt32";
  else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
  else if constexpr (std::is_same_v<T, uint64_t>) return "UInt64";
  else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (platform::DescribedEnum<T>) return std::string(platform::EnumTypeName<T>());
  else if constexpr (IsStdVector<T>::value) return "List<" + CsvTypeName<typename T::value_type>() + ">";
  else return core::TypeName<T>();
}

// The number types read by the invariant parsers. The other arithmetic types, such as int8_t,
// uint8_t, uint16_t and uint32_t, are left out and go through the JSON reader in MakeSetter
// instead.
template <class T>
inline constexpr bool kParsedNumber = std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                                      std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
                                      std::is_same_v<T, float> || std::is_same_v<T, double>;

// An empty optional means the text could not be read as T; the number converter turns that into
// zero.
template <class T>
std::optional<T> ParseNumber(std::string_view cell) {
  if constexpr (std::is_same_v<T, float>) return core::ParseInvariantFloat(cell);
  else if constexpr (std::is_same_v<T, double>) return core::ParseInvariantDouble(cell);
  else return core::ParseInvariantInteger<T>(cell);
}

// Returns a view into the argument, so the source text must outlive the result. A text of blanks
// alone becomes empty.
inline std::string_view TrimBlanks(std::string_view text) {
  // Besides the space, the range covers tab, line feed, vertical tab, form feed and carriage
  // return. Bytes of multi-byte UTF-8 characters fall outside it and are never cut.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ConvertErrorText(std::string_view error, std::string_view name, std::string_view type, std::string_view value);

// Reads a cell with the JSON reader into value; throws what the reader throws.
template <class M>
void ReadJsonCell(std::string_view cell, M& value) {
  // Parses into a temporary first, so a reader that throws halfway leaves the caller's value as it
  // was.
  M parsed{};
  platform::FromAssetJson(platform::ParseAssetText(cell), parsed);
  value = std::move(parsed);
}

}  // namespace csv_detail

template <class T>
class CSVFieldInfo {
 public:
  using Setter = std::function<void(T& data, std::string_view cell, const CsvCellPlace& place)>;

  CSVFieldInfo(std::string_view name, std::string typeName, Setter setValue)
      : name_(name), typeName_(std::move(typeName)), setValue(std::move(setValue)) {}

  // Makes the converter of one field, chosen by the field's type.
  template <class Owner, class M>
  static CSVFieldInfo Of(std::string_view name, M Owner::*member) {
    // Owner is deduced apart from T, so a pointer to a member that T inherits from a base class
    // works too.
    return CSVFieldInfo(name, csv_detail::CsvTypeName<M>(), MakeSetter<Owner, M>(name, member));
  }

  std::string_view Name() const { return name_; }
  const std::string& TypeName() const { return typeName_; }

  // Can throw CsvImportError when the field is a boolean; the failures that the other converters
  // catch are only logged and reported.
  void SetValue(T& data, std::string_view cell, const CsvCellPlace& place) const { setValue(data, cell, place); }

 private:
  // The order of the branches matters: bool and the parsed numbers are arithmetic too, so they
  // have to be tested before the general arithmetic branch, or they would be read by its rules.
  template <class Owner, class M>
  static Setter MakeSetter(std::string_view name, M Owner::*member) {
    using namespace csv_detail;
    if constexpr (std::is_same_v<M, std::string>) {
      // Texts have no null here: the cell "null" reads as the empty text.
      return [member](T& data, std::string_view cell, const CsvCellPlace&) {
        // Only the exact lower-case text counts as null; "NULL" or " null" is stored as it stands.
        data.*member = cell == "null" ? std::string() : std::string(cell);
      };
    } else if constexpr (std::is_same_v<M, bool>) {
      return [member, name](T& data, std::string_view cell, const CsvCellPlace& place) {
        // JSON knows only lower-case literals, so lowering the copy lets "TRUE" and "True" be read
        // as true. A cell of "1" is a JSON number, not a boolean, and is refused.
        std::string lower(cell);
        // The cast to unsigned char is required, because std::tolower has undefined behavior for
        // negative values other than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string error;
        try {
          const platform::AssetJson json = platform::ParseAssetText(lower);
          if (json.is_boolean()) {
            data.*member = json.get<bool>();
            return;
          }
          error = "the value \"" + std::string(cell) + "\" is not a boolean";
        } catch (const std::exception& e) {
          error = e.what();
        }
        // Both failures, text that does not parse and JSON of another kind, arrive here. The
        // report is made before the throw, so the bad cell is recorded even though the import of
        // the file stops.
        CsvImportReport::Error(place.file, place.line, name, error);
        throw CsvImportError(std::string(place.file) + " line " + std::to_string(place.line) + " column " +
                             std::string(name) + ": " + error);
      };
    } else if constexpr (platform::DescribedEnum<M>) {
      return [member, name](T& data, std::string_view cell, const CsvCellPlace& place) {
        // Blanks around an enum name are dropped before the lookup, and the failure message shows
        // the trimmed text.
        const std::string_view trimmed = TrimBlanks(cell);
        core::EnumParseResult result;
        if (EnumHelper<>::TryParse(core::EnumType::Of<M>(), trimmed, result)) {
          data.*member = std::get<core::EnumValue>(result).template As<M>();
          return;
        }
        const std::string message = "parse fail !! [" + std::string(trimmed) + "]:length-" +
                                    std::to_string(table_text::Utf16Length(trimmed)) + " to enum type " +
                                    std::string(platform::EnumTypeName<M>()) + " fieldName : " + std::string(name);
        // The field is not assigned on this path, so it keeps its earlier value, normally the
        // row's default.
        LogUtil::LogError(message);
        CsvImportReport::Error(place.file, place.line, name, message);
      };
    } else if constexpr (kParsedNumber<M>) {
      return [member, name](T& data, std::string_view cell, const CsvCellPlace& place) {
        if (auto value = ParseNumber<M>(cell)) {
          data.*member = *value;
          return;
        }
        // Zero is set before the check for an empty cell, so an empty cell gives a silent zero,
        // while "abc" gives zero together with a warning and a report entry.
        data.*member = M{};
        if (cell.empty()) return;
        const std::string message = "parse ValueType fail!! set default 0  fieldType :" + CsvTypeName<M>() +
                                    " column : " + std::string(name) + " str : " + std::string(cell);
        LogUtil::LogWarning(message);
        CsvImportReport::Error(place.file, place.line, name, message);
      };
    } else if constexpr (std::is_arithmetic_v<M>) {
      return [member, name](T& data, std::string_view cell, const CsvCellPlace& place) {
        // Logged for each cell of such a column, including the cells that are then read without
        // trouble.
        LogUtil::LogWarning("type : " + CsvTypeName<M>());
        try {
          ReadJsonCell(cell, data.*member);
        } catch (const std::exception& e) {
          const std::string message = "no defined value type! type: [" + CsvTypeName<M>() + "] fieldName : " +
                                      std::string(name) + " " + e.what();
          LogUtil::LogError(message);
          CsvImportReport::Error(place.file, place.line, name, message);
        }
      };
    } else {
      // Lists, maps and records: JSON text inside the cell.
      return [member, name](T& data, std::string_view cell, const CsvCellPlace& place) {
        // A vector of int32_t, for example, takes a cell such as [1,2,3]. If reading fails, the
        // field stays unchanged and the exception ends here, so the remaining cells can still be
        // read.
        try {
          ReadJsonCell(cell, data.*member);
        } catch (const std::exception& e) {
          const std::string message = ConvertErrorText(e.what(), name, CsvTypeName<M>(), cell);
          LogUtil::LogError(message);
          CsvImportReport::Error(place.file, place.line, name, message);
        }
      };
    }
  }

  // Not owned: the name's text must outlive this object and its copies, and the setters that
  // report errors capture the same view.
  std::string_view name_;
  std::string typeName_;
  Setter setValue;
};
