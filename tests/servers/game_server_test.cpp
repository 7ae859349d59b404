// The loopback game server read the way a peer reads it: enciphered posts in, enciphered envelopes
// out, with the rankings and mail that tests put in its tables.
#include "game_server/game_server.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <httplib.h>

#include "net/encrypt_utility.h"
#include "platform/http_client.h"

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Gives each test its own loopback server, so tables, counts and logs start fresh. Requests go
// through the real HTTP client, and the test thread drains the dispatcher to let them finish.
class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = servers::GameServer::StartLoopback();
    ASSERT_NE(server, nullptr);
  }

  // Posts the text as the client does and gives the status with the reply body as it came.
  std::pair<int64_t, std::string> PostText(const std::string& path, std::string text) {
    platform::HttpClient client(dispatcher);
    platform::HttpOperation operation = client.Post(server->Address() + "/" + path, std::move(text), {}, 5000);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The operation is finished by draining the dispatcher on this thread; sleeping alone would
    // not complete it. The ten-second deadline turns a request that hangs into a failed check
    // instead of a test that never ends.
    while (!operation.isDone() && std::chrono::steady_clock::now() < deadline) {
      dispatcher.Drain();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(operation.isDone());
    return {operation.response().status, operation.response().body};
  }
  // Posts the enciphered body and gives the status with the deciphered reply (null when none).
  std::pair<int64_t, json> Post(const std::string& path, const json& body, bool encipher = true) {
    // With encipher false the JSON goes out as plain text, which is how a test produces a body
    // that the server cannot decipher.
    const auto [status, text] = PostText(path, encipher ? EncryptUtility::Encrypt(body.dump()) : body.dump());
    std::string plain;
    // Only a 200 carries an enciphered envelope. The other statuses are left alone here and give a
    // null reply; tests that want the text of a refusal call PostText.
    if (status == 200) EncryptUtility::Decrypt(text, plain);
    return {status, plain.empty() ? json(nullptr) : json::parse(plain)};
  }
  // Signs the player in, which also creates the account, and returns the deviceIdentifier of the
  // reply. The other requests send that value as their accessToken.
  std::string TokenOf(const std::string& uuid) {
    const auto [status, reply] = Post("login", {{"store", 1}, {"uuid", uuid}, {"nickName", "n"}});
    EXPECT_EQ(status, 200);
    return reply["data"]["info"]["deviceIdentifier"].get<std::string>();
  }

  platform::Dispatcher dispatcher;
  std::unique_ptr<servers::GameServer> server;
};

TEST_F(GameServerTest, RepliesAreEnvelopesWithTheServerTimeAndPlainBodiesAreRefused) {
  // Setting the clock makes the time in the envelope a fixed number that can be compared exactly.
  server->SetUtcTime(1'700'000'000);
  const auto [status, reply] = Post("gateway", {{"store", 1}, {"version", "1.0.0"}, {"uuid", "u"}});
  ASSERT_EQ(status, 200);
  EXPECT_EQ(reply["success"], true);
  EXPECT_EQ(reply["status"]["utcTime"], 1'700'000'000);
  EXPECT_EQ(reply["status"]["code"], 200);
  // The gateway sends the client on to the address of this same server, so a client that follows
  // the reply stays on loopback.
  EXPECT_EQ(reply["data"]["apiUrl"], server->Address());

  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).second["data"]["isUser"], false);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}, false).first, 400);
  EXPECT_EQ(Post("no/such/path", {{"uuid", "u"}}).first, 404);
  // The next two requests are answered with 503 whatever they contain, and the third is served
  // normally again.
  server->FailNext(503, 2);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 503);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 503);
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 200);
  // The count covers requests that did not succeed as well: one enciphered, one plain that was
  // refused, two that were made to fail and one more that was served. The unknown path is not part
  // of it.
  EXPECT_EQ(server->CountsByPath().at("checkuser"), 5);
}

TEST_F(GameServerTest, TheDragonTiersAndAClaimAreKeptInTheTables) {
  const std::string token = TokenOf("player-1");
  using Tier = Game::Network::Server::RankResponse::DragonRankRewardInfo;
  // The two tiers fill different fields. The second leaves its rewards unset and has the "30" that
  // the reply later shows as "percent".
  server->AddDragonTier(Tier{1, "1", "", Game::Network::Server::IntArrays{{10002, 100}}});
  server->AddDragonTier(Tier{2, "", "30", std::nullopt});
  Game::Network::Server::RankResponse::RankUser mine;
  mine.userId = "player-1";
  mine.rank = 4;
  mine.part = 12;
  server->AddRankRow("dragonrw", mine);
  // The third argument is the code that a claim is answered with. 0 hands out the reward, here 300
  // of item 10002, while the 1500 set for period 13 makes its claim fail with that same code.
  server->SetRankReward("player-1", 12, 0, {{10002, 300}});
  server->SetRankReward("player-1", 13, 1500, {});
  const auto list = [&](const char* type) {
    return Post("rank/list", {{"accessToken", token}, {"version", "1"}, {"type", type}, {"ros", 0}}).second["data"];
  };
  const json rewards = list("dragonrw");
  ASSERT_EQ(rewards["dgrwinfo"].size(), 2u);
  EXPECT_EQ(rewards["dgrwinfo"][1]["percent"], "30");
  // This has to be read before the claim below: the receipt is 0 now and turns to 1 once period
  // 12, the one in the player's row, has been claimed.
  EXPECT_EQ(rewards["self"]["receipt"], 0);
  EXPECT_TRUE(list("combat")["dgrwinfo"].empty()) << "the tiers belong to the rewards";
  EXPECT_EQ(list("combat")["self"]["rank"], 0) << "a caller without a row is told rank 0";
  const auto claim = [&](int part) {
    return Post("rank/reward", {{"accessToken", token}, {"version", "1"}, {"type", "dragonrw"}, {"part", part}}).second["data"];
  };
  const json first = claim(12);
  EXPECT_EQ(first["scode"], 0);
  // Rewards are pairs of an item and an amount, so [0][1] is the amount of the first one.
  EXPECT_EQ(first["reward"][0][1], 300);
  EXPECT_TRUE(server->RankRewardClaimed("player-1", 12));
  // The server remembers the claim, so the same request that just gave the reward is now refused,
  // and nothing is handed out twice.
  EXPECT_EQ(claim(12)["scode"], 1501) << "claimed once";
  EXPECT_EQ(list("dragonrw")["self"]["receipt"], 1);
  EXPECT_EQ(claim(13)["scode"], 1500);
  // A claim that was answered with an error code is not recorded as claimed.
  EXPECT_FALSE(server->RankRewardClaimed("player-1", 13));
  // Period 99 was never set up, and it gets the same 1501 as a period already claimed, so the code
  // alone does not tell the two apart.
  EXPECT_EQ(claim(99)["scode"], 1501) << "a period without a reward";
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
  // A row of another ranking type for the same user. It must not turn up in the level list, which
  // therefore has two entries and not three.
  server->AddRankRow("combat", first);
  const json ranks = Post("rank/list", {{"accessToken", token}, {"version", "1"}, {"type", "level"}, {"ros", 0}}).second["data"];
  ASSERT_EQ(ranks["top"].size(), 2u);
  EXPECT_EQ(ranks["top"][0]["score"], "900");
  // The request does not name the player; the server finds the row for "self" through the token.
  EXPECT_EQ(ranks["self"]["rank"], 2);
  // The player's row added again (a run over a kept data folder) replaces the earlier one.
  mine.step = 7;
  server->AddRankRow("level", mine);
  const json again = Post("rank/list", {{"accessToken", token}, {"version", "1"}, {"type", "level"}, {"ros", 1}}).second["data"];
  // Still two rows, so adding a row for a user already in the ranking replaces the old one instead
  // of listing the player twice. The step of 7 shows that the newer row won.
  ASSERT_EQ(again["top"].size(), 2u);
  EXPECT_EQ(again["self"]["step"], 7);
  EXPECT_EQ(Post("rank/detail", {{"accessToken", token}, {"userId", "other"}}).second["data"]["rank"], 1);

  Game::Network::Server::MailResponse gift, coupon;
  gift.mid = "m1";
  gift.con = "gift";
  coupon.mid = "m2";
  server->AddMail("player-1", gift);
  server->AddMail("player-1", coupon);
  // The same mail id for another player. Mail is kept per player, so player-1 sees two mails, and
  // taking m1 later concerns only that player's copy.
  server->AddMail("player-2", gift);
  EXPECT_EQ(Post("mail/get", {{"accessToken", token}}).second["data"]["mail"].size(), 2u);
  // An unknown token sees no mail and cannot take any.
  EXPECT_EQ(Post("mail/get", {{"accessToken", nullptr}}).second["data"]["mail"].size(), 0u);
  // The two calls treat a bad token differently: listing succeeds with an empty list, while taking
  // is reported as a failure.
  EXPECT_EQ(Post("mail/take", {{"accessToken", "nope"}, {"mid", "all"}}).second["success"], false);
  // A take answers the mails left; a mail taken cannot be taken again, nor "all" of none.
  const json taken = Post("mail/take", {{"accessToken", token}, {"mid", "m1"}}).second["data"];
  ASSERT_EQ(taken["mail"].size(), 1u);
  EXPECT_EQ(taken["mail"][0]["mid"], "m2");
  EXPECT_EQ(taken["accessToken"], token);
  const json twice = Post("mail/take", {{"accessToken", token}, {"mid", "m1"}}).second;
  EXPECT_EQ(twice["success"], false);
  EXPECT_EQ(twice["error"]["code"], 1000);
  // Only m2 is left at this point, and "all" takes it, so the answer lists nothing.
  EXPECT_EQ(Post("mail/take", {{"accessToken", token}, {"mid", "all"}}).second["data"]["mail"].size(), 0u);
  EXPECT_EQ(Post("mail/get", {{"accessToken", token}}).second["data"]["mail"].size(), 0u);
  EXPECT_EQ(Post("mail/take", {{"accessToken", token}, {"mid", "all"}}).second["success"], false);

  // Withdrawal comes last because it removes the account: the checkuser that found the player at
  // the start of the test no longer does.
  EXPECT_EQ(Post("withdraw", {{"accessToken", token}}).second["data"]["withdraw"], 1);
  EXPECT_EQ(Post("checkuser", {{"uuid", "player-1"}}).second["data"]["isUser"], false);
}

// The sample's mail reaches its player once: loading it again, after a take too, adds nothing.
TEST_F(GameServerTest, TheSampleMailIsSentOncePerPlayer) {
  // In nlohmann's brace lists, pairs that each begin with a text become an object and anything
  // else becomes an array. So {{10001, 5}} is the array [[10001,5]], and items are read by
  // position below.
  const json sample = {{"mail",
                        {{{"mid", "s1"}, {"con", "gift"}, {"qty", 2}, {"items", {{10001, 5}}}, {"etime", 9}},
                         {{"mid", "s2"}, {"con", "pet"}, {"qty", 1}, {"items", {{90002, 1}}}, {"etime", 9}}}}};
  const std::string token = TokenOf("player-1");
  server->LoadSampleMail(sample, "player-1");
  // The second load brings the same mail ids for the same player and must leave two mails, not
  // four.
  server->LoadSampleMail(sample, "player-1");
  const json listed = Post("mail/get", {{"accessToken", token}}).second["data"]["mail"];
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["qty"], 2);
  EXPECT_EQ(listed[1]["items"][0][0], 90002);
  EXPECT_EQ(Post("mail/take", {{"accessToken", token}, {"mid", "s1"}}).second["data"]["mail"].size(), 1u);
  // Mail s1 has been taken and is no longer listed, so looking at the remaining mail would not be
  // enough to tell that it was sent before. The reload must not bring it back.
  server->LoadSampleMail(sample, "player-1");
  EXPECT_EQ(Post("mail/get", {{"accessToken", token}}).second["data"]["mail"].size(), 1u);
  // The mail is loaded before player-2 has ever signed in and is there after the first login. The
  // ids already used for player-1 do not get in the way.
  server->LoadSampleMail(sample, "player-2");
  EXPECT_EQ(Post("mail/get", {{"accessToken", TokenOf("player-2")}}).second["data"]["mail"].size(), 2u);
}

TEST_F(GameServerTest, LogsAreKeptWithTheirAccountAndWithoutTheToken) {
  const std::string token = TokenOf("player-1");
  Post("logs/game", {{"accessToken", token}, {"version", "1"}, {"content", "c"}, {"record", json::array()}});
  // A log with a null token is still accepted. It is stored in its own list, with an empty uuid
  // because no account belongs to it.
  Post("logs/etc", {{"accessToken", nullptr}, {"content", "e"}});
  const auto games = server->GameLogs();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].uuid, "player-1");
  // The texts are compared, so the order of the members counts too: the token is taken out and the
  // rest stay as they were sent. The ordered JSON type makes this possible, since it keeps the
  // order of insertion.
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
  // The answer is put together from two tables: the rank of 4 comes from this row, and the name,
  // gear and stats come from the detail set above.
  server->AddRankRow("combat", row);

  const json answer = Post("rank/detail", {{"accessToken", token}, {"userId", "other"}}).second["data"];
  EXPECT_EQ(answer["rank"], 4);
  EXPECT_EQ(answer["nickName"], "Other");
  // Comparing with parsed arrays pins down the position of each number as well as its value,
  // because a client reads these lists by index.
  EXPECT_EQ(answer["wpn"], json::parse("[30501,1,0,3,0]"));
  EXPECT_EQ(answer["rankStat"], json::parse("[5000,180,70,12,40,9]"));
  // Neither ranked nor set: no data.
  EXPECT_EQ(Post("rank/detail", {{"accessToken", token}, {"userId", "nobody"}}).second["success"], false);
}

}  // namespace

namespace {

// An object member holding arrays nested `depth` deep, as a JSON text.
std::string DeeplyNested(const std::string& token, size_t depth) {
  // Written as text, so no JSON value of that depth has to be built here. The enclosing object is
  // a level too: depth 2 gives "record":[[]] and three levels in all, and depth 64 gives 65.
  return R"({"accessToken":")" + token + R"(","content":"deep","record":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}";
}

TEST_F(GameServerTest, BodiesTooLargeTooDeepOrOfTheWrongTypesAreRefusedAndTheServerKeepsServing) {
  const std::string token = TokenOf("player-1");
  // One log is stored first, so the checks below can tell that a refused body neither added a log
  // nor disturbed the one already kept.
  Post("logs/game", {{"accessToken", token}, {"content", "kept"}});
  ASSERT_EQ(server->GameLogs().size(), 1u);
  // Run after each refusal: the account still exists, the one log is intact, and player-2, whose
  // login is among the refused bodies, has not been created.
  const auto unchanged = [&] {
    EXPECT_EQ(Post("checkuser", {{"uuid", "player-1"}}).second["data"]["isUser"], true);
    const auto logs = server->GameLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].body.value("content", ""), "kept");
    EXPECT_FALSE(server->FindAccount("player-2").has_value());
  };

  // The name labels a failure through SCOPED_TRACE, and the reason is a piece of text that the
  // refusal must contain, so a body refused on other grounds fails its case.
  struct Case {
    const char* name;
    std::string path;
    std::string body;
    const char* reason;
  };
  // The sizes are chosen so that one rule applies at a time. 750,000 opening and closing brackets
  // are 1,500,000 bytes, over the limit of 1,048,576 before enciphering. 150,000 of them are
  // 300,000 bytes, which passes the size check and leaves the depth to be refused.
  const std::vector<Case> cases = {
      // Refused from its Content-Length, before it is read or deciphered.
      {"2 MB of anything", "logs/game", std::string(2 * 1024 * 1024, 'A'), "larger than 1048576 bytes"},
      // A sound envelope under the key every client holds: still refused by its size.
      {"2 MB keyed, nested", "logs/game", EncryptUtility::Encrypt(DeeplyNested(token, 750'000)),
       "larger than 1048576 bytes"},
      // Within the size, 150,000 levels deep: refused by its depth.
      {"keyed, 150,000 deep", "logs/game", EncryptUtility::Encrypt(DeeplyNested(token, 150'000)), "nested deeper than 64"},
      {"keyed, 65 deep", "logs/game", EncryptUtility::Encrypt(DeeplyNested(token, 64)), "nested deeper than 64"},
      {"a login type that is text", "login",
       EncryptUtility::Encrypt(json{{"uuid", "player-2"}, {"nickName", "n"}, {"loginType", "guest"}}.dump()),
       "member \"loginType\" is not a whole number"},
      {"a uuid that is a number", "login", EncryptUtility::Encrypt(json{{"uuid", 2}, {"loginType", 1}}.dump()),
       "member \"uuid\" is not a text"},
      {"a token that is an object", "logs/game",
       EncryptUtility::Encrypt(json{{"accessToken", {{"t", token}}}, {"content", "x"}}.dump()),
       "member \"accessToken\" is not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [status, reason] = PostText(c.path, c.body);
    EXPECT_EQ(status, 400);
    // The text of a 400 is readable as it comes, without deciphering, so the reason can be
    // searched for directly.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    unchanged();
  }
  // 63 levels inside the top object are within the limit.
  EXPECT_EQ(PostText("logs/game", EncryptUtility::Encrypt(DeeplyNested(token, 63))).first, 200);
  // The log kept at the start and the one just accepted; none of the refused bodies added to them.
  EXPECT_EQ(server->GameLogs().size(), 2u);
}

TEST_F(GameServerTest, ABodySentInChunksIsCutOffAtTheLimit) {
  httplib::Client client("127.0.0.1", server->Port());
  size_t sent = 0;
  // A content provider without a length makes httplib send the body in chunks, with no
  // Content-Length. The server therefore cannot refuse it up front and has to count the bytes as
  // they come in.
  const auto answer = client.Post(
      "/logs/game",
      [&sent](size_t, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'A');
        // The body would end after 32 chunks of 64 KB, which is 2 MB. Sixteen chunks are exactly
        // the 1,048,576 bytes allowed, so the seventeenth is the first to go over.
        if (sent >= 2 * 1024 * 1024) {
          sink.done();
          return true;
        }
        sent += chunk.size();
        // The result of the write is passed on, so the upload stops when the connection no longer
        // takes data.
        return sink.write(chunk.data(), chunk.size());
      },
      "text/plain");
  // Being cut off must still give a proper HTTP answer. A connection that was simply dropped would
  // leave no answer and fail here.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 400);
  EXPECT_NE(answer->body.find("larger than 1048576 bytes"), std::string::npos);
  // An ordinary request afterwards shows that the abandoned upload did not block the server.
  EXPECT_EQ(Post("checkuser", {{"uuid", "u"}}).first, 200);
  EXPECT_TRUE(server->GameLogs().empty());
}

TEST(GameServerFileTest, AccountsAndLogsOutliveTheServerInItsDataFolder) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rpg-game-server-XXXXXX").string();
  // mkdtemp creates the folder and writes the chosen name over the X's in the string itself. It
  // needs a writable buffer for that, and the path below may only be taken from the string after
  // this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const servers::GameServer::Options options = servers::GameServer::Options::InDataFolder(folder);
  EXPECT_EQ(options.databaseFile, folder / servers::GameServer::kDatabaseFileName);
  // A folder named like a URI or the in-memory name is still a file in it.
  EXPECT_TRUE(servers::GameServer::Options::InDataFolder("file:x?mode=memory").databaseFile.is_absolute());
  EXPECT_TRUE(servers::GameServer::Options::InDataFolder(":memory:").databaseFile.is_absolute());

  platform::Dispatcher dispatcher;
  // Does the work of the fixture's Post, but takes the server as an argument because this test
  // talks to two of them, one after the other.
  const auto post = [&](const servers::GameServer& server, const std::string& path, const json& body) {
    platform::HttpClient client(dispatcher);
    platform::HttpOperation operation =
        client.Post(server.Address() + "/" + path, EncryptUtility::Encrypt(body.dump()), {}, 5000);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         !operation.isDone() && std::chrono::steady_clock::now() < deadline;) {
      dispatcher.Drain();
      std::this_thread::sleep_for(1ms);
    }
    std::string plain;
    if (operation.response().status == 200) EncryptUtility::Decrypt(operation.response().body, plain);
    return plain.empty() ? json(nullptr) : json::parse(plain);
  };
  {
    // The first server lives only until the end of this block, so it is gone before the second one
    // opens the same database file. What the second finds can then only have come from that file.
    auto first = servers::GameServer::StartLoopback(options);
    ASSERT_NE(first, nullptr);
    const json login = post(*first, "login", {{"uuid", "player-1"}, {"nickName", "Hero"}, {"loginType", 1}});
    const std::string token = login["data"]["info"]["deviceIdentifier"].get<std::string>();
    post(*first, "logs/game", {{"accessToken", token}, {"content", "first run"}});
  }
  ASSERT_TRUE(std::filesystem::exists(options.databaseFile));
  auto second = servers::GameServer::StartLoopback(options);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(post(*second, "checkuser", {{"uuid", "player-1"}})["data"]["isUser"], true);
  const std::optional<servers::GameServer::Account> account = second->FindAccount("player-1");
  ASSERT_TRUE(account.has_value());
  // The nickname was given only in the login to the first server, so the stored account holds its
  // details and not just the fact that it exists.
  EXPECT_EQ(account->nickName, "Hero");
  const auto logs = second->GameLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].uuid, "player-1");
  EXPECT_EQ(logs[0].body.value("content", ""), "first run");
  // The server is shut down before its folder is deleted, so the database is not removed while
  // still in use.
  second.reset();
  std::filesystem::remove_all(folder);
}

// The in-process seam of the fuzz targets answers as the listener does, without a socket.
TEST(GameServerInProcessTest, ARequestHandedOverDirectlyIsAnsweredAndRecordedAsOverHttp) {
  servers::GameServer server;
  // Before the server is started in either way, a request is answered with 503. It is not recorded
  // either, as the count at the end shows.
  EXPECT_EQ(server.HandleRequest("checkuser", EncryptUtility::Encrypt(R"({"uuid":"u"})")).status, 503);
  ASSERT_TRUE(server.StartInProcess());
  // The two ways of starting exclude each other: once the server runs in process, it declines to
  // open a listener as well.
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

  // A plain body and an unknown path get the same 400 and 404 as in the tests over HTTP.
  EXPECT_EQ(server.HandleRequest("checkuser", R"({"uuid":"u"})").status, 400);
  EXPECT_EQ(server.HandleRequest("no/such/path", EncryptUtility::Encrypt(R"({"uuid":"u"})")).status, 404);
  const std::vector<servers::GameServer::Received> received = server.ReceivedRequests();
  // The login, the plain body and the unknown path, in the order they were handed over. Requests
  // that were refused are recorded along with the one that succeeded.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].path, "login");
  EXPECT_EQ(received[0].body["uuid"], "u");
  EXPECT_EQ(received[1].status, 400);
  // The body is recorded in its deciphered form, so one that could not be deciphered is kept as
  // null, with the status showing how it was answered.
  EXPECT_TRUE(received[1].body.is_null());
  EXPECT_EQ(received[2].status, 404);
}

}  // namespace
