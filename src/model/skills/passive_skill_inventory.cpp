/*
 * Works out what learned passives cost, what options they give and what can be learned or raised
 * next, and converts them to and from the server's form. An entry stores a number and a level and
 * finds its table row through Info, which the inventory's sums and checks rely on. The row and the
 * option values are cached per entry and refreshed on reading, so changing no or level needs no
 * extra call.
 */
#include "model/skills/passive_skill_inventory.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"

template class SkillInventory<PassiveSkillData, PassiveSkillInfo>;

const PassiveSkillInfo* PassiveSkillData::Info() const {
  // A missing row is looked up again on each call. Clearing optionsBuilt makes Options drop values
  // that belong to the former row.
  if (info == nullptr || info->id != no) {
    info = TableManager::Instance()->Get<PassiveSkillInfo>(no);
    optionsBuilt = false;
  }
  return info;
}

const PassiveSkillData::OptionMap& PassiveSkillData::Options() const {
  // This call has to come before the test below, because it may clear optionsBuilt.
  const PassiveSkillInfo* row = Info();
  if (!optionsBuilt) {
    optionsBuilt = true;
    options.clear();
    optionLevel = level;
    if (row != nullptr)
      for (const auto& [option, optionInfo] : row->stats)
        options.try_emplace(option, OptionData{&optionInfo, optionInfo.GetLevelValue(level)});
  } else if (optionLevel != level) {
    // Same row, new level: the map stays and only the values are worked out again, through
    // pointers into the row's stats. The row must therefore outlive this cache.
    optionLevel = level;
    for (auto& [option, data] : options) data.value = data.info->GetLevelValue(level);
  }
  return options;
}

int32_t PassiveSkillData::GetMaxLevel() const {
  const PassiveSkillInfo* row = Info();
  return row == nullptr ? 0 : row->maxLevel;
}

bool PassiveSkillData::IsEnoughLevelUp(const HeroData& heroData) const {
  const PassiveSkillInfo* row = Info();
  if (row == nullptr || level >= row->maxLevel) return false;
  return heroData.GetRemainSkillPoint() >= row->levelUpPoint;
}

bool PassiveSkillInventory::IsLearnable(int32_t no, int32_t remainPoint, bool showAlert) const {
  if (IsLearn(no)) return false;
  TableManager* tables = TableManager::Instance();
  const PassiveSkillInfo* row = tables->Get<PassiveSkillInfo>(no);
  if (row == nullptr) return false;
  // The toasts never change the answer.
  if (remainPoint < row->learnPoint) {
    // Points are checked before prerequisites, so a player who lacks both sees only this toast.
    if (showAlert) ToastChannel::Pop("passive_learn_notpoint_txt", false);
    return false;
  }
  for (const int32_t prev : row->prevSkills) {
    if (IsLearn(prev)) continue;
    // Only the first missing prerequisite is named, and only when its row exists.
    if (showAlert)
      if (const PassiveSkillInfo* prevRow = tables->Get<PassiveSkillInfo>(prev))
        ToastChannel::Pop("passive_learn_not_txt", true, "", {StringManager::Instance()->GetText(prevRow->name)});
    return false;
  }
  return true;
}

bool PassiveSkillInventory::Learn(int32_t no, int32_t remainSkillPoint) {
  // Alerts are on, so a shortage of points gets a toast. Nothing is deducted here: GetUsePoint
  // derives the spent points from the list.
  if (!IsLearnable(no, remainSkillPoint, true)) return false;
  return Learn(no);
}

int32_t PassiveSkillInventory::GetUsePoint() const {
  int32_t points = 0;
  for (const auto& data : list) {
    const PassiveSkillInfo* row = data->Info();
    if (row == nullptr) continue;
    // Level 1 is paid by learnPoint, so levelUpPoint counts once less than the level. With 3 to
    // learn and 2 per level, level 4 has used 3 + 2 x 3 = 9.
    points += row->learnPoint + row->levelUpPoint * (data->level - 1);
  }
  return points;
}

ItemOptionFloatMap& PassiveSkillInventory::GetApplyedOptions(ItemOptionFloatMap& optionTable) const {
  optionTable.clear();
  for (const auto& data : list) {
    for (const auto& [option, value] : data->Options()) {
      auto [it, made] = optionTable.try_emplace(option, value.value);
      // Passives that share an option add up: 5 from one and 3 from another give 8.
      if (!made) it->second += value.value;
    }
  }
  return optionTable;
}

bool PassiveSkillInventory::NotiBadge() const { return NotiBadge(GameContext::GetCurrentHeroData()); }

bool PassiveSkillInventory::NotiBadge(const HeroData* hero) const {
  if (hero == nullptr) return false;
  const PassiveSkillTable* table = TableManager::Instance()->GetTable<PassiveSkillTable>();
  if (table == nullptr) return false;
  const int32_t remainPoint = hero->GetRemainSkillPoint();
  // The scan covers the table, not the list, because unlearned passives count too. A learned one
  // fails IsLearnable and is then tested for a level-up. Alerts are off, so checking the badge
  // pops no toasts.
  for (const auto& entry : table->Entries()) {
    if (IsLearnable(entry.key, remainPoint, false)) return true;
    if (const PassiveSkillData* data = Item(entry.key); data != nullptr && data->IsEnoughLevelUp(*hero)) return true;
  }
  return false;
}

void PassiveSkillInventory::CopyFrom(const Game::Network::Server::PassiveSkillResponse* serverData) {
  // Runs before the null test, so a null response or one without hold still resets the inventory.
  Reset();
  if (serverData == nullptr || !serverData->hold) return;
  for (const auto& entry : *serverData->hold) {
    // The first two values are the number and the level; a shorter entry is skipped.
    if (entry.size() < 2) continue;
    Add(entry[0], entry[1]);
  }
}

Game::Network::Server::PassiveSkillResponse PassiveSkillInventory::ToServerData() const {
  Game::Network::Server::PassiveSkillResponse response;
  // Set even when nothing is learned, so the response carries an empty list instead of none.
  response.hold.emplace();
  response.hold->reserve(list.size());
  for (const auto& data : list) response.hold->push_back({data->no, data->level});
  return response;
}
