/*
 * Drives the purse that keeps one counter per goods type and checks its arithmetic, text keys and
 * save strings. The tests tend to write by one route (Set, the indexer, Add, Consume or the field
 * itself) and read by another, so a goods type wired to the wrong counter shows up. What is logged
 * counts as part of the result: a LogCapture placed just before the calls records their lines, and
 * its position decides which calls are judged. Lowering the gems also moves consumedCash, so gem
 * cases check both numbers. The last test loads small CSV tables first, because the summon reward
 * is looked up in them.
 */
#include "model/player/wealth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/table_test_support.h"
#include "model/items/reward_item_data.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using Errors = std::vector<std::string>;

// The largest balance, equal to 9223372036854775807 as the saved-form test prints it. Adding
// anything to it overflows int64_t, so Add has to notice the limit without first storing the sum.
constexpr int64_t kMax = Wealth::MAX_VALUE;

// Writes a different number to each type and only then reads them all back. If two types shared a
// counter, the later write would replace the earlier value and the second pass would fail on the
// first of them.
TEST(WealthTest, EveryHeldGoodsTypeReadsAndWritesItsOwnCounter) {
  struct Case {
    GoodsType type;
    // A pointer to member, so the check reads the counter directly and does not depend on Get
    // choosing the same one as Set.
    int64_t Wealth::*field;
  };
  const Case cases[] = {
      {GoodsType::Gold, &Wealth::gold},
      {GoodsType::Gem, &Wealth::gemFree},
      {GoodsType::Chaos, &Wealth::ticket_chaos},
      {GoodsType::Cow, &Wealth::ticket_cow},
      {GoodsType::Dokkebe, &Wealth::ticket_dokkebe},
      {GoodsType::GoldCave, &Wealth::ticket_goldcave},
      {GoodsType::Dragon, &Wealth::ticket_dragon},
      {GoodsType::Mileage, &Wealth::mileage},
      {GoodsType::TicketWeapon, &Wealth::ticket_weapon},
      {GoodsType::TicketAuxiliary, &Wealth::ticket_auxiliary},
      {GoodsType::TicketCloth, &Wealth::ticket_cloth},
      {GoodsType::TicketAccessory, &Wealth::ticket_accessory},
      {GoodsType::TicketStone, &Wealth::ticket_stone},
      {GoodsType::SummonExpWeapon, &Wealth::weapon_summon_exp},
      {GoodsType::SummonExpSubWeapon, &Wealth::auxiliary_summon_exp},
      {GoodsType::SummonExpArmor, &Wealth::cloth_summon_exp},
      {GoodsType::SummonExpAccessory, &Wealth::accessory_summon_exp},
      {GoodsType::SummonExpStone, &Wealth::stone_summon_exp},
      {GoodsType::UpgradeGem, &Wealth::wp_ugem},
      {GoodsType::UpgradeGemSub, &Wealth::wp_ugem_sub},
      {GoodsType::EquipUpgradeGem, &Wealth::eq_ugem},
      {GoodsType::EquipUpgradeGemSub, &Wealth::eq_ugem_sub},
      {GoodsType::SGem, &Wealth::sgem},
      {GoodsType::ExchangeBook, &Wealth::exchange_book},
      {GoodsType::PetCandy, &Wealth::pet_candy},
      {GoodsType::Dice, &Wealth::dice},
      {GoodsType::BreakStone, &Wealth::breakStone},
      {GoodsType::StonePiece, &Wealth::stonePiece},
      {GoodsType::SwitchBook, &Wealth::switchBook},
  };
  // Opened before the first write so that the empty check further down covers Set, Get and the
  // indexer alike.
  platform::LogCapture capture;
  Wealth wealth;
  int64_t value = 1000;
  // The increment comes first, so Gold receives 1001, Gem 1002 and so on down the list.
  for (const Case& c : cases) wealth.Set(c.type, ++value);
  // Restarted so that the second pass rebuilds the same sequence of expected values.
  value = 1000;
  for (const Case& c : cases) {
    ++value;
    EXPECT_EQ(wealth.*c.field, value) << platform::EnumToString(c.type);
    EXPECT_EQ(wealth.Get(c.type), value) << platform::EnumToString(c.type);
  }
  // Gem rose from 0 to 1002 here, and a rise books nothing as spent.
  EXPECT_EQ(wealth.consumedCash, 0);

  // The indexer reads and writes the same counters.
  wealth[GoodsType::Dice] = -4;
  // A plain write stores a negative number as it is; there is no floor at zero on this route.
  EXPECT_EQ(wealth.dice, -4);
  EXPECT_EQ(static_cast<int64_t>(wealth[GoodsType::Dice]), -4);
  // The const reference selects the read-only indexer, which has to agree with the writable one.
  const Wealth& view = wealth;
  EXPECT_EQ(view[GoodsType::Gold], 1001);
  EXPECT_TRUE(capture.Lines().empty());

  // Dice stands at -4 at this point, so this also shows that a negative balance goes back to zero.
  wealth.Reset();
  for (const Case& c : cases) EXPECT_EQ(wealth.*c.field, 0) << platform::EnumToString(c.type);
}

// Goods without a counter read as 0 and ignore writes, and both are logged. Reading AD, Free or
// Cash is only a warning, while reading a type unknown to the purse, including a number outside
// the enum such as 999, is an error.
TEST(WealthTest, TypesThePurseDoesNotHoldReadZeroAndStoreNothing) {
  Wealth wealth;
  wealth.gold = 7;
  struct Case {
    GoodsType type;
    // The level used by Get alone; Set reports each of these types as an error.
    LogLevel getLevel;
    std::string text;
  };
  const Case cases[] = {
      {GoodsType::AD, LogLevel::Warning, "사용할 수 없는 타입 입니다.[AD]"},
      {GoodsType::Free, LogLevel::Warning, "사용할 수 없는 타입 입니다.[Free]"},
      {GoodsType::Cash, LogLevel::Warning, "사용할 수 없는 타입 입니다.[Cash]"},
      {GoodsType::None, LogLevel::Error, "알 수 없는 재화 타입입니다. [None]"},
      {GoodsType::Exp, LogLevel::Error, "알 수 없는 재화 타입입니다. [Exp]"},
      {GoodsType::CostumeGem, LogLevel::Error, "알 수 없는 재화 타입입니다. [CostumeGem]"},
      {static_cast<GoodsType>(999), LogLevel::Error, "알 수 없는 재화 타입입니다. [999]"},
  };
  for (const Case& c : cases) {
    platform::LogCapture capture;
    EXPECT_EQ(wealth.Get(c.type), 0) << c.text;
    // Compares the whole list, so a second line at the same level would fail as well.
    EXPECT_EQ(capture.Texts(c.getLevel), Errors{c.text});
    // Without this, the line that Get logged for an Error type would be counted together with the
    // one from Set.
    capture.Clear();
    wealth.Set(c.type, 5);
    EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{c.text}) << "a write is always an error";
    EXPECT_EQ(wealth.Get(c.type), 0);
  }
  // Shows that none of the refused writes landed in a real counter.
  EXPECT_EQ(wealth.gold, 7);
  platform::LogCapture capture;
  // Exp reads as 0, so 1 is not affordable, and the lookup leaves the single error expected below.
  // Free is affordable at 1000 and costs nothing, without adding an error.
  EXPECT_FALSE(wealth.Enough(GoodsType::Exp, 1));
  EXPECT_TRUE(wealth.Enough(GoodsType::Free, 1000));
  EXPECT_EQ(wealth.Consume(GoodsType::Free, 1000), 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{"알 수 없는 재화 타입입니다. [Exp]"});
}

// Add and Consume return the balance after the call, also when they refuse, so a caller has to
// compare balances or check Enough to learn whether a payment happened. A refused call changes
// nothing and logs one error.
TEST(WealthTest, AddAndConsumeKeepTheBalanceInRange) {
  const std::string ceiling = "재화 소지 한계치가 초과되어 한계치로 고정합니다.";
  const std::string tooMuch = "현재 재화보다 많은 수량이 필요합니다. 확인 바랍니다.";
  enum class Op { Add, Consume };
  struct Case {
    const char* name;
    GoodsType type;
    int64_t balance;
    Op op;
    int64_t amount;
    // What the call returns. It is kept apart from balanceAfter because Free returns 0 but has no
    // balance to read.
    int64_t result;
    int64_t balanceAfter;
    int64_t consumedCash;
    // Empty means that no error may be logged at all.
    std::string error;
  };
  // With kMax - 3 held, adding 5 would pass the limit by 2, so the balance stops at kMax and an
  // error is logged. Adding 3 lands exactly on kMax and is silent. A debt is an ordinary starting
  // point: -5 + 8 gives 3.
  const Case cases[] = {
      {"past the ceiling", GoodsType::Gold, kMax - 3, Op::Add, 5, kMax, kMax, 0, ceiling},
      {"up to the ceiling", GoodsType::Gold, kMax - 3, Op::Add, 3, kMax, kMax, 0, ""},
      {"negative add", GoodsType::Gold, 10, Op::Add, -1, 10, 10, 0, "재화 차감은 Consume함수를 사용해 주세요."},
      {"add to a debt", GoodsType::Gold, -5, Op::Add, 8, 3, 3, 0, ""},
      {"gems paid", GoodsType::Gem, 100, Op::Consume, 30, 70, 70, 30, ""},
      {"every gem paid", GoodsType::Gem, 100, Op::Consume, 100, 0, 0, 100, ""},
      // Refused whole: neither the balance nor the spent gems change.
      {"more gems than held", GoodsType::Gem, 100, Op::Consume, 150, 100, 100, 0, tooMuch},
      {"more gold than held", GoodsType::Gold, 10, Op::Consume, 11, 10, 10, 0, tooMuch},
      {"negative cost", GoodsType::Gem, 100, Op::Consume, -1, 100, 100, 0, "재화 추가는 Add함수를 이용해주세요."},
      {"price of nothing", GoodsType::Free, 0, Op::Consume, 1000, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Wealth wealth;
    // Free has no counter to fill, and Set would merely log an error for it.
    if (c.type != GoodsType::Free) wealth.Set(c.type, c.balance);
    // Starts after the balance is set up, so only the call under test can add lines.
    platform::LogCapture capture;
    const int64_t result = c.op == Op::Add ? wealth.Add(c.type, c.amount) : wealth.Consume(c.type, c.amount);
    EXPECT_EQ(result, c.result) << c.name;
    if (c.type != GoodsType::Free) {
      EXPECT_EQ(wealth.Get(c.type), c.balanceAfter) << c.name;
    }
    // Paying 30 of 100 gems books 30; the refused payments of 150 and -1 book 0.
    EXPECT_EQ(wealth.consumedCash, c.consumedCash) << c.name;
    EXPECT_EQ(capture.Texts(LogLevel::Error), c.error.empty() ? Errors{} : Errors{c.error}) << c.name;
  }
}

// Follows consumedCash through a chain of gem changes. It grows by the size of each drop,
// whichever call causes it, and a later rise does not take anything back.
TEST(WealthTest, OnlyLoweringTheGemsCountsAsSpent) {
  Wealth wealth;
  wealth.Add(GoodsType::Gem, 100);
  // The overload taking a PriceValue has to book the same way as the one with type and amount: 100
  // falls to 70, so 30 is booked.
  wealth.Consume(PriceValue(GoodsType::Gem, 30));
  EXPECT_EQ(wealth.consumedCash, 30);
  wealth.Add(GoodsType::Gem, 30);
  EXPECT_EQ(wealth.consumedCash, 30);
  // The balance is back at 100 here, so writing 40 is a drop of 60 and the total goes from 30 to
  // 90.
  wealth.Set(GoodsType::Gem, 40);  // lowered by a plain write
  EXPECT_EQ(wealth.consumedCash, 90);
  // Going from 40 to 500 through the indexer is a rise, so the total stays at 90.
  wealth[GoodsType::Gem] = 500;
  EXPECT_EQ(wealth.consumedCash, 90);
  EXPECT_EQ(wealth.gemFree, 500);
  wealth.Set(GoodsType::Gold, 1);  // no other goods books anything
  wealth.Consume(GoodsType::Gold, 1);
  EXPECT_EQ(wealth.consumedCash, 90);
}

// Enough compares each price with the full balance. With 150 gold, two prices of 100 both pass
// although together they come to 200, so a true answer speaks for each price and not for their
// sum.
TEST(WealthTest, PriceListsAreCheckedOneByOne) {
  Wealth wealth;
  wealth.gold = 150;
  const std::vector<PriceValue> twice = {{GoodsType::Gold, 100}, {GoodsType::Gold, 100}};
  EXPECT_TRUE(wealth.Enough(twice)) << "prices of one goods are not added up";
  // An empty list has no price that could fail, so it counts as affordable.
  EXPECT_TRUE(wealth.Enough(std::vector<PriceValue>{}));
  EXPECT_TRUE(wealth.Enough(PriceValue(GoodsType::Gold, 150)));
  EXPECT_FALSE(wealth.Enough(PriceValue(GoodsType::Gold, 151)));
  // No gems are held yet, so the first price fails the whole list. Once gemFree is 1 the list
  // passes, because Free needs no balance and 10 gold is within 150.
  const std::vector<PriceValue> withGems = {{GoodsType::Gem, 1}, {GoodsType::Free, 999}, {GoodsType::Gold, 10}};
  EXPECT_FALSE(wealth.Enough(withGems));
  wealth.gemFree = 1;
  EXPECT_TRUE(wealth.Enough(withGems));
}

// The source's own consumedCash of 3 is not carried over. The target's total changes only through
// its own gem drop, from 50 to 2, which books 48.
TEST(WealthTest, CopyToCarriesEveryBalanceButTheSpentGems) {
  Wealth source;
  source.gold = 1;
  source.gemFree = 2;
  source.consumedCash = 3;
  source.ticket_dragon = 4;
  source.stone_summon_exp = 5;
  source.switchBook = 6;
  source.pet_candy = 7;
  Wealth target;
  // Held by the target but zero in the source, to show that zero balances are copied too and
  // nothing of the old purse remains.
  target.dice = 9;
  target.gemFree = 50;
  source.CopyTo(target);
  EXPECT_EQ(target.gold, 1);
  EXPECT_EQ(target.gemFree, 2);
  EXPECT_EQ(target.ticket_dragon, 4);
  EXPECT_EQ(target.stone_summon_exp, 5);
  EXPECT_EQ(target.switchBook, 6);
  EXPECT_EQ(target.pet_candy, 7);
  EXPECT_EQ(target.dice, 0);
  // The target's gems went down through Set, which books them.
  EXPECT_EQ(target.consumedCash, 48);
}

// Each of the five summon kinds has its own experience counter, reachable by item type and by
// goods type. The item-type calls skip the range checks of Add and Consume, so callers ask
// EnoughSummonExp first if the balance must not go below zero.
TEST(WealthTest, SummonExperienceByTheSummonsItemType) {
  struct Case {
    ItemType type;
    int64_t Wealth::*field;
    GoodsType goods;
  };
  const Case cases[] = {
      {ItemType::Weapon, &Wealth::weapon_summon_exp, GoodsType::SummonExpWeapon},
      {ItemType::SubWeapon, &Wealth::auxiliary_summon_exp, GoodsType::SummonExpSubWeapon},
      {ItemType::Armor, &Wealth::cloth_summon_exp, GoodsType::SummonExpArmor},
      {ItemType::Accessory, &Wealth::accessory_summon_exp, GoodsType::SummonExpAccessory},
      {ItemType::Stone, &Wealth::stone_summon_exp, GoodsType::SummonExpStone},
  };
  for (const Case& c : cases) {
    Wealth wealth;
    const std::string name = platform::EnumToString(c.type);
    EXPECT_TRUE(wealth.AddSummonExp(c.type, 12)) << name;
    // A negative amount is accepted here, unlike in Add: 12 and then -2 leaves 10.
    EXPECT_TRUE(wealth.AddSummonExp(c.type, -2)) << name;
    EXPECT_EQ(wealth.*c.field, 10) << name;
    EXPECT_EQ(wealth.GetSummonShopExp(c.type), 10) << name;
    EXPECT_TRUE(wealth.EnoughSummonExp(c.type, 10)) << name;
    EXPECT_FALSE(wealth.EnoughSummonExp(c.type, 11)) << name;
    // Returns the new balance even when it is negative: 10 - 15 gives -5.
    EXPECT_EQ(wealth.ConsumeSummonExp(c.type, 15), -5) << "no check: " << name;
    EXPECT_EQ(Wealth::GetSummonExpType(c.type), c.goods) << name;
    // Reading by goods type gives the same -5, so both routes end at one counter.
    EXPECT_EQ(wealth.Get(c.goods), -5) << name;
  }

  Wealth wealth;
  platform::LogCapture capture;
  // Boot stands for the item types without summon experience. Adding, consuming and reading stay
  // silent for it; only the mapping to a goods type logs, which is why the empty check comes
  // before that call.
  EXPECT_FALSE(wealth.AddSummonExp(ItemType::Boot, 3));
  EXPECT_EQ(wealth.ConsumeSummonExp(ItemType::Boot, 3), 0);
  EXPECT_EQ(wealth.GetSummonShopExp(ItemType::Boot), 0);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(Wealth::GetSummonExpType(ItemType::Boot), GoodsType::None);
  EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{"not defined summon exp! [Boot]"});
}

// Most keys are the enum name in snake case, such as TicketStone to ticket_stone, but some goods
// have a fixed name of their own, such as Dice to slot_exchange_gem. A value without an enum name
// becomes its number as text.
TEST(WealthTest, TextKeysOfTheGoodsTypes) {
  struct Case {
    GoodsType type;
    const char* key;
  };
  const Case cases[] = {
      {GoodsType::UpgradeGem, "wp_gem"},
      {GoodsType::UpgradeGemSub, "wp_sub_gem"},
      {GoodsType::BreakStone, "wealth_break_stone"},
      {GoodsType::EquipUpgradeGem, "eq_gem"},
      {GoodsType::EquipUpgradeGemSub, "eq_sub_gem"},
      {GoodsType::ExchangeBook, "exchange_book"},
      {GoodsType::PetCandy, "pet_candy"},
      {GoodsType::GoldCave, "goldcave"},
      {GoodsType::Dice, "slot_exchange_gem"},
      {GoodsType::Dragon, "dragon"},
      {GoodsType::StonePiece, "wealth_stat_stone_gem"},
      {GoodsType::SwitchBook, "equip_switch_book"},
      {GoodsType::Gold, "gold"},
      {GoodsType::TicketStone, "ticket_stone"},
      {GoodsType::SummonExpSubWeapon, "summon_exp_sub_weapon"},
      {GoodsType::SGem, "sgem"},
      {GoodsType::AD, "ad"},
      {GoodsType::Relic2, "relic2"},
      {static_cast<GoodsType>(999), "999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wealth::CreateWealthTypeString(c.type), c.key);
    // Asked twice in a row, so that a first and a repeated lookup are both held to the freshly
    // created key.
    EXPECT_EQ(Wealth::GetWealthTypeString(c.type), c.key);
    EXPECT_EQ(Wealth::GetWealthTypeString(c.type), c.key) << "served from the table";
  }
  // The prefix is put in front of the finished key and is not converted itself; an empty prefix
  // leaves the key as it was.
  EXPECT_EQ(Wealth::GetWealthTypeString(GoodsType::Mileage, "get_"), "get_mileage");
  EXPECT_EQ(Wealth::GetWealthTypeString(GoodsType::Dice, {}), "slot_exchange_gem");
  EXPECT_EQ(Wealth::GetWealthTypeString(GoodsType::Gem, "not_enough_"), "not_enough_gem");
  // An underscore goes before an upper-case letter inside the word, not before the first one, so
  // no key starts with an underscore.
  EXPECT_EQ(Wealth::CamelToSnake("TicketWeapon"), "ticket_weapon");
  EXPECT_EQ(Wealth::CamelToSnake("Stage2Boss"), "stage2_boss") << "a digit counts as not upper-case";
  EXPECT_EQ(Wealth::CamelToSnake(""), "");
}

// Each save string lists its counters in a fixed order separated by commas, and that position is
// the only thing telling them apart. Reordering or inserting a counter would change the meaning of
// strings already saved.
TEST(WealthTest, SavedForms) {
  Wealth wealth;
  EXPECT_EQ(wealth.GetTicketSaveFormString(), "0,0,0,0,0");
  EXPECT_EQ(wealth.GetSummonTicketSaveFormString(), "0,0,0,0,0");
  EXPECT_EQ(wealth.GetSummonExpSaveFormString(), "0,0,0,0,0");
  EXPECT_EQ(wealth.GetUpgradeMetal(), "0,0,0,0,0,0,0");
  EXPECT_EQ(wealth.GetSummonRewardLevelSaveFormString(), "0,0,0,0");

  // Sets the first and last counter of the groups, so a shifted order is visible: the tickets must
  // read 1,0,0,0,5.
  wealth.ticket_chaos = 1;
  wealth.ticket_dragon = 5;
  wealth.ticket_weapon = -2;
  wealth.ticket_stone = 9;
  // Larger than a 32-bit integer can hold, so the text must be made from the full 64-bit value.
  wealth.weapon_summon_exp = 3000000000;
  wealth.stone_summon_exp = 4;
  wealth.wp_ugem = 11;
  wealth.exchange_book = 16;
  wealth.switchBook = kMax;
  EXPECT_EQ(wealth.GetTicketSaveFormString(), "1,0,0,0,5");
  EXPECT_EQ(wealth.GetSummonTicketSaveFormString(), "-2,0,0,0,9");
  EXPECT_EQ(wealth.GetSummonExpSaveFormString(), "3000000000,0,0,0,4");
  EXPECT_EQ(wealth.GetUpgradeMetal(), "11,0,0,0,0,16,9223372036854775807");
  EXPECT_EQ(wealth.GetSummonRewardLevelSaveFormString(), "0,0,0,0");

  // Read back into a used purse: every one of the seven is replaced.
  Wealth loaded;
  loaded.sgem = 99;
  loaded.SetUpgradeMetal(wealth.GetUpgradeMetal());
  EXPECT_EQ(loaded.GetUpgradeMetal(), wealth.GetUpgradeMetal());
}

// The reader takes the list with or without brackets. A piece that is empty or not a number counts
// as 0, missing pieces at the end are 0 and an eighth one is ignored, so "[5,x,7]" gives 5, 0, 7
// and four zeros.
TEST(WealthTest, UpgradeMetalsReadBack) {
  struct Case {
    const char* text;
    std::vector<int64_t> values;  // wp_ugem, wp_ugem_sub, eq_ugem, eq_ugem_sub, sgem, exchange_book, switchBook
  };
  const Case cases[] = {
      {"[5,x,7]", {5, 0, 7, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0, 0}},
      {"[0,0,0,0,0,0,0]", {0, 0, 0, 0, 0, 0, 0}},
      {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7}},
      {"[3000000000,1,2,3,4,5,9223372036854775807]", {3000000000, 1, 2, 3, 4, 5, kMax}},
      {"1,,3", {1, 0, 3, 0, 0, 0, 0}},
      {"-4", {-4, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Wealth wealth;
    // A non-zero start, so a counter that the reader skipped would show as 77 instead of the
    // expected 0.
    wealth.wp_ugem = wealth.wp_ugem_sub = wealth.eq_ugem = wealth.eq_ugem_sub = 77;
    wealth.sgem = wealth.exchange_book = wealth.switchBook = 77;
    wealth.SetUpgradeMetal(c.text);
    const std::vector<int64_t> read = {wealth.wp_ugem, wealth.wp_ugem_sub, wealth.eq_ugem,   wealth.eq_ugem_sub,
                                       wealth.sgem,    wealth.exchange_book, wealth.switchBook};
    EXPECT_EQ(read, c.values) << c.text;
  }
}

// Relic and Relic2 depend on the current hero. Without one a read gives 0, a write is dropped, and
// each attempt logs an error naming the call and the type.
TEST(WealthTest, EventGoodsWithoutACurrentHeroAreNeitherReadNorKept) {
  // The test means nothing if a hero is present, so it stops here when an earlier test in the same
  // process has left one set.
  ASSERT_EQ(GameSceneManager::GetCurrentHeroData(), nullptr);
  Wealth wealth;
  platform::LogCapture capture;
  EXPECT_EQ(wealth.Get(GoodsType::Relic), 0);
  wealth.Set(GoodsType::Relic2, 5);
  // The outer parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (Errors{"Wealth.Get no current hero for event goods : Relic",
                                                    "Wealth.Set no current hero for event goods : Relic2"}));
  capture.Clear();
  EXPECT_EQ(wealth.Add(GoodsType::Relic2, 5), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);  // read, write, read again
}

class WealthSummonRewardTest : public table_test::TableLoadTest {};

// The row asks for 100 weapon experience: 99 gives no reward, 100 gives 10 of item 10002, which
// the item table resolves to gems.
TEST_F(WealthSummonRewardTest, TheRewardOnceTheExperienceReachesTheGoal) {
  // Needed because the summon row names its reward only by id, and the goods type comes from this
  // row.
  content.AddTable("ItemTable", "ItemTableInAsset",
                   "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
                   "10002,Goods,Goods,Gem,goods_gem,goods_gem,icon_goods_gem,0,0\n");
  content.AddTable("SummonItemTable", "SummonItemTableAsset",
                   "id,summon_type,fix_value,fix_reward,fix_reward_value,summon_id\n1,Weapon,100,10002,10,100\n");
  // Both tables must be in the content folder before this call, which is what reads them.
  LoadToEnd();
  Wealth wealth;
  wealth.weapon_summon_exp = 99;
  EXPECT_EQ(wealth.GetSummonShopGetableRewadItem(ItemType::Weapon), nullptr);
  wealth.weapon_summon_exp = 100;
  const Item::RewardItemData* reward = wealth.GetSummonShopGetableRewadItem(ItemType::Weapon);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->count, 10);
  EXPECT_EQ(reward->subType, static_cast<int32_t>(GoodsType::Gem));
  // Experience beyond the 32-bit range has reached the goal too.
  wealth.weapon_summon_exp = 5000000000;
  // Compares addresses: the same reward object is handed out again, so callers receive a shared
  // object and not a copy of their own.
  EXPECT_EQ(wealth.GetSummonShopGetableRewadItem(ItemType::Weapon), reward);
  EXPECT_EQ(wealth.GetSummonShopGetableRewadItem(ItemType::Armor), nullptr) << "no row for the type";
}

}  // namespace
