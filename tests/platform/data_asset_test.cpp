/*
 * Writes a nested sample asset to text, reads it back, and checks the text, the order of the
 * callbacks, what a partial document leaves alone and how failures are worded. Asset and Part name
 * their members in AssetFields, and that list drives both directions. Their callbacks append to
 * the list g_calls points at, which the DataAssetTest fixture lends for the length of one test.
 * Sample supplies the input for the write and round-trip tests; the other tests read short literal
 * documents.
 */
#include "platform/data_asset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Null except while a DataAssetTest runs, so the callbacks check it before recording.
std::vector<std::string>* g_calls = nullptr;

// Keeps a derived total that only its serialised parts describe.
struct Part : platform::ISerializationCallbackReceiver {
  std::string name;
  int count = 0;
  std::string mirror;  // written from name and count just before serialisation

  void OnBeforeSerialize() override {
    // Name "h" with count 2 gives "hx2".
    mirror = name + "x" + std::to_string(count);
    if (g_calls) g_calls->push_back("before " + name);
  }
  void OnAfterDeserialize() override {
    // Does not rebuild mirror, so after a read it holds what the text said.
    if (g_calls) g_calls->push_back("after " + name);
  }
  // The order given here is the order of the keys in the text.
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("name", &Part::name), platform::Field("count", &Part::count),
                           platform::Field("mirror", &Part::mirror));
  }
};

// Written as its number, so Blue appears as 2 in the text.
enum class Colour : int32_t { Red = 1, Blue = 2 };

struct Asset : platform::ISerializationCallbackReceiver {
  int64_t big = 0;
  uint8_t small = 0;
  bool on = false;
  float ratio = 0;
  double exact = 0;
  Colour colour = Colour::Red;
  Part head;
  std::vector<Part> parts;
  std::vector<std::vector<int>> grid;

  void OnBeforeSerialize() override {
    if (g_calls) g_calls->push_back("before asset");
  }
  void OnAfterDeserialize() override {
    if (g_calls) g_calls->push_back("after asset");
  }
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("big", &Asset::big), platform::Field("small", &Asset::small),
                           platform::Field("on", &Asset::on), platform::Field("ratio", &Asset::ratio),
                           platform::Field("exact", &Asset::exact), platform::Field("colour", &Asset::colour),
                           platform::Field("head", &Asset::head), platform::Field("parts", &Asset::parts),
                           platform::Field("grid", &Asset::grid));
  }
};

class DataAssetTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // Keeps later callbacks from writing into the fixture's list once it is gone.
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

Asset Sample() {
  Asset a;
  // The magnitude is 2^53 + 1; passing through a double would turn it into -9007199254740992.
  a.big = -9007199254740993;  // not representable as a double
  a.small = 255;
  a.on = true;
  a.ratio = 0.1f;
  // JSON has no number for infinity, so the text carries the string "Infinity" instead.
  a.exact = std::numeric_limits<double>::infinity();
  a.colour = Colour::Blue;
  a.head.name = "h";
  a.head.count = 2;
  a.parts.resize(2);
  a.parts[0].name = "p";
  a.parts[0].count = 1;
  a.parts[1].name = "q";
  a.parts[1].count = 3;
  // The empty second row checks that an inner list without elements is kept.
  a.grid = {{1, 2}, {}};
  return a;
}

TEST_F(DataAssetTest, WritesFieldsInOrderAndRunsBeforeStepsOuterFirst) {
  Asset a = Sample();
  const std::string text = platform::WriteDataAsset(a);
  // Sixty characters end just after "0.100", so the remaining digits of the widened 0.1f are left
  // open.
  EXPECT_EQ(text.substr(0, 60), R"({"big":-9007199254740993,"small":255,"on":true,"ratio":0.100)");
  EXPECT_NE(text.find(R"("exact":"Infinity","colour":2,"head":{"name":"h","count":2,"mirror":"hx2"})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("grid":[[1,2],[]])"), std::string::npos) << text;
  // Within the asset the order follows AssetFields: head comes before parts, and parts go by
  // index.
  EXPECT_EQ(calls, (std::vector<std::string>{"before asset", "before h", "before p", "before q"}));
}

TEST_F(DataAssetTest, RoundTripRunsAfterStepsInnerFirst) {
  Asset a = Sample();
  const std::string text = platform::WriteDataAsset(a);
  // Drops the "before" calls of the write, leaving those of the read.
  calls.clear();
  Asset b;
  platform::ReadDataAsset("Tables/Sample", text, b);
  // The asset's own step comes last, when its parts have already had theirs.
  EXPECT_EQ(calls, (std::vector<std::string>{"after h", "after p", "after q", "after asset"}));
  EXPECT_EQ(b.big, a.big);
  EXPECT_EQ(b.small, 255);
  EXPECT_TRUE(b.on);
  // Compared exactly: the text must bring back the same float, not a near one.
  EXPECT_EQ(b.ratio, 0.1f);
  EXPECT_TRUE(std::isinf(b.exact) && b.exact > 0);
  EXPECT_EQ(b.colour, Colour::Blue);
  EXPECT_EQ(b.head.mirror, "hx2");
  ASSERT_EQ(b.parts.size(), 2u);
  EXPECT_EQ(b.parts[1].name, "q");
  EXPECT_EQ(b.parts[1].count, 3);
  EXPECT_EQ(b.grid, a.grid);
}

TEST_F(DataAssetTest, AbsentFieldsKeepTheirValuesAndUnknownOnesAreIgnored) {
  Asset b;
  b.big = 7;
  b.head.name = "kept";
  // The head object is read into the existing Part, so count becomes 5 while the name it lacks
  // stays.
  platform::ReadDataAsset("a", R"({"on":true,"extra":[1],"head":{"count":5}})", b);
  EXPECT_EQ(b.big, 7);
  EXPECT_TRUE(b.on);
  EXPECT_EQ(b.head.name, "kept");
  EXPECT_EQ(b.head.count, 5);
}

// The reason is a path from the outer field inwards, with list indexes from zero: the second
// part's bad count reads "parts: [1]: count:". A wrong outermost value has no path.
TEST_F(DataAssetTest, FailuresNameTheAssetAndTheField) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"small":256})", "small: integer 256 out of range"},
      {R"({"small":-1})", "small: integer -1 out of range"},
      {R"({"big":1.5})", "big: expected an integer, found number"},
      {R"({"parts":[{"name":"a"},{"count":"x"}]})", "parts: [1]: count: expected an integer, found string"},
      {R"({"on":1})", "on: expected a boolean, found number"},
      {R"([1])", "expected an object, found array"},
  };
  for (const auto& c : cases) {
    // A new asset per case, so nothing read before one failure reaches the next.
    Asset b;
    try {
      platform::ReadDataAsset("Tables/Bad", c.text, b);
      ADD_FAILURE() << c.text;
    } catch (const platform::DataAssetError& e) {
      EXPECT_EQ(e.address(), "Tables/Bad");
      EXPECT_EQ(std::string(e.what()), std::string("data asset \"Tables/Bad\": ") + c.reason);
      try {
        // Throws the stored cause if there is one and returns otherwise, so reaching the next line
        // means the cause was lost.
        std::rethrow_if_nested(e);
        ADD_FAILURE() << "no nested cause";
      } catch (const platform::AssetFormatError&) {
      }
    }
  }
  Asset b;
  // Text that ends too early must surface as the same error type as a wrong field.
  EXPECT_THROW(platform::ReadDataAsset("Tables/Bad", "{\"big\":", b), platform::DataAssetError);
}

}  // namespace
