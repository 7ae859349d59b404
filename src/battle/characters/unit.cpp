#include "battle/characters/unit.h"

#include "battle/world/relation_manager.h"
#include "core/log_util.h"

Unit::~Unit() {
  if (RelationManager::HasInstance()) RelationManager::Instance()->UnregistPartyMember(this);
}

void Unit::SetParty(int32_t partyID) {
  RelationManager* relations = RelationManager::Instance();
  if (relations == nullptr) return;
  relations->UnregistPartyMember(this);
  CurrentParty = relations->RegistPartyMember(this, partyID);
  if (CurrentParty == nullptr) LogUtil::LogError(core::Format("current party empty! partyID :{0}", partyID));
}

void Unit::UnregistParty() {
  if (RelationManager* relations = RelationManager::Instance()) relations->UnregistPartyMember(this);
  CurrentParty = nullptr;
}
