/*
 * Turns a loopback round trip into something a test can wait for: Until alternates one frame with
 * one millisecond of real time, and SignIn waits through it for its own reply.
 */
#include "ui/windows/meta/game_server_fixture.h"

#include <chrono>
#include <thread>

#include "battle/characters/hero_portrait_data.h"
#include "net/login_type.h"

namespace game_server_test {

using namespace std::chrono_literals;

bool GameServerTest::Until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The condition is tested before the deadline, so one that already holds runs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Frames(1);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

int GameServerTest::Requests(const std::string& path) const {
  const auto counts = server->CountsByPath();
  const auto found = counts.find(path);
  return found == counts.end() ? 0 : found->second;
}

bool GameServerTest::SignIn(const std::string& platformId) {
  int replies = 0;
  bool succeeded = false;
  net->CreateUser(ZELRALoginType::Guest, platformId, "Hero", HeroPortraitData{},
                  [&](NetworkRequestResult result, const NetworkManager::LoginReply&, const std::string&) {
                    ++replies;
                    succeeded = result == NetworkRequestResult::Success;
                  });
  // The reply alone is not enough: the request must also be out of flight, so that a test can send
  // its next one straight away.
  return Until([&] { return replies == 1 && !net->IsRequestInFlight(); }) && succeeded;
}

}  // namespace game_server_test
