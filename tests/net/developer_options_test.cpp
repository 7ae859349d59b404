// The developer options over the battle scene of the sample content: the console's entries, the two
// hero flags across a warp and a reload, the goods with the purse's clamp, the records, the texts,
// and nothing done without a world, a hero or the developer switch.
#include "net/developer_options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/text_hider.h"
#include "model/player/wealth.h"
#include "model/player/hero_data.h"
#include "platform/services/developer_console.h"
#include "platform/ui/label.h"

namespace {

using namespace battle_scene_test;
using platform::DeveloperConsole;

// The console and the options are reached through static calls and would carry state from one test
// into the next, so both are reset before and after each test. TearDown does this before the base
// class takes the battle scene down, the reverse of the order in SetUp.
class DeveloperOptionsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    DeveloperConsole::Reset();
    DeveloperOptions::Reset();
  }
  void TearDown() override {
    DeveloperConsole::Reset();
    DeveloperOptions::Reset();
    BattleSceneTest::TearDown();
  }
  // The switch on, and the options made with the console.
  DeveloperOptions& On() {
    // The switch has to come first, because Current() is null while it is off. EXPECT is used
    // since ASSERT cannot stand in a function that returns a value.
    DeveloperConsole::SetEnabled(true);
    DeveloperOptions* options = DeveloperOptions::Current();
    EXPECT_NE(options, nullptr);
    return *options;
  }
  HeroData& hero() { return *user->CurrentHero(); }
  BattleScene* Field101() {
    hero().progress.CopyFrom("104,1,104");  // every map here is open
    return LoadMap(MapType::Field, kField);
  }
};

TEST_F(DeveloperOptionsTest, WithoutTheSwitchThereIsNoConsoleAndNoOptions) {
  EXPECT_EQ(DeveloperConsole::Current(), nullptr);
  EXPECT_EQ(DeveloperOptions::Current(), nullptr);
  DeveloperOptions& options = On();
  EXPECT_NE(DeveloperConsole::Current(), nullptr);
  // Switched off again: both go.
  DeveloperConsole::SetEnabled(false);
  EXPECT_EQ(DeveloperConsole::Current(), nullptr);
  EXPECT_EQ(DeveloperOptions::Current(), nullptr);
  (void)options;
}

TEST_F(DeveloperOptionsTest, TheConsoleListsEveryOptionInOrderAndSetsAndInvokesThem) {
  On();
  DeveloperConsole& console = *DeveloperConsole::Current();
  std::vector<std::string> names;
  for (const platform::ConsoleEntry* entry : console.Listing()) names.push_back(entry->name);
  // The names are compared as a list, so both the set of options and their order are fixed. A new
  // option has to be added here at its place.
  EXPECT_EQ(names, (std::vector<std::string>{"SetExp", "AddExp", "HeroUltimate", "MaxDamage", "PlayerLevel", "SetPlayerLevel",
                                             "ResetShopRecords", "ItemKey", "GetItem200", "GetItemMillion",
                                             "GetItemHundredTrillion", "AddDungeonTickets100", "HideAllText",
                                             "RestoreAllText"}));
  EXPECT_EQ(console.Find("ItemKey")->type, "GoodsType");
  EXPECT_EQ(console.Get("ItemKey"), "Chaos");
  EXPECT_EQ(console.Find("GetItem200")->kind, platform::ConsoleEntryKind::Action);
  std::vector<std::string> ownEvent, consoleEvent;
  // One listener hangs on the options' own event and one on the console. Both must hear the same
  // names in the same order.
  DeveloperOptions::Current()->PropertyChanged.push_back([&](const std::string& name) { ownEvent.push_back(name); });
  console.AddPropertyChangedListener([&](const std::string& name) { consoleEvent.push_back(name); });
  struct Case {
    const char* name;
    const char* value;
    bool taken;
  };
  // 4294967296 is one more than a 32-bit unsigned number can hold, so it is refused like -1 and
  // does not wrap to 0. AddExp is an action and takes no value. Refused settings raise no event,
  // which leaves just ItemKey and SetExp in the lists.
  for (const Case& c : {Case{"ItemKey", "Gem", true}, Case{"ItemKey", "NoSuchGoods", false}, Case{"SetExp", "-1", false},
                        Case{"SetExp", "4294967296", false}, Case{"SetExp", "500", true}, Case{"AddExp", "1", false},
                        Case{"Unknown", "1", false}})
    EXPECT_EQ(console.Set(c.name, c.value), c.taken) << c.name << "=" << c.value;
  EXPECT_EQ(console.Get("ItemKey"), "Gem");
  EXPECT_EQ(DeveloperOptions::Current()->SetExp, 500u);
  EXPECT_EQ(ownEvent, (std::vector<std::string>{"ItemKey", "SetExp"}));
  EXPECT_EQ(consoleEvent, ownEvent);
  // ItemKey holds a value and cannot be invoked. It was set to Gem above, so the million that
  // follows goes to the gems.
  EXPECT_FALSE(console.Invoke("ItemKey"));
  const int64_t gems = hero().wealth.Get(GoodsType::Gem);
  EXPECT_TRUE(console.Invoke("GetItemMillion"));
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), gems + 1'000'000);
}

TEST_F(DeveloperOptionsTest, WithoutAWorldTheHeroOptionsDoNothingAndTheGoodsStillCome) {
  DeveloperOptions& options = On();
  ASSERT_EQ(World::CurrentWorld(), nullptr);
  // With no world the setters do not even store the flags, so nothing is left waiting for a hero
  // who appears later.
  options.HeroUltimate(true);
  options.MaxDamage(true);
  EXPECT_FALSE(options.HeroUltimate());
  EXPECT_FALSE(DeveloperOptions::_heroUltimate);
  EXPECT_FALSE(DeveloperOptions::_maxDamage);
  const uint64_t exp = hero().exp;
  const int level = hero().level;
  options.SetExp = 1000;
  options.AddExp();
  EXPECT_EQ(hero().exp, exp);
  EXPECT_EQ(hero().level, level);
  options.ItemKey = GoodsType::Gold;
  const int64_t gold = hero().wealth.Get(GoodsType::Gold);
  // The goods go to the purse in the hero's data, which exists without a world.
  options.GetItem200();
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 200);
}

TEST_F(DeveloperOptionsTest, UndyingOutlivesAWarpAndMaxDamageALoadDoesNot) {
  DeveloperOptions& options = On();
  BattleScene* scene = Field101();
  ASSERT_NE(scene, nullptr);
  options.HeroUltimate(true);
  options.MaxDamage(true);
  EXPECT_TRUE(MyHero()->IsUltimate());
  EXPECT_TRUE(MyHero()->IsMaxDamage());
  EXPECT_TRUE(options.HeroUltimate());
  EXPECT_TRUE(options.MaxDamage());
  Frames(62);
  scene->OnWarp(kNextField);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_TRUE(MyHero()->IsUltimate()) << "the refresh takes the option";
  EXPECT_TRUE(options.HeroUltimate());
  // The getter and the stored flag part here. After the warp MaxDamage() is false while _maxDamage
  // is still true, so the getter must not be taken for a reading of that flag. The undying option
  // is different: it is applied again to the new hero.
  EXPECT_FALSE(options.MaxDamage()) << "a new hero starts without max damage";
  EXPECT_TRUE(DeveloperOptions::_maxDamage) << "the last value written stays";

  options.HeroUltimate(false);
  LoadMap(MapType::Field, kField);
  ASSERT_NE(MyHero(), nullptr);
  EXPECT_FALSE(MyHero()->IsUltimate());
}

TEST_F(DeveloperOptionsTest, TheGoodsTicketsRecordsAndLevelOptions) {
  DeveloperOptions& options = On();
  ASSERT_NE(Field101(), nullptr);
  Wealth& purse = hero().wealth;
  options.ItemKey = GoodsType::Gold;
  // The purse starts 60 trillion below its maximum. The first gift of 100 trillion would pass it
  // by 40 trillion and is cut, and the second finds the purse full and must leave it there without
  // overflowing.
  purse.Set(GoodsType::Gold, Wealth::MAX_VALUE - 60'000'000'000'000);
  options.GetItemHundredTrillion();
  options.GetItemHundredTrillion();
  EXPECT_EQ(purse.Get(GoodsType::Gold), Wealth::MAX_VALUE) << "held at the purse's maximum";

  std::vector<int64_t> tickets;
  const std::vector<GoodsType> kinds = {GoodsType::Chaos, GoodsType::Dragon, GoodsType::GoldCave, GoodsType::Cow,
                                        GoodsType::Dokkebe};
  // The counts are read beforehand, so the test does not depend on what a hero starts with.
  // ItemKey is still Gold, which shows that the tickets do not follow it.
  for (const GoodsType kind : kinds) tickets.push_back(purse.Get(kind));
  options.AddDungeonTickets100();
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(purse.Get(kinds[i]), tickets[i] + 100) << static_cast<int>(kinds[i]);

  hero().purchaseInfo.OnPurchase(ShopType::Normal, 41, 2);
  ASSERT_EQ(hero().purchaseInfo.GetPurchaseCount(ShopType::Normal, 41), 2);
  options.ResetShopRecords();
  EXPECT_EQ(hero().purchaseInfo.GetPurchaseCount(ShopType::Normal, 41), 0);

  const int level = hero().level;
  options.PlayerLevel = level + 5;
  options.SetPlayerLevel();
  EXPECT_EQ(hero().level, level) << "the hero's level setter changes nothing";
  // SetExp only holds the amount, and AddExp hands it to the hero. With a world loaded the call
  // that did nothing in the earlier test now adds its 1.
  options.SetExp = 1;
  const uint64_t exp = hero().exp;
  options.AddExp();
  EXPECT_EQ(hero().exp, exp + 1);
}

TEST_F(DeveloperOptionsTest, TextIsHiddenAndRestored) {
  DeveloperOptions& options = On();
  platform::Label* label = engine->CreateNode("label")->AddComponent<platform::Label>();
  label->SetText("hello");
  options.HideAllText();
  // Hiding empties what text() answers, so the restore has to bring back a text remembered
  // elsewhere.
  EXPECT_EQ(label->text(), "");
  options.RestoreAllText();
  EXPECT_EQ(label->text(), "hello");
}

}  // namespace
