#include "net/network_manager.h"

int64_t NetworkManager::ServerTime() {
  if (!HasInstance()) return 0;
  const NetworkManager* self = Instance();
  if (self->lastSeverTime == 0) return 0;
  return self->lastSeverTime + self->secondsCounter;
}

bool NetworkManager::AvailableEvent(int eventId) {
  if (!HasInstance()) return false;
  const NetworkManager* self = Instance();
  if (!self->dicEventInfo) return false;
  auto found = self->dicEventInfo->find(eventId);
  if (found == self->dicEventInfo->end()) return false;
  const int64_t now = ServerTime();
  return found->second.startTime <= now && now < found->second.endTime;
}
