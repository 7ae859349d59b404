/*
 * Checks the localization service: choosing a locale, loading string tables, looking entries up
 * and telling listeners of changes. The fixture feeds it from tables in memory, while the last
 * test reads real files from a temporary folder. With an engine running, a load completes in a
 * later frame, so the tests look at the state both before and after Frames. Locales are passed as
 * pointers into the service's own list, and they are compared by address.
 */
#include "platform/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::AsyncOperation;
using platform::Locale;
using platform::LocalizationSettings;
using platform::StringTable;

std::vector<Locale> SixLocales() {
  return {{"ko", "Korean"}, {"zh", "Chinese"}, {"en", "English"},
          {"id", "Indonesian"}, {"ja", "Japanese"}, {"pt", "Portuguese"}};
}

StringTable Table(const std::string& name, const std::string& code, std::vector<std::pair<std::string, std::string>> rows) {
  StringTable table(name, code);
  // The last argument sets the entry's smart flag, which later tests read back as isSmart.
  for (auto& [key, value] : rows) table.AddEntry(key, value, true);
  return table;
}

class LocalizationTest : public platform_test::EngineTest {
 protected:
  // The gaps in this data matter: "Other" exists in English alone, Japanese has no table at all,
  // and the Korean "blank" is empty while the English one has text.
  LocalizationTest() {
    auto source = std::make_unique<platform::MemoryStringTableSource>();
    source->Add(Table("Texts", "ko", {{"hello", "안녕"}, {"only_ko", "한국어"}, {"blank", ""}}));
    source->Add(Table("Texts", "en", {{"hello", "Hello"}, {"blank", "Blank"}}));
    source->Add(Table("Other", "en", {{"x", "X"}}));
    settings = std::make_unique<LocalizationSettings>(SixLocales(), std::move(source));
    settings->SetPreloadTables({"Texts"});
  }

  std::unique_ptr<LocalizationSettings> settings;
};

TEST_F(LocalizationTest, InitialisationSelectsTheStartupLocaleAndFinishesWhenItsTablesHaveLoaded) {
  settings->SetStartupLocaleCode("en");
  AsyncOperation init = settings->InitializationOperation();
  // The locale is selected during the call itself; its tables are what the operation waits for.
  ASSERT_NE(settings->selectedLocale(), nullptr);
  EXPECT_EQ(settings->selectedLocale()->code, "en");
  EXPECT_FALSE(init.isDone());
  EXPECT_FALSE(settings->IsTableLoaded("Texts", settings->selectedLocale()));

  Frames(1);
  EXPECT_TRUE(init.isDone());
  EXPECT_FALSE(init.failed());
  EXPECT_TRUE(settings->IsTableLoaded("Texts", settings->selectedLocale()));
  EXPECT_FALSE(settings->IsTableLoaded("Other", settings->selectedLocale()));
  // Asking again returns the same operation instead of starting a second initialization.
  EXPECT_TRUE(settings->InitializationOperation() == init);
}

TEST_F(LocalizationTest, LocalesKeepTheContentOrderAndTheFirstIsTheDefaultStartup) {
  ASSERT_EQ(settings->availableLocales().size(), 6u);
  EXPECT_EQ(settings->availableLocales()[0].code, "ko");
  EXPECT_EQ(settings->availableLocales()[5].code, "pt");
  settings->InitializationOperation();
  // No startup code was set, so the first locale is chosen. The pointer leads into the service's
  // list and is not to a copy.
  EXPECT_EQ(settings->selectedLocale(), &settings->availableLocales()[0]);
}

TEST_F(LocalizationTest, SelectingNotifiesOnChangeOnlyAndLoadsThePreloadTables) {
  settings->InitializationOperation();
  Frames(1);
  std::vector<std::string> seen;
  const int id = settings->AddSelectedLocaleChanged([&](const Locale* l) { seen.push_back(l ? l->code : "none"); });

  const Locale* en = settings->GetLocale("en");
  settings->SetSelectedLocale(en);
  // Selecting the current locale again changes nothing, so the listener hears of "en" once.
  settings->SetSelectedLocale(en);
  EXPECT_EQ(seen, std::vector<std::string>{"en"});
  EXPECT_FALSE(settings->IsTableLoaded("Texts", en));
  Frames(1);
  EXPECT_TRUE(settings->IsTableLoaded("Texts", en));

  settings->RemoveSelectedLocaleChanged(id);
  settings->SetSelectedLocale(settings->GetLocale("ko"));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(LocalizationTest, ALocaleOfAnotherListIsRefused) {
  platform::LogCapture logs;
  // Its code and name equal a listed locale's, but its address does not, and that is enough for a
  // refusal.
  const Locale stranger{"en", "English"};
  settings->SetSelectedLocale(&stranger);
  EXPECT_EQ(settings->selectedLocale(), nullptr);
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1u);
}

TEST_F(LocalizationTest, ListenersMayAddAndRemoveListenersDuringANotification) {
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference, because the id exists
  // only once the second listener has been added.
  int second = 0;
  settings->AddSelectedLocaleChanged([&](const Locale*) {
    calls.push_back("first");
    settings->RemoveSelectedLocaleChanged(second);
    settings->AddSelectedLocaleChanged([&](const Locale*) { calls.push_back("added"); });
  });
  second = settings->AddSelectedLocaleChanged([&](const Locale*) { calls.push_back("second"); });
  settings->SetSelectedLocale(settings->GetLocale("en"));
  // A listener removed during a notification is no longer called in it, and one added during it
  // waits for the next.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  calls.clear();
  settings->SetSelectedLocale(settings->GetLocale("ko"));
  // "first" adds yet another listener in this round, but that one waits in turn, so "added"
  // appears once.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(LocalizationTest, EntriesCarryTheirTextAndSmartFlagAndFallBackWhenAsked) {
  settings->SetFallbackLocaleCode("en");
  settings->SetStartupLocaleCode("ko");
  settings->InitializationOperation();
  Frames(1);
  const Locale* ko = settings->GetLocale("ko");
  const Locale* en = settings->GetLocale("en");
  ASSERT_TRUE(settings->IsTableLoaded("Texts", en));  // the fallback's tables load beside

  platform::StringTableEntry* hello = settings->GetTableEntry("Texts", "hello", ko);
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->localizedValue, "안녕");
  EXPECT_TRUE(hello->isSmart);
  // The entry returned is the stored one, so clearing the flag shows in the next lookup.
  hello->isSmart = false;
  EXPECT_FALSE(settings->GetTableEntry("Texts", "hello", ko)->isSmart);

  // An entry with empty text counts as missing when fallback is wanted, so the English text is
  // given. With false as the last argument the Korean entry itself comes back.
  EXPECT_EQ(settings->GetTableEntry("Texts", "blank", ko)->localizedValue, "Blank");
  EXPECT_EQ(settings->GetTableEntry("Texts", "blank", ko, false)->localizedValue, "");
  // Fallback goes one way: English is the fallback here and does not turn to Korean.
  EXPECT_EQ(settings->GetTableEntry("Texts", "only_ko", en), nullptr);
  // The fallback locale does have this entry, but "Other" is not among the preload tables, so it
  // was loaded for neither locale.
  EXPECT_EQ(settings->GetTableEntry("Other", "x", ko), nullptr);  // not loaded
  EXPECT_THROW(settings->GetTableEntry("Texts", "hello", nullptr), platform::LocalizationError);
}

TEST_F(LocalizationTest, AMissingTableFailsItsLoadAndThePreloadThatHoldsIt) {
  platform::LogCapture logs;
  const Locale* ja = settings->GetLocale("ja");
  AsyncOperation one = settings->LoadTableAsync("Texts", ja);
  // A load still under way is shared, which is why the two requests log a single error below.
  AsyncOperation again = settings->LoadTableAsync("Texts", ja);
  EXPECT_TRUE(one == again);
  AsyncOperation both = settings->PreloadTablesAsync({"Other", "Texts"}, settings->GetLocale("en"));
  Frames(1);
  EXPECT_TRUE(one.failed());
  EXPECT_FALSE(settings->IsTableLoaded("Texts", ja));
  EXPECT_TRUE(both.isDone());
  EXPECT_FALSE(both.failed());
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1u);

  // One missing table fails the whole preload, yet "Other" stays loaded, as the finished load
  // below shows.
  AsyncOperation partly = settings->PreloadTablesAsync({"Other", "Missing"}, settings->GetLocale("en"));
  Frames(1);
  EXPECT_TRUE(partly.failed());
  EXPECT_TRUE(settings->LoadTableAsync("Other", settings->GetLocale("en")).isDone());
}

TEST_F(LocalizationTest, ReleasedTablesMissUntilLoadedAgain) {
  const Locale* en = settings->GetLocale("en");
  settings->LoadTableAsync("Other", en);
  Frames(1);
  settings->ReleaseTable("Other", en);
  EXPECT_FALSE(settings->IsTableLoaded("Other", en));
  EXPECT_EQ(settings->GetTableEntry("Other", "x", en), nullptr);
}

TEST_F(LocalizationTest, ALoadPostedBeforeTheServiceWentAwayFailsQuietly) {
  AsyncOperation op = settings->LoadTableAsync("Other", settings->GetLocale("en"));
  // The load is already queued with the engine and comes due after the service is gone. It must
  // fail the operation without touching the service.
  settings.reset();
  Frames(1);
  EXPECT_TRUE(op.failed());
}

TEST(LocalizationFolderTest, TablesAreReadFromTheirAssetFiles) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("localization_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  StringTable table = Table("Texts", "en", {{"hello", "Hello"}});
  {
    // Both streams close at the end of this block, which writes their contents out before the
    // source reads the files.
    std::ofstream out(folder / StringTable::AssetFileName("Texts", "en"));
    out << platform::WriteDataAsset(table);
    std::ofstream bad(folder / StringTable::AssetFileName("Texts", "ko"));
    bad << "{not json";
  }
  platform::FolderStringTableSource source(folder);
  std::unique_ptr<StringTable> read = source.Load("Texts", "en");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->tableName(), "Texts");
  EXPECT_EQ(read->localeCode(), "en");
  ASSERT_NE(read->GetEntry("hello"), nullptr);
  EXPECT_EQ(read->GetEntry("hello")->localizedValue, "Hello");
  EXPECT_TRUE(read->GetEntry("hello")->isSmart);
  // A file that is not there gives null, while one that cannot be parsed throws.
  EXPECT_EQ(source.Load("Texts", "ja"), nullptr);
  EXPECT_THROW(source.Load("Texts", "ko"), platform::DataAssetError);

  // Without an engine the load runs at once.
  LocalizationSettings settings({{"en", "English"}, {"ko", "Korean"}},
                                std::make_unique<platform::FolderStringTableSource>(folder));
  platform::LogCapture logs;
  EXPECT_TRUE(settings.LoadTableAsync("Texts", settings.GetLocale("en")).isDone());
  EXPECT_TRUE(settings.IsTableLoaded("Texts", settings.GetLocale("en")));
  // The service catches the source's exception and turns it into a failed operation and one logged
  // error.
  EXPECT_TRUE(settings.LoadTableAsync("Texts", settings.GetLocale("ko")).failed());
  ASSERT_EQ(logs.Count(platform::LogLevel::Error), 1u);
  EXPECT_TRUE(logs.Texts(platform::LogLevel::Error)[0].starts_with(
      "Localization: the string table 'Texts' (ko) cannot be read: "));
  std::filesystem::remove_all(folder);
}

}  // namespace
