#pragma once
// A party of units and the parties it holds in each relation. Relations are one-sided: a party may
// hold another as hostile without being held so in return.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "battle/world/relation_type.h"

class Party {
 public:
  static constexpr int DEFAULT_PARTY_SET_SIZE = 4;

  using IdSet = std::unordered_set<int32_t>;

  // A party without relations.
  Party(std::string name, int32_t id);

  // The ids held in that relation, or nullptr when the party holds nobody in it.
  const IdSet* operator[](RelationType relationType) const;

  // Makes the relation's set when missing and adds every id.
  void Add(RelationType relationType, std::span<const int32_t> partyIds);
  // The same with each party's id; null parties are skipped.
  void Add(RelationType relationType, std::span<const Party* const> parties);

  // Friendly for the party's own id; otherwise the first relation, in the order the relations were
  // first added, whose set holds the id; Neutral when none does.
  RelationType GetRelationType(int32_t partyID) const;
  bool IsRelation(RelationType checkType, int32_t partyId) const;
  // False for no party.
  bool IsRelation(RelationType checkType, const Party* party) const;
  // Whether the mask meets the union of every relation that holds the id. A party relates to
  // itself only through its own Friendly entry.
  bool IsRelationByMask(RelationType relationMask, int32_t partyId) const;
  // False for no party.
  bool IsRelationByMask(RelationType relationMask, const Party* party) const;
  // Forgets every relation.
  void Clear();

  int32_t ID;
  std::string Name;

 private:
  IdSet& SetOf(RelationType relationType);
  // Adds the id to the relation's set and its bit to the id's union.
  void Hold(IdSet& ids, RelationType relationType, int32_t partyId);

  // In the order each relation was first added.
  std::vector<std::pair<RelationType, IdSet>> relationPartyList;
  // Every id some relation holds, with the union of those relations' bits: the mask test that
  // every projectile hit runs scans these few pairs instead of hashing into each set.
  std::vector<std::pair<int32_t, int32_t>> relationsById;
};
