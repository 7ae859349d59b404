/*
 * Creates the parties, finds them by id or name, and keeps a member list of units per party id,
 * with key 0 for units without a known party. Initialize makes the fixed parties through
 * CreateParty; units then join and leave by RegistPartyMember and UnregistPartyMember. Neither of
 * these writes the unit's CurrentParty, yet both read it to choose a list, so the caller has to
 * keep it in step.
 */
#include "battle/world/relation_manager.h"

#include <algorithm>

#include "core/log_util.h"

RelationManager::RelationManager() { partyMembers[EMPTY_PARTY_ID].reserve(Party::DEFAULT_PARTY_SET_SIZE); }

void RelationManager::Initialize() {
  Singleton<RelationManager>::Initialize();
  // Making them again would refuse every name and leave the properties empty.
  if (MyHeroParty != nullptr) return;
  MyHeroParty = CreateParty(MY_HERO_PARTY_NAME);
  MyPetParty = CreateParty(MY_PET_PARTY_NAME);
  OtherHeroParty = CreateParty(OTHER_HERO_PARTY_NAME);
  MonsterParty = CreateParty(MONSTER_PARTY_NAME);
  UIParty = CreateParty(UI_PARTY_NAME);
  if (MyHeroParty != nullptr && MonsterParty != nullptr) {
    const int32_t monster[] = {MonsterParty->ID};
    const int32_t hero[] = {MyHeroParty->ID};
    // Relations are one-sided, so the hostility is entered on both parties; with one entry alone,
    // only that side's searches would find the other.
    MyHeroParty->Add(RelationType::Hostile, monster);
    MonsterParty->Add(RelationType::Hostile, hero);
  }
  partyMembers.try_emplace(EMPTY_PARTY_ID);
}

Party* RelationManager::CreateParty(const std::string& partyName) {
  // Tested before an id is drawn, so a refused name uses none up.
  if (nameTable.contains(partyName)) {
    LogUtil::LogError("이미 존재하는 파티이름 입니다. [" + partyName + "]");
    return nullptr;
  }
  const int32_t id = idGenerator.GenerateNewID();
  if (id < 0) return nullptr;
  // Each party is allocated on its own, so the pointers in the tables stay good when the vector
  // grows.
  Party* party = parties.emplace_back(std::make_unique<Party>(partyName, id)).get();
  idTable[id] = party;
  nameTable[partyName] = party;
  // A reused id starts with no members: units of a removed party keep pointing at that party.
  MemberSet& members = partyMembers[id];
  members.clear();
  members.reserve(Party::DEFAULT_PARTY_SET_SIZE);
  const int32_t self[] = {id};
  // Mask tests give a party's own id no special treatment; without this entry a Friendly search
  // would miss the party's own members.
  party->Add(RelationType::Friendly, self);
  return party;
}

Party* RelationManager::operator[](int32_t id) const {
  auto found = idTable.find(id);
  return found != idTable.end() ? found->second : nullptr;
}

Party* RelationManager::operator[](std::string_view partyName) const {
  auto found = nameTable.find(std::string(partyName));
  return found != nameTable.end() ? found->second : nullptr;
}

void RelationManager::Remove(Party* party) {
  if (party == nullptr) return;
  auto byId = idTable.find(party->ID);
  // A removed party object lives on and its id may since belong to another party, so the pointer
  // is compared too; otherwise a second removal would take out the new holder.
  if (byId == idTable.end() || byId->second != party) return;
  idGenerator.Remove(party->ID);
  idTable.erase(byId);
  nameTable.erase(party->Name);
  for (Party** named : {&MyHeroParty, &MyPetParty, &OtherHeroParty, &MonsterParty, &UIParty})
    if (*named == party) *named = nullptr;
}

// The party objects and member lists are kept, so a unit's CurrentParty still points at a live
// object.
void RelationManager::Clear() {
  idGenerator.Clear();
  idTable.clear();
  nameTable.clear();
  MyHeroParty = MyPetParty = OtherHeroParty = MonsterParty = UIParty = nullptr;
}

std::vector<int32_t> RelationManager::GetPatyIDs(const Party* current, RelationType relationMask) const {
  std::vector<int32_t> ids;
  if (current == nullptr) return ids;
  // Walking the table rather than current's relations leaves out removed parties whose ids current
  // still holds.
  for (const auto& [id, party] : idTable)
    if (current->IsRelationByMask(relationMask, id)) ids.push_back(id);
  return ids;
}

Party* RelationManager::RegistPartyMember(Unit* unit, int32_t partyID) {
  if (unit == nullptr) return nullptr;
  // A unit without a party may be listed under key 0 from an earlier call and must leave it before
  // joining. A unit that has a party is not taken out of that list here, so UnregistPartyMember
  // comes first on a change of party.
  if (unit->CurrentParty == nullptr) RemoveMember(partyMembers[EMPTY_PARTY_ID], unit);
  Party* party = (*this)[partyID];
  AddMember(partyMembers[party != nullptr ? partyID : EMPTY_PARTY_ID], unit);
  return party;
}

void RelationManager::UnregistPartyMember(Unit* unit) {
  if (unit == nullptr) return;
  // The list is chosen by the unit's present party, so this has to run before CurrentParty is
  // changed.
  const int32_t key = unit->CurrentParty != nullptr ? unit->CurrentParty->ID : EMPTY_PARTY_ID;
  auto found = partyMembers.find(key);
  if (found != partyMembers.end()) RemoveMember(found->second, unit);
}

const std::vector<Unit*>* RelationManager::MembersOf(int32_t partyID) const {
  auto found = partyMembers.find(partyID);
  return found != partyMembers.end() ? &found->second : nullptr;
}

void RelationManager::AddMember(MemberSet& set, Unit* unit) {
  // Registering twice leaves one entry, at its first place, so searches do not offer the unit
  // twice.
  if (std::find(set.begin(), set.end(), unit) == set.end()) set.push_back(unit);
}

void RelationManager::RemoveMember(MemberSet& set, Unit* unit) {
  auto found = std::find(set.begin(), set.end(), unit);
  if (found != set.end()) set.erase(found);
}

// The one instantiation that the header's extern template declaration relies on.
template class Singleton<RelationManager>;
