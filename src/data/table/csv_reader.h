#pragma once
// Reads CSV texts into rows, on the data build's path only: the game loads ready-made table assets.
// Line numbers in messages are the file's, 1-based: the header is line 1.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/csv_data.h"
#include "data/table/csv_field_set.h"
#include "data/table/csv_text.h"
#include "data/table/table.h"
#include "platform/routine.h"
#include "platform/text_asset.h"

class CSVReader {
 public:
  // Every data line as a row of T, in file order. False, with the list untouched, for a missing or
  // empty text or one with fewer than two lines. A row type without a CSVData marker reads no row.
  // With lineNumbers, also the file line (1-based) of each row read.
  template <class T>
  static bool TryParseList(std::vector<std::shared_ptr<T>>& list, const platform::TextAsset* textAsset,
                           std::vector<int>* lineNumbers = nullptr) {
    std::vector<std::string_view> lines;
    if (!SplitText(textAsset, lines)) return false;
    list.clear();
    list.reserve(lines.size() - 1);
    if (lineNumbers) lineNumbers->clear();
    const auto fieldSet = GetCSVFieldSet<T>(csv_text::SplitCells(lines[0]), textAsset->name);
    if (!fieldSet) return true;
    for (size_t i = 1; i < lines.size(); ++i) {
      int id = -1;
      if (auto row = ParseLine<T>(lines[i], *fieldSet, static_cast<int>(i), id, textAsset->name)) {
        list.push_back(std::move(row));
        if (lineNumbers) lineNumbers->push_back(static_cast<int>(i) + 1);
      }
    }
    return true;
  }

  // A new table of the rows by id; a second row of an id already present is left out with an error.
  // Null for a missing or empty text or fewer than two lines; empty when nothing maps.
  template <class T, class U>
  static std::unique_ptr<U> Parse(const platform::TextAsset* textAsset) {
    std::vector<std::string_view> lines;
    if (!SplitText(textAsset, lines)) return nullptr;
    auto table = std::make_unique<U>();
    const auto fieldSet = GetCSVFieldSet<T>(csv_text::SplitCells(lines[0]), textAsset->name);
    if (!fieldSet || fieldSet->Count() == 0) return table;
    for (size_t i = 1; i < lines.size(); ++i) AddParsedLine<T>(*table, lines[i], *fieldSet, static_cast<int>(i), textAsset->name);
    return table;
  }

  // Parse as a routine over several frames: after each added row it waits a frame once the running
  // count has reached 100, then adds the number of mapped columns to the count. Ends by handing the
  // table (or null, as Parse) to onComplete. The text asset must outlive the routine.
  template <class T, class U>
  static platform::Routine Parse(const platform::TextAsset* textAsset, std::function<void(std::unique_ptr<U>)> onComplete) {
    std::vector<std::string_view> lines;
    if (!SplitText(textAsset, lines)) {
      if (onComplete) onComplete(nullptr);
      co_return;
    }
    auto table = std::make_unique<U>();
    const auto fieldSet = GetCSVFieldSet<T>(csv_text::SplitCells(lines[0]), textAsset->name);
    if (fieldSet && fieldSet->Count() > 0) {
      int count = 0;
      for (size_t i = 1; i < lines.size(); ++i) {
        if (AddParsedLine<T>(*table, lines[i], *fieldSet, static_cast<int>(i), textAsset->name) == 0) continue;
        if (count >= 100) {
          co_await platform::NextFrame{};
          count = 0;
        }
        count += fieldSet->Count();
      }
    }
    if (onComplete) onComplete(std::move(table));
  }

  // One row, or null: for an empty line, a line without its id cell or with too few cells, or an id of -1.
  template <class T>
  static std::shared_ptr<T> ParseLine(std::string_view line, const CSVFieldSet<T>& fieldSet, int lineIndex, int& id,
                                      std::string_view file = {}) {
    id = -1;
    if (line.empty()) return nullptr;
    const std::vector<std::string_view> cells = csv_text::SplitCells(line);
    const auto cellCount = static_cast<long long>(cells.size());
    const std::string lineText = core::TypeName<T>() + " Line " + std::to_string(lineIndex + 1);
    if (fieldSet.IdFieldIndex >= cellCount) {
      LogUtil::LogWarning(lineText + " 오류: 아이디 필드의 값을 찾을 수 없습니다.");
      CsvImportReport::Error(file, lineIndex + 1, {}, "the line has no id cell");
      return nullptr;
    }
    if (cellCount <= fieldSet.MaxIndex) {
      LogUtil::LogWarning(lineText + " 오류: 칼럼 갯수가 부족합니다.");
      CsvImportReport::Error(file, lineIndex + 1, {},
                             "the line has " + std::to_string(cellCount) + " cells, the header maps " +
                                 std::to_string(fieldSet.MaxIndex + 1));
      return nullptr;
    }
    auto row = std::make_shared<T>();
    fieldSet.SetValue(*row, cells, CsvCellPlace{file, lineIndex + 1});
    id = fieldSet.GetID(*row, cells, lineIndex, file);
    if (id == -1) return nullptr;
    return row;
  }

  template <class T>
  static std::unique_ptr<CSVFieldSet<T>> GetCSVFieldSet(const std::vector<std::string_view>& header, std::string_view file = {}) {
    return CSVFieldSet<T>::GetFieldSet(header, file);
  }

  // For the import tooling: the marker's two texts and a converter for every serialised field, in
  // field order. False (and nothing given) without a marker.
  template <class T>
  static bool GetCSVFieldList(std::vector<CSVFieldInfo<T>>& fields, std::string& tableAddress, std::string& idFieldName) {
    fields.clear();
    if constexpr (!HasCSVData<T>) {
      return false;
    } else {
      const CSVData data = T::CSV_DATA;
      tableAddress = std::string(data.TableAddress);
      idFieldName = std::string(data.IDFieldName);
      platform::detail::ForEachField(T::AssetFields(), [&](const auto& field) {
        fields.push_back(CSVFieldInfo<T>::Of(field.name, field.member));
      });
      return true;
    }
  }

 protected:
  static bool SplitText(const platform::TextAsset* textAsset, std::vector<std::string_view>& lines) {
    if (!textAsset || textAsset->text.empty()) return false;
    lines = csv_text::SplitLines(textAsset->text);
    return lines.size() >= 2;
  }

  // 1 when the line's row was added to the table.
  template <class T, class U>
  static int AddParsedLine(U& table, std::string_view line, const CSVFieldSet<T>& fieldSet, int lineIndex, std::string_view file) {
    int id = -1;
    auto row = ParseLine<T>(line, fieldSet, lineIndex, id, file);
    if (!row) return 0;
    if (table.TryAdd(id, row)) return 1;
    LogUtil::LogError(core::TypeName<T>() + " Line " + std::to_string(lineIndex + 1) +
                      " 오류 : 이미 있는 키값입니다. id 중복[" + std::to_string(id) + "]");
    CsvImportReport::Error(file, lineIndex + 1, fieldSet.IdField.value_or(""), "duplicate id " + std::to_string(id));
    return 0;
  }
};
