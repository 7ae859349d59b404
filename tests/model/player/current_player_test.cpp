/*
 * Checks how the current user and hero are reached through the scene manager, and what a new
 * purchase record answers for each kind of shop. The static getters answer null until a scene
 * manager exists, and afterwards hand out the user it holds and that user's hero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "model/player/hero_purchase_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

TEST(CurrentPlayerTest, NoUserOrHeroBeforeTheSceneManagerExists) {
  EXPECT_EQ(GameSceneManager::GetCurrentUserData(), nullptr);
  EXPECT_EQ(GameSceneManager::GetCurrentHeroData(), nullptr);
  // Asked last on purpose: the two getters above must not create the manager as a side effect.
  EXPECT_FALSE(GameSceneManager::HasInstance());
}

TEST(CurrentPlayerTest, SceneManagerHoldsOneUserWithItsHeroForTheRun) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  GameSceneManager* manager = GameSceneManager::Instance();
  ASSERT_NE(manager, nullptr);
  UserData* user = GameSceneManager::GetCurrentUserData();
  // The getter returns a plain pointer into the manager's own userData, so it is valid only as
  // long as the manager keeps that user.
  ASSERT_EQ(user, manager->userData.get());
  EXPECT_EQ(GameSceneManager::GetCurrentHeroData(), user->CurrentHero());
  EXPECT_FALSE(user->info.AdFree);
  EXPECT_FALSE(user->info.closeChat);
  EXPECT_EQ(user->info.joinDateTime, 0);
}

TEST(HeroPurchaseDataTest, NewHeroHasBoughtNothing) {
  HeroPurchaseData purchases;
  for (ShopType type : {ShopType::Normal, ShopType::Gem, ShopType::MissionPass, ShopType::BreakShop,
                        ShopType::StoneShop}) {
    EXPECT_EQ(purchases.GetPurchaseCount(type, 1), 0);
  }
  purchases.Reset();
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::StoneShop, 1), 0);
}

TEST(HeroPurchaseDataTest, EventShopsAreNotCountedHereAndReadAsSoldOut) {
  HeroPurchaseData purchases;
  for (ShopType type : {ShopType::EventShop, ShopType::EventShop2}) {
    // A capture per pass keeps the messages of the two shop types apart, so each must log exactly
    // one error.
    platform::LogCapture capture;
    // The huge count lies above a normal purchase limit, so a caller comparing against its limit
    // sees nothing left to buy.
    EXPECT_EQ(purchases.GetPurchaseCount(type, 3), 999999999);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              std::vector<std::string>{"GetPurchaseCount() 이벤트 샵은 여기로 오면 안되!!!"});
  }
}

}  // namespace
