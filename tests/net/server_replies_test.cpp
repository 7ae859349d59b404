// The replies the client reads (mail, rankings, the player detail, the Dragon reward): each record
// deciphered from its envelope, none from a body that does not decipher, and the loopback server's
// answers reaching the callbacks as records.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/resources/content_types.h"
#include "battle/characters/hero_portrait_data.h"
#include "game_server/game_server.h"
#include "net/encrypt_utility.h"
#include "net/login_type.h"
#include "net/network_manager.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using R = NetworkRequestResult;
namespace S = Game::Network::Server;

// The status block Ciphered puts into the success envelope. The error bodies further down are
// built without it.
const json kStatus = {{"utcTime", 5}, {"code", 200}, {"message", "SUCCESS"}, {"notice", ""}};

// Builds the success envelope of success, status and data, turns it into JSON text and encrypts
// that whole text, so the reader gets one ciphered string and no readable JSON around it.
std::string Ciphered(const json& data) {
  return EncryptUtility::Encrypt(json{{"success", true}, {"status", kStatus}, {"data", data}}.dump());
}

// Runs PreProcess over a raw body and returns the reply it filled. The result has to stay Success
// even for bodies that do not decipher, so a caller tells failure from the reply, its data and
// info, not from the result.
template <class T>
std::optional<NetworkManager::Response<T>> Read(const std::string& body, std::string& info) {
  std::optional<NetworkManager::Response<T>> reply;
  R result = R::Success;
  NetworkManager::PreProcess(result, body, reply, info);
  EXPECT_EQ(result, R::Success);
  return reply;
}

TEST(ServerRepliesTest, EachReplyReadsItsCipheredRecord) {
  // Starts non-empty, so the later check for an empty string shows that a good read clears what an
  // earlier one left.
  std::string info = "stale";
  const json mail = {{"mid", "m-1"}, {"con", "post_title_1"}, {"qty", 2}, {"items", {{1, 1001, 5}}}, {"etime", 99}};
  // The braces around mail make an array of one record, which is why the list read back has size
  // 1.
  auto got = Read<S::MailGetResponse>(Ciphered({{"mail", {mail}}}), info);
  ASSERT_TRUE(got && got->data && got->data->mail);
  ASSERT_EQ(got->data->mail->size(), 1u);
  EXPECT_EQ(got->data->mail->at(0).mid, "m-1");
  EXPECT_EQ(got->data->mail->at(0).qty, 2);
  // items is a list of rows of integers. The single row is {1, 1001, 5}, so at(0).at(1) is 1001.
  EXPECT_EQ(got->data->mail->at(0).items->at(0).at(1), 1001);
  EXPECT_EQ(info, "");

  // The same mail record comes back in a different reply type, now beside an access token. The
  // status of the envelope must be kept as well as the data.
  auto taken = Read<S::MailTakeResponse>(Ciphered({{"mail", {mail}}, {"accessToken", "tok"}}), info);
  ASSERT_TRUE(taken && taken->data);
  EXPECT_EQ(taken->data->AccessToken(), "tok");
  EXPECT_EQ(taken->data->mail->at(0).etime, 99);
  EXPECT_TRUE(taken->status.has_value());

  // The nickname is Korean, so a match also shows that multi-byte text survives both the cipher
  // and the parse.
  auto rank = Read<S::RankResponse>(
      Ciphered({{"top", {{{"rank", 3}, {"nickName", "별"}, {"score", "12345"}}}}, {"dgrwinfo", json::array()}, {"scode", 0}}),
      info);
  ASSERT_TRUE(rank && rank->data && rank->data->top);
  EXPECT_EQ(rank->data->top->at(0).rank, 3);
  EXPECT_EQ(rank->data->top->at(0).nickName, "별");

  // The JSON library turns a braced list into an object only if its elements are pairs led by a
  // string. The four numbers of rankStat therefore stay an array of size 4.
  auto detail = Read<S::GetUserInfoDetailResponse>(
      Ciphered({{"rank", 57}, {"level", 30}, {"nickName", "달"}, {"titEquip", "2"}, {"combatPower", 900},
                {"maxCombatPower", 1200}, {"rankStat", {1, 2, 3, 4}}}),
      info);
  ASSERT_TRUE(detail && detail->data);
  EXPECT_EQ(detail->data->rank, 57);
  EXPECT_EQ(detail->data->maxCombatPower, 1200);
  EXPECT_EQ(detail->data->rankStat->size(), 4u);

  // One reward row {1, 2, 3}, so index 2 of row 0 is 3. The scode beside it is read from the data,
  // not from the status block.
  auto reward = Read<S::RankRewardResponse>(Ciphered({{"reward", {{1, 2, 3}}}, {"scode", 1500}}), info);
  ASSERT_TRUE(reward && reward->data);
  EXPECT_EQ(reward->data->scode, 1500);
  EXPECT_EQ(reward->data->reward->at(0).at(2), 3);
}

// No record from a body that does not decipher, plain JSON, the "{}" of the unread replies, or an
// empty body; an error answer keeps its code but carries no data.
TEST(ServerRepliesTest, NoRecordFromABodyThatDoesNotDecipher) {
  const json error = {{"success", false}, {"error", {{"code", 1000}, {"message", "Missing_data_information"}, {"notice", ""}}}};
  // Spoils a good ciphered text by one character in the middle and keeps its length. An 'A' there
  // becomes 'B' and anything else becomes 'A', so the text is certain to change.
  const std::string flipped = [] {
    std::string text = Ciphered({{"mail", json::array()}});
    text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
    return text;
  }();
  // The last body differs from the others: it does decipher, but to an error envelope, so it has
  // to be refused for lacking data. The same error in plain text stands before it.
  for (const std::string& body : {std::string("garbage"), std::string("{}"), flipped, error.dump(), std::string(),
                                  EncryptUtility::Encrypt(error.dump())}) {
    SCOPED_TRACE(body);
    std::string a, b, c, d, e;
    // The first read asks whether there is a reply, the second whether it has data. The check
    // passes both for no reply and for a reply without data. Each record type writes to its own
    // info string so that all five can be compared below.
    EXPECT_FALSE((Read<S::MailGetResponse>(body, a) && Read<S::MailGetResponse>(body, a)->data));
    EXPECT_FALSE((Read<S::MailTakeResponse>(body, b) && Read<S::MailTakeResponse>(body, b)->data));
    EXPECT_FALSE((Read<S::RankResponse>(body, c) && Read<S::RankResponse>(body, c)->data));
    EXPECT_FALSE((Read<S::GetUserInfoDetailResponse>(body, d) && Read<S::GetUserInfoDetailResponse>(body, d)->data));
    EXPECT_FALSE((Read<S::RankRewardResponse>(body, e) && Read<S::RankRewardResponse>(body, e)->data));
    for (const std::string* info : {&a, &b, &c, &d, &e}) EXPECT_EQ(*info, "FAIL(no data)");
  }
  std::string info;
  // Here the reply itself must exist, because code() takes 1000 from the error object although
  // there is no record to hand on.
  const auto refused = Read<S::MailTakeResponse>(EncryptUtility::Encrypt(error.dump()), info);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->code(), 1000);
}

// Starts a game server in the test process, points the network manager at it and creates an
// account. A test begins with an access token and no request in flight.
class ServerRepliesLoopbackTest : public platform_test::EngineTest {
 protected:
  // The in-memory preference store goes in first, so the steps after it work on fresh preferences.
  void SetUp() override {
    platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>());
    RegisterContentTypes();
    server = servers::GameServer::StartLoopback();
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the tests
    // can use server and net without checking them again.
    ASSERT_NE(server, nullptr);
    net = NetworkManager::Instance();
    ASSERT_NE(net, nullptr);
    net->gameApiUrl = server->Address();
    net->gatewayUrl = server->GatewayAddress();
    // Three seconds is well inside the ten that FramesUntil waits, so a request that times out can
    // still report before the wait gives up.
    net->requestTimeoutMs = 3000;
    // An account, so that the token names a caller.
    int calls = 0;
    net->CreateUser(ZELRALoginType::Guest, "pot-r", "우편함", HeroPortraitData{},
                    [&](R, const NetworkManager::LoginReply&, const std::string&) { ++calls; });
    // Waits for the callback and also for the manager to be idle, so the next request does not
    // start while this one is in flight.
    ASSERT_TRUE(FramesUntil([&] { return calls == 1 && !net->IsRequestInFlight(); }));
    ASSERT_TRUE(net->accessToken.has_value());
  }
  void TearDown() override { platform::Preferences::SetCurrent(nullptr); }

  // Runs engine frames one by one until done() holds, and returns false after ten seconds of real
  // time instead of hanging. The short sleep lets real time pass for the exchange with the server,
  // since the frame time of 1/60 is only simulated.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1, 1.0f / 60.0f);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // The fixture owns the server, which ends with the test. net is borrowed from
  // NetworkManager::Instance() and is not deleted here.
  std::unique_ptr<servers::GameServer> server;
  NetworkManager* net = nullptr;
};

// One counter runs through the whole test: each request adds one, so the waits expect 1, 2, 3, 4
// and 5 in turn. A callback that ran twice would make its wait fail.
TEST_F(ServerRepliesLoopbackTest, TheServersAnswersReachTheCallbacksAsRecords) {
  S::MailResponse mail;
  mail.mid = "m-7";
  mail.con = "post_title";
  mail.qty = 1;
  mail.items = S::IntArrays{{1, 1001, 3}};
  server->AddMail(NetworkManager::GetUUID(), mail);
  // A copy with another mid and qty, so the mail left after the take can be told from the one
  // taken.
  S::MailResponse kept = mail;
  kept.mid = "m-8";
  kept.qty = 2;
  server->AddMail(NetworkManager::GetUUID(), kept);
  S::GetUserInfoDetailResponse stored;
  stored.nickName = "이웃";
  stored.level = 12;
  server->SetUserDetail("other", stored);

  // The callbacks capture these locals by reference and run during FramesUntil, so the locals must
  // outlive the wait.
  std::optional<S::MailGetResponse> got;
  R gotResult = R::None;
  int calls = 0;
  net->RequestMailGet([&](R r, const std::optional<S::MailGetResponse>& record) {
    ++calls;
    gotResult = r;
    got = record;
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 1 && !net->IsRequestInFlight(); }));
  EXPECT_EQ(gotResult, R::Success);
  ASSERT_TRUE(got && got->mail);
  ASSERT_EQ(got->mail->size(), 2u);
  EXPECT_EQ(got->mail->at(0).mid, "m-7");
  // The second mail copied its items from the first, so its row is {1, 1001, 3} and index 2 is 3.
  EXPECT_EQ(got->mail->at(1).items->at(0).at(2), 3);

  std::optional<S::MailTakeResponse> taken;
  R takeResult = R::None;
  net->RequestMailTake("m-7", [&](R r, const std::optional<S::MailTakeResponse>& record) {
    ++calls;
    takeResult = r;
    taken = record;
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 2 && !net->IsRequestInFlight(); }));
  EXPECT_EQ(takeResult, R::Success);
  // The answer lists the mail left.
  ASSERT_TRUE(taken && taken->mail);
  ASSERT_EQ(taken->mail->size(), 1u);
  EXPECT_EQ(taken->mail->at(0).mid, "m-8");
  EXPECT_EQ(taken->mail->at(0).qty, 2);

  std::optional<S::GetUserInfoDetailResponse> detail;
  net->GetUserInfoDetail("other", false, [&](R, const std::optional<S::GetUserInfoDetailResponse>& record) {
    ++calls;
    detail = record;
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 3 && !net->IsRequestInFlight(); }));
  ASSERT_TRUE(detail.has_value());
  EXPECT_EQ(detail->nickName, "이웃");
  EXPECT_EQ(detail->level, 12);

  std::optional<S::RankRewardResponse> reward;
  R rewardResult = R::None;
  // No reward was set up on the server, so the test asks for success and a record but not for
  // particular contents.
  net->DragonRankReward(1, false, [&](R r, const std::optional<S::RankRewardResponse>& record) {
    ++calls;
    rewardResult = r;
    reward = record;
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 4 && !net->IsRequestInFlight(); }));
  EXPECT_EQ(rewardResult, R::Success);
  EXPECT_TRUE(reward.has_value());

  // A reply that does not decipher reaches the callback without a record.
  server->FailNext(200);
  // got still holds the first listing. Clearing it makes sure the empty value checked at the end
  // is not left over from before.
  got.reset();
  net->RequestMailGet([&](R, const std::optional<S::MailGetResponse>& record) {
    ++calls;
    got = record;
  });
  // The callback must still run for the unreadable reply, otherwise the counter stays at 4 and the
  // wait fails.
  ASSERT_TRUE(FramesUntil([&] { return calls == 5 && !net->IsRequestInFlight(); }));
  EXPECT_FALSE(got.has_value());
}

}  // namespace
