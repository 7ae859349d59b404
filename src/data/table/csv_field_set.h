#pragma once
// The mapping of one CSV header onto one row type: which column fills which field, and where the
// row id is. A row type's columns are its serialised fields (its AssetFields, inherited ones first).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/csv_data.h"
#include "data/table/csv_field_info.h"
#include "data/table/csv_text.h"

template <class T>
class CSVFieldSet {
 public:
  // Null when the row type has no CSVData marker; otherwise the set built from the header cells.
  static std::unique_ptr<CSVFieldSet> GetFieldSet(const std::vector<std::string_view>& header, std::string_view file = {}) {
    if constexpr (!HasCSVData<T>) {
      return nullptr;
    } else {
      auto set = std::make_unique<CSVFieldSet>();
      set->Build(header, file);
      return set;
    }
  }

  // Maps a column unless it is already mapped, and raises MaxIndex to it.
  bool TryAdd(int colmnIndex, CSVFieldInfo<T> data) {
    for (const auto& [index, info] : table)
      if (index == colmnIndex) return false;
    table.emplace_back(colmnIndex, std::move(data));
    if (colmnIndex > MaxIndex) MaxIndex = colmnIndex;
    return true;
  }

  void SetIdField(int index) { IdFieldIndex = index; }

  // Fills a row from the cells of one line, in mapping order, each cell unquoted first.
  void SetValue(T& data, const std::vector<std::string_view>& csvValues, const CsvCellPlace& place) const {
    for (const auto& [index, info] : table)
      info.SetValue(data, csv_text::Unquote(csvValues[static_cast<size_t>(index)]), place);
  }

  // Runs one column's converter, if that column is mapped.
  void SetValue(int index, T& data, std::string_view jsonString, const CsvCellPlace& place = {}) const {
    for (const auto& [column, info] : table)
      if (column == index) info.SetValue(data, jsonString, place);
  }

  // The row id of a line: its line index when the header has no id column; otherwise the id cell,
  // read without its quotes as a signed 32-bit integer (0 for a text id field).
  int GetID(T& data, const std::vector<std::string_view>& csvValues, int lineIndex, std::string_view file) const {
    if (IdFieldIndex == -1) {
      SetAutoId(data, lineIndex);
      return lineIndex;
    }
    if (csvValues.size() < static_cast<size_t>(IdFieldIndex) + 1) {
      LogUtil::LogError("idField가 없습니다.");
      return -1;
    }
    const std::string cell = csv_text::Unquote(csvValues[static_cast<size_t>(IdFieldIndex)]);
    if (auto id = core::ParseInvariantInteger<int32_t>(cell)) return *id;
    if (idFieldIsInteger_) {
      // An integer id that does not read is a broken row, never a silent 0.
      LogUtil::LogError(core::TypeName<T>() + " Line " + std::to_string(lineIndex + 1) + " 오류 : id [" + cell +
                        "] is not an integer");
      CsvImportReport::Error(file, lineIndex + 1, IdFieldName(), "id [" + cell + "] is not an integer");
    }
    return 0;
  }

  void SetAutoId(T& data, int intId) const {
    if (setAutoId_) setAutoId_(data, intId);
  }

  int Count() const { return static_cast<int>(table.size()); }

  // Mapped columns in the order of the row type's fields.
  std::vector<std::pair<int, CSVFieldInfo<T>>> table;
  int IdFieldIndex = -1;
  int MaxIndex = -1;
  // The id field's name when the row type has one (found even when the header lacks it).
  std::optional<std::string> IdField;

 private:
  static std::string_view IdFieldName() {
    if constexpr (HasCSVData<T>) return CSVData(T::CSV_DATA).IDFieldName;
    else return {};
  }

  void Build(const std::vector<std::string_view>& header, std::string_view file) {
    const std::string rowName = core::TypeName<T>();
    std::vector<bool> matched(header.size(), false);
    platform::detail::ForEachField(T::AssetFields(), [&](const auto& field) {
      using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(field.member))>;
      const bool isId = field.name == IdFieldName();
      if (isId) {
        IdField = std::string(field.name);
        if constexpr (std::is_integral_v<Member> && !std::is_same_v<Member, bool>) {
          idFieldIsInteger_ = true;
          auto member = field.member;
          setAutoId_ = [member](T& data, int id) { data.*member = static_cast<Member>(id); };
        }
      }
      int column = -1;
      for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == field.name) {
          column = static_cast<int>(i);
          break;
        }
      }
      if (column < 0) {
        const std::string message =
            "Field[" + std::string(field.name) + "]를 찾을 수 없습니다. [Table<" + rowName + ">]";
        LogUtil::LogWarning(message);
        CsvImportReport::Warning(file, 1, field.name, message);
        return;
      }
      matched[static_cast<size_t>(column)] = true;
      TryAdd(column, CSVFieldInfo<T>::Of(field.name, field.member));
      if (isId) SetIdField(column);
    });
    if (IdFieldIndex == -1) {
      const std::string message = "IdFieldIndex 를 찾을 수 없습니다. [Table<" + rowName + ">] 자동으로 " +
                                  std::string(IdFieldName()) + " 값을 배정합니다.";
      LogUtil::LogWarning(message);
      CsvImportReport::Warning(file, 1, {}, message);
    }
    // The import itself ignores such columns; the data build refuses them as likely typos.
    for (size_t i = 0; i < header.size(); ++i) {
      if (matched[i] || header[i].empty()) continue;
      bool named = false;
      platform::detail::ForEachField(T::AssetFields(), [&](const auto& field) { named = named || field.name == header[i]; });
      CsvImportReport::Error(file, 1, header[i],
                             named ? "the column appears twice; only the first is read"
                                   : "no field of " + rowName + " is named \"" + std::string(header[i]) + "\"");
    }
  }

  bool idFieldIsInteger_ = false;
  std::function<void(T&, int)> setAutoId_;
};
