// The network manager's room commands: each goes to the one room client of the run.
#include "battle/world/map_info.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"

// Passes room commands to the RoomClientListener referenced by roomListener, which
// StartPhotonNetwork sets using the current hero, or null when there is no user data. While the
// reference yields no listener, commands are silently dropped, so StartPhotonNetwork has to run
// before they can take effect.
void NetworkManager::StartPhotonNetwork() {
  HeroData* hero = userData != nullptr ? userData->CurrentHero() : nullptr;
  roomListener = platform::ObjectRef<RoomClientListener>(RoomClientListener::CreateOrConnect(hero, node()));
}

void NetworkManager::DisconnectPhoton() {
  if (RoomClientListener* listener = roomListener.Get()) listener->LeaveRoom();
}

void NetworkManager::RequestHeroDataChange(HeroData* heroData) {
  if (RoomClientListener* listener = roomListener.Get()) listener->UpdatePlayer(heroData, true);
}

void NetworkManager::RequestJoinRoom(int32_t type, int32_t mapNo) {
  // The cast does no range check, so type must already hold a MapType value.
  if (RoomClientListener* listener = roomListener.Get()) listener->RequestJoinRoom(static_cast<MapType>(type), mapNo);
}

void NetworkManager::SetRooomOnlineMode(bool isOnline, const MapInfo* mapInfo) {
  if (RoomClientListener* listener = roomListener.Get()) listener->SetOnlineMode(isOnline, mapInfo);
}

bool NetworkManager::GetRoomOlineMode() const {
  const RoomClientListener* listener = roomListener.Get();
  // False can mean either that the listener is not in online mode or that there is no listener.
  return listener != nullptr && listener->IsOnlineMode();
}
