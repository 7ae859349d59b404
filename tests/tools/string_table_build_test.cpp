/*
 * Feeds small CSV texts, and then the sample content, to the string table import and checks the
 * result both as built files and as read back by the platform. The fixture gives a test a fresh
 * folder; WriteCsv fills content/texts below it, and Import runs over content, filling a list of
 * files and a list of messages. A good import leaves the messages empty, while a fault inside one
 * table gives one message and no files. The last test runs the whole data build into the same
 * folder and loads its output through the localisation settings.
 */
#include "tools/string_table_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_asset.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "test_paths.h"
#include "tools/data_build.h"

namespace {

namespace fs = std::filesystem;

class StringTableBuildTest : public ::testing::Test {
 protected:
  StringTableBuildTest()
      : root(test_paths::TempFolder("rpg_texts_", ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Cleared before use as well as after, since a CSV left by an interrupted run would be
    // imported along with the test's own.
    fs::remove_all(root);
    fs::create_directories(root / "content" / "texts");
  }
  ~StringTableBuildTest() override { fs::remove_all(root); }

  void WriteCsv(const std::string& name, const std::string& text) {
    // Binary mode keeps \r\n and \n as the test wrote them. The temporary stream closes at the end
    // of the statement, so the file is complete before Import reads it.
    std::ofstream(root / "content" / "texts" / (name + ".csv"), std::ios::binary) << text;
  }

  bool Import(std::vector<tools::BuiltFile>& files, std::vector<std::string>& messages) {
    return tools::ImportStringTables((root / "content").string(), files, messages);
  }

  fs::path root;
};

TEST_F(StringTableBuildTest, EachLocaleColumnBecomesATableAndTheListKeepsTheColumnOrder) {
  WriteCsv("Texts", "key,ko,en\r\nhello,안녕,Hello\r\n\r\nquote,\"a, \"\"b\"\" c\",{0} x\r\n");
  std::vector<tools::BuiltFile> files;
  std::vector<std::string> messages;
  ASSERT_TRUE(Import(files, messages)) << messages.front();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].path, "texts/Texts_ko.json");
  EXPECT_EQ(files[1].path, "texts/Texts_en.json");
  EXPECT_EQ(files[2].path, "texts/locales.json");
  EXPECT_EQ(files[2].text, R"({"locales":[{"code":"ko","name":"Korean"},{"code":"en","name":"English"}]})");

  platform::StringTable ko;
  platform::ReadDataAsset(files[0].path, files[0].text, ko);
  EXPECT_EQ(ko.tableName(), "Texts");
  EXPECT_EQ(ko.localeCode(), "ko");
  EXPECT_EQ(ko.GetEntry("hello")->localizedValue, "안녕");
  EXPECT_FALSE(ko.GetEntry("hello")->isSmart);
  platform::StringTable en;
  platform::ReadDataAsset(files[1].path, files[1].text, en);
  EXPECT_EQ(en.GetEntry("quote")->localizedValue, "{0} x");
  EXPECT_EQ(ko.GetEntry("quote")->localizedValue, "a, \"b\" c");
}

TEST_F(StringTableBuildTest, ProblemsAreReportedWithTheirPlace) {
  struct Case {
    const char* csv;
    const char* expected;
  };
  const Case cases[] = {
      {"id,ko\na,b\n", "Texts.csv:1: error: the header is \"key\" followed by one column per locale"},
      {"key,ko,ko\na,b,c\n", "Texts.csv:1: error: a locale column is given twice"},
      {"key,ko,en\na,b\n", "Texts.csv:2: error: the line has 2 cells, the header 3"},
      {"key,ko\na,b\n,c\n", "Texts.csv:3: error: column key: the key is empty"},
      {"key,ko\na,b\nc,d\na,e\n", "Texts.csv:4: error: column key: duplicate key a (first on line 2)"},
      {"", "Texts.csv:1: error: the text needs a header line"},
  };
  for (const Case& c : cases) {
    WriteCsv("Texts", c.csv);
    std::vector<tools::BuiltFile> files;
    std::vector<std::string> messages;
    EXPECT_FALSE(Import(files, messages)) << c.csv;
    ASSERT_EQ(messages.size(), 1u) << c.csv;
    // Searched for rather than compared, which leaves room for a folder path before the file name.
    EXPECT_NE(messages[0].find(c.expected), std::string::npos) << messages[0];
    EXPECT_TRUE(files.empty()) << c.csv;
  }
  WriteCsv("Texts", "key,ko\na,b\n");
  // Both tables are valid alone; they fail together because one has the column ko and the other
  // en.
  WriteCsv("Other", "key,en\na,b\n");
  std::vector<tools::BuiltFile> files;
  std::vector<std::string> messages;
  EXPECT_FALSE(Import(files, messages));
  EXPECT_NE(messages.at(0).find("the locale columns differ"), std::string::npos);
}

TEST_F(StringTableBuildTest, TheSampleTextsBuildIntoContentTheLocalisationReads) {
  const fs::path out = root / "out";
  const tools::DataBuildResult result = tools::RunDataBuild({test_paths::SourceDir() + "/content", out.string()});
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages.front());

  std::unique_ptr<platform::LocalizationSettings> settings = platform::LocalizationSettings::FromContentFolder(out);
  ASSERT_NE(settings, nullptr);
  std::vector<std::string> codes;
  for (const platform::Locale& locale : settings->availableLocales()) codes.push_back(locale.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"ko", "zh", "en", "id", "ja", "pt"}));
  const platform::Locale* ko = settings->GetLocale("ko");
  // The load has to be done when the call returns, because no frame runs before the entry is read.
  ASSERT_TRUE(settings->LoadTableAsync("GameTextTable", ko).isDone());
  EXPECT_EQ(settings->GetTableEntry("GameTextTable", "day", ko)->localizedValue, "일");

  // Created after the good load, so the count of one covers the missing folder alone.
  platform::LogCapture logs;
  EXPECT_EQ(platform::LocalizationSettings::FromContentFolder(root / "nowhere"), nullptr);
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1u);
}

}  // namespace
