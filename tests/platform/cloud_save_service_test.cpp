/*
 * Checks the embedded cloud save service against a real database in the fixture's folder. Each
 * test signs in, starts an operation and uses Await to get its finished task, then reads the
 * result through the service or compares StoredRows from before and after. Cloud save depends on
 * the authentication service for the current player, so signing out or changing player decides
 * whether an operation may run and which items it sees. Test hooks make an operation fail or wait
 * on demand.
 */
#include "platform/services/cloud_save_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "platform/game_services_fixture.h"

namespace {

using nlohmann::json;
using platform::EmbeddedAuthenticationService;
using platform::EmbeddedCloudSaveService;
using platform::ServiceErrorKind;
using platform_test::GameServicesTest;

using CloudSaveTest = GameServicesTest;


TEST_F(CloudSaveTest, SavedKeysListAndLoadBackWithTheirLocks) {
  SignedInGuest();
  EXPECT_TRUE(Await(cloud->ListAllKeysAsync()).result().empty());
  EXPECT_TRUE(Await(cloud->LoadAllAsync()).result().empty());

  // Mixes a number beyond 32 bits, text outside ASCII, a fraction and an array of mixed types, so
  // the comparison after loading shows that none of them is altered.
  const json document = {{"info", {{"deviceIdentifier", "abc"}, {"lastSaveTime", 1234567890123}}},
                         {"userSheet", {{"name", "영웅"}, {"values", {1, 2.5, "x"}}}}};
  const auto& saved = Await(cloud->SaveAsync({{"data", document}, {"count", 12}, {"text", "x1"}}));
  ASSERT_TRUE(saved.succeeded());
  const auto locks = saved.result();
  ASSERT_EQ(locks.size(), 3u);
  EXPECT_FALSE(locks.at("data").empty());

  EXPECT_EQ(Await(cloud->ListAllKeysAsync()).result(), (std::vector<std::string>{"count", "data", "text"}));
  const auto all = Await(cloud->LoadAllAsync()).result();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.at("data").value(), document);
  EXPECT_EQ(all.at("data").writeLock, locks.at("data"));
  EXPECT_EQ(all.at("count").value(), json(12));
  // valueJson is the JSON text of the value, so a string carries its quotes.
  EXPECT_EQ(all.at("text").valueJson, "\"x1\"");

  // A key that is not stored is left out of the answer and does not fail the load.
  const auto some = Await(cloud->LoadAsync({"count", "missing"})).result();
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some.at("count").value(), json(12));

  // A save writes over whatever is stored, whatever lock it had, and answers a new lock.
  const auto& again = Await(cloud->SaveAsync({{"data", json{{"info", 1}}}}));
  ASSERT_TRUE(again.succeeded());
  EXPECT_NE(again.result().at("data"), locks.at("data"));
  EXPECT_EQ(Await(cloud->LoadAsync({"data"})).result().at("data").value(), (json{{"info", 1}}));
}

TEST_F(CloudSaveTest, EachPlayerSeesOnlyItsOwnItemsAcrossServiceInstances) {
  const std::string first = SignedInGuest();
  Await(cloud->SaveAsync({{"data", json{{"who", "first"}}}}));
  // After this sign-out the next anonymous sign-in yields a new player and not the earlier one,
  // which is why the list below is empty.
  auth->SignOut(true);
  Await(auth->SignInAnonymouslyAsync());
  EXPECT_TRUE(Await(cloud->ListAllKeysAsync()).result().empty());
  Await(cloud->SaveAsync({{"ban", true}}));

  // A later run resumes the second player's session and finds its one key.
  cloud.reset();
  // The cloud service was built on this one, so it is released first. The new pair below is
  // declared in the matching order, which destroys cloud2 before auth2.
  auth.reset();
  EmbeddedAuthenticationService auth2(engine->dispatcher(), folder);
  EmbeddedCloudSaveService cloud2(engine->dispatcher(), folder, auth2);
  Await(auth2.InitializeAsync());
  Await(auth2.SignInAnonymouslyAsync());
  // Initialising and signing in on the same folder brings back the last session, the second
  // player's.
  EXPECT_NE(auth2.playerId(), first);
  EXPECT_EQ(Await(cloud2.ListAllKeysAsync()).result(), (std::vector<std::string>{"ban"}));
}

TEST_F(CloudSaveTest, RefusedRequestsFailWithTheirKindAndWriteNothing) {
  // Signed out: every operation fails.
  Await(auth->InitializeAsync());
  // The service is initialised but nobody is signed in. That counts as Other, not as Validation,
  // which is kept for the requests below that are malformed.
  const auto& signedOut = Await(cloud->ListAllKeysAsync());
  ASSERT_TRUE(signedOut.failed());
  EXPECT_EQ(signedOut.error().kind, ServiceErrorKind::Other);

  SignedInGuest();
  Await(cloud->SaveAsync({{"data", json{{"a", 1}}}}));
  // One good row is stored first, so the final comparison would show a changed or lost row as well
  // as an added one.
  const auto before = StoredRows(folder);
  ASSERT_EQ(before.size(), 1u);

  // The string has as many characters as the limit has bytes, and its JSON text adds two quotes,
  // so the stored form is two bytes over.
  const std::string tooLarge(EmbeddedCloudSaveService::kMaxValueBytes, 'x');
  struct Case {
    const char* what;
    platform::CloudSaveValues values;
  };
  const Case cases[] = {
      {"nothing to save", {}},
      {"an empty key", {{"", 1}}},
      {"a key with a space", {{"my key", 1}}},
      {"a key too long", {{std::string(256, 'k'), 1}}},
      // One bad entry refuses the whole map: the good one is not written either.
      {"a value too large", {{"data", json{{"b", 2}}}, {"big", tooLarge}}},
  };
  for (const auto& c : cases) {
    const auto& task = Await(cloud->SaveAsync(c.values));
    ASSERT_TRUE(task.failed()) << c.what;
    EXPECT_EQ(task.error().kind, ServiceErrorKind::Validation) << c.what;
  }
  // Loading checks its keys by the same rule on spaces as saving, before anything is looked up.
  EXPECT_EQ(Await(cloud->LoadAsync({"bad key"})).error().kind, ServiceErrorKind::Validation);
  EXPECT_EQ(StoredRows(folder), before);
}

TEST_F(CloudSaveTest, InjectedFailuresFailTheNextOperationOnly) {
  SignedInGuest();
  Await(cloud->SaveAsync({{"data", json{{"a", 1}}}}));
  const auto before = StoredRows(folder);
  for (ServiceErrorKind kind : {ServiceErrorKind::Validation, ServiceErrorKind::RateLimit, ServiceErrorKind::Other}) {
    // An injected failure is used up by one operation, so it is set again in each round. The save
    // it hits stores nothing, and the stored value stays {"a": 1}.
    cloud->testHooks().FailNext(kind, "injected");
    const auto& save = Await(cloud->SaveAsync({{"data", json{{"a", 2}}}}));
    ASSERT_TRUE(save.failed());
    EXPECT_EQ(save.error().kind, kind);
    EXPECT_EQ(save.error().message, "injected");
    EXPECT_EQ(StoredRows(folder), before);  // the failed save wrote nothing
  }
  cloud->testHooks().FailNext(ServiceErrorKind::RateLimit, "listing");
  EXPECT_TRUE(Await(cloud->ListAllKeysAsync()).failed());
  cloud->testHooks().FailNext(ServiceErrorKind::Other, "loading");
  EXPECT_EQ(Await(cloud->LoadAllAsync()).error().message, "loading");
  // The same load succeeds right after its failed twin, with nothing reset in between.
  EXPECT_EQ(Await(cloud->LoadAllAsync()).result().size(), 1u);
}

TEST_F(CloudSaveTest, AHeldSaveEndsOnALaterFrameAndLaterOperationsFollowIt) {
  SignedInGuest();
  // Set before the first save starts, so that one is held. The second has to wait behind it,
  // although no hold was asked for it.
  cloud->testHooks().HoldNext();
  auto first = cloud->SaveAsync({{"data", json{{"n", 1}}}});
  auto second = cloud->SaveAsync({{"data", json{{"n", 2}}}});
  while (!cloud->testHooks().isHolding()) std::this_thread::yield();
  // The loop above waits until the save is really held. Without it these frames could pass before
  // the work had begun, and the checks would prove nothing.
  Frames(5);
  EXPECT_FALSE(first.isDone());
  EXPECT_FALSE(second.isDone());
  EXPECT_TRUE(StoredRows(folder).empty());  // held before any of its work

  std::vector<int> ended;
  first.OnCompleted([&](const auto&) { ended.push_back(1); });
  second.OnCompleted([&](const auto&) { ended.push_back(2); });
  cloud->testHooks().Release();
  // Waiting for the second is enough, as operations end in the order they were started. The list
  // of endings confirms it, and the stored value is the later one, 2.
  Await(second);
  EXPECT_TRUE(first.succeeded());
  EXPECT_TRUE(second.succeeded());
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
  EXPECT_EQ(Await(cloud->LoadAllAsync()).result().at("data").value(), (json{{"n", 2}}));
}

TEST_F(CloudSaveTest, CustomDataSetsListTheirOwnKeys) {
  SignedInGuest();
  Await(cloud->ListAllKeysAsync());  // makes the tables
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / EmbeddedAuthenticationService::kDatabaseFileName).string().c_str(), &db), SQLITE_OK);
  // The rows are written straight into the table. The first column names the data set and the
  // second the key. Key b goes in before a, so the sorted answer below does not come from the
  // order of insertion.
  sqlite3_exec(db,
               "INSERT INTO custom_items VALUES ('events', 'b', '1', 'l1'), ('events', 'a', '2', 'l2'),"
               " ('other', 'c', '3', 'l3')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(Await(cloud->ListAllCustomKeysAsync("events")).result(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Await(cloud->ListAllCustomKeysAsync("none")).result().empty());
  EXPECT_TRUE(Await(cloud->ListAllKeysAsync()).result().empty());  // not the player's own
}

}  // namespace
