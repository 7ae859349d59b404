#pragma once
// What daily and repeat missions share: rows found by their mission number, the CSV columns both
// kinds read alike, and the table that finds a row by number or by quest type. Each kind keeps its
// own row class and field order (AssetFields), which its stored rows and check keys follow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/table_dictionaries.h"
#include "core/type_name.h"
#include "data/i_mission_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/table/table_lookup.h"

namespace ZELRA::Data {

class NumberedMissionData : public IMissionData {
 public:
  int32_t no = 0;
  QuestType questType = QuestType::None;
  std::string name;
  int64_t missionValue = 0;
  Dic_Int_Int reward;
  QuickMove quickMove = QuickMove::None;
  bool open = false;

  int32_t GetId() const override { return no; }
  const std::string& GetName() const override { return name; }
  QuestType GetQuestType() const override { return questType; }
  int64_t GetMissionValue() const override { return missionValue; }
  const Dic_Int_Int& GetDicReward() const override { return reward; }
  QuickMove GetQuickMove() const override { return quickMove; }

 protected:
  NumberedMissionData() = default;
  NumberedMissionData(const NumberedMissionData&) = default;
  NumberedMissionData& operator=(const NumberedMissionData&) = default;
};

// The CSV columns of a numbered mission that every kind reads the same way.
template <class TData>
class OriginNumberedMissionData : public IOriginTableData<TData> {
 public:
  int32_t no = 0;
  std::string name;
  int64_t mission_value = 0;
  int32_t quick_move = 0;
  int32_t open = 0;

 protected:
  // A stored row with these columns filled; open only when the column is 1.
  std::shared_ptr<TData> MakeRow() const {
    auto row = std::make_shared<TData>();
    row->no = no;
    row->name = name;
    row->missionValue = mission_value;
    row->quickMove = static_cast<QuickMove>(quick_move);
    row->open = open == 1;
    return row;
  }
};

template <class TRow>
class NumberedMissionTable : public Table<TRow> {
 public:
  using Table<TRow>::Table;

  // The row, or null with the log "Not exist <row class> no : {0}".
  const TRow* GetValue(int32_t no) const {
    return table_lookup::GetOrLog(*this, no, "Not exist " + core::TypeName<TRow>() + " no : {0}");
  }

  // The first row in load order with the quest type, open or not.
  const TRow* GetValue(QuestType questType) const {
    for (const auto& entry : this->Entries())
      if (entry.row->questType == questType) return entry.row.get();
    return nullptr;
  }

  // Every mission number, in load order.
  std::vector<int32_t> GetListId() const {
    std::vector<int32_t> ids;
    ids.reserve(this->Count());
    for (const auto& entry : this->Entries()) ids.push_back(entry.row->no);
    return ids;
  }
};

}  // namespace ZELRA::Data
