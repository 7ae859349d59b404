#pragma once
// Attendance: per attendance type, the free and the premium (advert) reward of every day, the days
// cut into groups that are the pages of the attendance window; and the window sprites of each type.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/reward_info.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

// One attendance day of the CSV.
class OriginAttendanceData {
 public:
  static constexpr CSVData CSV_DATA{"AttendanceDataTable", "id"};

  int32_t id = 0;         // not read
  int32_t day_count = 0;  // the day within its type, from 1
  int32_t type_id = 0;
  std::string name;  // the type's first row names it
  int32_t group = 0;  // the page of the day, from 1
  int32_t day = 0;    // not read
  int32_t free_reward_item = 0;
  int32_t free_value = 0;
  int32_t ad_reward_item = 0;
  int32_t ad_value = 0;

  template <class Self = OriginAttendanceData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("day_count", &Self::day_count),
                           platform::Field("type_id", &Self::type_id),
                           platform::Field("name", &Self::name),
                           platform::Field("group", &Self::group),
                           platform::Field("day", &Self::day),
                           platform::Field("free_reward_item", &Self::free_reward_item),
                           platform::Field("free_value", &Self::free_value),
                           platform::Field("ad_reward_item", &Self::ad_reward_item),
                           platform::Field("ad_value", &Self::ad_value));
  }
};

class AttendanceReward {
 public:
  AttendanceReward() = default;
  AttendanceReward(int32_t day, int32_t freeItem, int32_t freeCount, int32_t adItem, int32_t adCount)
      : day_count(day), free_reward(freeItem, freeCount), ad_reward(adItem, adCount) {}

  int32_t day_count = 0;
  RewardInfo free_reward;
  RewardInfo ad_reward;

  template <class Self = AttendanceReward>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("day_count", &Self::day_count),
                           platform::Field("free_reward", &Self::free_reward),
                           platform::Field("ad_reward", &Self::ad_reward));
  }
};

class AttendanceGroup {
 public:
  AttendanceGroup() = default;
  explicit AttendanceGroup(int32_t number) : group(number) {}

  int32_t group = 0;
  std::vector<AttendanceReward> listReward;  // its days, in CSV order

  template <class Self = AttendanceGroup>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("group", &Self::group),
                           platform::Field("listReward", &Self::listReward));
  }
};

class AttendanceData {
 public:
  // Both forms start the groups with a placeholder group 0 without days.
  AttendanceData() : listGroup(1) {}
  AttendanceData(int32_t type, std::string typeName) : type_id(type), name(std::move(typeName)), listGroup(1) {}

  int32_t type_id = 0;
  std::string name;
  // Position 0 is the placeholder; with groups numbered 1, 2, 3 in the order of their first rows, a
  // group's position is its number.
  std::vector<AttendanceGroup> listGroup;

  // The day number of the last day of the last group; 0 without a group beside the placeholder.
  int32_t GetLastDay() const;
  // The group of a day, taking every group to be as long as group 1; any day from the last day on
  // falls into the last group. Null without a group beside the placeholder.
  const AttendanceGroup* GetGourp(int32_t day_count) const;
  // The day at position daysInGroup - 1 of the group at position groupIndex; null for a position
  // outside the groups or their days.
  const AttendanceReward* GetRewardInfo(int32_t groupIndex, int32_t daysInGroup) const;
  // The day of that number within GetGourp(day_count); null when there is none.
  const AttendanceReward* GetRewardInfo(int32_t day_count) const;

  template <class Self = AttendanceData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("type_id", &Self::type_id), platform::Field("name", &Self::name),
                           platform::Field("listGroup", &Self::listGroup));
  }
};

// The window sprites of one attendance type.
class OriginAttendanceUiData {
 public:
  static constexpr CSVData CSV_DATA{"AttendanceUiDataTable", "id"};

  int32_t id = 0;
  std::string img_bg;
  std::string img_btn_reward_all;
  std::string img_count_deco;
  std::string img_count_enable;
  std::string img_count_disable;
  std::string img_progress_bar;
  std::string img_progress_frame;
  std::string img_progress_deco_enable;
  std::string img_progress_deco_disable;
  std::string img_reward_frame;

  template <class Self = OriginAttendanceUiData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("img_bg", &Self::img_bg),
                           platform::Field("img_btn_reward_all", &Self::img_btn_reward_all),
                           platform::Field("img_count_deco", &Self::img_count_deco),
                           platform::Field("img_count_enable", &Self::img_count_enable),
                           platform::Field("img_count_disable", &Self::img_count_disable),
                           platform::Field("img_progress_bar", &Self::img_progress_bar),
                           platform::Field("img_progress_frame", &Self::img_progress_frame),
                           platform::Field("img_progress_deco_enable", &Self::img_progress_deco_enable),
                           platform::Field("img_progress_deco_disable", &Self::img_progress_deco_disable),
                           platform::Field("img_reward_frame", &Self::img_reward_frame));
  }
};

class AttendanceUiData {
 public:
  AttendanceUiData() = default;
  explicit AttendanceUiData(const OriginAttendanceUiData& origin)
      : id(origin.id),
        img_bg(origin.img_bg),
        img_btn_reward_all(origin.img_btn_reward_all),
        img_count_deco(origin.img_count_deco),
        img_count_enable(origin.img_count_enable),
        img_count_disable(origin.img_count_disable),
        img_progress_bar(origin.img_progress_bar),
        img_progress_frame(origin.img_progress_frame),
        img_progress_deco_enable(origin.img_progress_deco_enable),
        img_progress_deco_disable(origin.img_progress_deco_disable),
        img_reward_frame(origin.img_reward_frame) {}

  int32_t id = 0;  // the attendance type
  std::string img_bg;
  std::string img_btn_reward_all;
  std::string img_count_deco;
  std::string img_count_enable;
  std::string img_count_disable;
  std::string img_progress_bar;
  std::string img_progress_frame;
  std::string img_progress_deco_enable;
  std::string img_progress_deco_disable;
  std::string img_reward_frame;

  // The stored row's fields, read into the same names.
  template <class Self = AttendanceUiData>
  static constexpr auto AssetFields() { return OriginAttendanceUiData::AssetFields<Self>(); }
};

class AttendanceDataTable : public Table<AttendanceData> {
 public:
  // The basic attendance that every player has.
  static constexpr int32_t BASIC_ATTENDANCE_TYPE_ID = 3;

  using Table<AttendanceData>::Table;

  // The type, or null with the log "Not exist AttendanceData type_id : {0}".
  const AttendanceData* GetValue(int32_t type_id) const;
};

// Its import gathers the days of each type into its groups; a day whose group number is below 1
// stops the import at its line.
class AttendanceDataTableAsset : public KeyedTableAsset<AttendanceData, AttendanceDataTable, &AttendanceData::type_id> {
 public:
  ~AttendanceDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginAttendanceData::CSV_DATA.TableAddress; }
};

class AttendanceUiDataTable : public Table<AttendanceUiData> {
 public:
  using Table<AttendanceUiData>::Table;

  // The row, or null with the log "Not exist AttendanceUiData id : {0}".
  const AttendanceUiData* GetValue(int32_t id) const;
};

class AttendanceUiDataTableAsset : public KeyedTableAsset<AttendanceUiData, AttendanceUiDataTable, &AttendanceUiData::id> {
 public:
  ~AttendanceUiDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginAttendanceUiData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::AttendanceData>;
extern template class TableAsset<ZELRA::Data::AttendanceData, ZELRA::Data::AttendanceDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::AttendanceData, ZELRA::Data::AttendanceDataTable,
                                      &ZELRA::Data::AttendanceData::type_id>;
extern template class Table<ZELRA::Data::AttendanceUiData>;
extern template class TableAsset<ZELRA::Data::AttendanceUiData, ZELRA::Data::AttendanceUiDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::AttendanceUiData, ZELRA::Data::AttendanceUiDataTable,
                                      &ZELRA::Data::AttendanceUiData::id>;
