#pragma once
// The battle scene with its loopback game server, for windows that talk to it: frames until a
// reply arrived, the requests the server received, and a guest account of this device.
#include <functional>
#include <string>

#include "battle/world/battle_scene_fixture.h"

namespace game_server_test {

class GameServerTest : public battle_scene_test::BattleSceneTest {
 protected:
  // Frames with a little real time for the transport until done holds; false after 10 s.
  bool Until(const std::function<bool()>& done);
  // How many requests of the path the server received.
  int Requests(const std::string& path) const;
  // Creates the guest account "Hero" under the platform id and waits until its reply is handled;
  // true when it succeeded.
  bool SignIn(const std::string& platformId);
};

}  // namespace game_server_test
