#pragma once
// The guide quest lines: ordered steps in groups, group 1 the tutorial and group 2 the daily
// repeat quests; the steps of a group run in ascending id.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/guide_quest_type.h"
#include "data/quick_move.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class OriginGuideQuestData {
 public:
  static constexpr CSVData CSV_DATA{"GuideQuestDataTable", "id"};

  int32_t id = 0;
  int32_t group_id = 0;
  std::string quest_title;
  std::string quest_name;
  std::string quest_type;
  int32_t quest_type_sub = 0;
  int32_t quest_value = 0;
  int32_t reward = 0;
  int32_t reward_value = 0;
  int32_t quick_move = 0;

  template <class Self = OriginGuideQuestData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("group_id", &Self::group_id),
                           platform::Field("quest_title", &Self::quest_title),
                           platform::Field("quest_name", &Self::quest_name),
                           platform::Field("quest_type", &Self::quest_type),
                           platform::Field("quest_type_sub", &Self::quest_type_sub),
                           platform::Field("quest_value", &Self::quest_value),
                           platform::Field("reward", &Self::reward),
                           platform::Field("reward_value", &Self::reward_value),
                           platform::Field("quick_move", &Self::quick_move));
  }
};

class GuideQuestData {
 public:
  GuideQuestData() = default;
  // The quest type is read by name or number with its case; any other text gives None.
  explicit GuideQuestData(const OriginGuideQuestData& origin);

  int32_t id = 0;
  int32_t group_id = 0;
  std::string quest_title;  // text key
  std::string quest_name;   // text key
  GuideQuestType quest_type = GuideQuestType::None;
  int32_t quest_type_sub = 0;  // the step's target, 0 for any
  int32_t quest_value = 0;     // goal
  int32_t reward = 0;          // item number
  int32_t reward_value = 0;
  QuickMove quick_move = QuickMove::None;

  // The stored row's fields, read into the same names.
  template <class Self = GuideQuestData>
  static constexpr auto AssetFields() { return OriginGuideQuestData::AssetFields<Self>(); }
};

class GuideQuestDataTable : public Table<GuideQuestData> {
 public:
  static constexpr int32_t TUTORIAL_GUIDE_QUEST_GROUP_ID = 1;
  static constexpr int32_t DAILY_REPEAT_QUEST_GROUP_ID = 2;

  using Table<GuideQuestData>::Table;

  // The step, or null with the log "Not exist GuideQuestData id : {0}".
  const GuideQuestData* GetValue(int32_t id) const;
  // The group's steps by id ascending.
  std::vector<const GuideQuestData*> GetListGuideQuestData(int32_t guideGroupId) const;
  // The step after `id` in its group; null after the last step and for an empty group; the group's
  // first step when `id` is not in the group.
  const GuideQuestData* GetNextQuest(int32_t guideGroupId, int32_t id) const;
  // The group ids in the order of their first rows, made on the first call and kept.
  const std::vector<int32_t>& GetListGroupId() const;
  // The id of the group's last step, kept per group once asked; nothing for an empty group.
  std::optional<int32_t> GetGuideQuestLastId(int32_t guideGroupId) const;

 private:
  mutable std::optional<std::vector<int32_t>> listGroupId;
  mutable std::unordered_map<int32_t, int32_t> dic_lastId;
};

class GuideQuestDataTableAsset : public KeyedTableAsset<GuideQuestData, GuideQuestDataTable, &GuideQuestData::id> {
 public:
  ~GuideQuestDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginGuideQuestData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::GuideQuestData>;
extern template class TableAsset<ZELRA::Data::GuideQuestData, ZELRA::Data::GuideQuestDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::GuideQuestData, ZELRA::Data::GuideQuestDataTable,
                                      &ZELRA::Data::GuideQuestData::id>;
