/*
 * Follows a language choice from the stored preference or the device to the selected locale and
 * the text it gives. The fixture installs six locales and counts update notifications. A test sets
 * preference and device first, then adds the manager and runs frames, because the language number
 * changes at once while the locale and its table follow in later frames.
 */
#include "core/language_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localized_text_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::SystemLanguage;

class LanguageManagerTest : public core_test::LocalizedTextTest {
 protected:
  LanguageManagerTest() {
    std::map<std::string, core_test::TextRows> texts;
    // Each text carries its locale code, so "hello ko" tells which table was read.
    for (const char* code : {"ko", "zh", "en", "id", "ja", "pt"}) texts[code] = {{"hello", std::string("hello ") + code}};
    InstallLocalization(texts);
    updateListener = LanguageManager::AddOnUpdate([this] { ++updates; });
  }
  // The listener captures this, so it must be gone before the fixture is. This destructor runs
  // before the base one resets the engine, so nothing sent during that teardown reaches the
  // counter.
  ~LanguageManagerTest() override { LanguageManager::RemoveOnUpdate(updateListener); }

  std::string SelectedCode() {
    const platform::Locale* locale = Localization().selectedLocale();
    return locale ? locale->code : "none";
  }

  // Starts the manager as the first scene does and lets the switch finish.
  void Start(int frames = 3) {
    LoadLanguageManager();
    Frames(frames);
  }

  int updates = 0;
  int updateListener = 0;
};

TEST_F(LanguageManagerTest, AStoredLanguageWinsOverTheDevice) {
  platform::Preferences::SetString("lang", "ko");
  platform::Device::SetSystemLanguage(SystemLanguage::Japanese);
  LogCapture logs;
  Start();
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 1);
  EXPECT_EQ(SelectedCode(), "ko");
  EXPECT_TRUE(logs.Contains(LogLevel::Info, "current systemLanguage : Japanese"));
  EXPECT_TRUE(logs.Contains(LogLevel::Info, "save Language : ko"));
  // Only the start and the end of the line are compared, so the language held before the switch
  // may be any.
  bool changeLogged = false;
  for (const std::string& line : logs.Texts(LogLevel::Info))
    changeLogged = changeLogged || (line.starts_with("Change Langauge ") && line.ends_with(" -> 1"));
  EXPECT_TRUE(changeLogged);
  EXPECT_EQ(StringManager::Instance()->GetText("hello"), "hello ko");
  EXPECT_EQ(platform::Preferences::GetString("lang"), "ko");  // read, never written
}

// The number is the language index, not a position in the locale list: 4 gives "pt", although
// position 4 of the fixture's locales is "ja".
TEST_F(LanguageManagerTest, AStoredNumberAlsoParses) {
  platform::Preferences::SetString("lang", "4");
  Start();
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 4);
  EXPECT_EQ(SelectedCode(), "pt");
}

TEST_F(LanguageManagerTest, AStoredValueThatNamesNoLanguageFallsBackToTheDevice) {
  platform::Device::SetSystemLanguage(SystemLanguage::Korean);
  // Names must match in case and be the short code, and a number must lie in 0 to 5. Each of these
  // values fails one of those rules and costs exactly one warning.
  for (const char* stored : {"KO", "Korean", "9"}) {
    // The reset comes first because the assignment below builds the new engine before it drops the
    // old one, and two engines would then exist together.
    engine.reset();
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    InstallLocalization({{"ko", {{"hello", "안녕"}}}});
    platform::Preferences::SetString("lang", stored);
    // Starts from English, so that ending at 1 proves the device language was applied.
    LanguageManager::SetLanguageForUi(0);
    LogCapture logs;
    Start();
    EXPECT_EQ(LanguageManager::CurrentLanguage(), 1) << stored;
    EXPECT_EQ(SelectedCode(), "ko") << stored;
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u) << stored;
  }
}

TEST_F(LanguageManagerTest, FirstStartTakesTheDeviceLanguage) {
  struct Case {
    SystemLanguage language;
    const char* culture;
    int expected;
    const char* locale;
  };
  // A device language with a mapping of its own decides alone: English stays 0 even with the
  // culture "zh-CN". The culture counts only for the others, where "zh-TW" leads Italian to 3 and
  // "it-IT" leaves it at the default 0.
  const Case cases[] = {
      {SystemLanguage::Korean, "en-US", 1, "ko"},
      {SystemLanguage::ChineseTraditional, "en-US", 3, "zh"},
      {SystemLanguage::Japanese, "en-US", 2, "ja"},
      {SystemLanguage::Indonesian, "en-US", 5, "id"},
      {SystemLanguage::Portuguese, "en-US", 4, "pt"},
      {SystemLanguage::English, "zh-CN", 0, "en"},
      {SystemLanguage::Italian, "zh-TW", 3, "zh"},
      {SystemLanguage::Italian, "it-IT", 0, "en"},
      {SystemLanguage::Unknown, "", 0, "en"},
  };
  for (const Case& c : cases) {
    engine.reset();
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    std::map<std::string, core_test::TextRows> texts;
    for (const char* code : {"ko", "zh", "en", "id", "ja", "pt"}) texts[code] = {{"hello", code}};
    InstallLocalization(texts);
    platform::Device::SetSystemLanguage(c.language);
    platform::Device::SetCurrentCultureName(c.culture);
    LanguageManager::SetLanguageForUi(c.expected == 0 ? 1 : 0);  // start from another language
    LogCapture logs;
    Start();
    EXPECT_EQ(LanguageManager::CurrentLanguage(), c.expected) << c.culture;
    EXPECT_EQ(SelectedCode(), c.locale) << c.culture;
    // The culture name is logged only when it is consulted, which is for the two unmapped
    // languages in the table.
    const bool mapped = c.language != SystemLanguage::Italian && c.language != SystemLanguage::Unknown;
    EXPECT_EQ(logs.Contains(LogLevel::Info, std::string("culture Name : ") + c.culture), !mapped) << c.culture;
  }
}

TEST_F(LanguageManagerTest, UserInterfaceIndicesMapToTheirLocales) {
  Start();
  // Ordered by language index, which differs from the locale list: index 3 is "zh", found at
  // position 1 there.
  const std::vector<std::string> expected = {"en", "ko", "ja", "zh", "pt", "id"};
  for (int index = 0; index < 6; ++index) {
    LanguageManager::SetLanguageForUi(index);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), index);  // at once, before the locale follows
    Frames(2);
    EXPECT_EQ(SelectedCode(), expected[static_cast<size_t>(index)]) << index;
  }
}

TEST_F(LanguageManagerTest, AnIndexOutsideTheLanguagesIsRefusedAndTheLanguageStays) {
  Start();
  LanguageManager::SetLanguageForUi(2);
  Frames(2);
  // 6 and -1 lie directly outside the valid range 0 to 5.
  for (int index : {6, -1, 1000}) {
    LogCapture logs;
    LanguageManager::SetLanguageForUi(index);
    Frames(2);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), 2) << index;
    EXPECT_EQ(SelectedCode(), "ja") << index;
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u) << index;
  }
  // The enum overload applies the same range check, since a cast can carry a value that has no
  // enumerator.
  LanguageManager::SetLanguage(static_cast<ELanguage>(7));
  Frames(2);
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 2);
  LanguageManager::SetLanguage(ELanguage::zh);
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 3);
}

TEST_F(LanguageManagerTest, AShortLocaleListIsNeverReadPastItsEnd) {
  engine.reset();
  engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
  platform::LocalizationSettings::SetInstance(std::make_unique<platform::LocalizationSettings>(
      std::vector<platform::Locale>{{"ko", "Korean"}}, nullptr));
  LogCapture logs;
  platform::Preferences::SetString("lang", "pt");  // locale index 5
  Start();
  // The language is recorded even though its locale cannot be selected, so the two disagree here.
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 4);
  EXPECT_EQ(SelectedCode(), "ko");  // the service's own start-up choice
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Locale index 5 is beyond the 1 available locales"));
}

TEST_F(LanguageManagerTest, ListenersRedrawOnTheLocaleChangeAndOnceTheTableHasLoaded) {
  platform::Preferences::SetString("lang", "en");
  Start();
  // Start sends notifications of its own; counting begins with the switch under test.
  updates = 0;
  LanguageManager::SetLanguageForUi(1);
  Frames(1);  // the routine selects the locale: the change notification
  EXPECT_EQ(updates, 1);
  // The second notification is what lets listeners replace text they drew before the table was
  // there.
  Frames(2);  // the table has loaded
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(StringManager::Instance()->GetText("hello"), "hello ko");
}

TEST_F(LanguageManagerTest, ATableThatNeverLoadsEndsTheWaitAfterAThousandChecks) {
  InstallLocalization({{"en", {{"hello", "Hello"}}}});
  platform::Preferences::SetString("lang", "en");
  Start();
  LogCapture logs;
  updates = 0;
  LanguageManager::SetLanguageForUi(1);  // Korean: the content has no table for it
  // 500 frames stay below the limit of a thousand checks, so only the locale change has been
  // notified. The 510 below bring the total to 1010 and pass it.
  Frames(500);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(logs.Contains(LogLevel::Error, "로컬라이즈 테이블 정보 호출 실패"));
  Frames(510);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "로컬라이즈 테이블 정보 호출 실패"));
  // Listeners are told even when the wait fails, and the lookup then yields the key itself.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(StringManager::Instance()->GetText("hello"), "hello");
}

TEST_F(LanguageManagerTest, ASecondManagerStaysInertAndTheFirstStopsListeningWhenDestroyed) {
  platform::Preferences::SetString("lang", "en");
  Start();
  LanguageManager* first = LanguageManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->node()->IsKeptAcrossLoads());
  LogCapture logs;
  LoadLanguageManager();
  Frames(2);
  EXPECT_EQ(LanguageManager::Instance(), first);
  // The second manager never reads the stored language, so its start leaves no such line.
  EXPECT_FALSE(logs.Contains(LogLevel::Info, "save Language : en"));

  engine->DestroyImmediate(first->node());
  updates = 0;
  // The locale service itself still works; the count stays 0 because the destroyed manager no
  // longer passes the change on.
  Localization().SetSelectedLocale(Localization().GetLocale("ko"));
  EXPECT_EQ(updates, 0);
  // The inert second manager does not take the place of the first.
  EXPECT_EQ(LanguageManager::Instance(), nullptr);
  LanguageManager::SetLanguageForUi(2);  // with no manager: logged, nothing started
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "LanguageManager is not loaded; the locale stays as it is"));
}

}  // namespace
