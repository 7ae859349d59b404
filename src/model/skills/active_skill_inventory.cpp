/*
 * Decides whether a skill can be learned or raised a level, and keeps which held skill sits in
 * which quick slot. The checks change nothing: they read table rows and level schedules and take
 * points, gold and hero level from the caller, so paying and adding the skill happen elsewhere.
 * Placement is stored twice, as the number in equipSlot and as isEquip on the held skill, and
 * CopyFrom and SetEquipSlot keep the two in step. Slot readers go through the opening levels
 * first, so a skill in a slot still closed for the hero is treated as absent.
 */
#include "model/skills/active_skill_inventory.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/game_context.h"
#include "sound/sound_manager.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/player/hero_data.h"
#include "model/skills/creature_info.h"
#include "model/skills/monster_skill_info.h"

// The one instantiation behind the header's extern template declaration; without it, units that
// include the header would have no definitions to link against.
template class SkillInventory<ActiveSkillData, ActiveSkillInfo>;

namespace {

using Result = ActiveSkillinventory::IsLearnableResult;

// The toasts of the learn and level-up checks; they never change an answer.
void Alert(bool showAlert, const char* key, bool playSound, std::vector<std::string> param = {}) {
  if (showAlert) ToastChannel::Pop(key, playSound, "", std::move(param));
}

void NotEnoughGold(bool showAlert) {
  if (showAlert) ToastChannel::NotEnoughPop(GoodsType::Gold, true);
}

}  // namespace

// Leaves equipSlot with no entries rather than eight zeros, so code that reads a slot has to check
// the size first.
void ActiveSkillinventory::Reset() {
  SkillInventory::Reset();
  equipSlot.clear();
}

void ActiveSkillinventory::CopyFrom(const Game::Network::Server::ActiveSkillReponse* serverData) {
  Reset();
  // Held skills have to be in place before the slots are read, because each slot number is looked
  // up among them. Entries with fewer than two values, number and level, are skipped.
  if (serverData != nullptr && serverData->hold)
    for (const auto& entry : *serverData->hold)
      if (entry.size() >= 2) Add(entry[0], entry[1]);
  if (serverData != nullptr && serverData->slot) {
    const auto& slots = *serverData->slot;
    for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(EQUIP_SLOT_COUNT); ++i) {
      int32_t no = slots[i];
      ActiveSkillData* data = no != 0 ? Item(no) : nullptr;
      // A slot keeps only a held skill, once.
      if (data == nullptr || data->isEquip) no = 0;
      else data->isEquip = true;
      // A rejected number is stored as 0 instead of being dropped, so later skills keep their
      // positions. With only skill 5 held, saved slots {5, 5, 9} load as {5, 0, 0} and are then
      // filled up to eight.
      equipSlot.push_back(no);
    }
  }
  equipSlot.resize(EQUIP_SLOT_COUNT, 0);
}

Game::Network::Server::ActiveSkillReponse ActiveSkillinventory::ToServerData() const {
  Game::Network::Server::ActiveSkillReponse response;
  response.hold.emplace();
  response.hold->reserve(list.size());
  for (const auto& data : list) response.hold->push_back({data->no, data->level});
  // Starts from eight zeros, so the saved slot list has its full length even when equipSlot is
  // shorter, as it is right after Reset.
  response.slot.emplace(EQUIP_SLOT_COUNT, 0);
  for (size_t i = 0; i < equipSlot.size() && i < static_cast<size_t>(EQUIP_SLOT_COUNT); ++i)
    (*response.slot)[i] = equipSlot[i];
  return response;
}

// The order of the checks decides which reason the player sees: hero level, then gold, then
// points, then the prerequisite. A hero short of both gold and points is told about gold only.
ActiveSkillinventory::IsLearnableResult ActiveSkillinventory::CanLearn(int32_t no, int32_t remainPoint,
                                                                       int32_t heroLevel, int64_t currentGold,
                                                                       bool showAlert) const {
  if (IsLearn(no)) return Result::Already_learn;
  const ActiveSkillInfo* row = TableManager::Instance()->Get<ActiveSkillInfo>(no);
  const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
  // Covers both a missing row and a row without a schedule; past this line row and schedule are
  // both non-null.
  if (schedule == nullptr) return Result::Not_exist_skill;
  if (heroLevel < schedule->activeLevel) {
    Alert(showAlert, "not_enough_level", false);
    return Result::Not_enough_level;
  }
  int64_t gold = 0;
  if (!schedule->TryGetLearnGold(gold)) {
    LogUtil::LogError("not find learn gold info");
    return Result::Not_exist_gold_info_for_leaning;
  }
  if (currentGold < gold) {
    NotEnoughGold(showAlert);
    return Result::Not_enough_gold;
  }
  if (remainPoint < schedule->learnPoint) {
    Alert(showAlert, "passive_learn_notpoint_txt", false);
    return Result::Not_enough_sp;
  }
  if (row->prevSkill == 0 || IsLearn(row->prevSkill)) return Result::Enable;
  // The prerequisite's row is looked up only for the toast text, so silent callers skip that work.
  // If the row is missing, the toast gets an empty name.
  if (showAlert) {
    const ActiveSkillInfo* prev = TableManager::Instance()->Get<ActiveSkillInfo>(row->prevSkill);
    Alert(true, "passive_learn_not_txt", true, {prev != nullptr ? StringManager::Instance()->GetText(prev->name) : ""});
  }
  return Result::Need_prev_skill_learn;
}

bool ActiveSkillinventory::PrevSkillLearn(const ActiveSkillInfo* skillInfo) const {
  return skillInfo != nullptr && (skillInfo->prevSkill == 0 || IsLearn(skillInfo->prevSkill));
}

// Walks back along prevSkill and adds up what is still unlearned. If a skill costs 3 points and
// 500 gold, its unlearned prerequisite 2 points and 300 gold, and the one before that is learned,
// the result is 5 points and 800 gold. Hero level plays no part.
ActiveSkillinventory::PriceInfoForLearningSkillPath ActiveSkillinventory::GetPriceInfoOfSkillLearningSkillPath(
    const ActiveSkillInfo* skillInfo) const {
  constexpr PriceInfoForLearningSkillPath unreachable{PriceInfoForLearningSkillPath::UNREACHABLE,
                                                      PriceInfoForLearningSkillPath::UNREACHABLE};
  if (skillInfo == nullptr) return unreachable;
  if (IsLearn(skillInfo->no)) return {0, 0};
  const ActiveSkillLevelUpInfo* schedule = skillInfo->LevelUpInfo();
  int64_t gold = 0;
  if (schedule == nullptr || !schedule->TryGetLearnGold(gold)) return unreachable;
  PriceInfoForLearningSkillPath price{schedule->learnPoint, gold};
  // Holds the starting skill too, so a chain that leads back to it is caught. With 7 needing 8 and
  // 8 needing 7, the second step fails to insert 7 and the loop ends instead of running forever.
  std::unordered_set<int32_t> passed{skillInfo->no};
  TableManager* tables = TableManager::Instance();
  for (int32_t next = skillInfo->prevSkill; next != 0;) {
    if (!passed.insert(next).second) {
      LogUtil::LogError(core::Format("prevSkill cycle in the active skill rows. skillNo : {0}", next));
      return unreachable;
    }
    const ActiveSkillInfo* row = tables->Get<ActiveSkillInfo>(next);
    const ActiveSkillLevelUpInfo* rowSchedule = row != nullptr ? row->LevelUpInfo() : nullptr;
    // A learned prerequisite ends the walk, and whatever lies before it is not priced. A
    // prerequisite without a row or schedule ends it as well, and the sum so far is returned.
    if (rowSchedule == nullptr || IsLearn(next)) break;
    if (!rowSchedule->TryGetLearnGold(gold)) return unreachable;
    price.sp += rowSchedule->learnPoint;
    price.gold += gold;
    next = row->prevSkill;
  }
  return price;
}

// Unlike CanLearn this gives only yes or no; a toast appears just for missing gold or points, gold
// first. A skill that is not held or is at its highest level is refused silently.
bool ActiveSkillinventory::IsPossibleLevelUp(int32_t no, int32_t remainPoint, int64_t currentGold,
                                             bool showAlert) const {
  const ActiveSkillData* data = Item(no);
  if (data == nullptr || data->IsMaxLevel()) return false;
  const ActiveSkillInfo* row = data->Info();
  const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
  if (schedule == nullptr) return false;
  int64_t gold = 0;
  if (!data->TryGetLevelUpGold(gold)) {
    LogUtil::LogError("not find levelup gold");
    return false;
  }
  if (currentGold < gold) {
    NotEnoughGold(showAlert);
    return false;
  }
  if (remainPoint < schedule->levelupPoint) {
    Alert(showAlert, "passive_learn_notpoint_txt", false);
    return false;
  }
  return true;
}

int32_t ActiveSkillinventory::GetUsePoint() const {
  int32_t points = 0;
  for (const auto& data : list) {
    const ActiveSkillInfo* row = data->Info();
    const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
    if (schedule == nullptr) continue;
    // Level 1 comes with learning, so only the levels above it cost levelupPoint. With learnPoint
    // 2 and levelupPoint 1, a level 5 skill counts 2 + 1 x 4 = 6.
    points += schedule->learnPoint + schedule->levelupPoint * (data->level - 1);
  }
  return points;
}

bool ActiveSkillinventory::NotiBadge() const { return NotiBadge(GameContext::GetCurrentHeroData()); }

bool ActiveSkillinventory::NotiBadge(const HeroData* hero) const {
  if (hero == nullptr) return false;
  const ActiveSkillTable* table = TableManager::Instance()->GetTable<ActiveSkillTable>();
  if (table == nullptr) return false;
  const int32_t remainPoint = hero->GetRemainSkillPoint();
  const int64_t gold = hero->wealth.Get(GoodsType::Gold);
  // Stops at the first hit. A row can pass only one of the two tests: CanLearn refuses held skills
  // and IsPossibleLevelUp refuses the others. Alerts are off, so asking for the badge shows no
  // toast.
  for (const auto& entry : table->Entries()) {
    if (CanLearn(entry.key, remainPoint, hero->level, gold, false) == Result::Enable) return true;
    if (IsPossibleLevelUp(entry.key, remainPoint, gold, false)) return true;
  }
  return false;
}

// An index outside the slots gets the largest int as its level, which makes IsOpenSlot treat it as
// closed. At hero level 100 the indexes 0 to 4 are open.
int ActiveSkillinventory::GetSlotLevel(int index) {
  if (index < 0 || index >= EQUIP_SLOT_COUNT) return std::numeric_limits<int>::max();
  return SlotLevelLimit[index];
}

// False means closed or occupied, so it does not by itself prove that a skill is there. An open
// slot past the end of equipSlot counts as empty.
bool ActiveSkillinventory::IsEmptySlot(int heroLevel, int index) const {
  if (!IsOpenSlot(heroLevel, index)) return false;
  return index >= static_cast<int>(equipSlot.size()) || equipSlot[static_cast<size_t>(index)] == 0;
}

ActiveSkillData* ActiveSkillinventory::GetEquipSlotSkill(int heroLevel, int index) const {
  // Both tests are needed, as IsEmptySlot also says false for a closed slot. Together they
  // guarantee that the index lies inside equipSlot.
  if (!IsOpenSlot(heroLevel, index) || IsEmptySlot(heroLevel, index)) return nullptr;
  return Item(equipSlot[static_cast<size_t>(index)]);
}

// Every refusal comes before the first change, so a false result leaves slots and flags as they
// were. Moving is not a swap: with slots {5, 9}, putting 5 into index 1 without emptyCheck gives
// {0, 5}, and 9 is no longer equipped.
bool ActiveSkillinventory::SetEquipSlot(int heroLevel, int32_t skillNo, int equipSlotIndex, bool emptyCheck) {
  ActiveSkillData* data = Item(skillNo);
  if (data == nullptr) return false;
  if (equipSlotIndex == -1) equipSlotIndex = GetEmptySlot(heroLevel);
  // Also catches the -1 that GetEmptySlot returns when no open slot is free.
  if (equipSlotIndex < 0 || equipSlotIndex >= EQUIP_SLOT_COUNT) return false;
  const size_t at = static_cast<size_t>(equipSlotIndex);
  if (at < equipSlot.size() && equipSlot[at] != 0) {
    if (emptyCheck) return false;
    // The occupant may be the very skill being placed; its flag is then cleared here and set again
    // at the end, so that assignment has to stay last.
    if (ActiveSkillData* occupant = Item(equipSlot[at])) occupant->isEquip = false;
  }
  // Clears the skill's old slot before the new one is written; in the reverse order the new entry
  // would be wiped too.
  for (int32_t& slot : equipSlot)
    if (slot == skillNo) slot = 0;
  if (equipSlot.size() <= at) equipSlot.resize(at + 1, 0);
  equipSlot[at] = skillNo;
  data->isEquip = true;
  return true;
}

int ActiveSkillinventory::GetEmptySlot(int heroLevel) const {
  for (int i = 0; i < EQUIP_SLOT_COUNT; ++i)
    if (IsEmptySlot(heroLevel, i)) return i;
  return -1;
}

// Counts filled entries without looking at opening levels, so a skill in a slot closed for the
// hero is included.
int ActiveSkillinventory::GetEquipedSkillCount() const {
  int count = 0;
  for (const int32_t no : equipSlot)
    if (no != 0) ++count;
  return count;
}

int ActiveSkillinventory::GetEquipSlotIndex(int32_t skillNo) const {
  for (size_t i = 0; i < equipSlot.size(); ++i)
    if (equipSlot[i] == skillNo) return static_cast<int>(i);
  return -1;
}

bool ActiveSkillinventory::IsAutoUse(int heroLevel, int skillIndex) const {
  if (skillIndex < 0 || skillIndex >= EQUIP_SLOT_COUNT) return false;
  if (GetEquipSlotSkill(heroLevel, skillIndex) == nullptr) return false;
  return autoUse[static_cast<size_t>(skillIndex)];
}

// The flag belongs to the slot, not the skill: a skill moved by SetEquipSlot takes on the flag of
// its new slot.
void ActiveSkillinventory::AutoUseToggle(int skillIndex) {
  if (skillIndex < 0 || skillIndex >= EQUIP_SLOT_COUNT) return;
  autoUse[static_cast<size_t>(skillIndex)] = !autoUse[static_cast<size_t>(skillIndex)];
}

namespace {

// Adds a non-empty text the list does not hold yet.
void AppendOnce(std::vector<std::string>& list, const std::string& text) {
  if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// The creature row a learned skill summons; none for a skill that summons nothing.
const CreatureInfo* SummonedCreature(const ActiveSkillData& skill) {
  return skill.HasSummon() ? TableManager::Instance()->Get<CreatureInfo>(skill.SummonNo()) : nullptr;
}

}  // namespace

void ActiveSkillinventory::GetEquipSkillAddressList(int heroLevel, std::vector<std::string>& soundAddressList,
                                                    std::vector<std::string>& spineAddressList) const {
  // Sound names are gathered here first and turned into addresses at the end, so duplicates are
  // removed within this call only. Spine addresses go straight into the caller's list and are
  // checked against what it already holds.
  std::vector<std::string> names;
  for (int index = 0; index < EQUIP_SLOT_COUNT; ++index) {
    const ActiveSkillData* data = GetEquipSlotSkill(heroLevel, index);
    const ActiveSkillInfo* row = data != nullptr ? data->Info() : nullptr;
    if (row == nullptr) continue;
    AppendOnce(names, row->sound);
    if (const BuffInfo* buff = row->ApplyBuffInfo()) AppendOnce(names, buff->sound);
    const CreatureInfo* creature = SummonedCreature(*data);
    if (creature == nullptr) continue;
    AppendOnce(spineAddressList, creature->SpineDataAddress());
    AppendOnce(names, creature->sound);
    for (const MonsterSkillInfo* skill : creature->SkillDatas()) {
      AppendOnce(names, skill->sound);
      AppendOnce(names, skill->attack_sound);
      // Numbers below 1 mean the monster skill has no buff, so no table lookup is made.
      if (skill->buff_no < 1) continue;
      if (const BuffInfo* buff = TableManager::Instance()->Get<BuffInfo>(skill->buff_no)) AppendOnce(names, buff->sound);
    }
  }
  for (const std::string& name : names) soundAddressList.push_back(SoundManager::GetSFXAddress(name));
}

// Goes through all held skills, in a quick slot or not, whereas GetEquipSkillAddressList covers
// only those the slots show.
void ActiveSkillinventory::GetSummonCreatureSpineDataAddressList(std::vector<std::string>& spineAddressList) const {
  spineAddressList.clear();
  for (const auto& data : list)
    if (const CreatureInfo* creature = SummonedCreature(*data)) AppendOnce(spineAddressList, creature->SpineDataAddress());
}
