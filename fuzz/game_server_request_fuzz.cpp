// The loopback game server's handling of one request, driven in-process as the listener hands it
// over (GameServer::HandleRequest). The input's first byte picks the path; the rest is the plain
// body, enciphered with the development key as a client would send it, so every input passes the
// MAC and reaches the parser and the handlers. Each input meets the same filled server (made again
// after a path that may store): a ranking, a stored detail, mail, and a player signed in, whose
// access token the text "@token@" in the input stands for. A body that is not a JSON object is
// refused with a 4xx; every 200 is an enciphered envelope of a success or an error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "game_server/game_server.h"
#include "net/encrypt_utility.h"
#include "targets.h"

namespace {

using json = nlohmann::ordered_json;
using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::MailResponse;
using Game::Network::Server::RankResponse;

// The envelope of a 200 reply; fails the run when the reply is not one.
json Envelope(const std::string& path, const std::string& reply) {
  std::string plain;
  try {
    EncryptUtility::Decrypt(reply, plain);
  } catch (const std::exception& e) {
    fuzz::Fail("a 200 reply does not decipher (" + path + ")", e.what());
  }
  json envelope = json::parse(plain, nullptr, false);
  fuzz::Check(envelope.is_object() && envelope.contains("success") && envelope["success"].is_boolean(),
              "a 200 reply is no envelope (" + path + ")", plain);
  if (envelope["success"].get<bool>())
    fuzz::Check(envelope.contains("data") && envelope.contains("status"), "a success without its data", plain);
  else
    fuzz::Check(envelope.contains("error") && envelope["error"].contains("code"), "an error reply without its code", plain);
  return envelope;
}

// A fresh server with its tables filled, and the access token of the player signed in on it.
std::unique_ptr<servers::GameServer> FilledServer(std::string& token) {
  auto server = std::make_unique<servers::GameServer>();
  fuzz::Check(server->StartInProcess(), "the game server's tables did not open");
  server->SetUtcTime(1767873600);
  RankResponse::RankUser row;
  row.userId = fuzz::kGameServerPlayer;
  row.rank = 3;
  row.nickName = "fuzz";
  row.titEquip = 2;
  row.score = "1500";
  server->AddRankRow("level", row);
  row.userId = "ranked-player";
  row.rank = 1;
  server->AddRankRow("level", row);
  server->AddRankRow("combat", row);
  GetUserInfoDetailResponse detail;
  detail.level = 30;
  detail.nickName = "ranked";
  detail.titEquip = "4";
  detail.rankStat = std::vector<int64_t>{100, 5, 20, 10, 20, 10};
  server->SetUserDetail("ranked-player", detail);
  MailResponse mail;
  mail.mid = "m1";
  mail.con = "gift";
  mail.qty = 2;
  mail.items = std::vector<std::vector<int32_t>>{{1, 100}};
  server->AddMail(fuzz::kGameServerPlayer, mail);
  mail.mid = "m2";
  server->AddMail(fuzz::kGameServerPlayer, mail);

  const json login = {{"uuid", fuzz::kGameServerPlayer}, {"nickName", "fuzz"}, {"loginType", 1},
                      {"gamePotId", "pot"}, {"model", "headless"}};
  const servers::GameServer::Answered answered = server->HandleRequest("login", EncryptUtility::Encrypt(login.dump()));
  fuzz::Check(answered.status == 200, "the sign-in before the input failed");
  const json envelope = Envelope("login", answered.body);
  token = envelope["data"]["info"]["deviceIdentifier"].get<std::string>();
  server->ClearReceived();
  return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const std::vector<std::string> kPaths(std::begin(fuzz::kGameServerPaths), std::end(fuzz::kGameServerPaths));
  std::string_view input = fuzz::Text(data, size);
  const std::string path = fuzz::PickByFirstByte(kPaths, input);
  if (path.empty()) return 0;

  // A filled server is made again only after a path that may change what it keeps, so every input
  // meets the same tables (a fresh one for each input costs most of the run).
  static std::string token;
  static std::unique_ptr<servers::GameServer> server;
  static const std::vector<std::string> kStoring = {"login", "logs/game", "logs/etc", "mail/take", "withdraw"};
  if (!server) server = FilledServer(token);
  server->ClearReceived();
  struct Refill {
    bool storing;
    ~Refill() {
      if (storing) server.reset();
    }
  } refill{std::find(kStoring.begin(), kStoring.end(), path) != kStoring.end()};
  std::string plain(input);
  const std::string mark = fuzz::kGameServerTokenMark;
  for (size_t at = plain.find(mark); at != std::string::npos; at = plain.find(mark, at + token.size()))
    plain.replace(at, mark.size(), token);

  const std::string sent = EncryptUtility::Encrypt(plain);
  const servers::GameServer::Answered answered = server->HandleRequest(path, sent);
  const int status = answered.status;
  fuzz::Check(status == 200 || status == 400 || status == 404 || status == 500, "an unexpected status",
              std::to_string(status));
  // What the server reads is the envelope's text, in which bytes that are not UTF-8 came out as U+FFFD.
  std::string seen;
  EncryptUtility::Decrypt(sent, seen);
  const json body = json::parse(seen, nullptr, false);
  if (body.is_discarded() || !body.is_object())
    fuzz::Check(status >= 400 && status < 500, "a body that is no JSON object was not refused", seen);
  if (status == 200) Envelope(path, answered.body);
  const std::vector<servers::GameServer::Received> received = server->ReceivedRequests();
  fuzz::Check(received.size() == 1 && received.back().path == path && received.back().status == status,
              "the request was not recorded as answered");
  return 0;
}
