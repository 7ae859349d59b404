/*
 * Records which party ids a party holds in each relation, in two forms: a set per relation for
 * questions about one relation, and a bit union per id for mask tests. Both Add overloads go
 * through Hold, which keeps the two forms in step, and Clear empties both.
 */
#include "battle/world/party.h"

Party::Party(std::string name, int32_t id) : ID(id), Name(std::move(name)) { relationPartyList.reserve(4); }

const Party::IdSet* Party::operator[](RelationType relationType) const {
  for (const auto& [type, ids] : relationPartyList)
    if (type == relationType) return &ids;
  return nullptr;
}

Party::IdSet& Party::SetOf(RelationType relationType) {
  for (auto& [type, ids] : relationPartyList)
    if (type == relationType) return ids;
  // A further new relation may move the list's elements, so the returned reference is good only
  // until then. Hold does not touch this list, which lets Add keep one reference for its whole
  // loop.
  IdSet& ids = relationPartyList.emplace_back(relationType, IdSet{}).second;
  ids.reserve(DEFAULT_PARTY_SET_SIZE);
  return ids;
}

void Party::Hold(IdSet& ids, RelationType relationType, int32_t partyId) {
  ids.insert(partyId);
  for (auto& [id, relations] : relationsById)
    if (id == partyId) {
      // Bits gather: an id held under bits 1 and 4 ends with 5, which a mask of 4 meets and a mask
      // of 2 does not.
      relations |= static_cast<int32_t>(relationType);
      return;
    }
  relationsById.emplace_back(partyId, static_cast<int32_t>(relationType));
}

void Party::Add(RelationType relationType, std::span<const int32_t> partyIds) {
  // Even an empty list of ids makes the set, after which operator[] gives an empty set instead of
  // nullptr.
  IdSet& ids = SetOf(relationType);
  for (int32_t id : partyIds) Hold(ids, relationType, id);
}

void Party::Add(RelationType relationType, std::span<const Party* const> parties) {
  IdSet& ids = SetOf(relationType);
  for (const Party* party : parties)
    if (party != nullptr) Hold(ids, relationType, party->ID);
}

RelationType Party::GetRelationType(int32_t partyID) const {
  if (partyID == ID) return RelationType::Friendly;
  for (const auto& [type, ids] : relationPartyList)
    if (ids.contains(partyID)) return type;
  return RelationType::Neutral;
}

bool Party::IsRelation(RelationType checkType, int32_t partyId) const {
  const IdSet* ids = (*this)[checkType];
  return ids != nullptr && ids->contains(partyId);
}

bool Party::IsRelation(RelationType checkType, const Party* party) const {
  return party != nullptr && IsRelation(checkType, party->ID);
}

bool Party::IsRelationByMask(RelationType relationMask, int32_t partyId) const {
  for (const auto& [id, relations] : relationsById)
    if (id == partyId) return (static_cast<int32_t>(relationMask) & relations) != 0;
  // An id that no relation holds meets no mask, although GetRelationType answers Neutral for it.
  return false;
}

bool Party::IsRelationByMask(RelationType relationMask, const Party* party) const {
  return party != nullptr && IsRelationByMask(relationMask, party->ID);
}

void Party::Clear() {
  relationPartyList.clear();
  relationsById.clear();
}
