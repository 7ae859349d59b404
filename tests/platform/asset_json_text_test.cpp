/*
 * Checks that the direct JSON writer and reader agree with the general path, which goes through a
 * parsed document. Row and Leaf list their fields and log their serialization hooks through
 * g_calls; General and Direct write the same value by the two paths, and ReadBothWays reads one
 * text by both. The writer must match the document's text, hook order and error messages. The
 * reader may instead decline a text, but when it takes one, its values and hooks must match. Each
 * test starts with an empty log, since the fixture points g_calls at its own vector.
 */
#include "platform/asset_json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Where the hooks write their log. It points at the running fixture's vector between SetUp and
// TearDown; while null, the hooks log nothing.
std::vector<std::string>* g_calls = nullptr;

// Nested inside Row both as a single field and as list elements, so the hook order of children is
// covered too. The name goes into each log entry, which tells one leaf's call from another's.
struct Leaf : platform::ISerializationCallbackReceiver {
  std::string name;
  std::vector<float> weights;
  void OnBeforeSerialize() override {
    if (g_calls) g_calls->push_back("before " + name);
  }
  void OnAfterDeserialize() override {
    if (g_calls) g_calls->push_back("after " + name);
  }
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("name", &Leaf::name), platform::Field("weights", &Leaf::weights));
  }
};

// The 16-bit base matters: 300 doesn't fit in eight bits and -5 needs a sign, so an enum handled
// with the wrong width or signedness would show.
enum class Kind : int16_t { None = 0, Big = 300, Low = -5 };

struct Row : platform::ISerializationCallbackReceiver {
  int32_t id = 0;
  int8_t tiny = 0;
  uint8_t byte = 0;
  int64_t wide = 0;
  uint64_t huge = 0;
  bool on = false;
  Kind kind = Kind::None;
  float rate = 0;
  double exact = 0;
  std::string text;
  Leaf leaf;
  std::vector<Leaf> leaves;
  std::vector<std::vector<int32_t>> grid;
  std::vector<std::string> words;
  void OnBeforeSerialize() override {
    if (g_calls) g_calls->push_back("before row");
  }
  void OnAfterDeserialize() override {
    if (g_calls) g_calls->push_back("after row");
  }
  // The order here is the order in the written text, and the direct reader relies on it: a text
  // with "text" before "id" is declined below. A new field changes which texts are taken.
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Row::id), platform::Field("tiny", &Row::tiny),
                           platform::Field("byte", &Row::byte), platform::Field("wide", &Row::wide),
                           platform::Field("huge", &Row::huge), platform::Field("on", &Row::on),
                           platform::Field("kind", &Row::kind), platform::Field("rate", &Row::rate),
                           platform::Field("exact", &Row::exact), platform::Field("text", &Row::text),
                           platform::Field("leaf", &Row::leaf), platform::Field("leaves", &Row::leaves),
                           platform::Field("grid", &Row::grid), platform::Field("words", &Row::words));
  }
};

// A type whose list repeats a name: the document keeps the first place with the last value.
struct Repeated {
  int a = 1;
  int b = 2;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("x", &Repeated::a), platform::Field("x", &Repeated::b));
  }
};

class AssetJsonTextTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // The direct/general switch is global and one test turns it off, so it is put back on here even
  // if that test ends early.
  void TearDown() override {
    g_calls = nullptr;
    platform::SetDirectAssetJson(true);
  }
  std::vector<std::string> calls;
};

// Takes a non-const reference because the before-serialize hooks are non-const members and run on
// the value itself.
std::string General(auto& value) { return platform::ToAssetJson(value).dump(); }

std::string Direct(auto& value) {
  std::string out;
  platform::AppendAssetJson(out, value);
  return out;
}

// Fills the fields with values at their limits or awkward to write: integer extremes, a negative
// zero, non-finite floats, an empty inner list and an empty word.
Row Sample() {
  Row r;
  r.id = std::numeric_limits<int32_t>::min();
  r.tiny = -128;
  r.byte = 255;
  r.wide = std::numeric_limits<int64_t>::min();
  r.huge = std::numeric_limits<uint64_t>::max();
  r.on = true;
  r.kind = Kind::Low;
  r.rate = 0.1f;
  r.exact = -0.0;
  // The zero byte is appended as its own one-character string, because inside the literal it would
  // end the text for the constructor that takes a C string.
  r.text = std::string("q\"b\\s/t\tn\nr\rf\fb\bz\x01\x1f\x7f") + std::string(1, '\0') + "한글 😀";
  r.leaf.name = "leaf";
  r.leaf.weights = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::max(), 1e20f, 1e-7f, 100.0f, -2.5f};
  r.leaves.resize(2);
  r.leaves[0].name = "first";
  r.leaves[1].name = "second";
  r.grid = {{}, {1, -2, 3}};
  r.words = {"", "a,b", "\u00e9"};
  return r;
}

TEST_F(AssetJsonTextTest, WriterGivesTheDocumentsTextWithTheSameHooks) {
  Row row = Sample();
  const std::string general = General(row);
  // Copied before the clear, since both writers log into the same vector and the direct run would
  // otherwise add to the general run's entries.
  const std::vector<std::string> generalCalls = calls;
  calls.clear();
  EXPECT_EQ(Direct(row), general);
  EXPECT_EQ(calls, generalCalls);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "before row");

  Row empty;
  EXPECT_EQ(Direct(empty), General(empty));
  Repeated repeated;
  EXPECT_EQ(Direct(repeated), General(repeated));
  // Comparing the two paths would also pass if both were wrong alike, so the text itself is fixed:
  // b's 2 replaces a's 1 under the one name "x".
  EXPECT_EQ(Direct(repeated), "{\"x\":2}");

  // AssetJsonText picks its path by the switch, and the text must not depend on which way it is
  // set.
  platform::SetDirectAssetJson(false);
  EXPECT_EQ(platform::AssetJsonText(row), general);
  platform::SetDirectAssetJson(true);
  EXPECT_EQ(platform::AssetJsonText(row), general);
}

// 200,000 draws of one sequence, in shards that run side by side.
constexpr int kFloatDraws = 200000;
constexpr int kFloatShards = 8;
class AssetJsonFloatTextTest : public AssetJsonTextTest, public ::testing::WithParamInterface<int> {};

TEST_P(AssetJsonFloatTextTest, FloatsAreWrittenAsTheDocumentWritesThem) {
  constexpr int perShard = kFloatDraws / kFloatShards;
  std::mt19937_64 random(20240611);
  // Each loop pass draws once, so skipping index times perShard draws joins the shards without gap
  // or overlap. Shard 3 skips 75,000 and covers draws 75,000 to 99,999. The fixed seed keeps all
  // shards on one sequence.
  random.discard(static_cast<unsigned long long>(GetParam()) * perShard);
  for (int i = 0; i < perShard; ++i) {
    const uint64_t bits = random();
    const double d = std::bit_cast<double>(bits);
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
    // Small integers and short decimals, as rows hold them, besides any bit pattern.
    const double decimal = static_cast<double>(static_cast<int64_t>(bits % 2000001) - 1000000) / 1000.0;
    // The decimal runs from -1000 to 1000 in steps of 0.001: a remainder of 1002500 gives 2.5.
    // Narrowing it to float and widening it again gives the longer digits that a stored float
    // shows as a double.
    for (const double value : {d, static_cast<double>(f), decimal, static_cast<double>(static_cast<float>(decimal))}) {
      std::string out;
      platform::AppendJsonFloat(out, value);
      ASSERT_EQ(out, platform::detail::FloatToJson(value).dump()) << bits;
    }
  }
}
// Range leaves out its end, so the shards are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Shards, AssetJsonFloatTextTest, ::testing::Range(0, kFloatShards));

TEST_F(AssetJsonTextTest, InvalidUtf8FailsAsTheDocumentFails) {
  // In turn: a byte that UTF-8 never uses, a lead byte without its continuation, an encoded
  // surrogate, an overlong form, a code point above U+10FFFF, and a three-byte sequence cut after
  // two.
  for (const std::string& text : {std::string("ab\xff"), std::string("\xc3"), std::string("\xed\xa0\x80"),
                                 std::string("\xc0\xaf"), std::string("\xf4\x90\x80\x80"), std::string("ok\xe2\x82")}) {
    Leaf leaf;
    leaf.name = text;
    std::string expected;
    try {
      General(leaf);
      FAIL() << "the document took " << text;
    } catch (const std::exception& e) {
      expected = e.what();
    }
    try {
      Direct(leaf);
      FAIL() << "the writer took " << text;
    } catch (const std::exception& e) {
      // The messages must match too, so a caller sees the same error whichever path wrote the
      // value.
      EXPECT_EQ(e.what(), expected);
    }
  }
}

// Reads text both ways; the direct reader either declines or gives what the general reader gives.
struct ReadOutcome {
  bool taken = false;
  bool generalThrows = false;
  // Stays false when the general reader throws, so a text taken directly but refused by the
  // document fails the check on it.
  bool same = false;
  std::vector<std::string> directCalls;
  std::vector<std::string> generalCalls;
};

// The vector passed in must be the one g_calls points at, or both hook logs stay empty and compare
// equal for no reason.
template <class T>
ReadOutcome ReadBothWays(const std::string& text, std::vector<std::string>& calls) {
  ReadOutcome outcome;
  T direct;
  calls.clear();
  platform::AssetJsonReader reader(text);
  // Finish is asked only after the value was read, and both must succeed for the text to count as
  // taken.
  outcome.taken = platform::TryReadAssetJson(reader, direct) && reader.Finish();
  outcome.directCalls = calls;
  T general;
  calls.clear();
  try {
    platform::FromAssetJson(platform::ParseAssetText(text), general);
  } catch (const std::exception&) {
    outcome.generalThrows = true;
  }
  outcome.generalCalls = calls;
  // Compared as written text, which also lets NaN fields match. Writing runs the before hooks and
  // adds to calls, so both logs are copied before this line.
  outcome.same = !outcome.generalThrows && General(direct) == General(general);
  return outcome;
}

TEST_F(AssetJsonTextTest, ReaderGivesTheDocumentsValuesWithTheSameHooks) {
  Row sample = Sample();
  const std::string written = General(sample);
  for (const std::string& text : {written, std::string(" \r\n\t") + written + "\n "}) {
    const ReadOutcome outcome = ReadBothWays<Row>(text, calls);
    EXPECT_TRUE(outcome.taken) << text;
    EXPECT_TRUE(outcome.same) << text;
    EXPECT_EQ(outcome.directCalls, outcome.generalCalls);
  }
  const ReadOutcome outcome = ReadBothWays<Row>(written, calls);
  ASSERT_TRUE(outcome.taken);
  // The outer object's hook comes last, after those of its leaves, so it may rely on finished
  // children.
  EXPECT_EQ(outcome.directCalls.back(), "after row");
}

TEST_F(AssetJsonTextTest, ReaderTakesOnlyWhatItReadsAsTheDocumentDoes) {
  struct Case {
    std::string text;
    bool taken;
  };
  // Numbers sit at the edges of their types. For example, 16777217 is 2^24 + 1, which a float
  // can't hold, so both readers must round it alike; 12345678901234567890 is too big for int64_t
  // but fits uint64_t; 2147483648 is one past the int32_t maximum.
  const std::vector<Case> cases = {
      // Taken: the forms rows are stored in, and the other valid spellings of them.
      {R"({"id":7,"rate":1.5,"text":"a"})", true},
      {R"({ "id" : 7 , "unknown" : {"x":[1,{"y":null}],"z":"\u00e9"} , "text" : "a" })", true},
      {R"({"rate":-0,"exact":-0.0})", true},                  // an integer -0 is +0 as a float
      {R"({"rate":16777217,"exact":12345678901234567890})", true},
      {R"({"exact":123456789012345678901234567890})", true},  // beyond 64 bits: a float
      {R"({"rate":2.5e-3,"exact":1E+2})", true},
      {R"({"rate":"NaN","exact":"-Infinity"})", true},
      {R"({"rate":3.5e38,"exact":1e308})", true},             // a float field saturates
      {R"({"text":"\ud83d\ude00 \u0000 \/ \" \\ \b\f\n\r\t \u00E9"})", true},
      {R"({"tiny":-128,"byte":255,"wide":-9223372036854775808,"huge":18446744073709551615,"kind":300})", true},
      {R"({"leaves":[{"name":"a"},{"weights":[1,2.5]}],"grid":[[],[1]],"words":[]})", true},
      {R"({"te\u0078t":"escaped key"})", true},
      {"{}", true},
      // Declined: what the document refuses, and valid texts whose reading the reader leaves to it.
      {R"({"text":"a","text":"b"})", false},    // a repeated key
      {R"({"text":"a","id":1})", false},        // fields out of their listed order
      {R"({"id":"7"})", false},
      {R"({"id":7.0})", false},
      {R"({"id":2147483648})", false},
      {R"({"tiny":128})", false},
      {R"({"byte":-1})", false},
      {R"({"huge":-0})", false},
      {R"({"huge":18446744073709551616})", false},
      {R"({"id":null})", false},
      {R"({"on":1})", false},
      {R"({"rate":"nan"})", false},
      {R"({"exact":1e400})", false},
      {R"({"leaf":[]})", false},
      {R"({"grid":[[1],2]})", false},
      {R"([])", false},
      {R"({"id":07})", false},
      {R"({"id":-})", false},
      {R"({"id":1.})", false},
      {R"({"id":1e})", false},
      {R"({"id":+1})", false},
      {R"({"id":1,})", false},
      {R"({"id":1)", false},
      {R"({"id":1}x)", false},
      {R"({"id":1}{})", false},
      {R"({'id':1})", false},
      {R"({"id":1 /* c */})", false},
      {R"({"on":tru})", false},
      {R"({"on":truex})", false},
      {R"({"u":nul})", false},
      {R"({"text":"\ud800"})", false},
      {R"({"text":"\udc00"})", false},
      {R"({"text":"\ud800\u0041"})", false},
      {R"({"text":"\x"})", false},
      {R"({"text":"\u12g4"})", false},
      {"{\"text\":\"tab\there\"}", false},
      {"{\"text\":\"bad \xff\"}", false},
      {"{\"text\":\"bad \xed\xa0\x80\"}", false},
      {"{\"text\":\"cut \xe2\x82\"}", false},
      {"{\"text\":\"open}", false},
      {"\xef\xbb\xbf{}", false},              // a byte-order mark
      {std::string("{\"id\":1}\0", 9), false},
      {"", false},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadBothWays<Row>(c.text, calls);
    EXPECT_EQ(outcome.taken, c.taken) << c.text;
    // A declined text is checked for the refusal alone; whatever the target holds or the hooks
    // logged by then isn't compared.
    if (outcome.taken) {
      EXPECT_TRUE(outcome.same) << c.text;
      EXPECT_EQ(outcome.directCalls, outcome.generalCalls) << c.text;
    }
  }
  // Looks at the sign bits directly, because an ordinary comparison treats -0 and +0 as equal.
  Row row;
  platform::AssetJsonReader reader(R"({"rate":-0,"exact":-0.0})");
  ASSERT_TRUE(platform::TryReadAssetJson(reader, row));
  EXPECT_FALSE(std::signbit(row.rate));
  EXPECT_TRUE(std::signbit(row.exact));
}

// The general reader accepts the 300 nested lists, so declining them is a limit of the direct
// reader and not a fault in the text. Four levels under the same unknown key are still taken.
TEST_F(AssetJsonTextTest, DeepUnknownValuesAreLeftToTheDocument) {
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  const ReadOutcome outcome = ReadBothWays<Row>("{\"x\":" + deep + ",\"id\":3}", calls);
  EXPECT_FALSE(outcome.taken);
  EXPECT_FALSE(outcome.generalThrows);
  const ReadOutcome shallow = ReadBothWays<Row>("{\"x\":[[[[1]]]],\"id\":3}", calls);
  EXPECT_TRUE(shallow.taken);
  EXPECT_TRUE(shallow.same);
}

}  // namespace
