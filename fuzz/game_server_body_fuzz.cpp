// The loopback game server's handling of one request body as it arrives, driven in-process
// (GameServer::HandleRequest): the input's first byte picks the path, the rest is the body as
// received. Nearly every such body fails the MAC check (the seeds are sound envelopes, which the
// fuzzer breaks): a body that does not decipher is answered 400, recorded without a body, and
// changes nothing the server keeps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game_server/game_server.h"
#include "net/encrypt_utility.h"
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const std::vector<std::string> kPaths(std::begin(fuzz::kGameServerPaths), std::end(fuzz::kGameServerPaths));
  // One server for the run: a refused body must leave it as it was.
  static servers::GameServer* server = [] {
    auto* made = new servers::GameServer();
    fuzz::Check(made->StartInProcess(), "the game server's tables did not open");
    made->SetUtcTime(1767873600);
    return made;
  }();
  std::string_view input = fuzz::Text(data, size);
  const std::string path = fuzz::PickByFirstByte(kPaths, input);
  if (path.empty()) return 0;
  const std::string body(input);

  bool deciphers = true;
  std::string plain;
  try {
    EncryptUtility::Decrypt(body, plain);
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a failed decipher gave no reason");
    deciphers = false;
  }

  server->ClearReceived();
  const servers::GameServer::Answered answered = server->HandleRequest(path, body);
  const std::vector<servers::GameServer::Received> received = server->ReceivedRequests();
  fuzz::Check(received.size() == 1 && received.back().path == path && received.back().status == answered.status,
              "the request was not recorded as answered");
  if (deciphers && !plain.empty()) {
    // A sound envelope (a seed, or the rare mutation that keeps its MAC): only the request target's rules hold.
    if (path == "login" || path == "withdraw" || path == "logs/game" || path == "logs/etc") {
      // Those may store; start the next input from a server with nothing stored.
      delete server;
      server = new servers::GameServer();
      fuzz::Check(server->StartInProcess(), "the game server's tables did not open");
      server->SetUtcTime(1767873600);
    }
    return 0;
  }
  fuzz::Check(answered.status == 400, "a body that does not decipher was not refused with 400",
              std::to_string(answered.status));
  fuzz::Check(received.back().body.is_null(), "a refused body was recorded as read");
  fuzz::Check(server->GameLogs().empty() && server->EtcLogs().empty() && !server->FindAccount(fuzz::kGameServerPlayer),
              "a refused body changed what the server keeps");
  return 0;
}
