/*
 * Keeps one training level per item option and converts the levels to and from a comma-separated
 * list. In memory a level is keyed by option, while in the text it sits at the position of its row
 * id, so both directions go through the table. Reset and LoadData create the entries and SetLevel
 * changes only existing ones, so one of those two has to run before a level can be set.
 * GetApplyItemOptions derives the bonuses from the levels.
 */
#include "model/player/hero_up_gold_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_context.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "data/quest_type.h"
#include "data/up_gold_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "model/player/levels_by_row_id.h"
#include "model/player/saved_list_text.h"
#include "platform/enum_names.h"

namespace {

using ZELRA::Data::UpGoldData;
using ZELRA::Data::UpGoldDataTable;

const UpGoldDataTable* GoldTable() { return TableManager::Instance()->GetTable<UpGoldDataTable>(); }

}  // namespace

void HeroUpGoldData::Reset() {
  dicLevel.clear();
  if (const UpGoldDataTable* table = GoldTable())
    for (const auto& entry : *table) dicLevel.insert_or_assign(entry.row->itemOption, 0);
}

// Translates the row id into its option and looks that up. An option with a row but no entry gives
// 0 silently here, whereas the overload taking an option logs it.
int32_t HeroUpGoldData::GetLevel(int32_t upGoldDataId) const {
  const UpGoldDataTable* table = GoldTable();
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

void HeroUpGoldData::SetLevel(ItemOption option, int32_t level) {
  const auto found = dicLevel.find(option);
  if (found == dicLevel.end()) {
    LogUtil::Log("not exist UpGoldData ItemOption : " + platform::EnumToString(option));
    return;
  }
  // Stays empty for options without a mission, so their level changes are stored but not reported.
  std::optional<ZELRA::Data::QuestType> mission;
  if (option == ItemOption::PhysicalDamageMul) mission = ZELRA::Data::QuestType::up_gold_p_dam;
  if (option == ItemOption::SpellDamageMul) mission = ZELRA::Data::QuestType::up_gold_s_dam;
  if (option == ItemOption::MaxHPMul) mission = ZELRA::Data::QuestType::up_gold_maxhp;
  // A lowered level reports a negative amount, as the missions have always been told.
  if (mission)
    if (HeroData* hero = GameContext::GetCurrentHeroData())
      if (hero->missionInfo.OnMissionEvent(*mission, level - found->second))
        NetworkManager::Instance()->AddSaveDataType({SaveType::asgmt});
  // Stored after the report because the report needs the old level: going from 5 to 8 reports 3.
  // The entry found above is used again here, so handling the event must not rebuild dicLevel.
  found->second = level;
}

void HeroUpGoldData::SetLevel(int32_t upGoldDataId, int32_t level) {
  const UpGoldDataTable* table = GoldTable();
  const UpGoldData* row = table != nullptr ? table->GetValue(upGoldDataId) : nullptr;
  if (row == nullptr) {
    LogUtil::Log("not exist UpGoldData ID : " + std::to_string(upGoldDataId));
    return;
  }
  SetLevel(row->itemOption, level);
}

// The result refers to a member that the next call clears and refills, so a caller that needs the
// values for longer has to copy them.
const core::OrderedDictionary<ItemOption, float>& HeroUpGoldData::GetApplyItemOptions() {
  dicApplyItemOption.clear();
  // Nothing trained asks nothing of the table.
  if (dicLevel.empty()) return dicApplyItemOption;
  const UpGoldDataTable* table = GoldTable();
  for (const auto& [option, level] : dicLevel)
    dicApplyItemOption.try_emplace(option, table != nullptr ? table->GetUpgradeValue(option, level) : 0.0f);
  return dicApplyItemOption;
}

void HeroUpGoldData::LoadData(const std::string& goldUpgrade) {
  const std::vector<std::string_view> pieces = saved_list_text::Split(goldUpgrade);
  dicLevel.clear();
  const UpGoldDataTable* table = GoldTable();
  if (table == nullptr) return;
  // The rows drive the loop, not the pieces, so surplus pieces are ignored. From "0,4,2" the row
  // with id 1 gets level 4 and a row with id 5 gets 0.
  for (const auto& entry : *table) {
    const int32_t id = entry.row->id;
    std::optional<int32_t> level;
    if (id >= 0 && static_cast<size_t>(id) < pieces.size())
      level = core::ParseInvariantInteger<int32_t>(pieces[static_cast<size_t>(id)]);
    dicLevel.insert_or_assign(entry.row->itemOption, level.value_or(0));
  }
}

// The list has one place more than there are entries, which lets ids starting at 1 fit beside
// place 0. Options at ids 1, 2 and 3 with levels 4, 0 and 2 give "0,4,0,2".
std::string HeroUpGoldData::ToServerData() const {
  const UpGoldDataTable* table = GoldTable();
  // A row id past the list cannot be placed: the data build refuses such rows.
  const std::vector<int32_t> levels = levels_by_row_id::Place(
      dicLevel, dicLevel.size() + 1,
      [table](ItemOption option) -> std::optional<int32_t> {
        const UpGoldData* row = table != nullptr ? table->GetValue(option) : nullptr;
        return row != nullptr ? std::optional<int32_t>(row->id) : std::nullopt;
      },
      "UpGoldDataTable과 UserData의 정보가 맞지 않습니다. user up_gold data option : ");
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(levels[i]);
  }
  return text;
}
