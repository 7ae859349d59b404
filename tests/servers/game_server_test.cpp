// The loopback game server read the way a peer reads it: enciphered posts in, enciphered envelopes
// out, with the rankings and mail that tests put in its tables.
#include "game_server/game_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/encrypt_utility.h"
#include "platform/http_client.h"

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = servers::GameServer::StartLoopback();
    ASSERT_NE(server, nullptr);
  }

  // Posts the enciphered body and gives the status with the deciphered reply (null when none).
  std::pair<int64_t, json> Post(const std::string& path, const json& body, bool encipher = true) {
    platform::HttpClient client(dispatcher);
    const std::string text = encipher ? EncryptUtility::Encrypt(body.dump()) : body.dump();
    platform::HttpOperation operation = client.Post(server->Address() + "/" + path, text, {}, 5000);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!operation.isDone() && std::chrono::steady_clock::now() < deadline) {
      dispatcher.Drain();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(operation.isDone());
    std::string plain;
    if (operation.response().status == 200) EncryptUtility::Decrypt(operation.response().body, plain);
    return {operation.response().status, plain.empty() ? json(nullptr) : json::parse(plain)};
  }
  std::string TokenOf(const std::string& uuid) {
    const auto [status, reply] = Post("login", {{"store", 1}, {"uuid", uuid}, {"nickName", "n"}});
    EXPECT_EQ(status, 200);
    return reply["data"]["info"]["deviceIdentifier"].get<std::string>();
  }

  platform::Dispatcher dispatcher;
  std::unique_ptr<servers::GameServer> server;
};

TEST_F(GameServerTest, RepliesAreEnvelopesWithTheServerTimeAndPlainBodiesAreRefused) {
  server->SetUtcTime(1'700'000'000);
  const auto [status, reply] = Post("gateway", {{"store", 1}, {"version", "1.0.0"}, {"uuid", "u"}});
  ASSERT_EQ(status, 200);
  EXPECT_EQ(reply["success"], true);
  EXPECT_EQ(reply["status"]["utcTime"], 1'700'000'000);
  EXPECT_EQ(reply["status"]["code"], 200);
  EXPECT_EQ(reply["data"]["apiUrl"], server->Address());

  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).second["data"]["isUser"], false);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}, false).first, 400);
  EXPECT_EQ(Post("no/such/path", {{"uuid", "u"}}).first, 404);
  server->FailNext(503, 2);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 503);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 503);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 200);
  EXPECT_EQ(server->CountsByPath().at("checkuser"), 5);
}

TEST_F(GameServerTest, RankingsAndMailComeFromTheTablesForTheCallerOfTheToken) {
  const std::string token = TokenOf("player-1");
  EXPECT_EQ(Post("checkuser", {{"uuid", "player-1"}}).second["data"]["isUser"], true);
  Game::Network::Server::RankResponse::RankUser first, mine;
  first.userId = "other";
  first.rank = 1;
  first.score = "900";
  mine.userId = "player-1";
  mine.rank = 2;
  server->AddRankRow("level", first);
  server->AddRankRow("level", mine);
  server->AddRankRow("combat", first);
  const json ranks = Post("rank/list", {{"accessToken", token}, {"version", "1"}, {"type", "level"}, {"ros", 0}}).second["data"];
  ASSERT_EQ(ranks["top"].size(), 2u);
  EXPECT_EQ(ranks["top"][0]["score"], "900");
  EXPECT_EQ(ranks["self"]["rank"], 2);
  EXPECT_EQ(Post("rank/detail", {{"accessToken", token}, {"userId", "other"}}).second["data"]["rank"], 1);

  Game::Network::Server::MailResponse gift, coupon;
  gift.mid = "m1";
  gift.con = "gift";
  coupon.mid = "m2";
  server->AddMail("player-1", gift);
  server->AddMail("player-1", coupon);
  server->AddMail("player-2", gift);
  EXPECT_EQ(Post("mail/get", {{"accessToken", token}}).second["data"]["mail"].size(), 2u);
  // An unknown token sees no mail and cannot take any.
  EXPECT_EQ(Post("mail/get", {{"accessToken", nullptr}}).second["data"]["mail"].size(), 0u);
  EXPECT_EQ(Post("mail/take", {{"accessToken", "nope"}, {"mid", "all"}}).second["success"], false);
  const json taken = Post("mail/take", {{"accessToken", token}, {"mid", "m1"}}).second["data"];
  ASSERT_EQ(taken["mail"].size(), 1u);
  EXPECT_EQ(taken["mail"][0]["con"], "gift");
  EXPECT_EQ(taken["accessToken"], token);
  EXPECT_EQ(Post("mail/take", {{"accessToken", token}, {"mid", "all"}}).second["data"]["mail"].size(), 1u);
  EXPECT_EQ(Post("mail/get", {{"accessToken", token}}).second["data"]["mail"].size(), 0u);

  EXPECT_EQ(Post("withdraw", {{"accessToken", token}}).second["data"]["withdraw"], 1);
  EXPECT_EQ(Post("checkuser", {{"uuid", "player-1"}}).second["data"]["isUser"], false);
}

TEST_F(GameServerTest, LogsAreKeptWithTheirAccountAndWithoutTheToken) {
  const std::string token = TokenOf("player-1");
  Post("logs/game", {{"accessToken", token}, {"version", "1"}, {"content", "c"}, {"record", json::array()}});
  Post("logs/etc", {{"accessToken", nullptr}, {"content", "e"}});
  const auto games = server->GameLogs();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].uuid, "player-1");
  EXPECT_EQ(games[0].body.dump(), json({{"version", "1"}, {"content", "c"}, {"record", json::array()}}).dump());
  const auto etc = server->EtcLogs();
  ASSERT_EQ(etc.size(), 1u);
  EXPECT_EQ(etc[0].uuid, "");
}

}  // namespace

namespace {

TEST_F(GameServerTest, ADetailSetForAPlayerAnswersWithItsGearAndTheSixRankStatsInSavedOrder) {
  const std::string token = TokenOf("player-1");
  Game::Network::Server::GetUserInfoDetailResponse detail;
  detail.nickName = "Other";
  detail.level = 30;
  detail.portrait = {{2, 3, 4, 1, 0, 1}};
  detail.wpn = {{30501, 1, 0, 3, 0}};
  detail.rankStat = {{5000, 180, 70, 12, 40, 9}};
  server->SetUserDetail("other", detail);
  Game::Network::Server::RankResponse::RankUser row;
  row.userId = "other";
  row.rank = 4;
  server->AddRankRow("combat", row);

  const json answer = Post("rank/detail", {{"accessToken", token}, {"userId", "other"}}).second["data"];
  EXPECT_EQ(answer["rank"], 4);
  EXPECT_EQ(answer["nickName"], "Other");
  EXPECT_EQ(answer["wpn"], json::parse("[30501,1,0,3,0]"));
  EXPECT_EQ(answer["rankStat"], json::parse("[5000,180,70,12,40,9]"));
  // Neither ranked nor set: no data.
  EXPECT_EQ(Post("rank/detail", {{"accessToken", token}, {"userId", "nobody"}}).second["success"], false);
}

}  // namespace

namespace {

// The in-process seam of the fuzz targets answers as the listener does, without a socket.
TEST(GameServerInProcessTest, ARequestHandedOverDirectlyIsAnsweredAndRecordedAsOverHttp) {
  servers::GameServer server;
  EXPECT_EQ(server.HandleRequest("checkuser", EncryptUtility::Encrypt(R"({"uuid":"u"})")).status, 503);
  ASSERT_TRUE(server.StartInProcess());
  EXPECT_FALSE(server.Start());
  server.SetUtcTime(1'700'000'000);

  const servers::GameServer::Answered login =
      server.HandleRequest("login", EncryptUtility::Encrypt(R"({"uuid":"u","nickName":"n"})"));
  ASSERT_EQ(login.status, 200);
  std::string plain;
  EncryptUtility::Decrypt(login.body, plain);
  const json reply = json::parse(plain);
  EXPECT_EQ(reply["status"]["utcTime"], 1'700'000'000);
  EXPECT_EQ(reply["data"]["info"]["userId"], "u");
  EXPECT_TRUE(server.FindAccount("u").has_value());

  EXPECT_EQ(server.HandleRequest("checkuser", R"({"uuid":"u"})").status, 400);
  EXPECT_EQ(server.HandleRequest("no/such/path", EncryptUtility::Encrypt(R"({"uuid":"u"})")).status, 404);
  const std::vector<servers::GameServer::Received> received = server.ReceivedRequests();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].path, "login");
  EXPECT_EQ(received[0].body["uuid"], "u");
  EXPECT_EQ(received[1].status, 400);
  EXPECT_TRUE(received[1].body.is_null());
  EXPECT_EQ(received[2].status, 404);
}

}  // namespace
