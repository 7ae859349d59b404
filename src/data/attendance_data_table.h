#pragma once
// The attendance types, and the window sprites of each type.
#include <cstdint>
#include <memory>

#include "data/attendance_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class AttendanceDataTable : public Table<AttendanceData> {
 public:
  // The basic attendance that every player has.
  static constexpr int32_t BASIC_ATTENDANCE_TYPE_ID = 3;

  using Table<AttendanceData>::Table;

  // The type, or null with the log "Not exist AttendanceData type_id : {0}".
  const AttendanceData* GetValue(int32_t type_id) const;
};

class AttendanceDataTableAsset : public TableAsset<AttendanceData, AttendanceDataTable> {
 public:
  std::unique_ptr<AttendanceDataTable> CreateTable(int capacity) override {
    return std::make_unique<AttendanceDataTable>(capacity);
  }
  int32_t GetKey(AttendanceData& row) override { return row.type_id; }
  // Gathers the days of each type into its groups; a day whose group number is below 1 stops the
  // import at its line.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginAttendanceData::CSV_DATA.TableAddress; }
};

class AttendanceUiDataTable : public Table<AttendanceUiData> {
 public:
  using Table<AttendanceUiData>::Table;

  // The row, or null with the log "Not exist AttendanceUiData id : {0}".
  const AttendanceUiData* GetValue(int32_t id) const;
};

class AttendanceUiDataTableAsset : public TableAsset<AttendanceUiData, AttendanceUiDataTable> {
 public:
  std::unique_ptr<AttendanceUiDataTable> CreateTable(int capacity) override {
    return std::make_unique<AttendanceUiDataTable>(capacity);
  }
  int32_t GetKey(AttendanceUiData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginAttendanceUiData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
