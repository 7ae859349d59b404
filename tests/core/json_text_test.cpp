/*
 * Checks that the JSON writer agrees with the library's own dump(), both in the text it produces
 * and in the input it refuses.
 */
#include "core/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

std::string Written(const json& value) {
  std::string out;
  core::AppendJson(out, value);
  return out;
}

TEST(JsonTextTest, WritesWhatDumpWrites) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that integers keep full
  // precision. The explicit length 5 keeps the zero byte inside the string.
  const std::vector<json> values = {
      nullptr, true, false, 0, -42, 9007199254740993LL, 18446744073709551615ULL, 1.5, 0.1f, -2.5e-8,
      "", "plain", "아이템 7", "quote \" and back\\slash", "tab\tnew\nline\r\b\f", std::string("nul\0x", 5),
      "\x01\x1f\x7f", "emoji \xF0\x9F\x98\x80 and \xE2\x82\xAC", "slash /",
      json::array(), json::object(), json::array({1, "two", nullptr, json::array({3})}),
      json{{"code", "골드"}, {"prevQty", "10"}, {"etc", nullptr}, {"nested", {{"a", {1, 2}}, {"b", json::object()}}}},
  };
  for (const json& value : values) EXPECT_EQ(Written(value), value.dump()) << value.dump();
}

TEST(JsonTextTest, TextThatIsNotUtf8IsRefusedAsDumpRefusesIt) {
  // In order: an overlong form, a surrogate, a code point above U+10FFFF, a sequence cut short and
  // a byte UTF-8 never uses.
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "cut \xE2\x82", "\xFF"}) {
    std::string out = "[";
    EXPECT_THROW(core::AppendJsonString(out, bad), json::type_error) << bad;
    EXPECT_THROW(json(std::string(bad)).dump(), json::type_error) << bad;
  }
}

}  // namespace
