/*
 * Drives the remote configuration service, which reads a JSON file on each fetch and then serves
 * typed values from memory. A test writes the file, starts a fetch and awaits it, and only then
 * looks at appConfig, because a fetch does not finish inside the call that starts it. A successful
 * fetch replaces the values, raises the event and then completes; a failed one changes nothing and
 * raises no event.
 */
#include "platform/services/remote_config_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/game_services_fixture.h"
#include "platform/log.h"

namespace {

using nlohmann::json;
using platform::EmbeddedRemoteConfigService;
using platform::ServiceErrorKind;
using platform_test::GameServicesTest;

class RemoteConfigTest : public GameServicesTest {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next fetch reads it.
  void Write(const std::string& text) { std::ofstream(folder / "remote_config.json", std::ios::binary) << text; }
};

TEST_F(RemoteConfigTest, TheContentConfigurationFetchesWithTheMinimumVersionAndNoLocks) {
  EmbeddedRemoteConfigService service(engine->dispatcher(),
                                      std::filesystem::path(RPG_TEST_SOURCE_DIR) / "content/services/remote_config.json");
  EXPECT_EQ(service.appConfig().GetLong("version_aos", -1), -1);  // nothing before the first fetch
  ASSERT_TRUE(Await(service.FetchConfigsAsync(json::object(), json::object())).succeeded());
  EXPECT_EQ(service.appConfig().GetLong("version_aos", -1), 0);
  // Compares parsed JSON, so spacing in the text does not matter.
  EXPECT_EQ(json::parse(service.appConfig().GetString("contentsLock", "{}")), json::parse(R"({"values":[]})"));
}

TEST_F(RemoteConfigTest, TypedValuesFallBackWhenMissingOrOfAnotherType) {
  Write(R"({"long": 12, "big": 18446744073709551615, "double": 1.5, "flag": true, "text": "x1", "lock": {"values": [3]}})");
  EmbeddedRemoteConfigService service(engine->dispatcher(), folder / "remote_config.json");
  Await(service.FetchConfigsAsync(json::object(), json::object()));
  const auto& config = service.appConfig();
  EXPECT_EQ(config.GetLong("long"), 12);
  // 18446744073709551615 is the largest unsigned 64-bit number and does not fit a signed one, so
  // the default is given, not a wrapped -1.
  EXPECT_EQ(config.GetLong("big", 7), 7);
  // 1.5 is not cut down to 1, although an integer is accepted as a double further down.
  EXPECT_EQ(config.GetLong("double", 7), 7);
  EXPECT_EQ(config.GetLong("text", 7), 7);
  EXPECT_EQ(config.GetLong("missing", 7), 7);
  EXPECT_DOUBLE_EQ(config.GetDouble("double"), 1.5);
  EXPECT_DOUBLE_EQ(config.GetDouble("long"), 12.0);
  EXPECT_TRUE(config.GetBool("flag"));
  EXPECT_TRUE(config.GetBool("long", true));
  EXPECT_EQ(config.GetString("text"), "x1");
  // A nested object read as a string comes back as compact JSON text.
  EXPECT_EQ(config.GetString("lock"), R"({"values":[3]})");
  EXPECT_EQ(config.GetString("missing", "{}"), "{}");
  EXPECT_TRUE(config.HasKey("flag"));
  EXPECT_EQ(config.GetKeys().size(), 6u);
}

TEST_F(RemoteConfigTest, AFetchRaisesTheEventBeforeItEndsAndAFailedOneKeepsTheOldValues) {
  Write(R"({"version_aos": 5})");
  EmbeddedRemoteConfigService service(engine->dispatcher(), folder / "remote_config.json");
  std::vector<std::string> order;
  service.AddFetchCompleted([&](const auto&) { order.push_back("event " + std::to_string(service.appConfig().GetLong("version_aos"))); });
  // A throwing listener must not fail the fetch; its exception is only logged.
  service.AddFetchCompleted([](const auto&) { throw std::runtime_error("listener fault"); });
  auto fetch = service.FetchConfigsAsync(json::object(), json::object());
  fetch.OnCompleted([&](const auto&) { order.push_back("done"); });
  EXPECT_FALSE(fetch.isDone());
  // Started before the wait, since the listeners run during it.
  platform::LogCapture logs;
  Await(fetch);
  EXPECT_TRUE(fetch.succeeded());
  // The event already sees 5, so the new values are in place before listeners are called.
  EXPECT_EQ(order, (std::vector<std::string>{"event 5", "done"}));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "listener fault"));

  // One text does not parse and the other parses but is not an object; both leave the earlier 5 in
  // force.
  for (const char* broken : {"not json", "[1, 2]"}) {
    Write(broken);
    const auto failed = Await(service.FetchConfigsAsync(json::object(), json::object()));
    ASSERT_TRUE(failed.failed()) << broken;
    EXPECT_EQ(failed.error().kind, ServiceErrorKind::Other);
    EXPECT_EQ(service.appConfig().GetLong("version_aos"), 5);
  }
  std::filesystem::remove(folder / "remote_config.json");
  EXPECT_TRUE(Await(service.FetchConfigsAsync(json::object(), json::object())).failed());

  Write(R"({"version_aos": 6})");
  // Applies to one fetch only: the file is valid, yet this fetch fails, and the one after it reads
  // 6.
  service.testHooks().FailNext(ServiceErrorKind::RateLimit, "later");
  EXPECT_EQ(Await(service.FetchConfigsAsync(json::object(), json::object())).error().kind, ServiceErrorKind::RateLimit);
  EXPECT_EQ(order.size(), 2u);  // no event for any failed fetch
  Await(service.FetchConfigsAsync(json::object(), json::object()));
  EXPECT_EQ(service.appConfig().GetLong("version_aos"), 6);
}

}  // namespace
