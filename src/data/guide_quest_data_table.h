#pragma once
// The guide quest lines: ordered steps in groups, group 1 the tutorial and group 2 the daily
// repeat quests.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/guide_quest_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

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

class GuideQuestDataTableAsset : public TableAsset<GuideQuestData, GuideQuestDataTable> {
 public:
  std::unique_ptr<GuideQuestDataTable> CreateTable(int capacity) override {
    return std::make_unique<GuideQuestDataTable>(capacity);
  }
  int32_t GetKey(GuideQuestData& row) override { return row.id; }
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginGuideQuestData::CSV_DATA.TableAddress; }
};

}  // namespace ZELRA::Data
