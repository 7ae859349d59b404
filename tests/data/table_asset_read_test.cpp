// The table assets read directly and through the JSON document: the same rows, the same errors, and
// check keys that hold both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/table/table_asset.h"
#include "data/register_table_types.h"
#include "platform/asset.h"
#include "platform/asset_json_text.h"
#include "table_test_support.h"

namespace {

using table_test::TestRow;
using table_test::TestRowAsset;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TableAssetReadTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetDirectAssetJson(true); }

  // The asset of the type filled from text, read the direct way or through the document.
  static std::unique_ptr<platform::Asset> Read(const std::string& type, const std::string& text, bool direct) {
    platform::SetDirectAssetJson(direct);
    std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(type);
    EXPECT_NE(asset, nullptr) << type;
    if (asset) asset->ReadAssetText(text);
    platform::SetDirectAssetJson(true);
    return asset;
  }
};

// The built sample content, table by table. The data build stamped the keys with the direct writer;
// the document's row strings must give the same keys, and both readers the same rows.
TEST_F(TableAssetReadTest, EverySampleTableReadsTheSameBothWays) {
  RegisterTableAssetTypes();
  const std::string folder = table_test::BuiltContentFolder();
  const platform::AssetJson catalog = platform::ParseAssetText(ReadFile(folder + "/" + platform::Assets::CATALOG_FILE));
  size_t tables = 0;
  size_t rows = 0;
  for (const platform::AssetJson& location : catalog.at("assets")) {
    const auto& labels = location.at("labels");
    if (std::find(labels.begin(), labels.end(), "DataTable") == labels.end()) continue;
    const std::string address = location.at("address").get<std::string>();
    const std::string type = location.at("type").get<std::string>();
    SCOPED_TRACE(address);
    const std::string text = ReadFile(folder + "/" + location.at("path").get<std::string>());

    std::unique_ptr<platform::Asset> general = Read(type, text, false);
    std::unique_ptr<platform::Asset> direct = Read(type, text, true);
    auto* generalTable = dynamic_cast<ITableAsset*>(general.get());
    auto* directTable = dynamic_cast<ITableAsset*>(direct.get());
    ASSERT_NE(generalTable, nullptr);
    ASSERT_NE(directTable, nullptr);
    // The direct reader takes every table that the data build writes.
    EXPECT_TRUE(dynamic_cast<ITableAsset*>(platform::AssetTypeRegistry::Create(type).get())->TryReadAssetText(text));

    EXPECT_EQ(directTable->RowCount(), generalTable->RowCount());
    const std::string written = generalTable->WriteAssetText();
    EXPECT_EQ(directTable->WriteAssetText(), written);
    EXPECT_EQ(written, text);

    platform::SetDirectAssetJson(false);
    generalTable->Initialize();
    platform::SetDirectAssetJson(true);
    directTable->Initialize();
    EXPECT_EQ(generalTable->FailedCheckKeyCount(), 0u);
    EXPECT_EQ(directTable->FailedCheckKeyCount(), 0u);
    ++tables;
    rows += directTable->RowCount();
  }
  EXPECT_GT(tables, 10u);
  EXPECT_GT(rows, 500u);
}

// Texts the direct reader leaves to the document give the document's rows or its error.
TEST_F(TableAssetReadTest, TextsLeftToTheDocumentGiveItsRowsOrItsError) {
  platform::AssetTypeRegistry::Register<TestRowAsset>(table_test::kTestRowAssetType);
  const std::string row = R"({"n":"1","d":{"id":1,"name":"a","value":2},"c":"k"})";
  struct Case {
    std::string text;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"{\"list\":[\n" + row + ",\n" + row + "\n]}\n", true},
      {R"({"other":[1,{"x":"y"}],"list":[]})", true},
      {R"({})", true},
      {R"({"list":[{"c":"k","d":{"id":1},"x":null,"n":"1"}]})", true},
      {R"({"list":[{"n":"1","d":{"value":2,"id":1},"c":"k"}]})", false},  // fields out of order
      {R"({"list":[],"list":[)" + row + "]}", false},                     // the last list wins
      {R"({"list":[{"n":"1","n":"2","d":{"id":1}}]})", false},
      {R"({"list":[{"n":"1","d":{"id":"x"},"c":""}]})", false},
      {R"({"list":[{"n":"1","d":null,"c":""}]})", false},
      {R"({"list":[{"n":1}]})", false},
      {R"({"list":[7]})", false},
      {R"({"list":{}})", false},
      {R"([])", false},
      {R"({"list":[)" + row + "]", false},
      {R"({"list":[)" + row + ",]}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestRowAsset probe;
    EXPECT_EQ(probe.TryReadAssetText(c.text), c.taken);
    EXPECT_EQ(probe.list.empty(), !c.taken || c.text.find("\"d\"") == std::string::npos);

    std::string generalError;
    std::string directError;
    std::string generalText;
    std::string directText;
    try {
      generalText = Read(table_test::kTestRowAssetType, c.text, false)->WriteAssetText();
    } catch (const std::exception& e) {
      generalError = e.what();
    }
    try {
      directText = Read(table_test::kTestRowAssetType, c.text, true)->WriteAssetText();
    } catch (const std::exception& e) {
      directError = e.what();
    }
    EXPECT_EQ(directError, generalError);
    EXPECT_EQ(directText, generalText);
  }
}

// The origin check string written directly is the shared map's text.
TEST_F(TableAssetReadTest, OriginCheckStringIsTheMapsTextBothWays) {
  using Extra = IOriginTableDataExtension::ExtraValue;
  using platform::AssetJson;
  TestRow row{3, "q\"\n한", 7};
  const std::vector<Extra> extras = {
      {"flag", AssetJson(true)},        {"off", AssetJson(false)},
      {"rate", AssetJson(0.1f)},        {"flag", AssetJson(5)},
      {std::nullopt, AssetJson("x")},   {"", AssetJson(9)},
      {"big", AssetJson(uint64_t{18446744073709551615u})}, {"neg", AssetJson(-4)},
      {"nan", AssetJson(std::numeric_limits<double>::quiet_NaN())},
      {"list", AssetJson::array({1, "2"})}, {"none", AssetJson()},
      {"q\"uote", AssetJson("\t")},
  };
  platform::SetDirectAssetJson(false);
  const std::string general = IOriginTableDataExtension::GetJsonStringCommmon(&row, extras);
  platform::SetDirectAssetJson(true);
  EXPECT_EQ(IOriginTableDataExtension::GetJsonStringCommmon(&row, extras), general);
  EXPECT_EQ(general.substr(0, 5), "{\"b\":");
  EXPECT_NE(general.find("\"ex_flag\":1,"), std::string::npos);
  EXPECT_NE(general.find("\"ex_nan\":null"), std::string::npos);
}

}  // namespace
