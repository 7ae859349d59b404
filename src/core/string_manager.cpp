/*
 * Turns string-table keys and raw numbers into display text, and checks typed text against word
 * lists. Text requests go through LookupText, whose result the formatted and replacing forms then
 * fill in. Number requests compare the value with a threshold and go either to the comma form or
 * to the private unit form, which works on decimal text so that values of different widths can
 * share it. The number forms write into the shared members sbForDigit and listDiv and return
 * copies. The threshold and the word lists come from function pointers at file scope, asked again
 * at each use, so a table loaded later counts from the next call.
 */
#include "core/string_manager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/string_builder_pool.h"
#include "core/string_helper.h"
#include "core/unicode_text.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int32_t kKoreanLanguage = 1;

bool IsKoreanStyle() { return LanguageManager::CurrentLanguage() == kKoreanLanguage; }

StringManager::UnitNumberSource unitNumberSource = nullptr;
StringManager::BadwordListSource badwordNamesSource = nullptr;
StringManager::BadwordListSource badwordChatSource = nullptr;

// With no source the threshold is 0, so zero and negative values take the comma form and positive
// ones the unit form.
int32_t EnableUnitNumber() { return unitNumberSource != nullptr ? unitNumberSource() : 0; }
const BadwordList* BadwordNames() { return badwordNamesSource != nullptr ? badwordNamesSource() : nullptr; }
const BadwordList* BadwordChat() { return badwordChatSource != nullptr ? badwordChatSource() : nullptr; }

// The returned view points into the caller's buffer and is good only as long as that buffer. 24
// characters are enough for a 64-bit value, which needs at most 20 with its sign.
template <class I>
std::string_view DecimalDigits(char (&buffer)[24], I value) {
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

// An empty text does not count as a number; callers rely on this before they use size() - 1.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::span<const std::string_view> StringManager::STRING_NUMBER_UNIT() {
  if (IsKoreanStyle()) return STRING_NUMBER_UNIT_FOR_KR;
  return STRING_NUMBER_UNIT_FOR_EN;
}

void StringManager::SetEnableUnitNumberSource(UnitNumberSource source) { unitNumberSource = source; }

void StringManager::SetBadwordSource(BadwordListSource names, BadwordListSource chat) {
  badwordNamesSource = names;
  badwordChatSource = chat;
}

void StringManager::Initialize() { currentLanguage = platform::LocalizationSettings::Instance().selectedLocale(); }

// Asks about the locale selected now, not the remembered currentLanguage, so after a switch to a
// locale whose table is not loaded, lookups give back their keys.
bool StringManager::TableLoaded() const {
  platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
  return settings.IsTableLoaded(LOCALIZATION_TABLE_NAME, settings.selectedLocale());
}

// Falls back to the key when the table is not loaded, the entry is missing or empty, or the lookup
// throws. The result is therefore empty only if the key itself is empty. An unloaded table is not
// logged.
std::string StringManager::LookupText(std::string_view stringKey, bool logMissing) {
  if (!TableLoaded()) return std::string(stringKey);
  try {
    platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
    currentLanguage = settings.selectedLocale();
    platform::StringTableEntry* entry = settings.GetTableEntry(LOCALIZATION_TABLE_NAME, stringKey, currentLanguage);
    if (entry != nullptr && !entry->localizedValue.empty()) {
      // The text comes back raw, its placeholders left for the formatted lookup to fill.
      entry->isSmart = false;
      return entry->localizedValue;
    }
    if (logMissing) LogUtil::LogError("해당 텍스트를 찾을 수 없습니다. stringKey[" + std::string(stringKey) + "]");
  } catch (const std::exception& e) {
    LogUtil::LogError(std::string("String Table load fail : ") + e.what());
  }
  return std::string(stringKey);
}

// The caller's param is overwritten when paramIsKey is set, so a second call with the same vector
// would look up the texts instead of the keys.
std::string StringManager::GetText(std::string_view stringKey, bool paramIsKey, std::vector<std::string>& param) {
  if (param.empty()) return LookupText(stringKey);
  const std::string format = LookupText(stringKey);
  if (format.empty()) {
    LogUtil::LogError("포맷 스트링은 null이나 empty 스트링이 될 수 없습니다.");
    core::StringHelper diagnostic;
    diagnostic.Append(stringKey).Append(" paramIsKey : ").Append(paramIsKey ? "True" : "False").Append("[");
    diagnostic.AppendJoin(",", std::span<const std::string>(param)).Append("]");
    return diagnostic.ToString();
  }

  core::StringHelper sb;
  // Must run before args is built, so that the formatting gets the texts and not the keys.
  if (paramIsKey)
    for (std::string& p : param) p = LookupText(p);
  std::vector<core::FormatArg> args(param.begin(), param.end());
  try {
    sb.AppendFormat(format, args);
    return sb.ToString();
  } catch (const core::FormatError& e) {
    LogUtil::LogError(std::string("StringFormat 생성 중 문제가 발생 하였습니다. param 갯수와 인덱스를 확인해 주세요.") + "\n" +
                      "error: " + e.what() + "\n" + "stringKey: " + std::string(stringKey) +
                      " formatString: " + format + " param : " + nlohmann::json(param).dump());
    // The unfilled text is returned with its placeholders still visible, and whatever sb holds is
    // dropped.
    return format;
  }
}

std::string StringManager::GetText(std::string_view stringKey, bool paramIsKey,
                                   std::initializer_list<std::string_view> param) {
  if (param.size() == 0) return LookupText(stringKey);
  // Owned copies are needed because the vector overload may rewrite its parameters in place.
  std::vector<std::string> list(param.begin(), param.end());
  return GetText(stringKey, paramIsKey, list);
}

// Only the message about a missing entry is muted; an exception during the lookup is still logged.
std::string StringManager::GetTextOrKey(std::string_view stringKey) { return LookupText(stringKey, false); }

std::optional<std::string> StringManager::GetTextReplace(std::string_view stringKey, std::string_view paramString,
                                                         std::string_view valueString) {
  core::OrderedDictionary<std::string, std::string> one;
  one.insert({std::string(paramString), std::string(valueString)});
  return GetTextReplace(stringKey, one);
}

// The pairs run one after another over the same text, so a later pair also changes what an earlier
// one inserted: A to B followed by B to C turns "A" into "C".
std::optional<std::string> StringManager::GetTextReplace(std::string_view stringKey,
                                                         const core::OrderedDictionary<std::string, std::string>& param) {
  const std::string text = LookupText(stringKey);
  if (text.empty()) return std::nullopt;
  core::StringHelper sb;
  sb.Append(text);
  std::string& out = *sb.Builder();
  for (const auto& [from, to] : param) {
    if (from.empty()) continue;  // nothing to find; replacing it would never end
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends after one pass
    // instead of matching its own output.
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) out.replace(at, from.size(), to);
  }
  return sb.ToString();
}

std::string StringManager::GetDigtStringWithComma(int32_t value) {
  sbForDigit.clear();
  core::AppendFormatted(sbForDigit, value, "#,0");
  return sbForDigit;
}

std::string StringManager::GetDigtStringWithComma(int64_t value) {
  sbForDigit.clear();
  core::AppendFormatted(sbForDigit, value, "#,0");
  return sbForDigit;
}

std::string StringManager::GetDigtStringWithComma(double value) {
  sbForDigit.clear();
  core::AppendFormatted(sbForDigit, value, "#,0");
  return sbForDigit;
}

std::string StringManager::GetDigitStringWithUnit(int32_t value, int count) {
  if (value <= EnableUnitNumber()) return GetDigtStringWithComma(value);
  char buffer[24];
  return GetDigitStringWithUnit(DecimalDigits(buffer, value), count);
}

std::string StringManager::GetDigitStringWithUnit(int64_t value, int count) {
  if (value <= EnableUnitNumber()) return GetDigtStringWithComma(value);
  char buffer[24];
  return GetDigitStringWithUnit(DecimalDigits(buffer, value), count);
}

std::string StringManager::GetDigitStringWithUnit(const CustomBigInteger& value, int count) {
  const std::string digits = value.ToString();
  // The threshold is a 32-bit number, so a value in this branch can miss that range only at the
  // low end: -3000000000 becomes -3,000,000,000 from its digits.
  if (value.CompareTo(mpz_class(EnableUnitNumber())) <= 0) {
    // The comma form takes the value as a 32-bit number; one below that range is grouped as it is.
    if (value.Value().fits_sint_p()) return GetDigtStringWithComma(static_cast<int32_t>(value.Value().get_si()));
    sbForDigit.clear();
    AppendCommaGrouped(sbForDigit, digits);
    return sbForDigit;
  }
  return GetDigitStringWithUnit(std::string_view(digits), count);
}

std::string StringManager::GetDigitStringWithUnitForStringValue(std::string_view value, int count) {
  // A number too large for 64 bits does not parse and goes on as text, where its length does not
  // matter: 1 followed by 19 zeros gives "1000경" in the Korean style.
  const std::optional<int64_t> parsed = core::ParseInvariantInteger<int64_t>(value);
  if (parsed && *parsed <= EnableUnitNumber()) return GetDigtStringWithComma(*parsed);
  return GetDigitStringWithUnit(value, count);
}

// The text is checked before anything is written, so out is unchanged when the result is false.
bool StringManager::AppendCommaGrouped(std::string& out, std::string_view text) const {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (!IsDigits(digits)) return false;
  if (negative) out += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in 1234567 before the 2 (six left) and the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return true;
}

// Cuts the digits into groups from the right and joins each non-zero group with its unit word.
// "1234567" gives "123만4567" in the Korean style and "1M234K567" in the other; with count 2 the
// latter is "1M234K".
std::string StringManager::GetDigitStringWithUnit(std::string_view text, int count) {
  const bool korean = IsKoreanStyle();
  const size_t groupSize = korean ? 4 : 3;
  const std::span<const std::string_view> units =
      korean ? std::span<const std::string_view>(STRING_NUMBER_UNIT_FOR_KR) : std::span<const std::string_view>(STRING_NUMBER_UNIT_FOR_EN);

  sbForDigit.clear();
  // Leading zeros only add empty groups at the top, which are skipped anyway.
  if (IsDigits(text)) text = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
  // Rounds up, so a shorter top group counts too: 7 digits make 3 groups of three or 2 groups of
  // four.
  const size_t groups = (text.size() + groupSize - 1) / groupSize;
  if (!IsDigits(text) || groups > units.size()) {
    // No unit word for it: the plain number, or the text itself when it is not one.
    if (!AppendCommaGrouped(sbForDigit, text)) return std::string(text);
    return sbForDigit;
  }

  // The views point into text, so listDiv must not be read after this call. Index 0 is the
  // rightmost group, which lines up with the unit words.
  listDiv.clear();
  for (size_t end = text.size(); end > 0;) {
    const size_t start = end > groupSize ? end - groupSize : 0;
    listDiv.push_back(text.substr(start, end - start));
    end = start;
  }
  for (size_t i = listDiv.size(); i-- > 0;) {
    int32_t n = 0;
    std::from_chars(listDiv[i].data(), listDiv[i].data() + listDiv[i].size(), n);  // at most 4 digits
    // A zero group is skipped before count is touched, so it uses up no place: "1000567" with
    // count 2 gives "1M567".
    if (n == 0) continue;
    char buffer[24];
    sbForDigit.append(DecimalDigits(buffer, n));
    sbForDigit.append(units[i]);
    // A count of 0 or less meets neither test, so all groups are written.
    if (count == 1) break;
    if (count > 1) --count;
  }
  if (sbForDigit.empty()) return NUMBER_ZERO;
  return sbForDigit;
}

std::string StringManager::GetTextRemainTime(int64_t remainTime) {
  core::StringHelper sb;
  // Exactly 86400 seconds is not above a day and shows as 24:00, while 86401 shows a day count of
  // 1. Divisions drop the rest: 200000 gives 2 days, and 5459 gives 01:30.
  if (remainTime > kSecondsPerDay) {
    const std::string format = LookupText(UI_TEXT_EVENT_END_TIME_COUNT);
    try {
      sb.AppendFormat(core::FormatProvider::InvariantCulture(), format, remainTime / kSecondsPerDay);
    } catch (const core::FormatError& e) {
      LogUtil::LogError("StringFormat 생성 중 문제가 발생 하였습니다. stringKey: " + std::string(UI_TEXT_EVENT_END_TIME_COUNT) +
                        " formatString: " + format + " error: " + e.what());
      sb.Append(format);
    }
    sb.Append(LookupText(UI_TEXT_DAY));
  } else {
    sb.AppendFormat(core::FormatProvider::InvariantCulture(), "{0:00}:{1:00}", remainTime / kSecondsPerHour,
                    (remainTime % kSecondsPerHour) / kSecondsPerMinute);
  }
  return sb.ToString();
}

// The name list is asked first, and a hit there returns without needing the chat list.
bool StringManager::IsBadwordCharacterName(std::string_view msg) {
  const BadwordList* names = BadwordNames();
  if (names == nullptr) {
    LogUtil::LogWarning("BadwrodTable이 로드되어 있지 않습니다.");
    return true;
  }
  if (names->IsBadword(msg)) return true;
  const BadwordList* chat = BadwordChat();
  if (chat == nullptr) {
    LogUtil::LogWarning("badwordChatTable이 로드되어 있지 않습니다.");
    return true;
  }
  return chat->IsBadword(msg);
}

std::string StringManager::ReplaceBadword(std::string_view msg) {
  const BadwordList* chat = BadwordChat();
  if (chat == nullptr) {
    LogUtil::LogWarning("BadwordChatTable 로드되어 있지 않습니다.");
    return "***";
  }
  return chat->ReplaceBadword(msg);
}

bool StringManager::isSpecial(std::string_view msg) const {
  constexpr std::string_view kMarks = "~!@#$%^&*(),.?";
  // The loop has no step of its own; DecodeUtf8 moves pos past each character.
  for (size_t pos = 0; pos < msg.size();) {
    const char32_t c = core::DecodeUtf8(msg, pos);
    const bool allowed = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3130 && c <= 0x3163) ||
                         (c < 0x80 && kMarks.find(static_cast<char>(c)) != std::string_view::npos) ||
                         core::IsWhiteSpace(c);
    if (!allowed) return true;
  }
  return false;
}

template class Singleton<StringManager>;
