// The loopback platform server read the way a peer reads it: platform forms in (raw or escaped),
// enciphered JSON out, with the coupons, mail and backups of its tables.
#include "platform_server/platform_server.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "net/qd_crypt.h"
#include "platform/http_client.h"
#include "platform/utf8.h"

namespace {

using json = nlohmann::ordered_json;

class PlatformServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = servers::PlatformServer::StartLoopback();
    ASSERT_NE(server, nullptr);
    server->SetUtcTime(1800000000);
  }

  static std::string Cipher(const std::string& plain) { return QDCrypt::AESEncrypt256(plain, PayloadKeys::PlatformKey(), 32); }
  static std::string Raw(const std::string& function, const std::string& plain) {
    return "serviceName=vakstone&function=" + function + "&data=" + Cipher(plain) +
           "&length=" + std::to_string(platform::Utf16Length(plain));
  }
  std::pair<int64_t, std::string> PostBody(const std::string& body) {
    platform::HttpRequest request;
    request.url = server->Address();
    request.body = body;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.timeoutMs = 5000;
    const platform::HttpResponse response = platform::SendBlocking(request);
    return {response.status, response.body};
  }
  // The plain reply of a function.
  json Call(const std::string& function, const json& data) {
    const auto [status, body] = PostBody(Raw(function, data.dump()));
    EXPECT_EQ(status, 200) << body;
    std::string plain = QDCrypt::AESDecrypt256(body, PayloadKeys::PlatformKey(), 32);
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    return json::parse(plain);
  }

  std::unique_ptr<servers::PlatformServer> server;
};

TEST_F(PlatformServerTest, RawAndEscapedFormsReadAlikeAndBrokenOnesAreRefused) {
  const std::string plain = R"({"testStr":"a+b 용"})";
  const std::string cipher = Cipher(plain);
  const std::string length = std::to_string(platform::Utf16Length(plain));
  // Base64 "+" stays "+" raw; the escaped form reads the same.
  const std::string escaped = "serviceName=vakstone&function=cryptTest&data=" + NetworkManager::UrlEscape(cipher) + "&length=" + length;
  for (const std::string& body : {"serviceName=vakstone&function=cryptTest&data=" + cipher + "&length=" + length, escaped}) {
    const auto [status, reply] = PostBody(body);
    ASSERT_EQ(status, 200) << reply;
    std::string echoed = QDCrypt::AESDecrypt256(reply, PayloadKeys::PlatformKey(), 32);
    while (!echoed.empty() && echoed.back() == '\0') echoed.pop_back();
    EXPECT_EQ(json::parse(echoed), json::parse(plain));
  }
  std::string broken = cipher;
  broken[broken.size() - 5] = broken[broken.size() - 5] == 'A' ? 'B' : 'A';  // inside the MAC
  struct Case {
    std::string body;
    int64_t status;
  };
  const std::vector<Case> cases = {
      {"serviceName=vakstone&function=cryptTest&data=" + broken + "&length=" + length, 400},
      {"serviceName=vakstone&function=cryptTest&data=" + cipher + "&length=" + std::to_string(plain.size()), 400},
      {"serviceName=vakstone&function=cryptTest&data=%%%&length=1", 400},
      {"serviceName=vakstone&function=cryptTest&length=1", 400},
      {Raw("noSuchFunction", "{}"), 404},
  };
  for (const Case& c : cases) EXPECT_EQ(PostBody(c.body).first, c.status) << c.body;
}

TEST_F(PlatformServerTest, CouponsAnswerTheirCodesOnceForEachPlayer) {
  server->AddCoupon({"WELCOME", json::parse(R"([{"type":"Gold","cnt":10}])"), 0, 0});
  server->AddCoupon({"OLD", json::array(), 1700000000, 0});
  server->AddCoupon({"ONCE", json::array(), 0, 1});
  const auto redeem = [this](const std::string& code, const std::string& user) {
    return Call("confirmCoupon", {{"coupon", code}, {"userId", user}})["result"].get<int>();
  };
  EXPECT_EQ(redeem("WELCOME", "p1"), 200);
  EXPECT_EQ(redeem("WELCOME", "p1"), 1602);
  EXPECT_EQ(redeem("WELCOME", "p2"), 200);
  EXPECT_EQ(redeem("NOPE", "p1"), 1600);
  EXPECT_EQ(redeem("bad code!", "p1"), 1601);
  EXPECT_EQ(redeem("OLD", "p1"), 1604);
  EXPECT_EQ(redeem("ONCE", "p1"), 200);
  EXPECT_EQ(redeem("ONCE", "p2"), 1603);
  EXPECT_EQ(server->CouponUsers("WELCOME"), (std::vector<std::string>{"p1", "p2"}));
}

TEST_F(PlatformServerTest, BackupsMailAndTime) {
  EXPECT_EQ(Call("userDataRestore", {{"uid", "p1"}}), (json{{"info", 1}}));
  EXPECT_EQ(Call("userDataBackup", {{"uid", "p1"}, {"data", R"({"data":{"a":1}})"}}), (json{{"detail", nullptr}}));
  EXPECT_EQ(Call("userDataBackup", {{"uid", "p1"}, {"data", R"({"data":{"a":2}})"}}), (json{{"detail", nullptr}}));
  EXPECT_EQ(Call("userDataRestore", {{"uid", "p1"}})["detail"], json::parse(R"({"data":{"a":2}})"));
  EXPECT_TRUE(Call("userDataBackup", {{"uid", "p1"}, {"data", 5}})["detail"].is_string());
  // A saved document of 64 KiB goes through whole.
  json rows = json::array();
  for (int i = 0; i < 4500; ++i) rows.push_back({i, "item_" + std::to_string(i)});
  const std::string large = json{{"data", {{"invtWpn", rows}}}}.dump();
  ASSERT_GT(large.size(), 64u * 1024u);
  EXPECT_EQ(Call("userDataBackup", {{"uid", "p2"}, {"data", large}}), (json{{"detail", nullptr}}));
  EXPECT_EQ(server->Backup("p2"), large);
  EXPECT_EQ(Call("getCurrentTime", {{"currentTime", 0}})["currentTime"], 1800000000);

  server->AddWelcomeMail({0, "", 1, "hi", "op", R"([{"type":"Gold","cnt":1}])", "", "", false, false});
  const json first = Call("getMailList", {{"userId", "p1"}, {"listCount", 10}, {"page", 1}})["result"];
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["user_no"], "p1");
  // The welcome mail comes once.
  EXPECT_EQ(Call("getMailList", {{"userId", "p1"}, {"listCount", 10}, {"page", 1}})["result"].size(), 1u);
  EXPECT_EQ(Call("confirmMail", {{"mailId", first[0]["no"].dump()}, {"isDel", true}}), (json{{"success", true}}));
  EXPECT_EQ(Call("confirmMail", {{"mailId", first[0]["no"].dump()}, {"isDel", true}}), (json{{"success", false}}));
  EXPECT_TRUE(Call("getMailList", {{"userId", "p1"}, {"listCount", 10}, {"page", 1}})["result"].empty());
  EXPECT_EQ(server->Summary(),
            "confirmMail: 2\ngetCurrentTime: 1\ngetMailList: 3\nuserDataBackup: 4\nuserDataRestore: 2\n"
            "stored: backups 2, coupon uses 0, mail 1 (1 confirmed)\n");
}

TEST_F(PlatformServerTest, BackupsOutliveTheServerInItsDataFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("platform_server_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    auto first = servers::PlatformServer::StartLoopback(servers::PlatformServer::Options::InDataFolder(folder));
    ASSERT_NE(first, nullptr);
    server = std::move(first);
    Call("userDataBackup", {{"uid", "p9"}, {"data", "{}"}});
    server.reset();
  }
  auto again = servers::PlatformServer::StartLoopback(servers::PlatformServer::Options::InDataFolder(folder));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Backup("p9"), "{}");
  again.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
