/*
 * Checks how table assets turn CSV rows into stored entries and then into a table. An import fills
 * list with an entry per kept row: n holds the name, d the row and c the check key made from the
 * row's check string. Initialize later builds the table from the same list and warns when a key
 * does not match. PriceAsset covers the case where the CSV row and the stored row have different
 * types, and the last test writes and rereads the stored text.
 */
#include "data/table/table_asset.h"

#include <gtest/gtest.h>

#include "core/table_dictionaries.h"
#include "data/table/table_importers.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using platform::AssetJson;
using platform::LogLevel;
using table_test::TestRow;
using table_test::TestRowAsset;

using Extra = IOriginTableDataExtension::ExtraValue;

TEST(OriginCheckString, RowUnderBThenExtraValuesInOrder) {
  TestRow row{3, "a", 7};
  // The row type is spelled out because a bare nullptr gives the compiler nothing to deduce it
  // from.
  EXPECT_EQ(IOriginTableDataExtension::GetJsonStringCommmon<TestRow>(nullptr, {}), "{}");
  EXPECT_EQ(IOriginTableDataExtension::GetJsonStringCommmon(&row, {}), "{\"b\":{\"id\":3,\"name\":\"a\",\"value\":7}}");
  const std::vector<Extra> extras = {
      {"flag", AssetJson(true)}, {"off", AssetJson(false)}, {"rate", AssetJson(0.5)}, {"flag", AssetJson(5)},
      {std::nullopt, AssetJson("x")}, {"list", AssetJson::array({1, 2})}, {"none", AssetJson()},
  };
  // Booleans are written as 1 and 0, the first "flag" wins over the later 5, and a value without a
  // name goes under "ex_".
  EXPECT_EQ(IOriginTableDataExtension::GetJsonStringCommmon(&row, extras),
            "{\"b\":{\"id\":3,\"name\":\"a\",\"value\":7},\"ex_flag\":1,\"ex_off\":0,\"ex_rate\":0.5,\"ex_\":\"x\","
            "\"ex_list\":[1,2],\"ex_none\":null}");
  // The shared map is emptied after each string: a second call does not see the first's values.
  EXPECT_EQ(IOriginTableDataExtension::GetJsonStringCommmon(&row, {{"rate", AssetJson(1)}}),
            "{\"b\":{\"id\":3,\"name\":\"a\",\"value\":7},\"ex_rate\":1}");
}

// A table whose CSV rows carry a price in two columns that the stored row keeps as one list.
struct PriceRow {
  int32_t id = 0;
  std::vector<int32_t> price;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &PriceRow::id), platform::Field("price", &PriceRow::price));
  }
};

struct OriginPriceRow : IOriginTableData<PriceRow> {
  static constexpr CSVData CSV_DATA{"Prices", "id"};
  int32_t id = 0;
  int32_t gold = 0;
  int32_t gem = 0;
  bool hidden = false;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginPriceRow::id), platform::Field("gold", &OriginPriceRow::gold),
                           platform::Field("gem", &OriginPriceRow::gem), platform::Field("hidden", &OriginPriceRow::hidden));
  }
  // Returning null leaves the row out of the asset, so of the three rows in the test below two
  // remain.
  std::shared_ptr<PriceRow> ToData() override {
    if (hidden) return nullptr;
    return std::make_shared<PriceRow>(PriceRow{id, {gold, gem}});
  }
  // The check string is made from the converted row, not the CSV row. For gold 100 and gem 2 it
  // holds price [100,2] and the extra count 2.
  std::string GetDataCheckString(PriceRow& data) override {
    return IOriginTableDataExtension::GetJsonStringCommmon(&data, {{"count", AssetJson(data.price.size())}});
  }
};

class PriceAsset : public TableAssetHasConvertClass<PriceRow, Table<PriceRow>, OriginPriceRow> {
 public:
  std::unique_ptr<Table<PriceRow>> CreateTable(int capacity) override { return std::make_unique<Table<PriceRow>>(capacity); }
  int32_t GetKey(PriceRow& row) override { return row.id; }
};

TEST(TableAssetHasConvertClass, ImportsOriginRowsAndKeysTheirCheckStrings) {
  platform::LogCapture capture;
  PriceAsset asset;
  platform::TextAsset csv{"Prices.csv", "id,gold,gem,hidden\n1,100,2,false\n2,5,5,true\n3,7,0,false\n"};
  row_import::ImportDefault(asset, &csv);
  ASSERT_EQ(asset.list.size(), 2u);  // the hidden row is dropped by ToData
  EXPECT_EQ(asset.list[0].n, "1");
  EXPECT_EQ(asset.list[1].d->price, (std::vector<int32_t>{7, 0}));
  const std::string checkString = "{\"b\":{\"id\":1,\"price\":[100,2]},\"ex_count\":2}";
  EXPECT_EQ(asset.GetDataString(*asset.list[0].d), checkString);
  EXPECT_EQ(asset.list[0].c, PriceAsset::MakeCheckKey(checkString));
  EXPECT_EQ(asset.CsvAddress(), "Prices");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Load Success!!!"));
}

TEST(TableAsset, ImportStampsKeysThatUpdateCheckKeysKeepsAndInitializeFills) {
  platform::LogCapture capture;
  TestRowAsset asset;
  platform::TextAsset csv{"TestRows.csv", "id,name,value\n10,ten,1\n-4,minus,2\n"};
  row_import::ImportDefault(asset, &csv);
  ASSERT_EQ(asset.list.size(), 2u);
  EXPECT_EQ(asset.list[1].n, "-4");
  EXPECT_EQ(asset.list[0].c.size(), 32u);
  EXPECT_EQ(asset.list[0].c, TestRowAsset::MakeCheckKey("{\"id\":10,\"name\":\"ten\",\"value\":1}"));
  const std::string before = asset.list[0].c;
  asset.UpdateCheckKeys();
  EXPECT_EQ(asset.list[0].c, before);
  // A changed row gets a new key from UpdateCheckKeys.
  asset.list[0].d->value = 2;
  // Writing to a row does not touch its key; until this call c still belongs to value 1.
  asset.UpdateCheckKeys();
  EXPECT_NE(asset.list[0].c, before);

  // An import replaces every entry.
  platform::TextAsset other{"TestRows.csv", "id,name,value\n1,one,1\n"};
  row_import::ImportDefault(asset, &other);
  ASSERT_EQ(asset.list.size(), 1u);
  asset.Initialize();
  ASSERT_NE(asset.GetTable(), nullptr);
  EXPECT_EQ(asset.table->TryGetValue(1)->name, "one");
  // No warning also means that the key stamped by the import held when Initialize checked it.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST(TableAsset, StoredTextReadsBackToTheSameRowsAndKeys) {
  TestRowAsset asset;
  // A comma inside quotes and a doubled quote must survive both the CSV parse and the stored JSON.
  platform::TextAsset csv{"TestRows.csv", "id,name,value\n1,\"검, 사\",1\n2,\"q\"\"uote\",2\n"};
  row_import::ImportDefault(asset, &csv);
  const std::string text = asset.WriteAssetText();
  TestRowAsset copy;
  copy.ReadAsset(platform::ParseAssetText(text));
  ASSERT_EQ(copy.list.size(), 2u);
  EXPECT_EQ(copy.list[0].d->name, "검, 사");
  EXPECT_EQ(copy.list[1].d->name, "q\"uote");
  // The keys are read back from the text, not made anew, so this shows that the reread rows still
  // produce the check strings that were hashed.
  for (auto& entry : copy.list) EXPECT_TRUE(copy.IsAvaliable(entry));
  EXPECT_EQ(copy.WriteAssetText(), text);
  // A row of the wrong shape is refused with its place.
  TestRowAsset broken;
  try {
    broken.ReadAsset(platform::ParseAssetText("{\"list\":[{\"n\":\"1\",\"d\":{\"id\":\"x\"},\"c\":\"\"}]}"));
    ADD_FAILURE() << "no error";
  } catch (const platform::AssetFormatError& e) {
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(std::string(e.what()).rfind("list[0]: id: ", 0), 0u) << e.what();
  }
}

}  // namespace
