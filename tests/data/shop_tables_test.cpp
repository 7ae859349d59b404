/*
 * Tests the shop, store product and costume price tables on small hand-written CSV sheets, and in
 * the last test on the built content. Each fixture puts its sheets into content, runs LoadToEnd
 * and keeps a pointer to the table, so a test must load before it uses that pointer. Several
 * results also depend on the current player, who is reached through the scene manager and does not
 * exist until something creates it; the order of the checks in those tests therefore matters. Log
 * lines are compared as exact lists, which also shows that nothing else was logged at that level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "data/costume_price_info.h"
#include "data/iap_data.h"
#include "data/shop_data.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using platform::LogLevel;

// The 22 columns here are filled by position, both by Row and by the literal lines in the first
// test; a change of order must be made in all three places.
const char* kShopHeader =
    "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,"
    "price_value,img,img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name\n";

// A shop row line: id, shop type, group, section, package type and value, open, price type and value,
// limit type and count.
std::string Row(int id, int shopType, const std::string& group, const std::string& section, int package,
                int packageValue, int open, int priceType, int priceValue, int limitType, int limitCount) {
  // Columns that are not parameters get fixed values: sort 1, grade 1, image scale 1.5, several 1
  // and drop 5001, with img_other and tooltip_name empty.
  return std::to_string(id) + ",name_" + std::to_string(id) + "," + std::to_string(shopType) + "," + group + "," +
         section + ",1," + std::to_string(package) + "," + std::to_string(packageValue) + "," + std::to_string(open) +
         ",1," + std::to_string(priceType) + "," + std::to_string(priceValue) + ",img,1.5,," +
         std::to_string(limitType) + "," + std::to_string(limitCount) + ",0,0,1,5001,\n";
}

class ShopTablesTest : public table_test::TableLoadTest {
 protected:
  // Registers the sheet, loads it and sets shop. A load that logs a warning or an error fails the
  // test here, before any lookup; Info lines are allowed.
  void LoadShop(const std::string& rows) {
    content.AddTable("ShopDataTable", "ShopDataTableAsset", kShopHeader + rows);
    // Must exist before LoadToEnd, or the lines written while loading would be missed.
    platform::LogCapture capture;
    LoadToEnd();
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    shop = TableManager::Instance()->GetTable<ShopDataTable>();
    ASSERT_NE(shop, nullptr);
  }

  // Keeps the order of the rows, so comparing ids also checks how a list is ordered.
  static std::vector<int> Ids(const std::vector<const ShopData*>& rows) {
    std::vector<int> ids;
    for (const ShopData* row : rows) ids.push_back(row->id);
    return ids;
  }

  // The current player; created with the scene manager.
  UserData& User() { return *GameSceneManager::Instance()->userData; }

  // Null until LoadShop has run. The table belongs to the TableManager; the fixture only points to
  // it.
  ShopDataTable* shop = nullptr;
};

// Row 7 gives its columns recognisable values. Its numbers also serve as a key to the Row calls
// below: shop type 1 is Normal, package type 2 is Event, price type 12 is Cash and limit type 2 is
// Weekly. Row 8 has 2 in both flag columns, which must read as false.
TEST_F(ShopTablesTest, RowsKeepEveryColumnAndTheFlagsHoldForOneOnly) {
  LoadShop("7,pack,1,gold,daily,3,2,9001,1,4,12,2,img_pack,1.25,img_hot,2,5,80,1,1,5002,tip_pack\n"
           "8,other,1,gold,daily,4,1,0,2,1,2,10,img,1,,0,0,0,0,2,0,\n");
  const ShopData* row = shop->GetValue(7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "pack");
  EXPECT_EQ(row->shopType, ShopType::Normal);
  EXPECT_EQ(row->groupName, "gold");
  EXPECT_EQ(row->sectionName, "daily");
  EXPECT_EQ(row->sort, 3);
  EXPECT_EQ(row->packageType, ShopPackageType::Event);
  EXPECT_EQ(row->packageTypeValue, 9001);
  EXPECT_TRUE(row->open);
  EXPECT_EQ(row->grade, ItemGrade::Rare);
  EXPECT_EQ(row->priceType, GoodsType::Cash);
  EXPECT_EQ(row->priceValue, 2);
  EXPECT_EQ(row->img, "img_pack");
  EXPECT_FLOAT_EQ(row->imgScale, 1.25f);
  EXPECT_EQ(row->imgOther, "img_hot");
  EXPECT_EQ(row->limitType, ShopRestrictionType::Weekly);
  EXPECT_EQ(row->limitCount, 5);
  EXPECT_EQ(row->rate, 80);
  EXPECT_EQ(row->post, 1);
  EXPECT_TRUE(row->serveral);
  EXPECT_EQ(row->dropId, 5002);
  EXPECT_EQ(row->tooltipName, "tip_pack");
  EXPECT_FALSE(shop->GetValue(8)->open) << "open holds for 1 only";
  EXPECT_FALSE(shop->GetValue(8)->serveral);

  // The check string is the origin row written back, in column order.
  ShopData copy = *row;
  // The keys are the column names of the sheet and the flags go back to 1, so renaming, reordering
  // or reformatting a column changes this text.
  EXPECT_EQ(OriginShopData().GetDataCheckString(copy),
            "{\"id\":7,\"name\":\"pack\",\"shop_type\":1,\"group_name\":\"gold\",\"section_name\":\"daily\",\"sort\":3,"
            "\"package_type\":2,\"package_type_value\":9001,\"open\":1,\"grade\":4,\"price_type\":12,\"price_value\":2,"
            "\"img\":\"img_pack\",\"img_scale\":1.25,\"img_other\":\"img_hot\",\"limit_type\":2,\"limit_count\":5,"
            "\"rate\":80,\"post\":1,\"several\":1,\"drop_id\":5002,\"tooltip_name\":\"tip_pack\"}");

  // Started just before the lookup, so the exact list below proves that a missing id logs one Info
  // line and still returns null.
  platform::LogCapture capture;
  EXPECT_EQ(shop->GetValue(99), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"Not exist ShopData id : 99"});
}

TEST_F(ShopTablesTest, GroupsSectionsAndEventGatedGroups) {
  LoadShop(Row(1, 1, "gold", "daily", 1, 0, 1, 2, 10, 0, 0) +     // gold / daily
           Row(2, 1, "box", "weekly", 1, 0, 1, 2, 10, 0, 0) +      // box / weekly
           Row(3, 1, "gold", "pack", 1, 0, 0, 2, 10, 0, 0) +       // gold / pack, closed
           Row(4, 1, "event", "event", 1, 0, 1, 2, 10, 0, 0) +     // an ordinary row of the event group
           Row(5, 1, "event", "event", 2, 9001, 1, 2, 10, 0, 0) +  // its open event row: not running
           Row(6, 1, "closed", "x", 2, 9002, 0, 2, 10, 0, 0) +     // a group whose only event row is closed
           Row(7, 1, "gold", "daily", 1, 0, 1, 2, 10, 0, 0) +
           Row(8, 2, "gem", "cash", 1, 0, 1, 12, 2, 0, 0) +
           Row(9, 2, "gem", "cash", 1, 0, 1, 12, 3, 0, 0));

  // Groups come in order of first appearance and once each: "gold" has rows 1, 3 and 7. Closed
  // rows count too, since "closed" is listed although its one row is not open.
  EXPECT_EQ(shop->GetGroupList(ShopType::Normal), (std::vector<std::string>{"gold", "box", "event", "closed"}));
  EXPECT_EQ(shop->GetGroupList(ShopType::Gem), std::vector<std::string>{"gem"});
  EXPECT_TRUE(shop->GetGroupList(ShopType::Mileage).empty());

  // No event list is known, so no event runs.
  EXPECT_TRUE(shop->AvailableGroup(ShopType::Normal, "gold"));
  // One open event row whose event is not running, row 5, blocks the whole group, including the
  // ordinary row 4.
  EXPECT_FALSE(shop->AvailableGroup(ShopType::Normal, "event"));
  // Row 6 is an event row too, but a closed one, and so does not block its group.
  EXPECT_TRUE(shop->AvailableGroup(ShopType::Normal, "closed"));
  // Availability means that nothing blocks the group, not that the group exists.
  EXPECT_TRUE(shop->AvailableGroup(ShopType::Normal, "no such group"));
  EXPECT_TRUE(shop->AvailableGroup(ShopType::Gem, "event")) << "the group is of another page";

  // An empty group name asks for the available groups of the page together, merged by section.
  const ShopSectionMap all = shop->GetValue(ShopType::Normal, "");
  std::vector<std::string> sections;
  for (const auto& [section, rows] : all) sections.push_back(section);
  // Sections keep the order in which they first appear; sorted by name, "pack" would stand before
  // "weekly".
  EXPECT_EQ(sections, (std::vector<std::string>{"daily", "weekly", "pack", "x"}));
  // Row 7 comes much later in the sheet but joins the section that row 1 opened.
  EXPECT_EQ(Ids(all.at("daily")), (std::vector<int>{1, 7}));
  EXPECT_EQ(Ids(all.at("pack")), std::vector<int>{3}) << "closed rows are left to the windows";
  EXPECT_FALSE(all.contains("event")) << "rows of an unavailable group are left out";

  const ShopSectionMap event = shop->GetValue(ShopType::Normal, "event");
  ASSERT_EQ(event.size(), 1u);
  EXPECT_EQ(Ids(event.at("event")), (std::vector<int>{4, 5})) << "a named group is listed whatever its event";
  // An unknown group gives an empty map, although AvailableGroup answers true for such a name.
  EXPECT_TRUE(shop->GetValue(ShopType::Normal, "nothing").empty());

  ASSERT_NE(shop->GetValueWithIAPDataId(3), nullptr);
  // In a row paid with Cash, price_value holds the store product id: row 9 has price type 12 and
  // value 3.
  EXPECT_EQ(shop->GetValueWithIAPDataId(3)->id, 9);
  EXPECT_EQ(shop->GetValueWithIAPDataId(10), nullptr) << "row 1 costs 10 gems, not a store product";
}

TEST_F(ShopTablesTest, FreeSalesBadgeWithinTheirLimitsAndEventShopsNever) {
  // In these rows price type 11 is free, 10 is paid by watching an ad and 2 is gems. Limit type 4
  // with count 1 allows one purchase per account.
  LoadShop(Row(1, 1, "gold", "free", 1, 0, 1, 11, 0, 4, 1) +   // free, once per account
           Row(2, 2, "gem", "ad", 1, 0, 1, 10, 0, 0, 0) +      // ad-priced, no limit
           Row(3, 3, "ticket", "free", 1, 0, 0, 11, 0, 0, 0) +  // free but closed
           Row(4, 4, "mileage", "x", 2, 9001, 1, 11, 0, 0, 0) +  // free, its event not running
           Row(5, 200, "event", "free", 1, 0, 1, 11, 0, 0, 0) +  // free in an event shop
           Row(6, 1, "gold", "paid", 1, 0, 1, 2, 10, 0, 0));

  // With no player loaded, nothing is bought and no one is ad-free.
  EXPECT_FALSE(GameSceneManager::HasInstance());
  // Despite its name, SalesRestriction returns true while the row can still be bought; it turns
  // false below once the limit is reached. These checks must run before anything creates the scene
  // manager.
  EXPECT_TRUE(ShopDataTable::SalesRestriction(*shop->GetValue(1)));
  EXPECT_TRUE(ShopDataTable::AvailableFreeSale(*shop->GetValue(1)));
  // An ad-priced row does not count as free as long as the player is not ad-free.
  EXPECT_FALSE(ShopDataTable::AvailableFreeSale(*shop->GetValue(2)));
  EXPECT_TRUE(shop->NotiBadge(ShopType::Normal, "gold"));
  // The second argument is a group name. "paid" is the section of row 6, not a group, so no row
  // matches.
  EXPECT_FALSE(shop->NotiBadge(ShopType::Normal, "paid"));

  EXPECT_FALSE(shop->NotiBadge(ShopType::Gem));
  // User() goes through GameSceneManager::Instance(), so from here on a player exists.
  User().info.AdFree = true;
  EXPECT_TRUE(shop->NotiBadge(ShopType::Gem)) << "an ad-free player takes ad-priced rows for free";
  EXPECT_TRUE(shop->NotiBadge(ShopType::Gem, "gem"));
  EXPECT_FALSE(shop->NotiBadge(ShopType::Gem, "other"));
  // Has to be taken back: with AdFree still set, the gem page would keep its badge and the check
  // of all pages after the purchase would fail.
  User().info.AdFree = false;

  EXPECT_FALSE(shop->NotiBadge(ShopType::Event)) << "closed";
  EXPECT_FALSE(shop->NotiBadge(ShopType::Mileage)) << "its event is not running";
  EXPECT_FALSE(ShopDataTable::AvailableFreeSale(*shop->GetValue(6))) << "paid with gems";
  {
    // The inner block limits the capture to these two calls.
    platform::LogCapture capture;
    // Row 5 is open, free and without a limit, so being in an event shop is the one thing that
    // holds its badge back.
    EXPECT_FALSE(shop->NotiBadge(ShopType::EventShop));
    EXPECT_FALSE(shop->NotiBadge(ShopType::EventShop, "event"));
    EXPECT_TRUE(capture.Lines().empty()) << "the purchase record is never asked for an event shop";
  }

  // Without arguments the badge covers the shop pages together; at this point row 1 alone lights
  // it.
  EXPECT_TRUE(shop->NotiBadge());
  // One purchase of row 1 meets its limit_count of 1.
  User().CurrentHero()->purchaseInfo.OnPurchase(ShopType::Normal, 1, 1);
  EXPECT_EQ(User().CurrentHero()->purchaseInfo.GetPurchaseCount(ShopType::Normal, 1), 1);
  EXPECT_FALSE(ShopDataTable::SalesRestriction(*shop->GetValue(1)));
  EXPECT_FALSE(shop->NotiBadge(ShopType::Normal)) << "taken once, the account limit is reached";
  // Row 5 is still free and open here, so event shops are left out of the overall badge as well.
  EXPECT_FALSE(shop->NotiBadge());
  User().info.AdFree = true;
  EXPECT_TRUE(shop->NotiBadge()) << "the gem page still has its ad row";
  // The event shop test covers more than the one type used in row 5.
  EXPECT_TRUE(ShopDataExtension::IsEventShop(ShopType::EventShop2));
  EXPECT_FALSE(ShopDataExtension::IsEventShop(ShopType::BreakShop));
}

TEST_F(ShopTablesTest, PurchaseProductsByIdAndByStoreProductId) {
  // Product 3 repeats the google code of product 1 but has its own apple code, so a lookup by code
  // must choose between two rows.
  content.AddTable("IAPDataTable", "IAPDataTableAsset",
                   "id,google_code,apple_code,onestore_code,android_price,apple_price\n"
                   "1,g_small,a_small,o_small,1200,1300\n2,g_large,a_large,o_large,5900,6500\n3,g_small,a_other,o,1,1\n");
  LoadToEnd();
  const IAPDataTable* table = TableManager::Instance()->GetTable<IAPDataTable>();
  ASSERT_NE(table, nullptr);
  const IAPData* large = table->GetValue(2);
  ASSERT_NE(large, nullptr);
  // GetPrice and specific_id pick the android price and the google code here, while the other
  // stores' values stay readable as fields.
  EXPECT_EQ(large->GetPrice(), 5900);
  EXPECT_EQ(large->specific_id(), "g_large");
  EXPECT_EQ(large->onestoreCode, "o_large");
  EXPECT_EQ(large->applePrice, 6500);
  EXPECT_EQ(table->GetValue(StoreType::GOOGLE, "g_small")->id, 1) << "the first in table order";
  EXPECT_EQ(table->GetValue(StoreType::IOS, "a_large")->id, 2);
  // The store decides which code column is searched, so a google code is not found under IOS.
  EXPECT_EQ(table->GetValue(StoreType::IOS, "g_large"), nullptr);
  EXPECT_EQ(table->GetValue(StoreType::NONE, "g_small"), nullptr);
  // A store value without a code column gives null, even when the code itself is in the table.
  EXPECT_EQ(table->GetValue(static_cast<StoreType>(7), "g_small"), nullptr);
  platform::LogCapture capture;
  EXPECT_EQ(table->GetValue(4), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"Not exist IAPData id : 4"});
}

class CostumePricesTest : public table_test::TableLoadTest {
 protected:
  // Loads the same items and armour for each test, with only the price rows changing. Prices refer
  // to goods by item number in price_type, and armour finds its price through its grade and rank,
  // so all three tables are needed together.
  void Load(const std::string& priceRows) {
    // Item 10031 is the one goods item, CostumeGem; the others are armour of subtype Leather or
    // Silk.
    content.AddTable("ItemTable", "ItemTableInAsset",
                     "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
                     "10031,Goods,Goods,CostumeGem,goods_costume_gem,a,b,0,0\n"
                     "60001,Armor,Leather,l1,item_60001,a,b,0,0\n"
                     "60002,Armor,Silk,s1,item_60002,a,b,0,0\n"
                     "60003,Armor,Leather,l2,item_60003,a,b,0,0\n"
                     "60004,Armor,Silk,s2,item_60004,a,b,0,0\n"
                     "60005,Armor,Leather,l3,item_60005,a,b,0,0\n");
    // Items 60001, 60002 and 60005 share Magic rank 2, 60004 is Magic rank 3 and 60003 is Rare
    // rank 1. Both the prices and the sort order below rest on these values.
    content.AddTable("ArmorItemTable", "ArmorItemTableInAsset",
                     "id,grade,rank,show,body_color,body_img\n"
                     "60001,Magic,2,true,brown,\n60002,Magic,2,true,brown,\n60003,Rare,1,true,brown,\n"
                     "60004,Magic,3,true,brown,\n60005,Magic,2,true,brown,\n");
    content.AddTable("CostumePriceTable", "CostumePriceTableInAsset",
                     "id,type,grade,rank,show,price_type,price_value\n" + priceRows);
    LoadToEnd();
    table = TableManager::Instance()->GetTable<CostumePriceTable>();
    ASSERT_NE(table, nullptr);
  }

  static std::vector<int> Ids(const std::vector<CostumeItemData>& list) {
    std::vector<int> ids;
    for (const CostumeItemData& costume : list) ids.push_back(costume.id);
    return ids;
  }

  // Null until the tables are loaded, by Load or by the test itself.
  CostumePriceTable* table = nullptr;
};

TEST_F(CostumePricesTest, PricesByTypeGradeAndRankWithoutTheHiddenOnes) {
  // Created before Load because the duplicate key is reported while the tables load.
  platform::LogCapture capture;
  // Row 3 names 777, an item that does not exist. Loading accepts it; the error appears when the
  // cost is asked for.
  Load("1,Hair,None,0,TRUE,10031,50\n"
       "2,Cloth,Magic,2,TRUE,10031,320\n"
       "3,Cloth,Rare,1,TRUE,777,900\n"
       "4,Cloth,Magic,2,TRUE,10031,1\n"      // the same key again: logged, the first stays
       "5,Cloth,Magic,3,FALSE,10031,330\n");  // hidden
  // The key is type, grade and rank joined by "::". Being the only error, it also shows that row 3
  // loaded without complaint.
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"중복된 키가 있습니다. Cloth::Magic::2"});
  ASSERT_NE(table->GetHairChangeCost(), nullptr);
  EXPECT_EQ(table->GetHairChangeCost()->priceValue, 50);
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Cloth, ItemGrade::Magic, 2)->id, 2);
  // Row 5 has this very key but is hidden, so the answer is null, as for a price that was never
  // written.
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Cloth, ItemGrade::Magic, 3), nullptr);
  EXPECT_EQ(TableManager::Instance()->Get<CostumePriceInfo>(5), nullptr) << "hidden prices are gone, by id too";
  // Hair has one price of its own, read through GetHairChangeCost; asking for it by grade and rank
  // finds nothing.
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Hair, ItemGrade::Magic, 2), nullptr);

  // Wearing an item is priced by its own grade and rank.
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Cloth, 60001)->id, 2);
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Cloth, 60004), nullptr) << "Magic 3 has no shown price";
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Hair, 60001), nullptr);
  // Drops the earlier lines, so the two exact lists below belong to the next two calls alone.
  capture.Clear();
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::Costume, 60001), nullptr);
  EXPECT_EQ(table->GetDressChangeCost(CostumeType::None, 60001), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"코스튬 아이템에 대한 데이터 정의가 필요합니다."});
  EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"not defined costumeType : None"});

  // Both start with values no check expects, so a matching result must have been written by
  // TryEquipCost.
  GoodsType costType = GoodsType::Gold;
  int64_t costValue = -1;
  // Armour 60005 is Magic rank 2, which is price row 2: item 10031, the CostumeGem goods, 320 of
  // them.
  EXPECT_TRUE((CostumeItemData{CostumeType::Cloth, 60005}.TryEquipCost(costType, costValue)));
  EXPECT_EQ(costType, GoodsType::CostumeGem);
  EXPECT_EQ(costValue, 320);
  capture.Clear();
  // Armour 60003 is Rare rank 1, which is price row 3. Its item 777 is unknown, so the call fails
  // and resets both outputs to None and 0.
  EXPECT_FALSE((CostumeItemData{CostumeType::Cloth, 60003}.TryEquipCost(costType, costValue)));
  EXPECT_EQ(costType, GoodsType::None);
  EXPECT_EQ(costValue, 0);
  // Only the last error is compared, which leaves room for other errors before it.
  EXPECT_EQ(capture.Texts(LogLevel::Error).back(), "not find item info. no : 777");
  EXPECT_FALSE((CostumeItemData{CostumeType::Cloth, 60004}.TryEquipCost(costType, costValue)));
}

TEST_F(CostumePricesTest, PricesPaidWithAnItemThatIsNoGoodsAreRefused) {
  // Unlike 777 in the test before, item 60001 exists, but it is armour and cannot serve as a
  // currency. The call fails with the same reset outputs and a different message.
  Load("1,Cloth,Rare,1,TRUE,60001,900\n");
  platform::LogCapture capture;
  GoodsType costType = GoodsType::Gold;
  int64_t costValue = -1;
  EXPECT_FALSE((CostumeItemData{CostumeType::Cloth, 60003}.TryEquipCost(costType, costValue)));
  EXPECT_EQ(costType, GoodsType::None);
  EXPECT_EQ(costValue, 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"item no : 60001 is not goodsType!!"});
}

TEST_F(CostumePricesTest, DressListsAreSortedTheSameEveryRunAndFilteredByOwnership) {
  Load("1,Hair,None,0,TRUE,10031,50\n");
  // Starts with a leftover entry to show that the call replaces the list instead of adding to it.
  std::vector<CostumeItemData> list{{CostumeType::Hair, 1}};
  table->GetCustomDataList(CostumeType::Cloth, list);
  // Rare first; then Magic rank 3; then the Magic rank 2 items, Leather (24) before Silk (21),
  // and the two alike Leather items by number.
  EXPECT_EQ(Ids(list), (std::vector<int>{60003, 60004, 60001, 60005, 60002}));
  for (const CostumeItemData& costume : list) EXPECT_EQ(costume.type, CostumeType::Cloth);
  table->GetCustomDataList(CostumeType::Hair, list);
  EXPECT_TRUE(list.empty());
  // Costume has no items behind it, so its type table is empty.
  EXPECT_TRUE(table->CreateTypeTable(CostumeType::Costume).empty());

  HeroData hero;
  // The inventory is keyed by item number and owns each ItemData through a unique_ptr. 60005 goes
  // in first, yet the result below follows the dress order.
  hero.inventory.itemTable.emplace(60005, std::make_unique<Item::ItemData>(60005, 1, false));
  hero.inventory.itemTable.emplace(60002, std::make_unique<Item::ItemData>(60002, 1, false));
  // SubType::None means no filter by subtype; false keeps the list to what the hero owns.
  table->GetCostumeDataList(&hero, SubType::None, false, list);
  EXPECT_EQ(Ids(list), (std::vector<int>{60005, 60002}));
  table->GetCostumeDataList(&hero, SubType::Silk, false, list);
  EXPECT_EQ(Ids(list), std::vector<int>{60002});
  // With true, items the hero does not own are listed too: 60003 and 60001 join the owned 60005.
  // The subtype filter still applies.
  table->GetCostumeDataList(&hero, SubType::Leather, true, list);
  EXPECT_EQ(Ids(list), (std::vector<int>{60003, 60001, 60005}));
  table->GetCostumeDataList(nullptr, SubType::None, false, list);
  EXPECT_TRUE(list.empty()) << "without a hero nothing is owned";

  Item::RewardItemData reward;
  // The reward takes the costume's item number, a count of 1 and the grade from the armour table.
  CostumeItemData{CostumeType::Cloth, 60004}.TransRewardItemData(reward);
  EXPECT_EQ(reward.no, 60004);
  EXPECT_EQ(reward.count, 1);
  EXPECT_EQ(reward.grade, ItemGrade::Magic);
  platform::LogCapture capture;
  // A Hair entry cannot become a reward: the call logs an error and leaves the reward as it was,
  // so the number is still 60004.
  CostumeItemData{CostumeType::Hair, 60003}.TransRewardItemData(reward);
  EXPECT_EQ(reward.no, 60004);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"error!"});
}

TEST_F(CostumePricesTest, TheSampleDressListCoversEveryArmour) {
  // Points the loader at the built content, so this test skips Load and its hand-written sheets.
  // It has to come before LoadToEnd.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  table = TableManager::Instance()->GetTable<CostumePriceTable>();
  ASSERT_NE(table, nullptr);
  std::vector<CostumeItemData> list;
  table->GetCustomDataList(CostumeType::Cloth, list);
  // This count and the two ids after it follow the built tables; a change to the armour there
  // means updating them here.
  ASSERT_EQ(list.size(), 56u);
  EXPECT_EQ(list[0].id, 60028);
  EXPECT_EQ(list[1].id, 60428);
  for (const CostumeItemData& costume : list) {
    GoodsType costType = GoodsType::None;
    int64_t costValue = 0;
    // Each armour needs a shown price for its grade and rank; the id printed on failure tells
    // which one has none.
    EXPECT_TRUE(costume.TryEquipCost(costType, costValue)) << costume.id;
    EXPECT_EQ(costType, GoodsType::Gem);
  }
  EXPECT_NE(table->GetHairChangeCost(), nullptr);
}

}  // namespace
