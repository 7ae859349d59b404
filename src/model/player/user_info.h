#pragma once
// The account flags and times of the local player.
#include <cstdint>

namespace Game::Network::Server {
class LoginData;
}

class UserInfo {
 public:
  void Reset() {
    closeChat = false;
    AdFree = false;
    lastContactTime = 0;
    joinDateTime = 0;
  }
  // The account's flags and times from the login record; only 1 counts as a set flag.
  void LoadFromServer(const Game::Network::Server::LoginData& response);

  bool closeChat = false;
  // The account bought the removal of ads.
  bool AdFree = false;
  int64_t lastContactTime = 0;
  // Unix seconds of the last save, set by the login flow after the load.
  int64_t offlineTime = 0;
  // Unix seconds of the account's creation.
  int64_t joinDateTime = 0;
};
