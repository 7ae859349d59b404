/*
 * Joins an announced event to its static table row, looked up by eventId on each call; the three
 * derived getters fall back to a default, so their callers need no null check.
 */
#include "net/event_info.h"

#include "data/event_group_data.h"
#include "data/table_manager.h"

namespace Game::Network {

const ZELRA::Data::EventGroupData* EventInfo::eventData() const {
  return TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(eventId);
}

ZELRA::Data::ZELRA_EventType EventInfo::eventType() const {
  const ZELRA::Data::EventGroupData* row = eventData();
  return row != nullptr ? row->eventType : ZELRA::Data::ZELRA_EventType::None;
}

// Taken from the row's serverControl; without a row the event counts as client-controlled.
ZELRA::Data::ZELRA_EventControl EventInfo::eventControl() const {
  const ZELRA::Data::EventGroupData* row = eventData();
  return row != nullptr ? row->serverControl : ZELRA::Data::ZELRA_EventControl::Client;
}

int32_t EventInfo::eventInfo() const {
  const ZELRA::Data::EventGroupData* row = eventData();
  return row != nullptr ? row->eventInfo : 0;
}

}  // namespace Game::Network
