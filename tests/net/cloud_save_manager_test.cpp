// The cloud-save client over the embedded cloud save in a temporary data folder.
#include "net/cloud_save_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "net/network_manager.h"
#include "platform/game_services_fixture.h"
#include "platform/log.h"

namespace {

using Game::Network::Server::IntArrays;
using Game::Network::Server::LoginData;
using Game::Network::Server::LongArrays;
using nlohmann::json;
using platform::LogCapture;
using platform::LogLevel;
using platform::ServiceErrorKind;


// A saved document: "pet" holds a text, "buff" is absent, "drScore" and an unknown member ride along.
const json kDocument = {
    {"info", {{"userId", "u1"}, {"deviceIdentifier", "dev-1"}, {"lastSaveTime", 638000000000000000}}},
    {"userSheet", {{"level", "12"}, {"gold", "3400"}}},
    {"invtWpn", {{1, 2, 3}, {4, 5, 6}}},
    {"pet", "not a pet"},
    {"drScore", {{"step", 3}}},
    {"whatever", 1},
};

// New-account defaults with a mark in the fields the document must not touch.
LoginData Defaults() {
  LoginData data;
  data.info.deviceIdentifier = "default-device";
  data.sheet.level = 1;
  data.datum.invtWpn = IntArrays{};
  // The list starts filled and the pet starts with a selection of its own, so a value kept from
  // the caller can be told from one that was reset to empty.
  data.datum.buff = LongArrays{{7, 8}};
  data.datum.pet = Game::Network::Server::UserPetDataForServer{};
  data.datum.pet->selected = 5;
  return data;
}

// The client comes from Instance() and outlives a test, while the cloud belongs to the fixture.
// SetUp therefore points the client at the current cloud every time, which also undoes the null
// service that two of the tests leave behind. Signing in comes first, before the client gets its
// service.
class CloudSaveManagerTest : public platform_test::GameServicesTest {
 protected:
  void SetUp() override {
    SignedInGuest();
    client = CloudSaveManager::Instance();
    ASSERT_NE(client, nullptr);
    client->SetService(cloud.get());
  }

  // A failed ASSERT ends only this helper, not the test that called it. A test that relies on the
  // stored row has to check for it, as the failed-listing test does by asserting one row.
  void StoreDocument(const json& document = kDocument) {
    ASSERT_TRUE(Await(client->ForceSaveMultipleData({{"data", document}})).succeeded());
  }

  // Runs frames until the save road's answer came.
  void Pump(const std::optional<std::optional<std::string>>& answer) {
    // The outer optional tells whether the callback ran, the inner one holds the error text, if
    // there is one. The parameter is a reference, so the loop sees the answer once a callback has
    // written it. After ten seconds the loop gives up without reporting a failure, so callers
    // assert has_value() before they read the answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
  }

  CloudSaveManager* client = nullptr;
};

TEST_F(CloudSaveManagerTest, SavedDocumentListsLoadsAndFillsTheLoginRecord) {
  EXPECT_TRUE(Await(client->GetKeysInCloud()).result().empty());
  const auto saved = Await(client->ForceSaveMultipleData({{"data", kDocument}}));
  ASSERT_TRUE(saved.succeeded());
  // One entry comes back for each key saved, here a single non-empty text under "data".
  EXPECT_EQ(saved.result().size(), 1u);
  EXPECT_FALSE(saved.result().at("data").empty());

  EXPECT_EQ(Await(client->GetKeysInCloud()).result(), std::vector<std::string>{"data"});
  const auto loaded = Await(client->LoadAllAsync());
  ASSERT_TRUE(loaded.succeeded());
  // The comparison is between parsed values, so spacing in the stored text does not matter. The
  // member the login record does not know, "whatever", must come back as well.
  EXPECT_EQ(loaded.result().at("data").value(), kDocument);

  LoginData data = Defaults();
  CloudSaveManager::UpdateLoginData(data, loaded.result());
  EXPECT_EQ(data.info.userId, "u1");
  EXPECT_EQ(data.info.deviceIdentifier, "dev-1");
  // The save time is far beyond 32 bits and has to stay a 64-bit number all the way. The sheet's
  // level and gold are texts in the document, "12" and "3400", and arrive in the record as
  // numbers.
  EXPECT_EQ(data.info.lastSaveTime, 638000000000000000);
  EXPECT_EQ(data.sheet.level, 12);
  EXPECT_EQ(data.sheet.gold, 3400);
  EXPECT_EQ(data.datum.invtWpn, (IntArrays{{1, 2, 3}, {4, 5, 6}}));
  // Absent and unreadable members keep the caller's values.
  EXPECT_EQ(data.datum.buff, (LongArrays{{7, 8}}));
  // The document's "pet" is a text, which cannot be read as pet data. The optional must stay
  // filled with the caller's selection of 5, neither emptied nor replaced by a default pet.
  ASSERT_TRUE(data.datum.pet.has_value());
  EXPECT_EQ(data.datum.pet->selected, 5);
}

TEST_F(CloudSaveManagerTest, WithoutADataItemNothingChanges) {
  LogCapture capture;
  LoginData data = Defaults();
  // Two updates run here, one with no items and one with only a "ban" item. Each logs one error,
  // hence the count of 2, and neither throws, unlike a "data" item whose value is corrupted.
  CloudSaveManager::UpdateLoginData(data, {});
  platform::CloudSaveItems banOnly;
  banOnly["ban"] = {"ban", "true", "lock"};
  CloudSaveManager::UpdateLoginData(data, banOnly);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "No data to update."));
  EXPECT_EQ(data.info.deviceIdentifier, "default-device");
  EXPECT_EQ(data.sheet.level, 1);
}

TEST_F(CloudSaveManagerTest, ACorruptedDataValueFailsAndLeavesTheRecord) {
  // Three of these values are valid JSON but not objects, and the third is an object cut off in
  // the middle. Parse errors and type errors of the JSON library share the base class
  // json::exception, so one check covers both. The record is built anew for each value, so a
  // change made before the throw would show.
  for (const std::string valueJson : {"\"a text\"", "[1,2]", "{\"info\": ", "12"}) {
    platform::CloudSaveItems items;
    items["data"] = {"data", valueJson, "lock"};
    LoginData data = Defaults();
    EXPECT_THROW(CloudSaveManager::UpdateLoginData(data, items), nlohmann::json::exception) << valueJson;
    EXPECT_EQ(data.info.deviceIdentifier, "default-device") << valueJson;
    EXPECT_EQ(data.sheet.level, 1) << valueJson;
    EXPECT_EQ(data.datum.buff, (LongArrays{{7, 8}})) << valueJson;
  }
}

TEST_F(CloudSaveManagerTest, OnlyAKeyOfExactlyBanIsTheBanMark) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Ban", false}, {"banned", false}, {"BAN", false}, {"ban", true}};
  // The keys pile up, since nothing is deleted between the cases. "ban" has to stay last: once it
  // is stored, every later check would answer true. By then the three near misses are stored
  // beside it.
  for (const auto& [key, banned] : cases) {
    ASSERT_TRUE(Await(client->ForceSaveSingleData(key, "1")).succeeded()) << key;
    LogCapture capture;
    // Each check asks again: the key saved just before is seen.
    EXPECT_EQ(Await(client->IsBannedUser()).result(), banned) << key;
    EXPECT_TRUE(capture.Contains(LogLevel::Info, banned ? "This user is banned." : "This user is not banned."));
  }
}

TEST_F(CloudSaveManagerTest, AFailedBanCheckAnswersNotBannedAndLogsTheError) {
  // The mark is really stored, so the false answers below come from the failed request and not
  // from a missing key.
  ASSERT_TRUE(Await(client->ForceSaveSingleData("ban", "1")).succeeded());
  for (const auto kind : {ServiceErrorKind::RateLimit, ServiceErrorKind::Other}) {
    LogCapture capture;
    cloud->testHooks().FailNext(kind, "too many");
    const auto check = Await(client->IsBannedUser());
    ASSERT_TRUE(check.succeeded());
    EXPECT_FALSE(check.result());
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
  }
}

TEST_F(CloudSaveManagerTest, AFailedListingOrLoadFailsItsTaskAndWritesNothing) {
  StoreDocument();
  const auto before = StoredRows(folder);
  ASSERT_EQ(before.size(), 1u);

  LogCapture capture;
  // FailNext is armed again before each call that should fail, as one arming covers one request.
  // The kind and message given here must reach the task's error unchanged.
  cloud->testHooks().FailNext(ServiceErrorKind::RateLimit, "slow down");
  const auto keys = Await(client->GetKeysInCloud());
  ASSERT_TRUE(keys.failed());
  EXPECT_EQ(keys.error().kind, ServiceErrorKind::RateLimit);
  EXPECT_EQ(keys.error().message, "slow down");

  cloud->testHooks().FailNext(ServiceErrorKind::Other, "broken");
  const auto all = Await(client->LoadAllAsync());
  ASSERT_TRUE(all.failed());
  EXPECT_EQ(all.error().message, "broken");
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);

  EXPECT_EQ(StoredRows(folder), before);
}

TEST_F(CloudSaveManagerTest, EverySaveErrorFailsItsTask) {
  StoreDocument();
  const auto before = StoredRows(folder);
  LogCapture capture;
  // Each armed failure is paired with one call, which gives five errors for five calls. The saves
  // aim at the key that already holds the document, so a write that slipped through would change
  // the stored row and break the comparison below.
  cloud->testHooks().FailNext(ServiceErrorKind::RateLimit, "x");
  EXPECT_TRUE(Await(client->ForceSaveMultipleData({{"data", json::object()}})).failed());
  cloud->testHooks().FailNext(ServiceErrorKind::Validation, "x");
  EXPECT_TRUE(Await(client->ForceSaveObjectData("data", json::object())).failed());
  cloud->testHooks().FailNext(ServiceErrorKind::Other, "x");
  EXPECT_TRUE(Await(client->ForceSaveSingleData("data", "1")).failed());
  cloud->testHooks().FailNext(ServiceErrorKind::Other, "x");
  EXPECT_TRUE(Await(client->RetrieveSpecificData<int>("data")).failed());
  cloud->testHooks().FailNext(ServiceErrorKind::Other, "x");
  EXPECT_TRUE(Await(client->ListAllCustomKeys("shared")).failed());
  EXPECT_EQ(capture.Count(LogLevel::Error), 5u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ForceSaveMultipleData failed (RateLimit): x"));
  EXPECT_EQ(StoredRows(folder), before);

  // Without a service every call fails at once, and the ban check still answers false.
  client->SetService(nullptr);
  EXPECT_TRUE(client->LoadAllAsync().failed());
  const auto check = client->IsBannedUser();
  ASSERT_TRUE(check.succeeded());
  EXPECT_FALSE(check.result());
}

TEST_F(CloudSaveManagerTest, SingleDataIsStoredTyped) {
  // Only a text that is a number as a whole is stored as one. "12 " with its trailing space stays
  // a text and is stored with quotes, and the empty text is stored as a pair of quotes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"12", "12"}, {"-7", "-7"}, {"1.5", "1.5"}, {"0.1", "0.1"}, {"x1", "\"x1\""}, {"", "\"\""}, {"12 ", "\"12 \""},
  };
  for (const auto& [text, stored] : cases) {
    LogCapture capture;
    ASSERT_TRUE(Await(client->ForceSaveSingleData("value", text)).succeeded()) << text;
    // The item is read from the service and not through the client, so the check sees the JSON
    // text exactly as stored.
    const auto item = Await(cloud->LoadAsync({"value"})).result().at("value");
    EXPECT_EQ(item.valueJson, stored) << text;
    EXPECT_TRUE(capture.Contains(LogLevel::Info,
                                 "Successfully saved value:" + text + " with updated write lock " + item.writeLock));
  }
  // Past the 32-bit range: a float, not an integer.
  ASSERT_TRUE(Await(client->ForceSaveSingleData("value", "3000000000")).succeeded());
  // 3000000000 is above 2147483647, the largest 32-bit signed integer.
  EXPECT_TRUE(Await(cloud->LoadAsync({"value"})).result().at("value").value().is_number_float());
}

TEST_F(CloudSaveManagerTest, ObjectDataAnswersItsLockAndRetrievesTyped) {
  const auto lock = Await(client->ForceSaveObjectData("count", json(42)));
  ASSERT_TRUE(lock.succeeded());
  // The task's result is the write lock of the item just written, the same one a later load
  // reports.
  EXPECT_EQ(lock.result(), Await(cloud->LoadAsync({"count"})).result().at("count").writeLock);
  EXPECT_EQ(Await(client->RetrieveSpecificData<int>("count")).result(), 42);

  LogCapture capture;
  // A missing key is no failure: the task succeeds with 0, the default int, and leaves an info
  // line.
  EXPECT_EQ(Await(client->RetrieveSpecificData<int>("missing")).result(), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "There is no such key as missing!"));
  // A stored value that is not a T fails, it is not read as T's default.
  EXPECT_TRUE(Await(client->RetrieveSpecificData<std::vector<int>>("count")).failed());
}

TEST_F(CloudSaveManagerTest, CustomKeysAreCountedAndListed) {
  LogCapture capture;
  ASSERT_TRUE(Await(client->ListAllCustomKeys("shared")).succeeded());
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Keys count for custom ID shared: 0\nKeys: "));
}

TEST_F(CloudSaveManagerTest, TheSaveRoadWritesThroughTheClient) {
  NetworkManager network;
  InstallCloudSave(network);
  std::optional<std::optional<std::string>> answer;
  // Going through dump and parse turns the plain json into the ordered kind the save road takes.
  // The plain kind keeps its members sorted by name, so that is the order here.
  nlohmann::ordered_json saveData = {{"data", nlohmann::ordered_json::parse(kDocument.dump())}};
  network.cloudSave(saveData, [&](const std::optional<std::string>& error) { answer = error; });
  Pump(answer);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->has_value());
  EXPECT_EQ(Await(cloud->LoadAllAsync()).result().at("data").value(), kDocument);

  const auto before = StoredRows(folder);
  // The answer must be emptied first. Pump returns at once when it is already set, and the test
  // would then read the result of the previous save.
  answer.reset();
  cloud->testHooks().FailNext(ServiceErrorKind::RateLimit, "slow down");
  network.cloudSave(saveData, [&](const std::optional<std::string>& error) { answer = error; });
  Pump(answer);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::optional<std::string>("slow down"));
  EXPECT_EQ(StoredRows(folder), before);

  answer.reset();
  client->SetService(nullptr);
  network.cloudSave(saveData, [&](const std::optional<std::string>& error) { answer = error; });
  // There is no Pump here: without a service the callback runs inside the cloudSave call itself,
  // so the answer is already set.
  EXPECT_EQ(*answer, std::optional<std::string>("cloud save unavailable"));
}

TEST_F(CloudSaveManagerTest, TheSaveRoadStoresTheTextTheDocumentPrintsAs) {
  NetworkManager network;
  InstallCloudSave(network);
  // Members out of key order, nested lists, every kind of number, a non-finite one and Korean text.
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(
      R"({"z":{"b":[1,-2,18446744073709551615,0.1,-0.0,1e300],"a":"한별"},"info":{"n":null,"t":true},"a":[[3,2],[]]})");
  nlohmann::ordered_json withNan = document;
  // JSON has no NaN, and the library prints it as null. The expected text below comes from the
  // same dump, so it holds "nan":null too.
  withNan["z"]["nan"] = std::nan("");
  for (const nlohmann::ordered_json& data : {document, withNan}) {
    std::optional<std::optional<std::string>> answer;
    network.cloudSave({{"data", data}}, [&](const std::optional<std::string>& error) { answer = error; });
    Pump(answer);
    ASSERT_TRUE(answer.has_value() && !answer->has_value());
    const std::vector<std::string> rows = StoredRows(folder);
    // A stored row is one line of text with its columns between bars. Both passes save under the
    // same key, so the second replaces the first and the row count stays at one.
    ASSERT_EQ(rows.size(), 1u);
    // The text the document prints as, members in its own order (not sorted by name).
    const std::string stored = "|data|" + data.dump() + "|";
    EXPECT_NE(rows[0].find(stored), std::string::npos) << rows[0];
  }

  // A text that is no UTF-8 cannot be printed: the save fails with the reason, nothing is stored.
  const auto before = StoredRows(folder);
  std::optional<std::optional<std::string>> answer;
  // The byte 0xFF occurs in no valid UTF-8 text, so printing the document throws. The error has to
  // arrive through the callback like that of a refused save.
  network.cloudSave({{"data", {{"nick", "\xff"}}}}, [&](const std::optional<std::string>& error) { answer = error; });
  Pump(answer);
  ASSERT_TRUE(answer.has_value() && answer->has_value());
  EXPECT_NE((*answer)->find("UTF-8"), std::string::npos) << **answer;
  EXPECT_EQ(StoredRows(folder), before);
}

}  // namespace
