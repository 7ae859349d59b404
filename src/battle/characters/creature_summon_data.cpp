/*
 * Records which characters each skill has summoned, plus a bounded trail of removed ids. A caller
 * asks TryGetRemoveList what must give way, then records the new group with Add, which ends in
 * AddEntry. Entries come from a class pool and go back to it on Remove, Reset or a refused
 * duplicate, so none may be used after that.
 */
#include "battle/characters/creature_summon_data.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/log_util.h"

namespace ZELRA {

bool CreatureSummonData::SummonData::Contains(int32_t id) const {
  return std::find(idList.begin(), idList.end(), id) != idList.end();
}

CreatureSummonData::CreatureSummonData() {
  summons.reserve(MAX_SLOT);
  removedIdList.reserve(24);
}

void CreatureSummonData::Reset() {
  for (auto& [skillId, entry] : summons) ClassPool<SummonData>::Release(entry);
  summons.clear();
  removedIdList.clear();
}

bool CreatureSummonData::TryGetRemoveList(int currentSkillId, std::vector<int32_t>& removeList) {
  removeList.clear();
  int removeSkillId = currentSkillId;
  auto same = summons.find(currentSkillId);
  if (same == summons.end()) {
    // With seven skills recorded a new one fits and nothing goes; with eight the oldest must
    // leave. AddEntry does not count slots, so calling this first is what keeps the limit.
    if (static_cast<int>(summons.size()) < MAX_SLOT) return false;
    const SummonData* oldest = nullptr;
    for (const auto& [skillId, entry] : summons) {
      if (oldest == nullptr || entry->summonTime < oldest->summonTime) {
        oldest = entry.get();
        removeSkillId = skillId;
      }
    }
    if (oldest == nullptr) return false;
    removeList.insert(removeList.end(), oldest->idList.begin(), oldest->idList.end());
  } else {
    removeList.insert(removeList.end(), same->second->idList.begin(), same->second->idList.end());
  }
  // The ids are copied out before this call, because Remove releases the entry and its reset
  // empties the list.
  Remove(removeSkillId);
  return true;
}

void CreatureSummonData::AddEntry(int skillId, std::shared_ptr<SummonData> entry) {
  entry->summonTime = GameContext::RealTime();
  if (summons.contains(skillId)) {
    LogUtil::LogError(core::Format("duplicated key CreatureSummonData. skillId:{0}", skillId));
    ClassPool<SummonData>::Release(entry);
    return;
  }
  summons.try_emplace(skillId, std::move(entry));
}

void CreatureSummonData::Remove(int skillId) {
  auto found = summons.find(skillId);
  if (found == summons.end()) return;
  // This copy of the handle keeps the entry, and the ids reference into it, valid past the erase.
  std::shared_ptr<SummonData> entry = found->second;
  const std::vector<int32_t>& ids = entry->idList;
  if (static_cast<int>(ids.size()) > MAX_REMOVE_ID_COUNT) {
    LogUtil::LogError(
        core::Format("removedIdList 의 크기를 {0} 이상 늘려주세요. 현재 크기 : {1}", ids.size(), MAX_REMOVE_ID_COUNT));
  } else {
    // With 45 ids held and a group of 6, keep is 42: the 3 oldest go and the list ends at 48. The
    // size check above keeps this unsigned subtraction from wrapping.
    const size_t keep = static_cast<size_t>(MAX_REMOVE_ID_COUNT) - ids.size();
    if (removedIdList.size() > keep)
      removedIdList.erase(removedIdList.begin(),
                          removedIdList.begin() + static_cast<std::ptrdiff_t>(removedIdList.size() - keep));
    removedIdList.insert(removedIdList.end(), ids.begin(), ids.end());
  }
  summons.erase(found);
  ClassPool<SummonData>::Release(entry);
}

bool CreatureSummonData::Contains(int32_t runtimeId, bool incudeRemoveID) const {
  if (incudeRemoveID && std::find(removedIdList.begin(), removedIdList.end(), runtimeId) != removedIdList.end())
    return true;
  for (const auto& [skillId, entry] : summons)
    if (entry->Contains(runtimeId)) return true;
  return false;
}

}  // namespace ZELRA
