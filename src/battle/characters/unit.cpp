/*
 * Gives units their default behaviour: position goes through the scene node, party membership
 * through the RelationManager, and IsTarget filters hits by mask, id and party relation. A unit
 * without a node reads as standing at the origin and ignores moves.
 */
#include "battle/characters/unit.h"

#include "battle/world/party.h"
#include "battle/world/relation_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"

// HasInstance is asked first, so a unit destroyed when there is no manager does not call Instance
// at all.
Unit::~Unit() {
  if (RelationManager::HasInstance()) RelationManager::Instance()->UnregistPartyMember(this);
}

platform::Vector3 Unit::LocalPosition() const {
  return node() != nullptr ? node()->localPosition() : platform::Vector3::zero();
}

void Unit::LocalPosition(platform::Vector3 position) {
  if (node() != nullptr) node()->SetLocalPosition(position);
}

void Unit::SetParty(int32_t partyID) {
  RelationManager* relations = RelationManager::Instance();
  if (relations == nullptr) return;
  // Leaving before joining keeps the unit in at most one member set, even when it joins the same
  // party again.
  relations->UnregistPartyMember(this);
  CurrentParty = relations->RegistPartyMember(this, partyID);
  if (CurrentParty == nullptr) LogUtil::LogError(core::Format("current party empty! partyID :{0}", partyID));
}

void Unit::UnregistParty() {
  if (RelationManager* relations = RelationManager::Instance()) relations->UnregistPartyMember(this);
  CurrentParty = nullptr;
}

platform::Vector3 Unit::GetEffectTargetPosition(std::string_view) {
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

bool Unit::OnUpdate(float) { return false; }

void Unit::OnHit(ProjectileHitAction, ProjectileHitData&) {}

float Unit::GetZPosition() const { return node() != nullptr ? node()->position().y : 0.0f; }

bool Unit::IsTarget(int ownerID, int traceID, const Party* ownerParty, ProjectileTarget targetMask,
                    const Unit* target) {
  const int32_t mask = static_cast<int32_t>(targetMask);
  if (mask == 0 || target == nullptr || target->GetUnitType() != UnitType::Character) return false;
  if (targetMask == ProjectileTarget::All) return true;
  // A mask with Self and other bits does not end here for a unit that is not the owner; it goes on
  // to the relation test.
  if (ProjectileTargetExtension::Contains(targetMask, ProjectileTarget::Self) && target->RuntimeID() == ownerID)
    return true;
  // No trace (-1) matches nobody, not even a unit that has no id yet.
  if (targetMask == ProjectileTarget::TargetOnly) return traceID != INVALID_RUNTIME_ID && target->RuntimeID() == traceID;
  // The & 14 keeps the bits 2, 4 and 8, so a mask of 7 becomes 6. If either side has no party, no
  // relation can match.
  if (ownerParty != nullptr && target->CurrentParty != nullptr)
    return ownerParty->IsRelationByMask(static_cast<RelationType>(mask & 14), target->CurrentParty);
  return false;
}
