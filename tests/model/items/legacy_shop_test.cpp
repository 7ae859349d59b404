// The older shop over the sample content's ShopTable and ShopCategoryTable: rows by text id,
// category lists, display records, check texts and the purchase records' limit periods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/legacy/purchase_data.h"
#include "model/items/legacy/shop_category_info.h"
#include "model/items/legacy/shop_info.h"
#include "model/items/reward_item_data.h"
#include "platform/log.h"
#include "platform/ticks.h"

namespace {

using namespace Game::Shop::Legacy;
using Item::RewardItemData;
using platform::LogCapture;
using platform::LogLevel;
namespace ticks = platform::ticks;

// Base for the tests that need real shop rows. The sample content is loaded before each test body,
// and the two helpers turn a missing table or row into a named test failure.
class LegacyShopTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override { LoadSampleContent(); }

  ShopTable& shop() {
    ShopTable* table = tables()->GetTable<ShopTable>();
    // EXPECT is used because ASSERT returns without a value, which does not compile in a function
    // that has a result.
    EXPECT_NE(table, nullptr);
    return *table;
  }
  const ShopInfo& Row(const std::string& id) {
    const ShopInfo* row = tables()->Get<ShopInfo>(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
};

TEST_F(LegacyShopTest, RowsAndCategoriesLoadByTextId) {
  EXPECT_EQ(Row("potion_s").product.size(), 1u);
  EXPECT_EQ(Row("weekly_pack").bonus.product.size(), 1u);
  EXPECT_EQ(Row("monthly_pass").daily.day, 30);
  const ShopCategoryInfo* tab = tables()->Get<ShopCategoryInfo>("package");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->priority, 2);

  const std::vector<ShopProduct>& goods = shop().GetProductList("goods");
  // The size is asserted first because the lines below index both entries, whose order in the list
  // is part of the check.
  ASSERT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods[0].id, "potion_s");
  EXPECT_EQ(goods[1].Name(), "shop_gem_daily");
  EXPECT_EQ(goods[0].GetPriceValue().Type(), GoodsType::Gold);
  EXPECT_EQ(goods[0].GetPriceValue().price, 500);
  // A row without a tab is in no list.
  for (const char* tabName : {"goods", "package", "pet"})
    for (const ShopProduct& product : shop().GetProductList(tabName)) EXPECT_NE(product.id, "title_gift");

  const ShopProduct* pet = nullptr;
  // The lookup goes by the number of the pet being sold, not by the text id of the shop row. Pet 2
  // has no product, and the answer is then false.
  EXPECT_TRUE(shop().TryGetPetProduct(1, pet));
  EXPECT_EQ(pet->id, "pet_puppy");
  EXPECT_FALSE(shop().TryGetPetProduct(2, pet));

  // An unknown category answers the one shared empty list, every time.
  const std::vector<ShopProduct>& first = shop().GetProductList("nothing");
  const std::vector<ShopProduct>& second = shop().GetProductList("nothing");
  EXPECT_TRUE(first.empty());
  // Addresses are compared, not contents: different unknown names must lead to the very same
  // object.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&first, &shop().GetProductList("other"));
}

TEST_F(LegacyShopTest, SizeAndPriceTypeReadAnyCaseAndFallBackOnce) {
  EXPECT_EQ(Row("gem_daily").Size(), ShopInfo::ListSize::Small) << "\"small\"";
  EXPECT_EQ(Row("potion_s").Size(), ShopInfo::ListSize::Small);
  LogCapture capture;
  // "Medium" is no known size, so the row counts as Big. This has to be the first time the row's
  // size is asked for, with the capture already open, or the warning would be missed.
  EXPECT_EQ(Row("pet_puppy").Size(), ShopInfo::ListSize::Big) << "\"Medium\"";
  EXPECT_EQ(Row("pet_puppy").Size(), ShopInfo::ListSize::Big);
  // Two calls but one warning: the fallback is kept after the first read.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "알 수 없는 show_type 값(Medium)입니다. 임시로 Big으로 설정하였습니다."));
  EXPECT_EQ(Row("monthly_pass").PriceType(), GoodsType::Cash);
  ShopInfo odd;
  odd.price_type = "gOLD";
  EXPECT_EQ(odd.PriceType(), GoodsType::Gold);
  // A fresh row, so nothing kept from reading "gOLD" can answer for the next text.
  odd = ShopInfo();
  odd.price_type = "Shells";
  // An unknown price type becomes None, whereas an unknown size falls back to a usable value.
  EXPECT_EQ(odd.PriceType(), GoodsType::None);
}

TEST_F(LegacyShopTest, TheDisplayRecordIsACopyWithTheRowPicture) {
  const ShopInfo& pack = Row("weekly_pack");
  const RewardItemData& own = pack.product.front().GetRewardItemData();
  // A real copy, taken before the display record is built. A reference would follow any change to
  // the product's icons, and the later comparison could not fail.
  const RewardItemData::SpriteList ownIcons = *own.icons;
  float scale = 0;
  // The scale comes back through the argument, while the record itself combines two sources:
  // number 20002 from the first product and the icon from the shop row's picture.
  const RewardItemData& display = pack.GetShopDisplayData(scale);
  EXPECT_FLOAT_EQ(scale, 1.2f);
  EXPECT_EQ(display.no, 20002);
  EXPECT_EQ(display.icons, (RewardItemData::SpriteList{{RewardItemData::UI_ATLAS, "shop_weekly_pack"}}));
  EXPECT_FALSE(display.isLoopIcon);
  EXPECT_EQ(*own.icons, ownIcons) << "the product's reward keeps its icon";
  EXPECT_NE(&display, &own);
  // A row without a picture shows the first product's record.
  EXPECT_EQ(Row("potion_s").GetShopDisplayData(scale).icons, Row("potion_s").product.front().GetRewardItemData().icons);
}

TEST_F(LegacyShopTest, ProductRewardsByType) {
  struct Case {
    std::string type, value;
    RewardItemType expected;
    const char* error;
  };
  // A null error means that no error may be logged at all. An ad_free product is such a case: it
  // has no reward to show, yet it is not reported as bad data.
  const std::vector<Case> cases = {
      {"item", "20001", RewardItemType::Item, nullptr},
      {"wealth", "Gem", RewardItemType::Goods, nullptr},
      {"title", "1", RewardItemType::Unknown, "TODO : title  구현 이후 구현해야 함."},
      {"pass", "monthly", RewardItemType::Unknown, "TODO : pass 구현 이후 구현해야 함."},
      {"ad_free", "1", RewardItemType::Unknown, nullptr},
      {"pet", "1", RewardItemType::Unknown,
       "ShopInfo.Product parsing error~! {\"type\":\"pet\",\"value\":\"1\",\"count\":3}"},
      {"item", "potion", RewardItemType::Unknown,
       "ShopInfo.Product parsing error~! {\"type\":\"item\",\"value\":\"potion\",\"count\":3}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.value);
    LogCapture capture;
    const RewardItemData reward(ShopInfo::Product{c.type, c.value, 3});
    EXPECT_EQ(reward.type(), c.expected);
    // Only a recognised product passes its count on for checking; for Unknown the count is left
    // open.
    if (c.expected != RewardItemType::Unknown) {
      EXPECT_EQ(reward.count, 3);
    }
    if (c.error) {
      EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
    } else {
      EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
  }
  // The older title and pass forms leave a filled record as it was.
  RewardItemData kept;
  kept.Refresh(GoodsType::Gold, 7);
  // A title product cannot be turned into a reward, and Refresh then returns without clearing.
  // That is why the seven Gold survive here, while a newly constructed record stays Unknown.
  kept.Refresh(ShopInfo::Product{"title", "1", 1});
  EXPECT_EQ(kept.type(), RewardItemType::Goods);
  EXPECT_EQ(kept.count, 7);
}

TEST_F(LegacyShopTest, TheCheckTextCarriesThePartsARowHas) {
  ShopTableInAsset asset;
  ShopInfo plain = Row("potion_s");
  // The text ends in three marked parts: products after p, then bonus, then daily. A row without a
  // bonus still writes [], and one without a daily part writes nothing after the last separator.
  EXPECT_EQ(asset.GetDataString(plain),
            "potion_s||shop_potion_s||goods||potion||Small||Gold||500||0||1||True||||1||0xffffff||True||none||0||0||0||0"
            "||shop_potion_s_explain||p||[item,20001,10]||bonus||[]||daily||");
  ShopInfo pack = Row("weekly_pack");
  const std::string packText = asset.GetDataString(pack);
  EXPECT_NE(packText.find("||1.2||"), std::string::npos);
  // A bonus is nested in brackets of its own, holding its period and count followed by its
  // products after bonus_p. Only the tail is compared; the scale is looked for separately above.
  EXPECT_TRUE(packText.ends_with("||p||[item,20002,5][wealth,Gold,10000]||bonus||[weekly,1||bonus_p||[item,20011,3]]||daily||"))
      << packText;
  ShopInfo pass = Row("monthly_pass");
  EXPECT_TRUE(asset.GetDataString(pass).ends_with("||bonus||[]||daily||30,||daily_p||[wealth,Gem,100]"));
}

// Parsing needs no tables, so this test runs without the fixture.
TEST(LegacyShopProductsTest, ProductListsReadOnlyInTheBracketForm) {
  std::vector<ShopInfo::Product> products;
  EXPECT_TRUE(OriginShopInfo::TryParseProducts("[item,1,2][wealth,Gold,300]", products));
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[1].value, "Gold");
  EXPECT_EQ(products[1].count, 300);
  // Text without any products is valid. The two entries of the previous call have to be gone, so
  // the output is replaced and not appended to.
  EXPECT_TRUE(OriginShopInfo::TryParseProducts("", products));
  EXPECT_TRUE(products.empty());
  // In turn: no brackets, no count, a count that is not a number, no closing bracket, and a stray
  // space at the end. The whole text has to fit the form; a good beginning is not enough.
  for (const char* bad : {"item,1,2", "[item,1]", "[item,1,x]", "[item,1,2", "[item,1,2] "})
    EXPECT_FALSE(OriginShopInfo::TryParseProducts(bad, products)) << bad;
}

// Dates in UTC ticks: 2026-01-04 was a Sunday.
int64_t At(int day, int hour) { return ticks::FromDate(2026, 1, day, hour); }

TEST_F(LegacyShopTest, LimitPeriodsEndByTheRowsLimitType) {
  struct Case {
    const char* id;
    int64_t bought, now;
    bool reset;
  };
  // Periods follow the calendar, not the time elapsed. Two hours across midnight reset a daily
  // limit, while 22 hours within one day do not. Likewise Monday 0:00 to the next Sunday 23:00 is
  // still one week, and Sunday noon to Monday 0:00 is a new one.
  const std::vector<Case> cases = {
      {"gem_daily", At(5, 23), At(6, 1), true},    // across midnight
      {"gem_daily", At(5, 1), At(5, 23), false},   // within a day
      {"gem_daily", At(5, 1), At(7, 0), true},     // days later
      {"weekly_pack", At(4, 12), At(5, 0), true},  // Sunday, then Monday
      {"weekly_pack", At(5, 0), At(11, 23), false},
      {"weekly_pack", At(3, 12), At(4, 12), false},  // Saturday, then Sunday
      {"pet_puppy", At(1, 0), ticks::FromDate(2027, 6, 1), false},   // "user"
      {"monthly_pass", At(1, 0), ticks::FromDate(2027, 6, 1), false},  // "hero"
      {"potion_s", At(5, 0), At(5, 0), true},                          // "none"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Purchase record;
    // The record stores only an id and a time. The limit type is looked up in the shop table
    // through that id, so the tables must be loaded.
    record.id = c.id;
    record.lastTime = c.bought;
    EXPECT_EQ(record.IsResetTime(c.now), c.reset);
  }
  LogCapture capture;
  Purchase later;
  later.id = "gem_daily";
  later.lastTime = At(6, 0);
  // A clock that reads earlier than the last purchase never frees the limit; it is logged as an
  // error.
  EXPECT_FALSE(later.IsResetTime(At(5, 0)));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "시간이 과거로 변경되었습니다.!!"));
  later.id = "gone";
  EXPECT_FALSE(later.IsResetTime(At(7, 0)));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "아이디 : [gone]에 대한 상점 정보를 찾을 수 없습니다."));

  // With Monday as the first day, Sunday the 4th belongs to the week begun six days earlier, in
  // the previous year. A Monday is its own start, cut back to midnight.
  EXPECT_EQ(Purchase::GetWeekStartDate(At(4, 15), Purchase::MONDAY), ticks::FromDate(2025, 12, 29));
  EXPECT_EQ(Purchase::GetWeekStartDate(At(5, 15), Purchase::MONDAY), At(5, 0));
}

TEST_F(LegacyShopTest, PurchaseRecordsCountLimitedProductsOnly) {
  PurchaseData data;
  data.OnBuy(ShopProduct("potion_s"), At(5, 10));
  EXPECT_TRUE(data.list.empty()) << "neither a daily part nor a limit";
  EXPECT_EQ(data.GetLimitCount("potion_s", At(5, 10)), 0);

  data.OnBuy(ShopProduct("gem_daily"), At(5, 10));
  data.OnBuy(ShopProduct("gem_daily"), At(5, 11));
  ASSERT_EQ(data.list.size(), 1u);
  // Two purchases on the same day share one record, and its count goes up.
  EXPECT_EQ(data.GetLimitCount("gem_daily", At(5, 12)), 2);
  EXPECT_EQ(data.GetLastPurchase("gem_daily"), At(5, 11));
  data.OnBuy(ShopProduct("gem_daily"), At(6, 9));
  // The purchase on the 6th finds the period over, so the limit count restarts at 1, while the
  // total keeps growing: 2 + 1 = 3.
  EXPECT_EQ(data["gem_daily"]->limitCount, 1) << "a new day starts again";
  EXPECT_EQ(data["gem_daily"]->totalCount, 3);
  // Asking on the 7th already gives 0, with no new purchase needed to start the period.
  EXPECT_EQ(data.GetLimitCount("gem_daily", At(7, 9)), 0);

  // Starts at -1 so that the 0 below must have been written by the call, even though it returns
  // false.
  int32_t remain = -1;
  EXPECT_FALSE(data.TryBuyLockRemainDay("monthly_pass", At(5, 0), remain));
  EXPECT_EQ(remain, 0);
  data.OnBuy(ShopProduct("monthly_pass"), At(5, 20));
  EXPECT_TRUE(data.TryBuyLockRemainDay("monthly_pass", At(15, 1), remain));
  // From the 5th to the 15th is ten dates, and 30 - 10 leaves 20. The time elapsed, 9 days and 5
  // hours, also leaves 20 whole days.
  EXPECT_EQ(remain, 20);
  EXPECT_FALSE(data.TryBuyLockRemainDay("gem_daily", At(6, 0), remain)) << "no daily part";

  PurchaseData copy;
  data.CopyTo(copy);
  // One record each for gem_daily and monthly_pass; the unlimited potion never made one.
  ASSERT_EQ(copy.list.size(), 2u);
  const int32_t before = data["gem_daily"]->limitCount;
  copy["gem_daily"]->limitCount = 9;
  EXPECT_EQ(data["gem_daily"]->limitCount, before) << "clones, not shared records";
  // Puts a second gem_daily record at the end of the list, with count 5 against the first one's 9,
  // as a list with a repeated id would hold it.
  copy.list.push_back(copy.list.front()->Clone());
  copy.list.back()->limitCount = 5;
  // OnLoad has to run after the list was changed directly, since it settles which record answers
  // for an id. If the last one won, the count below would be 5.
  copy.OnLoad();
  EXPECT_EQ(copy["gem_daily"]->limitCount, 9) << "the first record of an id wins";
}

}  // namespace
