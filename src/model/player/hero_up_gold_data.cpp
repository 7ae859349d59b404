#include "model/player/hero_up_gold_data.h"

#include <string_view>
#include <vector>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "model/player/saved_list_text.h"
#include "data/table_manager.h"
#include "data/up_gold_data.h"
#include "platform/enum_names.h"

namespace {

using ZELRA::Data::UpGoldData;
using ZELRA::Data::UpGoldDataTable;

const UpGoldDataTable* Table() { return TableManager::Instance()->GetTable<UpGoldDataTable>(); }

}  // namespace

void HeroUpGoldData::Reset() {
  dicLevel.clear();
  if (const UpGoldDataTable* table = Table())
    for (const auto& entry : *table) dicLevel.insert_or_assign(entry.row->itemOption, 0);
}

int32_t HeroUpGoldData::GetLevel(int32_t upGoldDataId) const {
  const UpGoldDataTable* table = Table();
  const UpGoldData* row = table != nullptr ? table->GetValue(upGoldDataId) : nullptr;
  if (row == nullptr) {
    LogUtil::Log("not exist UpGoldData ID : " + std::to_string(upGoldDataId));
    return 0;
  }
  const auto found = dicLevel.find(row->itemOption);
  return found == dicLevel.end() ? 0 : found->second;
}

int32_t HeroUpGoldData::GetLevel(ItemOption option) const {
  const auto found = dicLevel.find(option);
  if (found == dicLevel.end()) {
    LogUtil::Log("not exist UpGoldData ItemOption : " + platform::EnumToString(option));
    return 0;
  }
  return found->second;
}

const core::OrderedDictionary<ItemOption, float>& HeroUpGoldData::GetApplyItemOptions() {
  dicApplyItemOption.clear();
  const UpGoldDataTable* table = Table();
  for (const auto& [option, level] : dicLevel)
    dicApplyItemOption.try_emplace(option, table != nullptr ? table->GetUpgradeValue(option, level) : 0.0f);
  return dicApplyItemOption;
}

void HeroUpGoldData::LoadData(const std::string& goldUpgrade) {
  const std::vector<std::string_view> pieces = saved_list_text::Split(goldUpgrade);
  dicLevel.clear();
  const UpGoldDataTable* table = Table();
  if (table == nullptr) return;
  for (const auto& entry : *table) {
    const int32_t id = entry.row->id;
    std::optional<int32_t> level;
    if (id >= 0 && static_cast<size_t>(id) < pieces.size())
      level = core::ParseInvariantInteger<int32_t>(pieces[static_cast<size_t>(id)]);
    dicLevel.insert_or_assign(entry.row->itemOption, level.value_or(0));
  }
}

std::string HeroUpGoldData::ToServerData() const {
  std::vector<int32_t> levels(dicLevel.size() + 1, 0);
  const UpGoldDataTable* table = Table();
  for (const auto& [option, level] : dicLevel) {
    const UpGoldData* row = table != nullptr ? table->GetValue(option) : nullptr;
    // An id past the list cannot be placed; the data build refuses such rows.
    if (row == nullptr || row->id < 0 || static_cast<size_t>(row->id) >= levels.size()) {
      LogUtil::Log("UpGoldDataTable과 UserData의 정보가 맞지 않습니다. user up_gold data option : " +
                   platform::EnumToString(option));
      continue;
    }
    levels[static_cast<size_t>(row->id)] = level;
  }
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(levels[i]);
  }
  return text;
}
