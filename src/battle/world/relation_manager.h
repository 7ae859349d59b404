#pragma once
// The parties by id and by name, and the units that belong to each. Initialised once at start-up,
// before any table or scene loads; its parties live for the whole run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "battle/characters/unit.h"
#include "battle/world/party.h"
#include "battle/world/relation_type.h"
#include "core/id_generator.h"
#include "core/singleton.h"

class RelationManager : public Singleton<RelationManager> {
 public:
  // The member set of the units that are in no known party.
  static constexpr int32_t EMPTY_PARTY_ID = 0;
  static constexpr const char* MY_HERO_PARTY_NAME = "MyHero";
  static constexpr const char* MY_PET_PARTY_NAME = "MyPet";
  static constexpr const char* OTHER_HERO_PARTY_NAME = "OtherHero";
  static constexpr const char* MONSTER_PARTY_NAME = "Monster";
  static constexpr const char* UI_PARTY_NAME = "UIOnly";

  RelationManager();

  // Makes the five parties of the game (ids 1 to 5 on a fresh manager) and their relations. Once
  // the parties exist, a second call keeps them.
  void Initialize() override;

  // A new party that holds itself as Friendly, or nullptr (logged) when the name is taken.
  Party* CreateParty(const std::string& partyName);

  Party* operator[](int32_t id) const;
  Party* operator[](std::string_view partyName) const;

  // Frees the party's id and takes it out of both tables. The party object itself stays alive for
  // the units that still name it as theirs; its member set is left as it is.
  void Remove(Party* party);
  // The same for every party; the five party properties become none.
  void Clear();

  // The id of every party (in the order they were made) to which current relates by the mask.
  std::vector<int32_t> GetPatyIDs(const Party* current, RelationType relationMask) const;

  // Puts the unit into the member set of the party, or of key 0 when no such party exists; gives
  // the party or nullptr. The caller keeps the result as the unit's party.
  Party* RegistPartyMember(Unit* unit, int32_t partyID);
  // Takes the unit out of the member set of its current party, or of key 0 when it has none.
  void UnregistPartyMember(Unit* unit);

  // The members of the party (of key 0 when no such party exists) that are a T; gives the count.
  template <class T>
  int32_t GetPartyMembers(std::vector<T*>& list, int32_t partyID) const;
  // The members that are a T of every party to which current relates by the mask, party by party
  // in the order they were made; gives the count. For no current, a warning and 0.
  template <class T>
  int32_t GetPartyMembers(std::vector<T*>& list, const Party* current, RelationType relationMask) const;
  // The first of those members, in the same order, that the test accepts; nullptr for none. The
  // same warning for no current. No list is filled: the AI asks this of every hostile each step.
  template <class T, class Test>
  T* FindPartyMember(const Party* current, RelationType relationMask, Test&& accepts) const;

  // Units in the member set under that id (key 0 included).
  const std::vector<Unit*>* MembersOf(int32_t partyID) const;

  Party* MyHeroParty = nullptr;
  Party* MyPetParty = nullptr;
  Party* OtherHeroParty = nullptr;
  Party* MonsterParty = nullptr;
  Party* UIParty = nullptr;

 private:
  using MemberSet = std::vector<Unit*>;  // in joining order

  static void AddMember(MemberSet& set, Unit* unit);
  static void RemoveMember(MemberSet& set, Unit* unit);
  template <class T>
  static T* AsMember(Unit* unit);
  template <class T>
  static void Collect(const MemberSet& set, std::vector<T*>& list);

  std::map<int32_t, Party*> idTable;
  std::unordered_map<std::string, Party*> nameTable;
  std::unordered_map<int32_t, MemberSet> partyMembers;
  IDGenerator idGenerator;
  // Every party ever made, so units never point at a freed one.
  std::vector<std::unique_ptr<Party>> parties;
};

template <class T>
T* RelationManager::AsMember(Unit* unit) {
  // The characters, the searches' usual ask, without a cast per member.
  if constexpr (std::is_same_v<T, Character>)
    return unit->AsCharacter();
  else
    return dynamic_cast<T*>(unit);
}

template <class T>
void RelationManager::Collect(const MemberSet& set, std::vector<T*>& list) {
  for (Unit* unit : set)
    if (T* member = AsMember<T>(unit)) list.push_back(member);
}

template <class T>
int32_t RelationManager::GetPartyMembers(std::vector<T*>& list, int32_t partyID) const {
  list.clear();
  const int32_t key = idTable.contains(partyID) ? partyID : EMPTY_PARTY_ID;
  if (const MemberSet* set = MembersOf(key)) Collect(*set, list);
  return static_cast<int32_t>(list.size());
}

template <class T>
int32_t RelationManager::GetPartyMembers(std::vector<T*>& list, const Party* current,
                                         RelationType relationMask) const {
  list.clear();
  // The search's walk, which accepts none and lists each member it is offered.
  FindPartyMember<T>(current, relationMask, [&list](T* member) {
    list.push_back(member);
    return false;
  });
  return static_cast<int32_t>(list.size());
}

template <class T, class Test>
T* RelationManager::FindPartyMember(const Party* current, RelationType relationMask, Test&& accepts) const {
  if (current == nullptr) {
    LogUtil::LogWarning("current party is null");
    return nullptr;
  }
  for (const auto& [id, party] : idTable) {
    if (!current->IsRelationByMask(relationMask, id)) continue;
    if (const MemberSet* set = MembersOf(id))
      for (Unit* unit : *set)
        if (T* member = AsMember<T>(unit); member != nullptr && accepts(member)) return member;
  }
  return nullptr;
}

// Compiled once, in relation_manager.cpp.
extern template class Singleton<RelationManager>;
