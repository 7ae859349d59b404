// The shop purchase flow over the sample shop and the sample player, with the save road ending in
// a cloud save of the test's own and the ad and store stand-ins set per case.
#include "model/items/purchase_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "data/event_shop_data.h"
#include "data/shop_data.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "model/items/shop_player_fixture.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/services/in_app_store.h"
#include "resources/resource_manager.h"
#include "platform/template_asset.h"
#include "platform/ui/label.h"
#include "support/content_folder.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "net/movie_ads_manager.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "support/buffed_my_character.h"
#include "ui/framework/server_wait_window.h"

namespace {

using Game::Shop::PurchaseManager;
using platform::LogLevel;
using platform::StorePurchaseResult;

// Cases drive the shared PurchaseManager and read the effect back from three places: the player's
// own data, the documents kept in saves and the log batches kept in posts. A refusal has to leave
// all three as they were.
class PurchaseTest : public shop_test::ShopPlayerTest {
 protected:
  void SetUp() override {
    ShopPlayerTest::SetUp();
    // The sample player bought rows 1 and 2 today; each case starts from no purchases.
    hero().purchaseInfo.Reset();
    ResetAds();
    platform::InAppStore::Reset();
    // The poster answers completed(true) before it returns, so logging never holds a purchase
    // open. It captures this, which ties it to the life of the fixture.
    LogSingleTon::SetPoster([this](const std::string& content, LogSingleTon::Records records, int64_t, int64_t,
                                   const std::string& sub, LogSingleTon::Completed completed) {
      posts.push_back({content, sub, std::move(records)});
      completed(true);
    });
    manager = PurchaseManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    // The poster points into this fixture, so it is removed before the fixture is destroyed.
    LogSingleTon::SetPoster(nullptr);
    ResetAds();
    ResourceManager::ClearBuiltInPrefabs();
    platform::InAppStore::Reset();
    ShopPlayerTest::TearDown();
  }

  // Both video providers answer within a frame or two and play for one second.
  static void ResetAds() {
    // Resetting comes before configuring, so scripts and show counts of an earlier case do not
    // carry over. The ad case waits 10 frames for a load and 70 for a video; longer times here
    // need larger frame counts there.
    platform::MediationAds::Reset();
    platform::PlacementAds::Reset();
    platform::MediationAdsSetup first;
    first.loadSeconds = 0.05f;
    first.playSeconds = 1.0f;
    platform::MediationAds::Configure(first);
    platform::PlacementAdsSetup second;
    second.loadSeconds = 0.05f;
    second.playSeconds = 1.0f;
    platform::PlacementAds::Configure(second);
  }
  // The sample toast template, so that toasts show at once.
  static void AddToastTemplate() {
    // The address is both the template's file name and the key it is registered under, so it is
    // asked from the manager instead of being written out here.
    const std::string address = ResourceManager::Instance()->GetPrefabAddress("UIAlert");
    std::string error;
    auto prefab = platform::ReadTemplateFile(test_support::BuiltContentFolder() + "/templates/" + address + ".json", error);
    // A fatal assertion returns from this helper only. The calling case is marked as failed but
    // keeps running.
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    // Toasts are windows of the window manager.
    ASSERT_NE(UIManager::Instance(), nullptr);
  }
  // The texts of the toasts shown, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
    return texts;
  }
  // Both providers are added up, so a case need not know which of them played the video.
  static int VideosShown() { return platform::MediationAds::showCount() + platform::PlacementAds::showCount(); }

  // Returns the table's own row rather than a copy, because Buy compares addresses.
  const ShopData& Row(int32_t id) {
    const ShopData* row = TableManager::Instance()->GetTable<ShopDataTable>()->GetValue(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
  // The outcome reported to the caller; none while the purchase runs.
  std::shared_ptr<std::optional<bool>> Buy(const ShopData& row, int32_t count) {
    // The outcome is shared with the callback because an ad purchase ends frames after this method
    // has returned. Callers may keep it and look again later.
    auto outcome = std::make_shared<std::optional<bool>>();
    // The row is captured by reference, so it must outlive the purchase and not just this call.
    manager->Purchase(row, count, [outcome, &row](const ShopData& reported, bool ok) {
      EXPECT_EQ(&reported, &row);
      *outcome = ok;
    });
    return outcome;
  }
  // Reads the outcome straight after the call. An empty optional equals neither true nor false, so
  // comparing the result with either one also proves that the purchase ended within the call.
  std::optional<bool> BuyNow(int32_t id, int32_t count = 1) { return *Buy(Row(id), count); }
  int32_t Bought(int32_t id) { return hero().purchaseInfo.GetPurchaseCount(Row(id).shopType, id); }

  struct Post {
    std::string content;
    std::string sub;
    LogSingleTon::Records records;
  };
  // The manager outlives the case, so whatever a case sets on it has to be put back.
  PurchaseManager* manager = nullptr;
  // One entry for each call of the poster, in order, so its size tells how many batches were sent.
  std::vector<Post> posts;
};

TEST_F(PurchaseTest, AGoldRowTakesPriceTimesCountSuppliesCountsSavesAndLogs) {
  wealth().Set(GoodsType::Gold, 500);
  const int64_t tickets = wealth().Get(GoodsType::TicketWeapon);
  // Row 41 costs 100 gold and gives one weapon ticket: 5 x 100 takes the whole 500 and adds 5
  // tickets.
  EXPECT_EQ(BuyNow(41, 5), true);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 0);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), tickets + 5);
  EXPECT_EQ(Bought(41), 5);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_TRUE(saves[0]["data"].contains("buy"));
  EXPECT_FALSE(manager->IsPurchasing());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // Payment and grant travel in one batch, so a single post carries both records.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].content, "상점");
  EXPECT_EQ(posts[0].sub, "일반");
  ASSERT_EQ(posts[0].records.size(), 2u) << "the payment and the grant";
  // The payment is the first record: 500 held, 500 taken, 0 left, with the row's display text as
  // the note.
  EXPECT_EQ(posts[0].records[0], LogGoodsData(LogDefine::Log_Goods(GoodsType::Gold), 500, -500, 0,
                                              StringManager::Instance()->GetTextOrKey("shop_gold_ticket")));

  // One gold short: the not-enough refusal changes nothing.
  wealth().Set(GoodsType::Gold, 499);
  EXPECT_EQ(BuyNow(41, 5), false);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 499);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), tickets + 5);
  EXPECT_EQ(Bought(41), 5);
  // Still the one save of the first purchase; the refusal wrote none.
  EXPECT_EQ(saves.size(), 1u);
  EXPECT_FALSE(manager->IsPurchasing());
}

TEST_F(PurchaseTest, APriceThePurseRefusesSuppliesNothing) {
  // A row priced below 0 passes the not-enough check, but the purse takes nothing for it.
  wealth().Set(GoodsType::Gold, 500);
  const int64_t tickets = wealth().Get(GoodsType::TicketWeapon);
  // A copy, so the changed price stays out of the table that other cases read. It lives until the
  // end of the case, as the callback's reference needs.
  ShopData row = Row(41);
  row.priceValue = -100;
  platform::LogCapture capture;
  // The total is -100 x 2 = -200. Holding 500 is enough for that, so only the result of taking the
  // price can stop the supply.
  EXPECT_EQ(*Buy(row, 2), false);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 500);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), tickets) << "nothing supplied";
  EXPECT_EQ(Bought(41), 0);
  EXPECT_TRUE(saves.empty());
  EXPECT_TRUE(posts.empty());
  EXPECT_FALSE(manager->IsPurchasing());
  ASSERT_FALSE(capture.Texts(LogLevel::Error).empty());
  EXPECT_EQ(capture.Texts(LogLevel::Error).back(),
            "the purse refused the price: nothing is supplied. shopId : 41 price : -200");
}

TEST_F(PurchaseTest, AFailedSaveStillSucceedsWithThePurchaseApplied) {
  wealth().Set(GoodsType::Gold, 100);
  // The fixture's cloud save keeps the document first and then reports this error, so saves still
  // grows by one while the purchase sees a failure.
  saveError = "cloud down";
  EXPECT_EQ(BuyNow(41), true);
  EXPECT_EQ(saves.size(), 1u);
  // Price and count stay applied: nothing is rolled back when the save fails.
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 0);
  EXPECT_EQ(Bought(41), 1);
}

TEST_F(PurchaseTest, ALimitedRowIsRefusedOnceItsLimitIsBoughtUntilThePeriodPasses) {
  wealth().Set(GoodsType::Gold, 1000);
  EXPECT_EQ(BuyNow(42), true);
  EXPECT_EQ(BuyNow(42), true);
  EXPECT_EQ(BuyNow(42), false) << "daily limit 2";
  // Two purchases at 50 gold each leave 900, so the refused third one took nothing.
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 900);
  // 86400 seconds is one day: noon of the sample day becomes noon of the next, and the daily count
  // starts again.
  net().UpdateServerTime(user_data_test::kSampleNoon + 86400);
  EXPECT_EQ(BuyNow(42), true);
  // Limit type None is never limited.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BuyNow(41), true);
}

TEST_F(PurchaseTest, RefusalsComeAtOnceAndLeaveTheManagerIdle) {
  // The purse stays below the 32-bit limit of 2 147 483 647, while the largest price asked below
  // is 3 000 000 000. Wrapped to 32 bits, that price would be -1 294 967 296 and would pass a
  // plain not-enough check.
  wealth().Set(GoodsType::Gold, 2'000'000'000);
  platform::LogCapture capture;
  // A count below 1, and a product beyond the int range (30 000 000 x 100 gold), which in 32 bits
  // would wrap to a negative price.
  EXPECT_EQ(BuyNow(41, 0), false);
  EXPECT_EQ(BuyNow(41, -2), false);
  EXPECT_EQ(BuyNow(41, 30'000'000), false);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), 2'000'000'000);
  EXPECT_EQ(Bought(41), 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);

  // A post row outside the mileage shop takes nothing and does not block the next purchase.
  capture.Clear();
  wealth().Set(GoodsType::Gem, 1000);
  EXPECT_EQ(BuyNow(43), false);
  EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(wealth().Get(GoodsType::Gem), 1000);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // This purchase can only succeed if the refusal before it left the manager idle.
  EXPECT_EQ(BuyNow(41), true);

  // An event-shop row whose event is not running.
  const auto* eventRow = TableManager::Instance()->Get<ZELRA::Data::EventShopData>(2001);
  ASSERT_NE(eventRow, nullptr);
  net().UpdateSeverEventInfo({{"1002", {0, 10, 10}}});
  EXPECT_EQ(*Buy(*eventRow, 1), false);
  // The one save belongs to the purchase of row 41 above; the event row added none.
  EXPECT_TRUE(saves.size() == 1u);
}

TEST_F(PurchaseTest, TheMileagePostRowPaysWithoutARecordAndSupplies) {
  wealth().Set(GoodsType::Mileage, 250);
  EXPECT_EQ(BuyNow(31, 2), true);
  // 250 - 2 x 100 = 50.
  EXPECT_EQ(wealth().Get(GoodsType::Mileage), 50);
  EXPECT_EQ(Bought(31), 2);
  // The payment shows in the purse alone: no record of any batch may carry the mileage code.
  for (const Post& post : posts)
    for (const LogGoodsData& record : post.records)
      EXPECT_NE(record.code, LogDefine::Log_Goods(GoodsType::Mileage)) << record.prevQty << " " << record.incDecQty << " " << record.etc;
}

TEST_F(PurchaseTest, AFreeRowTakesNothingYetSuppliesAndCounts) {
  const int64_t gold = wealth().Get(GoodsType::Gold);
  EXPECT_EQ(BuyNow(1), true);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), gold);
  EXPECT_EQ(Bought(1), 1);
  ASSERT_EQ(posts.size(), 1u);
  // The change is kept as text, so a payment would show as a leading minus sign, as in -500.
  for (const LogGoodsData& record : posts[0].records) EXPECT_NE(record.incDecQty.front(), '-') << record.code;
}

TEST_F(PurchaseTest, AnAdRowPaysWithAWatchedVideoOrNotAtAll) {
  struct Case {
    const char* what;
    bool ready;
    platform::AdShowOutcome outcome;
    bool success;
    const char* toast;
  };
  const std::vector<Case> cases = {{"watched", true, platform::AdShowOutcome::Watched, true, nullptr},
                                   {"left early", true, platform::AdShowOutcome::ClosedEarly, false, "msg_cancel"},
                                   {"none ready", false, platform::AdShowOutcome::Watched, false, "load_ad_fail"}};
  // The second provider has nothing; the first loads before each of the first two shows and then
  // fails its reload, so that nothing is ready for the last case.
  platform::PlacementAds::ScriptLoad(platform::PlacementLoadOutcome::NoFill);
  // The first load serves the watched case, the reload after it the case left early, and the
  // failed reload after that leaves the last case without a video.
  for (const bool fills : {true, true, false}) platform::MediationAds::ScriptLoad(fills);
  AddToastTemplate();
  ASSERT_NE(MovieAdsManager::Instance(), nullptr);
  // Gives the first load time to finish; otherwise the first case would find no video ready.
  Frames(10);
  user->info.AdFree = false;
  int32_t bought = 0;
  for (const Case& c : cases) {
    // A show is scripted only where one will happen, so no scripted outcome is left over.
    if (c.ready) platform::MediationAds::ScriptShow(c.outcome);
    const auto outcome = Buy(Row(2), 1);
    if (c.ready) {
      EXPECT_FALSE(outcome->has_value()) << c.what << ": the video plays first";
      EXPECT_TRUE(UI::ServerWaitWindow::IsShow()) << c.what;
      // Another purchase meanwhile is refused at once.
      EXPECT_EQ(BuyNow(41), false) << c.what;
      // Covers the one-second video and the short reload that the next case depends on. Without a
      // ready video the purchase ends inside Buy, so that case needs no frames.
      Frames(70);
    }
    EXPECT_EQ(*outcome, c.success) << c.what;
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow()) << c.what;
    if (c.success) ++bought;
    // Only the watched video counts, so the total is 1 after each of the three cases.
    EXPECT_EQ(Bought(2), bought) << c.what;
    if (c.toast != nullptr) {
      ASSERT_FALSE(Toasts().empty()) << c.what;
      EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetText(c.toast)) << c.what;
    }
  }
  // The case without a ready video must not count as a show.
  EXPECT_EQ(VideosShown(), 2);
}

TEST_F(PurchaseTest, AnAdFreeAccountGetsTheAdRowWithoutAVideoMarkedInTheLog) {
  user->info.AdFree = true;
  EXPECT_EQ(BuyNow(2), true);
  EXPECT_EQ(VideosShown(), 0);
  ASSERT_EQ(posts.size(), 1u);
  ASSERT_FALSE(posts[0].records.empty());
  // The note is the row's display text with the ad mark appended, and each record of the batch has
  // to carry it.
  const std::string etc = StringManager::Instance()->GetTextOrKey("shop_gold_ad") + "(광고)";
  for (const LogGoodsData& record : posts[0].records) EXPECT_EQ(record.etc, etc);
}

TEST_F(PurchaseTest, ACashRowIsRefusedWhileNobodySetTheStoresAnswer) {
  const int64_t gems = wealth().Get(GoodsType::Gem);
  EXPECT_EQ(BuyNow(11), false);
  // The refusal comes from the store's side: the product was requested exactly once before the
  // purchase ended.
  EXPECT_EQ(platform::InAppStore::Requests(), (std::vector<std::string>{"gem_small"}));
  EXPECT_EQ(wealth().Get(GoodsType::Gem), gems);
  EXPECT_EQ(Bought(11), 0);
  EXPECT_TRUE(saves.empty());
  EXPECT_FALSE(manager->IsPurchasing());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
}

TEST_F(PurchaseTest, ACashRowIsSuppliedOnlyWhenTheStoreApproves) {
  // Approved comes last on purpose for the counts below: bought goes 0, 0, 1, so comparing it with
  // this case's own success is enough.
  const std::vector<std::pair<StorePurchaseResult, bool>> cases = {
      {StorePurchaseResult::Declined, false}, {StorePurchaseResult::Failed, false}, {StorePurchaseResult::Approved, true}};
  for (const auto& [answer, success] : cases) {
    platform::InAppStore::SetAnswer(answer);
    const size_t savesBefore = saves.size();
    EXPECT_EQ(BuyNow(11), success) << static_cast<int>(answer);
    EXPECT_EQ(saves.size(), savesBefore + (success ? 1 : 0));
    EXPECT_EQ(Bought(11), success ? 1 : 0);
  }
  // One request for each try, so a declined or failed answer does not keep the next purchase from
  // reaching the store.
  EXPECT_EQ(platform::InAppStore::Requests(), (std::vector<std::string>{"gem_small", "gem_small", "gem_small"}));
}

TEST_F(PurchaseTest, APetProductRaisesThePetAddedEvent) {
  GameEventPet channel;
  channel.key = "pet_added";
  channel.OnEnable();
  std::vector<int> pets;
  platform::SceneNode* node = engine->CreateNode("listener");
  // The node stays inactive until the listener has its channel and its response, so it is complete
  // when it is switched on.
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventPetListener>();
  listener->gameEvent = &channel;
  listener->response.push_back([&](PetEventData data) {
    EXPECT_EQ(data.userId, hero().userId);
    pets.push_back(data.petNo);
  });
  node->SetActive(true);
  manager->petAddEvent = &channel;

  wealth().Set(GoodsType::Gem, 500);
  EXPECT_EQ(BuyNow(44), true);
  // Row 44 gives pet 3, and the event is raised once.
  EXPECT_EQ(pets, std::vector<int>{3});
  // The channel is a local object and the manager outlives it, so the pointer must not stay
  // behind.
  manager->petAddEvent = nullptr;
}

// A new item from the shop refreshes the player's hero character, so its buffs count in the stats.
TEST_F(PurchaseTest, ANewItemRefreshesTheHeroCharacter) {
  // Uses up the whole stock of these items, so that what row 3 supplies is new to the player.
  for (const int no : {40001, 40002, 40003, 40004, 40501, 40502, 40503, 40504})
    hero().inventory.UseItem(no, hero().inventory.GetItemCount(no));
  // Built after the stock is emptied and before the purchase, so the buff can only come from the
  // refresh that follows the supply.
  test_support::BuffedMyCharacter character(*engine, hero());
  wealth().Set(GoodsType::Gem, 1000);
  EXPECT_EQ(BuyNow(3), true);
  EXPECT_EQ(character.BuffInMaxHp(), test_support::BuffedMyCharacter::kMaxHpBuff);
}

}  // namespace
