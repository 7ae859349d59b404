/*
 * Tests the text service: translated lookups, filled formats, number and time texts, and bad-word
 * filtering. Localized text comes from the installed locales and becomes available when
 * SelectLocale runs; the unit threshold and the two word tables come from LoadTables, and
 * UseLanguage picks the digit grouping. A test sets up the sources its calls read before making
 * them. Where a key is missing or a format cannot be filled, the result is still a text that can
 * be shown, and the fault appears in the captured log, so many tests check both.
 */
#include "core/string_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/string_builder_pool.h"
#include "localized_text_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Starts each test with both locales installed but none selected, so the text table counts as not
// loaded until SelectLocale runs. The ko locale has just three of the keys, so tests that need the
// others select en.
class StringManagerTest : public core_test::LocalizedTextTest {
 protected:
  StringManagerTest() {
    InstallLocalization({
        {"en",
         {{"hello", "Hello"},
          {"greet", "Hi {0}, you have {1} mails"},
          {"two_places", "{0} and {1}"},
          {"sword", "Sword"},
          {"shield", "Shield"},
          {"pick", "{0} or {1}"},
          {"padded", "[{0,5}]"},
          {"replace_me", "Take NAME's NAME"},
          {"event_end_day", "{0}"},
          {"day", "d"},
          {"blank", ""}}},
        {"ko", {{"hello", "안녕"}, {"event_end_day", "{0}"}, {"day", "일"}}},
    });
  }
};

TEST_F(StringManagerTest, BeforeTheTableLoadsEveryLookupIsItsKeyWithoutALog) {
  LogCapture logs;
  EXPECT_FALSE(Strings().TableLoaded());
  EXPECT_EQ(Strings().GetText("hello"), "hello");
  EXPECT_EQ(Strings().GetText("greet", false, {"Ann", "2"}), "greet");
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(StringManagerTest, AMissingKeyIsItsKeyWithOneErrorFromGetTextAndNoneFromGetTextOrKey) {
  SelectLocale("en");
  ASSERT_TRUE(Strings().TableLoaded());
  EXPECT_EQ(Strings().GetText("hello"), "Hello");
  LogCapture logs;
  EXPECT_EQ(Strings().GetText("absent"), "absent");
  EXPECT_EQ(logs.Texts(LogLevel::Error), std::vector<std::string>{"해당 텍스트를 찾을 수 없습니다. stringKey[absent]"});
  logs.Clear();
  EXPECT_EQ(Strings().GetTextOrKey("absent"), "absent");
  EXPECT_EQ(Strings().GetTextOrKey("hello"), "Hello");
  // An entry with an empty text counts as missing.
  EXPECT_EQ(Strings().GetTextOrKey("blank"), "blank");
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(StringManagerTest, LookupsFollowTheSelectedLocaleAndSwitchSmartFormattingOff) {
  SelectLocale("ko");
  EXPECT_EQ(Strings().GetText("hello"), "안녕");
  SelectLocale("en");
  EXPECT_EQ(Strings().GetText("hello"), "Hello");
  const platform::Locale* en = Localization().GetLocale("en");
  EXPECT_FALSE(Localization().GetTableEntry(StringManager::LOCALIZATION_TABLE_NAME, "hello", en)->isSmart);
  // sword has not been looked up, so its flag is still set; looking up hello cleared the flag of
  // that entry.
  EXPECT_TRUE(Localization().GetTableEntry(StringManager::LOCALIZATION_TABLE_NAME, "sword", en)->isSmart);
}

TEST_F(StringManagerTest, FormattedLookupsFillThePlaceholders) {
  SelectLocale("en");
  LogCapture logs;
  EXPECT_EQ(Strings().GetText("greet", false, {"Ann", "2"}), "Hi Ann, you have 2 mails");
  // {0,5} pads on the left to five characters, so ab gets three spaces.
  EXPECT_EQ(Strings().GetText("padded", false, {"ab"}), "[   ab]");
  EXPECT_EQ(Strings().GetText("greet", false, {}), "Hi {0}, you have {1} mails");
  EXPECT_TRUE(logs.Lines().empty());

  // Keys as parameters are translated first, in the caller's own list.
  std::vector<std::string> items{"sword", "shield"};
  EXPECT_EQ(Strings().GetText("pick", true, items), "Sword or Shield");
  // The translation overwrote the caller's strings. A second call with the same list would look up
  // Sword, which is no key in this table.
  EXPECT_EQ(items, (std::vector<std::string>{"Sword", "Shield"}));

  // A parameter key the table lacks stays as its key, with its own error.
  EXPECT_EQ(Strings().GetText("pick", true, {"sword", "bow"}), "Sword or bow");
  EXPECT_EQ(logs.Texts(LogLevel::Error), std::vector<std::string>{"해당 텍스트를 찾을 수 없습니다. stringKey[bow]"});
}

TEST_F(StringManagerTest, AFormatThatCannotBeFilledComesBackUnfilledWithOneError) {
  SelectLocale("en");
  LogCapture logs;
  EXPECT_EQ(Strings().GetText("two_places", false, {"only"}), "{0} and {1}");
  const std::vector<std::string> errors = logs.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("StringFormat 생성 중 문제가 발생 하였습니다. param 갯수와 인덱스를 확인해 주세요.\nerror: "));
  EXPECT_TRUE(errors[0].ends_with("\nstringKey: two_places formatString: {0} and {1} param : [\"only\"]")) << errors[0];
  EXPECT_EQ(core::StringBuilderPool::ActiveCount(), 0);
}

TEST_F(StringManagerTest, AnEmptyFormatGivesTheDiagnosticText) {
  SelectLocale("en");
  LogCapture logs;
  EXPECT_EQ(Strings().GetText("", true, {"a", "b"}), " paramIsKey : True[a,b]");
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "포맷 스트링은 null이나 empty 스트링이 될 수 없습니다."));
}

TEST_F(StringManagerTest, ReplacementsAreOrdinalAndInTheMapsOrder) {
  SelectLocale("en");
  EXPECT_EQ(Strings().GetTextReplace("replace_me", "NAME", "Kim"), "Take Kim's Kim");
  EXPECT_EQ(Strings().GetTextReplace("replace_me", "name", "Kim"), "Take NAME's NAME");
  core::OrderedDictionary<std::string, std::string> pairs;
  pairs.insert({"NAME", "Take"});
  pairs.insert({"Take", "Give"});
  // Each pair works on the result of the one before: NAME becomes Take, giving Take Take's Take,
  // then every Take becomes Give. In the opposite order the result would be Give Take's Take.
  EXPECT_EQ(Strings().GetTextReplace("replace_me", pairs), "Give Give's Give");
  EXPECT_EQ(Strings().GetTextReplace("replace_me", "", "x"), "Take NAME's NAME");
  // An empty key gives no text at all, so callers must check the result before using it.
  EXPECT_EQ(Strings().GetTextReplace("", "a", "b"), std::nullopt);
}

TEST_F(StringManagerTest, CommaFormGroupsThreeDigitsInTheInvariantCulture) {
  EXPECT_EQ(Strings().GetDigtStringWithComma(int32_t{1234567}), "1,234,567");
  EXPECT_EQ(Strings().GetDigtStringWithComma(int32_t{0}), "0");
  EXPECT_EQ(Strings().GetDigtStringWithComma(int32_t{-1234}), "-1,234");
  EXPECT_EQ(Strings().GetDigtStringWithComma(INT64_MIN), "-9,223,372,036,854,775,808");
  // Halves round away from zero; rounding to even would give 1,234 here and -2 in the next check.
  EXPECT_EQ(Strings().GetDigtStringWithComma(1234.5), "1,235");
  EXPECT_EQ(Strings().GetDigtStringWithComma(-2.5), "-3");
  EXPECT_EQ(Strings().GetDigtStringWithComma(999.4), "999");
}

struct UnitCase {
  int64_t value;
  // Highest number of unit groups to show, counted from the largest; 0 shows them all.
  int count;
  const char* expected;
};

TEST_F(StringManagerTest, UnitFormInTheThreeDigitStyle) {
  // Makes 9999 the last value written with commas; 10000 is the first with units.
  LoadTables(9999);
  UseLanguage(ELanguage::en);
  // Groups of three digits, each but the last followed by its unit word. Zero groups are left out
  // and do not use up the count: 1000001 with 2 gives 1M1. Leading zeros in a group go too, so 012
  // becomes 12K. Five groups cover 15 digits, so the 16-digit value and INT64_MAX fall back to
  // commas.
  const UnitCase cases[] = {
      {9999, 0, "9,999"},        {10000, 0, "10K"},          {1234567, 0, "1M234K567"}, {1234567, 1, "1M"},
      {1234567, 2, "1M234K"},    {1000000, 0, "1M"},         {1000001, 2, "1M1"},       {-5, 0, "-5"},
      {123456789012345, 0, "123T456B789M12K345"},             {1234567890123456, 0, "1,234,567,890,123,456"},
      {INT64_MAX, 3, "9,223,372,036,854,775,807"},
  };
  for (const UnitCase& c : cases) EXPECT_EQ(Strings().GetDigitStringWithUnit(c.value, c.count), c.expected) << c.value;
  EXPECT_EQ(Strings().GetDigitStringWithUnit(int32_t{10000}, 0), "10K");
  EXPECT_EQ(Strings().GetDigitStringWithUnit(INT32_MAX, 1), "2B");
  EXPECT_EQ(StringManager::STRING_NUMBER_UNIT().size(), 5u);
}

TEST_F(StringManagerTest, UnitFormInTheFourDigitStyle) {
  LoadTables(9999);
  UseLanguage(ELanguage::ko);
  // Groups of four digits here: 123456789 splits into 1, 2345 and 6789. INT64_MAX has 19 digits,
  // which make five groups and fit well within the 13 words.
  const UnitCase cases[] = {
      {10000, 0, "1만"},          {12345678, 0, "1234만5678"}, {123456789, 0, "1억2345만6789"},
      {123456789, 2, "1억2345만"}, {123456789, 1, "1억"},        {100000000, 0, "1억"},
      {100000001, 2, "1억1"},      {9999, 0, "9,999"},           {INT64_MAX, 0, "922경3372조368억5477만5807"},
  };
  for (const UnitCase& c : cases) EXPECT_EQ(Strings().GetDigitStringWithUnit(c.value, c.count), c.expected) << c.value;
  EXPECT_EQ(StringManager::STRING_NUMBER_UNIT().size(), 13u);
  EXPECT_EQ(StringManager::STRING_NUMBER_UNIT()[12], "극");
}

TEST_F(StringManagerTest, TextAndBigValuesTakeTheUnitFormAboveTheThreshold) {
  LoadTables(9999);
  UseLanguage(ELanguage::ko);
  // 25 digits overflow the 64-bit parse and go to the unit form as text.
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("1234567890123456789012345", 0),
            "1자2345해6789경123조4567억8901만2345");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("1234567890123456789012345", 2), "1자2345해");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("9999", 0), "9,999");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("-123456789012", 0), "-123,456,789,012");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("00012345", 0), "1만2345");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("12ab5678", 0), "12ab5678");
  // 53 digits: more groups than unit words.
  const std::string longest(53, '9');
  std::string grouped;
  // A comma goes before a digit when the digits left, itself included, are a multiple of three:
  // the first falls at i = 2, with 51 left.
  for (size_t i = 0; i < longest.size(); ++i) grouped += (i > 0 && (longest.size() - i) % 3 == 0) ? ",9" : "9";
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue(longest, 0), grouped);
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("1" + std::string(48, '0'), 0), "1극");

  const CustomBigInteger big(CustomBigInteger::Parse("100000000000000000000"));  // 10^20
  EXPECT_EQ(Strings().GetDigitStringWithUnit(big, 0), "1해");
  EXPECT_EQ(Strings().GetDigitStringWithUnit(CustomBigInteger(9999), 0), "9,999");
  // Far below the 32-bit range: grouped as it is, not converted.
  EXPECT_EQ(Strings().GetDigitStringWithUnit(CustomBigInteger(CustomBigInteger::Parse("-12345678901")), 0),
            "-12,345,678,901");

  UseLanguage(ELanguage::pt);
  // 21 digits need seven groups of three, but the words stop at five groups, so commas are used
  // even with a count of 1.
  EXPECT_EQ(Strings().GetDigitStringWithUnit(big, 1), "100,000,000,000,000,000,000");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("1000000000000000", 0), "1,000,000,000,000,000");
  EXPECT_EQ(Strings().GetDigitStringWithUnitForStringValue("999999999999999", 1), "999T");
}

TEST_F(StringManagerTest, RemainingTimeIsHoursAndMinutesUpToADayAndDaysAbove) {
  SelectLocale("en");
  EXPECT_EQ(Strings().GetTextRemainTime(86400), "24:00");
  EXPECT_EQ(Strings().GetTextRemainTime(86401), "1d");
  // One second short of three days is 2d, as days are cut and not rounded.
  EXPECT_EQ(Strings().GetTextRemainTime(3 * 86400 - 1), "2d");
  EXPECT_EQ(Strings().GetTextRemainTime(3599), "00:59");
  EXPECT_EQ(Strings().GetTextRemainTime(3661), "01:01");
  EXPECT_EQ(Strings().GetTextRemainTime(0), "00:00");
  SelectLocale("ko");
  EXPECT_EQ(Strings().GetTextRemainTime(86401), "1일");
  EXPECT_EQ(core::StringBuilderPool::ActiveCount(), 0);
}

TEST_F(StringManagerTest, ABrokenDayFormatIsShownUnfilledWithAnError) {
  InstallLocalization({{"en", {{"event_end_day", "{0:Q9Z}{"}, {"day", "d"}}}});
  SelectLocale("en");
  LogCapture logs;
  // The broken format stays as it is, and the day word is still added after it.
  EXPECT_EQ(Strings().GetTextRemainTime(90000), "{0:Q9Z}{d");
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST_F(StringManagerTest, NamesAreRefusedForAWordOfEitherTableIgnoringCase) {
  // Each row is an id and a word; the second argument fills one word table and the third the
  // other.
  LoadTables(9999, "1,admin\n2,운영자\n", "1,idiot\n2,바보\n");
  LogCapture logs;
  EXPECT_TRUE(Strings().IsBadwordCharacterName("SuperADMIN"));
  EXPECT_TRUE(Strings().IsBadwordCharacterName("나는운영자다"));
  EXPECT_TRUE(Strings().IsBadwordCharacterName("IdIoT99"));
  EXPECT_TRUE(Strings().IsBadwordCharacterName("큰바보"));
  EXPECT_FALSE(Strings().IsBadwordCharacterName("Hero 7"));
  EXPECT_FALSE(Strings().IsBadwordCharacterName("adm in"));
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(StringManagerTest, NamesAreRefusedWhileEitherTableIsMissing) {
  LoadTables(9999);
  {
    LogCapture logs;
    // Without both tables no name can be checked, so even an ordinary one is refused.
    EXPECT_TRUE(Strings().IsBadwordCharacterName("Hero"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "BadwrodTable이 로드되어 있지 않습니다."));
  }
  LoadTables(9999, "1,admin\n");
  LogCapture logs;
  EXPECT_TRUE(Strings().IsBadwordCharacterName("Hero"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "badwordChatTable이 로드되어 있지 않습니다."));
  // The whole message is masked while the chat table is missing.
  EXPECT_EQ(Strings().ReplaceBadword("hello"), "***");
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "BadwordChatTable 로드되어 있지 않습니다."));
}

TEST_F(StringManagerTest, ChatMasksEveryWordRowByRow) {
  LoadTables(9999, "1,admin\n", "1,abc\n2,ab\n3,\n4,바보\n");
  LogCapture logs;
  EXPECT_EQ(Strings().ReplaceBadword("xABCx"), "x***x");
  // Row 1 masks the final abc, row 2 both ab and AB, and row 4 바보, so three masks join to nine
  // stars. Each match becomes three stars whatever its length.
  EXPECT_EQ(Strings().ReplaceBadword("ab바보AB abc"), "********* ***");
  EXPECT_EQ(Strings().ReplaceBadword("fine text"), "fine text");
  // Each of the three calls walks the rows and logs the empty word of row 3 once.
  EXPECT_EQ(logs.Texts(LogLevel::Warning), (std::vector<std::string>(3, "id :3 is empty")));
  // The empty word never matches a name either.
  EXPECT_FALSE(Strings().IsBadwordCharacterName("plain"));
}

TEST_F(StringManagerTest, AnEarlierShorterWordLeavesTheRestOfALongerOne) {
  LoadTables(9999, "1,admin\n", "1,ab\n2,abc\n");
  // After row 1 the text is x***Cx, where abc no longer occurs, so a longer word has to stand
  // before its shorter beginning to be masked whole.
  EXPECT_EQ(Strings().ReplaceBadword("xABCx"), "x***Cx");
}

TEST_F(StringManagerTest, ChatMaskingFollowsAReloadedTableAndWordsOfOneLetterOrLongerThanTheText) {
  LoadTables(9999, "1,admin\n", "1,ab\n");
  EXPECT_EQ(Strings().ReplaceBadword("xabx"), "x***x");
  LoadTables(9999, "1,admin\n", "1,q\n2,Dusk\n3,muchlongerthanthetext\n");
  // ab is no longer masked, so the words come from the new table. q and Q are masked one by one,
  // giving six stars.
  EXPECT_EQ(Strings().ReplaceBadword("xabx qQ at DUSK"), "xabx ****** at ***");
  EXPECT_EQ(Strings().ReplaceBadword("d"), "d");
}

TEST_F(StringManagerTest, SpecialCharactersAreThoseOutsideTheNameAlphabet) {
  struct Case {
    const char* text;
    bool special;
  };
  // ASCII letters, digits, white space, Hangul syllables and single jamo, and the punctuation in
  // the fourth case pass; underscore, hyphen and angle brackets do not. One outside character is
  // enough, and so is a malformed byte such as FF. An empty text has nothing special.
  const Case cases[] = {
      {"Hero 123 !!", false}, {"", false},          {"가힣 ㄱㅎㅏㅣ", false}, {"~!@#$%^&*(),.?", false},
      {"tab\there", false},   {"hero😀", true},     {"カタカナ", true},       {"ひらがな", true},
      {"中文", true},         {"hero_1", true},     {"a-b", true},            {"ㆍ", true},  // U+318D, past U+3163
      {"é", true},            {"\xFF", true},       {"<b>", true},            {"a\u3000b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Strings().isSpecial(c.text), c.special) << c.text;
}

}  // namespace

namespace {

class SampleTextsTest : public core_test::LocalizedTextTest {};

TEST_F(SampleTextsTest, TheBuiltSampleTextsGiveTheTimeWordsInEnglishAndKorean) {
  auto settings = platform::LocalizationSettings::FromContentFolder(table_test::BuiltContentFolder());
  ASSERT_NE(settings, nullptr);
  // Has to come before SetInstance, which takes the settings away from this pointer.
  settings->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
  platform::LocalizationSettings::SetInstance(std::move(settings));
  platform::LogCapture logs;
  SelectLocale("en");
  EXPECT_EQ(Strings().GetTextRemainTime(2 * 86400 + 5), "2d");
  EXPECT_EQ(Strings().GetText(StringManager::UI_TEXT_DAY), "d");
  SelectLocale("ko");
  EXPECT_EQ(Strings().GetTextRemainTime(2 * 86400 + 5), "2일");
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0u);
}

}  // namespace
