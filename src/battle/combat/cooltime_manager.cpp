/*
 * Keeps lock times per character in tables keyed by a text id, and answers whether a key is free
 * or how long it stays locked. Use calls go through OnUse, which stores the clock time plus the
 * cooltime; the queries find the same entry later. Queries share one mutable key buffer, while
 * calls that change a table build a string of their own. A character without an id is not recorded
 * and counts as free.
 */
#include "battle/combat/cooltime_manager.h"

#include <charconv>
#include <iterator>

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"

std::string CooltimeManager::GetID(const Character* character) {
  std::string id;
  WriteID(character, id);
  return id;
}

void CooltimeManager::WriteID(const Character* character, std::string& out) {
  out.clear();
  if (character == nullptr) return;
  switch (character->Type()) {
    case CharacterType::Monster:
    case CharacterType::Creature:
    case CharacterType::Alter: {
      // Pooled characters are reused, so the runtime id alone would not tell two lives apart.
      char digits[16];
      const auto written = std::to_chars(std::begin(digits), std::end(digits), character->RuntimeID());
      // to_chars writes no terminator, so its end pointer bounds the append: id 12 with the name
      // Orc gives "12_Orc".
      out.append(digits, written.ptr);
      out += SEPERATOR;
      out += character->name();
      return;
    }
    case CharacterType::Hero:
      // A hero without data leaves out empty, which callers take as having no key.
      if (const HeroData* hero = character->GetData<HeroData>()) out = hero->userId;
      return;
    default:
      return;
  }
}

const std::string& CooltimeManager::LookupID(const Character* character) const {
  WriteID(character, lookupID);
  return lookupID;
}

void CooltimeManager::Clear(const Character* character) {
  // The key is built from the character's present id and name, so the entries are found only while
  // both are what they were when the skills were used.
  const std::string id = GetID(character);
  if (id.empty()) return;
  activeSkillTable.erase(id);
  activeSkillUsetimeTable.erase(id);
}

bool CooltimeManager::IsShowAlert(const std::string& stringKey) const {
  // True means the text may be shown. Asking starts no lock; the showing has to be reported
  // through OnShowAlert.
  return IsUseableTime(CharacterManager::MyCharacter.Get(), alertLockTable, stringKey);
}

void CooltimeManager::OnShowAlert(const std::string& stringKey) {
  OnUse(CharacterManager::MyCharacter.Get(), alertLockTable, stringKey, ALERT_COOLTIME);
}

bool CooltimeManager::IsUseableItemTime(const Character* character, const Item::ItemData* item) const {
  return item == nullptr || IsUseableItemTime(character, item->no);
}

void CooltimeManager::OnUseItem(const Character* character, const Item::ItemData* item) {
  if (item == nullptr || !item->HasCooltime()) return;
  OnUse(character, itemLockTable, item->no, item->CooltimeSec());
}

namespace {

template <class TSkill>
float SkillCooltime(const Character* character, const TSkill* skill) {
  const CharacterData* data = character != nullptr ? character->Data : nullptr;
  // Without character data the cooltime is 0, for which OnUse starts no lock.
  return data == nullptr ? 0.0f : data->GetActiveSkillCooltime(skill);
}

}  // namespace

void CooltimeManager::OnUseSkill(const Character* character, const ActiveSkillData* skill) {
  if (skill == nullptr) return;
  OnUse(character, activeSkillTable, skill->no, SkillCooltime(character, skill));
  const std::string id = GetID(character);
  if (id.empty()) return;
  auto [uses, made] = activeSkillUsetimeTable.try_emplace(id);
  // try_emplace leaves an existing store untouched, so the room is reserved only for a new one.
  if (made) uses->second.reserve(8);
  uses->second[skill->no] = Now();
}

void CooltimeManager::OnUseSkill(const Character* character, const MonsterSkillInfo* skill) {
  if (skill == nullptr) return;
  // Monster skills share the table with active skills and are keyed by number alone; no use time
  // is recorded for them.
  OnUse(character, activeSkillTable, skill->no, SkillCooltime(character, skill));
}

bool CooltimeManager::IsUseableSkillTime(const Character* character, const ActiveSkillData* skill) const {
  return skill == nullptr || IsUseableTime(character, activeSkillTable, skill->no);
}

float CooltimeManager::GetRemainSkillCooltime(const Character* character, const ActiveSkillData* skill) const {
  return skill == nullptr ? 0.0f : GetRemainCooltime(character, activeSkillTable, skill->no);
}

float CooltimeManager::GetRemainSkillCooltime(const Character* character, const MonsterSkillInfo* skill) const {
  return skill == nullptr ? 0.0f : GetRemainCooltime(character, activeSkillTable, skill->no);
}

float CooltimeManager::GetLastSkillUseTime(const Character* character, const ActiveSkillData* skill) const {
  if (skill == nullptr) return 0.0f;
  // The reference points into the shared buffer and stays good here because nothing below builds
  // another key.
  const std::string& id = LookupID(character);
  if (id.empty()) return 0.0f;
  const auto uses = activeSkillUsetimeTable.find(id);
  if (uses == activeSkillUsetimeTable.end()) return 0.0f;
  const auto use = uses->second.find(skill->no);
  return use == uses->second.end() ? 0.0f : use->second;
}

// The header's extern declaration stops other users from instantiating the singleton, so they link
// against this one.
template class MonoSingleton<CooltimeManager>;
