#include "net/network_manager.h"

#include <cmath>
#include <limits>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "platform/time.h"

using Game::Network::EventInfo;
using ZELRA::Data::EventGroupData;
using ZELRA::Data::EventGroupDataTable;
using ZELRA::Data::ZELRA_EventControl;

int64_t NetworkManager::ServerTime() {
  if (!HasInstance()) return 0;
  const NetworkManager* self = Instance();
  if (self->lastSeverTime == 0) return 0;
  return self->lastSeverTime + self->secondsCounter;
}

const EventInfo* NetworkManager::FindEvent(int eventId) {
  if (!HasInstance()) return nullptr;
  const NetworkManager* self = Instance();
  if (!self->dicEventInfo) return nullptr;
  auto found = self->dicEventInfo->find(eventId);
  return found == self->dicEventInfo->end() ? nullptr : &found->second;
}

bool NetworkManager::AvailableEvent(int eventId) {
  const EventInfo* info = FindEvent(eventId);
  const int64_t now = ServerTime();
  return info != nullptr && info->startTime <= now && now < info->endTime;
}

bool NetworkManager::EnableEventUI(int eventId) {
  const EventInfo* info = FindEvent(eventId);
  const int64_t now = ServerTime();
  return info != nullptr && info->startTime <= now && now < info->disableTime;
}

std::map<int, EventInfo> NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType) {
  std::map<int, EventInfo> running;
  if (!HasInstance()) return running;
  const NetworkManager* self = Instance();
  if (!self->dicEventInfo) return running;
  const int64_t now = ServerTime();
  for (const auto& [id, info] : *self->dicEventInfo) {
    if (info.startTime > now || now >= info.endTime) continue;
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(id);
    if (row != nullptr && row->eventType == eventType) running.emplace(id, info);
  }
  return running;
}

void NetworkManager::UpdateServerTime(int64_t serverTime) {
  lastSeverTime = serverTime;
  secondsCounter = 0;
  syncRealtime = platform::Time::realtimeSinceStartup();
}

void NetworkManager::Update() {
  if (lastSeverTime == 0) return;
  const double elapsed = platform::Time::realtimeSinceStartup() - syncRealtime;
  secondsCounter = elapsed <= 0.0 ? 0 : static_cast<int32_t>(std::min(std::floor(elapsed), 2147483647.0));
}

EventInfo NetworkManager::GetEventInfo(int eventId, const std::vector<int64_t>& times) {
  return EventInfo(eventId, times[0], times[1], times[2], times.size() >= 4 ? times[3] : times[1]);
}

void NetworkManager::UpdateSeverEventInfo(const std::map<std::string, std::vector<int64_t>>& serverEventData) {
  if (serverEventData.empty()) return;
  if (!dicEventInfo) dicEventInfo = std::make_unique<std::map<int, EventInfo>>();
  dicEventInfo->clear();
  for (const auto& [key, times] : serverEventData) {
    const auto id = core::ParseInvariantInteger<int32_t>(key);
    if (!id) continue;
    const EventGroupData* row = TableManager::Instance()->Get<EventGroupData>(*id);
    if (row == nullptr) {
      LogUtil::LogError("<color=red> Event not exist - event id: " + std::to_string(*id) + "</color>");
      continue;
    }
    if (row->serverControl == ZELRA_EventControl::Client) continue;
    // Start, end and disable times are needed; a shorter entry would read past its end.
    if (times.size() < 3) {
      LogUtil::LogError("event id: " + std::to_string(*id) + " has " + std::to_string(times.size()) + " times, not 3 or 4");
      continue;
    }
    const EventInfo info = GetEventInfo(*id, times);
    if (const auto known = dicEventInfo->find(*id); known != dicEventInfo->end())
      known->second.UpdateEventInfo(info.startTime, info.endTime, info.disableTime, info.endTimeOfSale);
    else
      dicEventInfo->emplace(*id, info);
  }
  addClientEventInfo();
  for (const auto& handler : onEventInfo)
    if (handler) handler();
}

void NetworkManager::addClientEventInfo() {
  if (!dicEventInfo) dicEventInfo = std::make_unique<std::map<int, EventInfo>>();
  const EventGroupDataTable* table = TableManager::Instance()->GetTable<EventGroupDataTable>();
  if (table == nullptr) return;
  for (const auto& entry : table->Entries()) {
    const EventGroupData& row = *entry.row;
    if (row.serverControl != ZELRA_EventControl::Client || dicEventInfo->contains(row.id)) continue;
    dicEventInfo->emplace(row.id, EventInfo(row.id));
  }
}
