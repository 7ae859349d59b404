#pragma once
// The one door to every text the player sees: lookups in the string table "GameTextTable" of the
// selected locale, filled placeholders, numbers with thousands separators or unit words, remaining
// times, and the bad-word and special-character checks of name entry and chat.
//
// Every lookup ends in a text; failures are logged, never thrown to the caller.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/badword_list.h"
#include "core/custom_big_integer.h"
#include "core/ordered_dictionary.h"
#include "core/singleton.h"
#include "core/text_key.h"
#include "platform/localization.h"

class StringManager : public Singleton<StringManager>, public TextKey {
 public:
  static constexpr const char* LOCALIZATION_TABLE_NAME = "GameTextTable";
  static constexpr const char* NUMBER_ZERO = "0";

  // Unit word of the digit group i places from the right; index 0 is the empty text.
  static constexpr std::array<std::string_view, 13> STRING_NUMBER_UNIT_FOR_KR = {
      "", "만", "억", "조", "경", "해", "자", "양", "구", "간", "정", "재", "극"};
  static constexpr std::array<std::string_view, 5> STRING_NUMBER_UNIT_FOR_EN = {"", "K", "M", "B", "T"};
  // The unit words of the current language's number style: four-digit groups for Korean, three for
  // every other language.
  static std::span<const std::string_view> STRING_NUMBER_UNIT();

  // Where the number forms and the bad-word checks find the game's tables, set by the table floor
  // with the table types. Unset, they act as with no table loaded: a threshold of 0, no lists.
  using UnitNumberSource = int32_t (*)();
  // A loaded list, or nullptr while its table is not loaded.
  using BadwordListSource = const BadwordList* (*)();
  static void SetEnableUnitNumberSource(UnitNumberSource source);
  static void SetBadwordSource(BadwordListSource names, BadwordListSource chat);

  // Takes the selected locale. The title scene's preload calls it once.
  void Initialize() override;

  // Whether "GameTextTable" is loaded for the selected locale.
  bool TableLoaded() const;

  // The text of a key with its placeholders filled by the parameters ("{0}" is the first; a
  // placeholder may carry a numeric format, "{0:#,0}"). With paramIsKey every parameter is first
  // replaced, in param itself, by its own text. No parameters: the plain lookup.
  std::string GetText(std::string_view stringKey, bool paramIsKey, std::vector<std::string>& param);
  std::string GetText(std::string_view stringKey, bool paramIsKey = false,
                      std::initializer_list<std::string_view> param = {});
  // The text of a key, or the key itself (without a log) when the table lacks it.
  std::string GetTextOrKey(std::string_view stringKey);
  // The text with every occurrence of paramString replaced by valueString (ordinal, case-sensitive);
  // none when the text is empty. An empty paramString replaces nothing.
  std::optional<std::string> GetTextReplace(std::string_view stringKey, std::string_view paramString,
                                            std::string_view valueString);
  // The same for each (old, new) pair of the map, in the map's order.
  std::optional<std::string> GetTextReplace(std::string_view stringKey,
                                            const core::OrderedDictionary<std::string, std::string>& param);

  // "{0:#,0}" in the invariant culture: 1234567 gives 1,234,567; a double is rounded to a whole
  // number, halves away from zero.
  std::string GetDigtStringWithComma(int32_t value);
  std::string GetDigtStringWithComma(int64_t value);
  std::string GetDigtStringWithComma(double value);

  // The comma form up to the constant "enable_number_unit", the unit form above it. count is the
  // number of non-zero digit groups shown, from the most significant; 0 or less shows all.
  std::string GetDigitStringWithUnit(int32_t value, int count);
  std::string GetDigitStringWithUnit(int64_t value, int count);
  std::string GetDigitStringWithUnit(const CustomBigInteger& value, int count);
  // A decimal text: the comma form when it reads as a 64-bit value up to the threshold, otherwise
  // the unit form of the text as given.
  std::string GetDigitStringWithUnitForStringValue(std::string_view value, int count);

  // Above one day, the day count in the "event_end_day" text followed by the "day" text; otherwise
  // hours and minutes as "00:00".
  std::string GetTextRemainTime(int64_t remainTime);

  // A name is refused when either bad-word table holds one of its words, or when either table is
  // not loaded.
  bool IsBadwordCharacterName(std::string_view msg);
  // The chat table's words masked with "***"; the whole message becomes "***" without the table.
  std::string ReplaceBadword(std::string_view msg);
  // Holds a character other than ASCII letters and digits, Hangul syllables and compatibility
  // letters, white space and the marks ~ ! @ # $ % ^ & * ( ) , . ?
  bool isSpecial(std::string_view msg) const;

 private:
  // The plain lookup.
  std::string LookupText(std::string_view stringKey, bool logMissing = true);
  // The unit form of a decimal text; a text it cannot cut (a sign, other characters, more groups
  // than there are unit words) gives the plain comma-grouped number, or the text as given when it
  // is not a number.
  std::string GetDigitStringWithUnit(std::string_view text, int count);
  // text as optional "-" and digits with "," every three digits; false when it is not such a text.
  bool AppendCommaGrouped(std::string& out, std::string_view text) const;

  // The selected locale as last read; re-read before every lookup.
  const platform::Locale* currentLanguage = nullptr;
  // Reused by the number formats, cleared at the start of each; the formats are not reentrant.
  std::string sbForDigit;
  std::vector<std::string_view> listDiv;
};

// Compiled once, in string_manager.cpp.
extern template class Singleton<StringManager>;
