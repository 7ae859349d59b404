// The platform-server client against a real loopback platform server: the queued client's ids,
// body and pacing, its failures and their reasons, the request routines and their reply handlers,
// the one-shot post and the mail post record.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/items/reward_item_data.h"
#include "net/auth_manager.h"
#include "net/data_request.h"
#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "net/post_response.h"
#include "net/qd_crypt.h"
#include "net/qd_https_object.h"
#include "net/qd_request_post.h"
#include "net/qd_utill_manager.h"
#include "platform/game_services_fixture.h"
#include "platform/log.h"
#include "platform/services/application.h"
#include "platform/utf8.h"
#include "platform_server/platform_server.h"

namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using platform::LogLevel;

// One call of a reply callback. reply is empty when the request failed, and at is the unscaled
// engine time of the delivery, which the pacing test compares.
struct Delivered {
  int id = 0;
  std::optional<std::string> reply;
  double at = 0.0;
};

// Adds a loopback platform server and a signed-in anonymous player to the services fixture. The
// client is a single instance shared by all callers, so tests reach it through Client(), which
// points it at this test's server.
class PlatformClientTest : public platform_test::GameServicesTest {
 protected:
  void SetUp() override {
    // The pending ids are static state; any left by an earlier test would upset the tests that
    // count them.
    DataRequest::ClearPendingIds();
    server = servers::PlatformServer::StartLoopback();
    ASSERT_NE(server, nullptr);
    ASSERT_TRUE(Await(auth->InitializeAsync()).succeeded());
    ASSERT_TRUE(Await(auth->SignInAnonymouslyAsync()).succeeded());
    // Hands over a plain pointer to the fixture's auth service, which is why TearDown takes it
    // back before the fixture goes away.
    AuthManager::UseServices(auth.get(), nullptr);
  }
  void TearDown() override {
    AuthManager::UseServices(nullptr, nullptr);
    DataRequest::ClearPendingIds();
  }

  // The client on the loopback server; in lockstep its passes follow the manual clock.
  QdHttpsObject& Client(bool lockstep = false, float term = 0.02f) {
    // Lockstep is only switched on here; a later call without it leaves the mode as it was.
    if (lockstep) engine->dispatcher().SetLockstep(true);
    QdHttpsObject* client = QdHttpsObject::Instance();
    // Set on each call, since the instance may still hold another address or key. Run() goes
    // through here as well, which also puts the pacing back to its default.
    client->setMirelService(server->Address(), client->serviceName(), PayloadKeys::PlatformKey());
    client->setRequestTermTime(term);
    return *client;
  }
  // Frames with a little real time between them, until done (false after 10 s of real time).
  bool FramesUntil(const std::function<bool()>& done, float dt = 0.02f) {
    // The limit is in real time because the replies cross a real socket, however much engine time
    // the frames add.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1, dt);
      // Gives the network traffic real time to move; frames alone would advance the engine clock
      // without waiting for it.
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  ResponseDelegate Into(std::vector<Delivered>& delivered) {
    // The callback keeps references to the fixture and to the list, so both have to outlive the
    // request.
    return [this, &delivered](int id, const std::optional<std::string>& reply) {
      delivered.push_back({id, reply, clock->unscaledTimeAsDouble()});
    };
  }
  static std::optional<json> Read(const std::optional<std::string>& reply) {
    if (!reply) return std::nullopt;
    // The platform cipher leaves the zeros of its last block on the deciphered text. They are no
    // part of the JSON, so they are trimmed before parsing.
    std::string text = *reply;
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return json::parse(text);
  }
  // Runs a request routine to its end.
  void Run(platform::Routine routine) {
    // Called for its effect: it sets address, key and pacing before the routine starts.
    QdHttpsObject& client = Client();
    (void)client;
    const platform::RoutineHandle handle = client.StartRoutine(std::move(routine));
    ASSERT_TRUE(FramesUntil([&] { return !handle.IsRunning(); }));
  }

  std::unique_ptr<servers::PlatformServer> server;
};

TEST_F(PlatformClientTest, IdsWrapAndAnIdStillQueuedIsRefused) {
  QdHttpsObject& client = Client(true);
  // One client on a persistent object of its own name.
  EXPECT_EQ(client.node()->name(), "QdHttpsObject");
  EXPECT_EQ(QdHttpsObject::Instance(), &client);
  // requestId() takes the next id, just as addRequest does, so 1 is used up here and the request
  // gets 2.
  EXPECT_EQ(client.requestId(), 1);
  EXPECT_EQ(client.addRequest("cryptTest", "{}", nullptr), 2);
  // The counter runs up to the largest 32-bit int and then restarts at 0, not at a negative
  // number. After 2147483647, 0 and 1, the next id is 2.
  client.SetLastRequestId(2147483646);
  EXPECT_EQ(client.requestId(), 2147483647);
  EXPECT_EQ(client.requestId(), 0);
  EXPECT_EQ(client.requestId(), 1);
  // Id 2 is still queued (no frame ran): refused, and the counter moved on all the same.
  platform::LogCapture capture;
  EXPECT_EQ(client.addRequest("cryptTest", "{}", nullptr), -1);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "이전에 요청한 아직 처리중인 아이디입니다. (id : 2)"));
  EXPECT_EQ(client.addRequest("cryptTest", "{}", nullptr), 3);
  // The requests with ids 2 and 3; the refused one was not queued.
  EXPECT_EQ(client.queuedCount(), 2u);
}

TEST_F(PlatformClientTest, TheBodyCarriesRawBase64TheUtf16LengthAndThePlatformBlock) {
  // The block goes in front of the members, and the comma is written only when there are members
  // to separate.
  EXPECT_EQ(QdHttpsObject::addPlatformInfo("{}", "{\"index\":1}"), "{\"platform\":{\"index\":1}}");
  EXPECT_EQ(QdHttpsObject::addPlatformInfo("{\"a\":1}", "{\"index\":1}"), "{\"platform\":{\"index\":1},\"a\":1}");

  QdHttpsObject& client = Client();
  RequestInfo info;
  info.reqData = R"({"senderName":"용사"})";  // 19 UTF-16 units, 23 bytes
  info.addRequestAddInfo(QdHttpsObject::MIREL_FUNCNAME_KEY, "sendMail");
  // The 23 bytes fill one 32-byte block, but the length sent is 19: it counts the text before the
  // zeros are added, in UTF-16 units.
  const std::string body = client.getRequestPostData(info);
  ASSERT_TRUE(body.starts_with("serviceName=vakstone&function=sendMail&data=")) << body;
  EXPECT_TRUE(body.ends_with("&length=19")) << body;
  // Steps over the six characters of "&data=" to the start of the cipher text, which runs up to
  // "&length=".
  const size_t data = body.find("&data=") + 6;
  const std::string cipher = body.substr(data, body.find("&length=") - data);
  EXPECT_EQ(cipher.find('%'), std::string::npos) << "Base64 goes out unescaped";
  std::string plain = QDCrypt::AESDecrypt256(cipher, PayloadKeys::PlatformKey(), 32);
  while (!plain.empty() && plain.back() == '\0') plain.pop_back();
  EXPECT_EQ(plain, info.reqData);
  // The test block carries "testMode" in place of "hashKey".
  client.setCheckTest(true);
  const std::string testBody = client.getRequestPostData(info);
  client.setCheckTest(false);
  const size_t testData = testBody.find("&data=") + 6;
  std::string testPlain =
      QDCrypt::AESDecrypt256(testBody.substr(testData, testBody.find("&length=") - testData), PayloadKeys::PlatformKey(), 32);
  while (!testPlain.empty() && testPlain.back() == '\0') testPlain.pop_back();
  // An ordered_json object compares its members in sequence, so this also fixes their order:
  // index, testMode, version.
  EXPECT_EQ(json::parse(testPlain)["platform"], (json{{"index", 1}, {"testMode", ""}, {"version", platform::Application::version()}}));
  // The length covers the text with the platform block already in it, without the filling zeros.
  EXPECT_TRUE(testBody.ends_with("&length=" + std::to_string(platform::Utf16Length(testPlain)))) << testBody;

  // With the block on, the server reads it in front of the members; a second request carries
  // only its own fields.
  client.setCheckApply(true);
  std::vector<Delivered> delivered;
  QDUtillManager::instance().requestMirel_SendMail(Into(delivered), "용사", "someone", "hello");
  // The block is read when the request goes out.
  ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 1; }));
  client.setCheckApply(false);
  QDUtillManager::instance().requestMirel_CryptTest(Into(delivered));
  ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 2; }));
  const auto received = server->ReceivedRequests();
  ASSERT_EQ(received.size(), 2u);
  ASSERT_EQ(received[0].status, 200);
  ASSERT_TRUE(received[0].data.contains("platform")) << received[0].data.dump();
  EXPECT_EQ(received[0].data["platform"]["index"], 1);
  EXPECT_EQ(received[0].data["platform"]["hashKey"], "");
  EXPECT_EQ(received[0].data["senderName"], "용사");
  EXPECT_EQ(received[1].function, "cryptTest");
  // The block belongs to one request and is not carried over to the next.
  EXPECT_FALSE(received[1].data.contains("platform"));
  EXPECT_EQ(Read(delivered[1].reply), (json{{"testStr", "Test"}, {"testInt", 1234}, {"testDouble", 1234.1234}}));
  // Sent mail is stored with its item text, nothing granted.
  ASSERT_EQ(server->Mails().size(), 1u);
  EXPECT_EQ(server->Mails()[0].item, R"({"coin":30,"cash":10})");
}

TEST_F(PlatformClientTest, FailuresReachTheCallbackEmptyWithTheirReason) {
  QdHttpsObject& client = Client();
  // A port nothing listens on.
  const int closedPort = 1;
  struct Case {
    std::function<void()> arrange;
    int64_t status;
    std::string message;
  };
  // A known status is reported by name, an unknown one by number. The last three all carry 200,
  // even the connection that was never made, so only the message tells them apart. The closed port
  // has to come last: it leaves the client on that address, where the other cases could not reach
  // the server.
  const std::vector<Case> cases = {
      {[&] { server->FailNext(404); }, 404, "NotFound"},
      {[&] { server->FailNext(499); }, 499, "request error code : 499"},
      {[&] { server->AnswerNextWith(""); }, 200, "request error : response length <= 0"},
      {[&] { server->AnswerNextWith("<html>not a cipher</html>"); }, 200, "request error : response decrypt fail"},
      {[&] { client.setMirelService("http://127.0.0.1:" + std::to_string(closedPort), "vakstone", PayloadKeys::PlatformKey()); },
       200, "request fail code : 7, msg : "},
  };
  for (const Case& c : cases) {
    c.arrange();
    std::optional<HttpRequestError> error;
    bool called = false;
    // Starts filled, so that an empty value afterwards proves that the callback passed no reply.
    std::optional<std::string> reply = "unset";
    // The callback asks for its error at once: the delivery holds no lock while calling back.
    const int id = QDUtillManager::instance().requestMirel_GetCurentTime([&](int replyId, const std::optional<std::string>& r) {
      called = true;
      reply = r;
      // The error is already stored when the callback runs, under the id the callback receives.
      error = client.getError(replyId);
    });
    ASSERT_TRUE(FramesUntil([&] { return called; })) << c.message;
    EXPECT_FALSE(reply.has_value()) << c.message;
    ASSERT_TRUE(error.has_value()) << c.message;
    EXPECT_EQ(error->reqStatusCode, c.status) << c.message;
    EXPECT_TRUE(error->msg.starts_with(c.message)) << error->msg;
    // getError removes what it returns, so asking a second time finds nothing.
    EXPECT_FALSE(client.getError(id).has_value()) << "taken out once";
  }
  // The worker went on: a sound request after them is answered.
  client.setMirelService(server->Address(), "vakstone", PayloadKeys::PlatformKey());
  std::vector<Delivered> delivered;
  QDUtillManager::instance().requestMirel_GetCurentTime(Into(delivered));
  ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 1; }));
  ASSERT_TRUE(Read(delivered[0].reply).has_value());
  EXPECT_TRUE(Read(delivered[0].reply)->contains("currentTime"));
}

TEST_F(PlatformClientTest, StoringThe102ndErrorFirstEmptiesTheMap) {
  // A term of 1 ms under frames of 10 ms lets the 102 requests go through quickly.
  QdHttpsObject& client = Client(false, 0.001f);
  server->FailNext(404, 102);
  std::vector<Delivered> delivered;
  for (int i = 0; i < 101; ++i) client.addRequest("getCurrentTime", "{}", Into(delivered));
  ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 101; }, 0.01f));
  // All 101 errors are still held because nothing asked for them. Storing one more finds the map
  // too full, empties it and then adds the new error, so the count drops from 101 to 1.
  EXPECT_EQ(client.errorCount(), 101u);
  client.addRequest("getCurrentTime", "{}", Into(delivered));
  ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 102; }, 0.01f));
  EXPECT_EQ(client.errorCount(), 1u);
  EXPECT_EQ(client.getError(delivered.back().id)->msg, "NotFound");
}

TEST_F(PlatformClientTest, RequestsGoOutAndRepliesComeBackASecondApartOnTheEngineClock) {
  QdHttpsObject& client = Client(true, 1.0f);
  std::vector<Delivered> delivered;
  const int first = QDUtillManager::instance().requestMirel_GetCurentTime(Into(delivered));
  const int second = QDUtillManager::instance().requestMirel_CryptTest(Into(delivered));
  std::vector<double> sent;
  // At most 100 frames of 0.05 s, five seconds of engine time, which is ample for two requests one
  // second apart. The cap ends the loop if a reply never comes.
  for (int frame = 0; frame < 100 && delivered.size() < 2; ++frame) {
    // Arrivals are read after each frame, so a send time is known to within one frame.
    Frames(1, 0.05f);
    while (sent.size() < server->ReceivedRequests().size()) sent.push_back(clock->unscaledTimeAsDouble());
  }
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(delivered.size(), 2u);
  // The small tolerance takes up the rounding in a sum of many 0.05f steps.
  EXPECT_GE(sent[1] - sent[0], 1.0 - 1e-6);
  EXPECT_EQ(delivered[0].id, first);
  EXPECT_EQ(delivered[1].id, second);
  EXPECT_GE(delivered[1].at - delivered[0].at, 1.0 - 1e-6);
  EXPECT_EQ(client.queuedCount(), 0u);
}

TEST_F(PlatformClientTest, BackupAndRestoreKeepTheDocumentOfThePlayer) {
  auto nothing = std::make_shared<DataRequest>();
  // Nothing has been saved for this player yet: the routine still finishes, but without success
  // and with error code 1.
  Run(DataRequest::RoutineRequestData(nothing));
  EXPECT_TRUE(nothing->IsFinished);
  EXPECT_FALSE(nothing->IsSuccess);
  EXPECT_EQ(nothing->errorCode, 1);

  const json document = {{"data", {{"hero", {{"level", 120}}}, {"wealth", {1, 2, 3}}}}};
  auto save = std::make_shared<DataRequest>(document);
  bool finished = false;
  // Has to be set before the routine runs, or the finish would pass unnoticed.
  save->onFinished = [&] { finished = true; };
  Run(DataRequest::RoutineRequestSave(save, document));
  EXPECT_TRUE(finished);
  EXPECT_TRUE(save->IsSuccess);
  // Compared as text, so the server must hold the document exactly as sent, member order included.
  EXPECT_EQ(server->Backup(DataRequest::UserPlatformId()), document.dump());

  auto load = std::make_shared<DataRequest>();
  Run(DataRequest::RoutineRequestData(load));
  EXPECT_TRUE(load->IsSuccess);
  EXPECT_EQ(load->Response, document.dump());

  // A backup the server refuses: its detail is logged and kept.
  server->AnswerNextWith(QDCrypt::AESEncrypt256(R"({"detail":"disk full"})", PayloadKeys::PlatformKey(), 32));
  // The prepared answer is enciphered under the platform key, so it deciphers properly and the
  // refusal is read from its "detail", not from a transport error.
  auto refused = std::make_shared<DataRequest>(document);
  platform::LogCapture capture;
  Run(DataRequest::RoutineRequestSave(refused, document));
  EXPECT_FALSE(refused->IsSuccess);
  EXPECT_EQ(refused->Response, "disk full");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "disk full"));
}

TEST_F(PlatformClientTest, EachReplyFinishesOnlyItsOwnRoutine) {
  QdHttpsObject& client = Client(false, 0.02f);
  // The first reply is slow; the second routine must not finish on it, nor the first on the second.
  auto mail = std::make_shared<DataRequest>();
  auto load = std::make_shared<DataRequest>();
  server->AddWelcomeMail({0, "", 1, "hello", "operator", R"([{"type":"Gold","cnt":100}])", "", "", false, false});
  const platform::RoutineHandle first = client.StartRoutine(DataRequest::RoutineGetMail(mail));
  const platform::RoutineHandle second = client.StartRoutine(DataRequest::RoutineRequestData(load));
  // Both ids are pending before any frame has run: starting a routine carries it as far as its
  // request.
  EXPECT_EQ(DataRequest::PendingIds().size(), 2u);
  ASSERT_TRUE(FramesUntil([&] { return !first.IsRunning() && !second.IsRunning(); }));
  EXPECT_TRUE(mail->IsSuccess);
  ASSERT_TRUE(mail->Response.has_value());
  const json list = json::parse(*mail->Response);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["title"], "hello");
  // This player has no backup, so the load ends with error code 1 while the mail routine succeeds.
  EXPECT_EQ(load->errorCode, 1);

  // A reply whose id is not waiting is ignored.
  DataRequest stray;
  // The reply is well formed; its id alone keeps it from being taken.
  stray.RequestGetMail(12345, std::string(R"({"result":[]})"));
  EXPECT_FALSE(stray.IsSuccess);

  // A garbage 200 body: the routine ends unsuccessful, "응답 실패" logged, and the next one works.
  server->AnswerNextWith("garbage");
  auto broken = std::make_shared<DataRequest>();
  platform::LogCapture capture;
  // The server's answer is replaced, and the mail can still be confirmed by the routine after it.
  Run(DataRequest::RoutineConfirmMail(broken, std::to_string(server->Mails()[0].no)));
  EXPECT_TRUE(broken->IsFinished);
  EXPECT_FALSE(broken->IsSuccess);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "응답 실패"));
  auto confirm = std::make_shared<DataRequest>();
  Run(DataRequest::RoutineConfirmMail(confirm, std::to_string(server->Mails()[0].no)));
  EXPECT_TRUE(confirm->IsSuccess);
  EXPECT_EQ(confirm->Response, "true");
  // Confirming marks the mail as deleted but leaves it in the server's list.
  EXPECT_TRUE(server->Mails()[0].deleted);

  // A confirm reply without "success" leaves the request unsuccessful.
  server->AnswerNextWith(QDCrypt::AESEncrypt256("{}", PayloadKeys::PlatformKey(), 32));
  auto empty = std::make_shared<DataRequest>();
  Run(DataRequest::RoutineConfirmMail(empty, "1"));
  EXPECT_FALSE(empty->IsSuccess);
}

TEST_F(PlatformClientTest, AFailedRequestIsFinishedAtOnce) {
  int calls = 0;
  const std::shared_ptr<DataRequest> failed = DataRequest::FaildRequest([&](DataRequest& r) {
    ++calls;
    EXPECT_TRUE(r.IsFinished);
  });
  // The callback has run by the time the call returns, and it already sees the request as
  // finished. No routine or frame is involved.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(failed->IsFinished);
  EXPECT_FALSE(failed->IsSuccess);
  EXPECT_TRUE(failed->Request.is_null());
}

TEST_F(PlatformClientTest, APostGivesItsRewardsInOrderOnce) {
  PostResponse post;
  post.no = 7;
  post.user_no = "u";
  EXPECT_TRUE(post.Rewards().empty());
  PostResponse gifts;
  gifts.no = 7;
  gifts.user_no = "u";
  gifts.content = R"([{"type":"Gold","cnt":100},{"type":"pet","cnt":3}])";
  // The text content is turned into one reward per entry. The list is handed out by reference, and
  // two calls give the same object.
  ASSERT_EQ(gifts.Rewards().size(), 2u);
  EXPECT_EQ(gifts.Rewards()[0].type(), RewardItemType::Goods);
  EXPECT_EQ(gifts.Rewards()[0].count, 100);
  // The pet reward needs the pet table to be filled in; its place in the order is kept all the same.
  EXPECT_EQ(&gifts.Rewards(), &gifts.Rewards());
  // The contents differ, one being unset, and the posts still count as equal; a different user_no
  // is enough to part them.
  EXPECT_TRUE(post.Equals(gifts));
  gifts.user_no = "v";
  EXPECT_FALSE(post.Equals(gifts));
}

TEST_F(PlatformClientTest, TheOneShotPostSpeaksTheEscapedFormUnderTheServiceKey) {
  QDRequestPost* post = QDRequestPost::Instance();
  // This post has an address of its own, separate from the queued client's.
  post->reqUrl = server->Address();
  // Also serves as the sign that the callback has run, so the waits below look for a value in it.
  std::optional<NetworkRequestResult> result;
  std::string text;
  post->req_qd_api("cryptTest", R"({"testStr":"a b+c"})", [&](NetworkRequestResult r, const std::string& t) {
    result = r;
    text = t;
  });
  ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, NetworkRequestResult::Success);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  // The server sends the text back; the space and the plus sign must come through the form
  // encoding unchanged.
  EXPECT_EQ(text, R"({"testStr":"a b+c"})");
  EXPECT_EQ(server->ReceivedRequests().back().serviceName, "ZELRAS");

  // Without this the next wait would end at once on the first result.
  result.reset();
  server->AnswerNextWith("not cipher text");
  platform::LogCapture capture;
  post->req_qd_api("cryptTest", "{}", [&](NetworkRequestResult r, const std::string& t) {
    result = r;
    text = t;
  });
  ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, NetworkRequestResult::Fail);
  // On failure the text holds the reason instead of a reply, and the same text is logged as an
  // error.
  EXPECT_TRUE(text.starts_with("res decrypt exception : ")) << text;
  EXPECT_TRUE(capture.Contains(LogLevel::Error, text));
}

TEST_F(PlatformClientTest, TheSaveRoadsBackupGoesToThePlatformServer) {
  // Points the shared client at the loopback server before the save hook uses it.
  Client();
  NetworkManager* network = NetworkManager::Instance();
  // Sets the backupSave hook that the next line calls, so it has to come first.
  DataRequest::InstallBackupSave(*network);
  network->backupSave(json{{"data", {{"hero", {{"level", 100}}}}}});
  // The hook returns with its request under way; the pending id is removed once the reply is
  // handled, which is what the wait looks for.
  ASSERT_EQ(DataRequest::PendingIds().size(), 1u);
  ASSERT_TRUE(FramesUntil([] { return DataRequest::PendingIds().empty(); }));
  // Stops the test if nothing was stored, since the next line reads the value.
  ASSERT_TRUE(server->Backup(DataRequest::UserPlatformId()).has_value());
  EXPECT_EQ(json::parse(*server->Backup(DataRequest::UserPlatformId()))["data"]["hero"]["level"], 100);
}

}  // namespace
