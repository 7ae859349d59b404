/*
 * Tests parsing of enumeration values from text and the way back to text. TryParse goes through
 * the member names and decimal numbers first and consults a table of string keys, built on first
 * need, only when that fails; a failure sets the output to zero. EnumHelper<> without a type picks
 * the parser at run time by the simple name of an enumeration. The caches are kept per enumeration
 * and outlast a single test, so several checks depend on which texts were parsed before. The last
 * tests compare the dispatch list with the declarations under src/ and cover the comparer used for
 * hash maps.
 */
#include "core/enum_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <unordered_map>

#include "core/enum_equility_comparer.h"
#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "platform/log.h"
#include "test_paths.h"

namespace {

// Enumerations of the tests only, each with its own caches.
enum class Keyed : int32_t { None = 0, First = 1, Second = 2, Third = 3, Plain = 4 };
// The table covers the cases for keys: First has its own, Second and Third share one, and None and
// Plain have none and fall back to their names.
constexpr auto DescribeEnum(Keyed) {
  using enum Keyed;
  return platform::MakeEnumTable<Keyed>("Keyed", {
      {"None", None}, {"First", First, "first_key"}, {"Second", Second, "shared"},
      {"Third", Third, "shared"}, {"Plain", Plain},
  });
}

enum class Unkeyed : int32_t { Zero = 0, One = 1 };
constexpr auto DescribeEnum(Unkeyed) {
  return platform::MakeEnumTable<Unkeyed>("Unkeyed", {{"Zero", Unkeyed::Zero}, {"One", Unkeyed::One}});
}

// The named bits 2, 4, 8 and 16 add up to All = 30. Bit 1 and bit 32 have no name, which the tests
// use for values that cannot be written as names.
enum class Mask : int32_t { None = 0, A = 2, B = 4, C = 8, D = 16, All = 30 };
constexpr auto DescribeEnum(Mask) {
  using enum Mask;
  return platform::MakeFlagsTable<Mask>("Mask", {{"None", None}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"All", All}});
}

// The values lie so far apart that a table indexed by value would need more than a billion slots,
// so lookups have to work another way.
enum class Code : int32_t { None = 0, Base = 0x40000000, Top = 0x40000003, High = 0x64000000 };
constexpr auto DescribeEnum(Code) {
  using enum Code;
  return platform::MakeEnumTable<Code>("Code", {{"None", None}, {"Base", Base}, {"Top", Top}, {"High", High}});
}

// Its range ends at 255, so a number has to be checked against the underlying type and not against
// int.
enum class Small : uint8_t { Low = 1, Max = 255 };
constexpr auto DescribeEnum(Small) {
  return platform::MakeEnumTable<Small>("Small", {{"Low", Small::Low}, {"Max", Small::Max}});
}

// The one value needs more than 32 bits and is lost if parsing goes through an int.
enum class Wide : int64_t { Far = 100000000000 };
constexpr auto DescribeEnum(Wide) { return platform::MakeEnumTable<Wide>("Wide", {{"Far", Wide::Far}}); }

// Another enumeration whose simple name is ItemGrade, as one nested in some class would be.
namespace other {
// Rare is 40 here and 4 in the model's ItemGrade, so the parsed number shows which of the two
// tables was used.
enum class ItemGrade : int32_t { Common = 0, Rare = 40 };
constexpr auto DescribeEnum(ItemGrade) {
  return platform::MakeEnumTable<ItemGrade>("ItemGrade", {{"Common", ItemGrade::Common}, {"Rare", ItemGrade::Rare}});
}
}  // namespace other

TEST(EnumHelper, NameParseIgnoresCaseAndCachesTheTextAsGiven) {
  ItemType type{};
  EXPECT_TRUE(EnumHelper<ItemType>::TryParse("wEaPoN", type));
  EXPECT_EQ(type, ItemType::Weapon);
  EXPECT_TRUE(EnumHelper<ItemType>::IsCached("wEaPoN"));
  // The cache holds texts, not members, so finding Weapon under another spelling does not enter
  // its proper name. This check holds only while no earlier test in the same process parses
  // "Weapon" itself.
  EXPECT_FALSE(EnumHelper<ItemType>::IsCached("Weapon"));
  EXPECT_TRUE(EnumHelper<ItemType>::TryParse(" Armor\t", type));
  EXPECT_EQ(type, ItemType::Armor);
  EXPECT_TRUE(EnumHelper<ItemType>::IsCached(" Armor\t"));
  // Name parses never need the string-key table.
  EXPECT_FALSE(EnumHelper<ItemType>::HasMemberValueTable());
}

TEST(EnumHelper, DecimalTexts) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Signs and outer blanks are allowed around a decimal. 2147483647 is the last value that fits,
  // and one more fails instead of wrapping. A comma list is refused because ItemType is not a
  // flags enumeration.
  const Case cases[] = {
      {"7", true, 7},           {"99", true, 99},       {"-3", true, -3},     {"+5", true, 5},
      {" 12 ", true, 12},       {"2147483647", true, 2147483647},            {"2147483648", false, 0},
      {"-2147483649", false, 0}, {"5x", false, 0},      {"+-1", false, 0},    {"", false, 0},
      {"   ", false, 0},        {"1.5", false, 0},      {"Weapon,Armor", false, 0},
  };
  for (const auto& c : cases) {
    ItemType type = ItemType::Costume;
    EXPECT_EQ(EnumHelper<ItemType>::TryParse(c.text, type), c.ok) << c.text;
    EXPECT_EQ(static_cast<int32_t>(type), c.value) << c.text;
  }
}

TEST(EnumHelper, StringKeysAreFoundOnlyAfterTheNameParseFails) {
  // The table must not exist yet, so no earlier test may have sent this enumeration a text that
  // fails as a name. A successful name parse leaves it unbuilt.
  EXPECT_FALSE(EnumHelper<Keyed>::HasMemberValueTable());
  Keyed k{};
  EXPECT_TRUE(EnumHelper<Keyed>::TryParse("first", k));  // a name, in other case
  EXPECT_EQ(k, Keyed::First);
  EXPECT_FALSE(EnumHelper<Keyed>::HasMemberValueTable());

  EXPECT_TRUE(EnumHelper<Keyed>::TryParse("first_key", k));
  EXPECT_EQ(k, Keyed::First);
  EXPECT_TRUE(EnumHelper<Keyed>::HasMemberValueTable());
  EXPECT_FALSE(EnumHelper<Keyed>::IsCached("first_key")) << "string keys stay out of the name cache";
  EXPECT_TRUE(EnumHelper<Keyed>::TryParse("first_key", k));
  EXPECT_EQ(k, Keyed::First);

  // Keys match exactly; the first member keeps a shared key.
  EXPECT_FALSE(EnumHelper<Keyed>::TryParse("FIRST_KEY", k));
  EXPECT_EQ(k, Keyed::None);
  EXPECT_TRUE(EnumHelper<Keyed>::TryParse("shared", k));
  EXPECT_EQ(k, Keyed::Second);
}

TEST(EnumHelper, UnknownTextFailsAndBuildsTheKeyTableOnce) {
  Unkeyed u = Unkeyed::One;
  EXPECT_FALSE(EnumHelper<Unkeyed>::HasMemberValueTable());
  // The table is built even though this enumeration has no string keys, since the failed name
  // parse alone triggers it. The unknown text is not cached.
  EXPECT_FALSE(EnumHelper<Unkeyed>::TryParse("Two", u));
  EXPECT_EQ(u, Unkeyed::Zero);
  EXPECT_TRUE(EnumHelper<Unkeyed>::HasMemberValueTable());
  EXPECT_FALSE(EnumHelper<Unkeyed>::TryParse("Two", u));
  EXPECT_FALSE(EnumHelper<Unkeyed>::IsCached("Two"));
  EXPECT_EQ(EnumHelper<Unkeyed>::GetStringKey(Unkeyed::One), "One");
}

TEST(EnumHelper, GetStringKey) {
  // The returned text can be parsed back to the same member, which is why Third gives its name:
  // "shared" would come back as Second. A value without a member gives its decimal number.
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(Keyed::First), "first_key");
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(Keyed::Second), "shared");
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(Keyed::Third), "Third") << "its key went to Second";
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(Keyed::Plain), "Plain");
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(static_cast<Keyed>(77)), "77");
  EXPECT_EQ(EnumHelper<Keyed>::GetStringKey(static_cast<Keyed>(-8)), "-8");
  EXPECT_EQ(EnumHelper<ItemGrade>::GetStringKey(ItemGrade::Legend2), "Legend2");
}

TEST(EnumHelper, FlagSets) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The parts are combined as bits: "A, B" is 2 | 4 = 6, and a number may stand among the names,
  // so "A, 16" is 18. One unknown or empty part fails the whole text and yields 0, not the bits
  // read so far.
  const Case cases[] = {
      {"A, B", true, 6}, {"a,c", true, 10}, {" d , All ", true, 30}, {"All", true, 30}, {"A, 16", true, 18},
      {"6", true, 6},    {"A, X", false, 0}, {"A,,B", false, 0},     {"A,", false, 0},    {",A", false, 0},
  };
  for (const auto& c : cases) {
    Mask m = Mask::All;
    EXPECT_EQ(EnumHelper<Mask>::TryParse(c.text, m), c.ok) << c.text;
    EXPECT_EQ(static_cast<int32_t>(m), c.value) << c.text;
  }
  struct Text {
    int32_t value;
    const char* text;
  };
  // 26 is 2 + 8 + 16 and lists three names, but 30 prints as All since an exact member comes
  // before a list. If some bit has no name the whole value is printed as a number: 3 is "3", not A
  // with a rest of 1.
  const Text texts[] = {{6, "A, B"}, {30, "All"}, {0, "None"}, {26, "A, C, D"}, {1, "1"}, {3, "3"}, {32, "32"}};
  for (const auto& t : texts) {
    EXPECT_EQ(platform::EnumToString(static_cast<Mask>(t.value)), t.text) << t.value;
    EXPECT_EQ(EnumHelper<Mask>::GetStringKey(static_cast<Mask>(t.value)), t.text) << t.value;
  }
}

TEST(EnumHelper, LargeSparseAndOtherUnderlyingTypes) {
  Code c{};
  EXPECT_TRUE(EnumHelper<Code>::TryParse("top", c));
  EXPECT_EQ(c, Code::Top);
  // 1677721600 is 0x64000000 in decimal, the value of High.
  EXPECT_TRUE(EnumHelper<Code>::TryParse("1677721600", c));
  EXPECT_EQ(c, Code::High);
  EXPECT_EQ(platform::EnumToString(Code::Base), "Base");
  EXPECT_EQ(platform::EnumToString(static_cast<Code>(0x40000001)), "1073741825");

  Small s{};
  EXPECT_TRUE(EnumHelper<Small>::TryParse("255", s));
  EXPECT_EQ(s, Small::Max);
  // 256 and -1 must fail rather than wrap to 0 and 255, since the second would quietly read as
  // Max.
  EXPECT_FALSE(EnumHelper<Small>::TryParse("256", s));
  EXPECT_FALSE(EnumHelper<Small>::TryParse("-1", s));
  Wide w{};
  EXPECT_TRUE(EnumHelper<Wide>::TryParse("far", w));
  EXPECT_EQ(w, Wide::Far);
  EXPECT_TRUE(EnumHelper<Wide>::TryParse("-9223372036854775808", w));
  EXPECT_EQ(static_cast<int64_t>(w), std::numeric_limits<int64_t>::min());
}

TEST(EnumHelper, DispatchOnTheSimpleName) {
  // The alternative held by the result tells the outcomes apart: an EnumValue on success, the
  // int32_t -1 when a listed enumeration does not know the text, and an empty string when the type
  // itself is not listed.
  core::EnumParseResult result;

  EXPECT_TRUE(EnumHelper<>::TryParse(core::EnumType::Of<ItemGrade>(), "rare", result));
  ASSERT_TRUE(std::holds_alternative<core::EnumValue>(result));
  EXPECT_EQ(std::get<core::EnumValue>(result).type, &core::EnumType::Of<ItemGrade>());
  EXPECT_EQ(std::get<core::EnumValue>(result).As<ItemGrade>(), ItemGrade::Rare);

  EXPECT_FALSE(EnumHelper<>::TryParse(core::EnumType::Of<ItemGrade>(), "Mythic", result));
  ASSERT_TRUE(std::holds_alternative<int32_t>(result));
  EXPECT_EQ(std::get<int32_t>(result), -1);

  // The other ItemGrade is parsed as the listed one.
  EXPECT_TRUE(EnumHelper<>::TryParse(core::EnumType::Of<other::ItemGrade>(), "Rare", result));
  // The result carries the listed type and its value 4, not the 40 of the descriptor passed in.
  // For the same reason "Common" fails next, as it is a name in the other enumeration only.
  EXPECT_EQ(std::get<core::EnumValue>(result).type, &core::EnumType::Of<ItemGrade>());
  EXPECT_EQ(std::get<core::EnumValue>(result).value, 4);
  EXPECT_FALSE(EnumHelper<>::TryParse(core::EnumType::Of<other::ItemGrade>(), "Common", result));

  // A listed name whose enumeration is not written yet parses with the descriptor's own table.
  const auto list = EnumHelper<>::DispatchList();
  // A null type marks a name that is listed without an enumeration. Once no such entry is left,
  // the block below is skipped.
  const auto pending = std::find_if(list.begin(), list.end(), [](const auto& l) { return l.type == nullptr; });
  if (pending != list.end()) {
    // Borrows the parser of Unkeyed under the pending name. The result then points to this local
    // descriptor, so it must not be used after the descriptor is gone.
    const core::EnumType own{pending->name, core::EnumType::Of<Unkeyed>().tryParse};
    EXPECT_TRUE(EnumHelper<>::TryParse(own, "one", result));
    EXPECT_EQ(std::get<core::EnumValue>(result).type, &own);
    EXPECT_EQ(std::get<core::EnumValue>(result).As<Unkeyed>(), Unkeyed::One);
  }

  platform::LogCapture log;
  // Puts a different alternative into the result first, so the empty string checked below must
  // have been written by the call.
  result = 5;
  EXPECT_FALSE(EnumHelper<>::TryParse(core::EnumType::Of<Unkeyed>(), "One", result));
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), "");
  EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"Not defined type : Unkeyed"});
}

// Every enumeration declared under src/, by simple name, with its first place as "file:line".
const std::map<std::string, std::string>& DeclaredEnums() {
  // The source tree is walked once, on the first call, and later calls return the same map.
  static const std::map<std::string, std::string> declared = [] {
    namespace fs = std::filesystem;
    // The match works on single lines, so the name has to stand on the same line as the enum
    // keyword. The optional group skips class or struct, which would otherwise be captured as the
    // name.
    const std::regex declaration("\\benum\\s+(?:class\\s+|struct\\s+)?(\\w+)");
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(test_paths::SourceDir()) / "src")) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        // A plain search drops most lines cheaply before the much slower regular expression runs.
        if (line.find("enum") == std::string::npos) continue;
        std::smatch match;
        if (std::regex_search(line, match, declaration))
          found.emplace(match[1].str(), entry.path().string() + ":" + std::to_string(number));
      }
    }
    return found;
  }();
  return declared;
}

TEST(EnumHelper, EveryListedNameParsesAsItsEnumeration) {
  const auto list = EnumHelper<>::DispatchList();
  // Whoever adds or removes a dispatch entry has to change this number too.
  EXPECT_EQ(list.size(), 30u);
  std::set<std::string_view> names;
  for (const auto& listed : list) {
    SCOPED_TRACE(std::string(listed.name));
    EXPECT_TRUE(names.insert(listed.name).second) << "listed twice";
    // An entry without a type passes only while no enumeration of that name is declared under
    // src/. Declaring one makes this fail until the entry refers to it.
    if (listed.type == nullptr) {
      const auto declared = DeclaredEnums().find(std::string(listed.name));
      EXPECT_TRUE(declared == DeclaredEnums().end())
          << "declared at " << declared->second << ": its dispatch line should name it";
      continue;
    }
    EXPECT_EQ(listed.type->name, listed.name);
    EXPECT_FALSE(listed.view.members.empty());
    // Another enumeration of the same simple name, whose own parse would accept nothing.
    const core::EnumType stranger{listed.name, [](std::string_view, int64_t&) { return false; }};
    for (const auto& member : listed.view.members) {
      // Blanks around the name keep these texts apart from the other tests' cached ones.
      const std::string text = " " + std::string(member.name) + " ";
      core::EnumParseResult result;
      ASSERT_TRUE(EnumHelper<>::TryParse(stranger, text, result)) << member.name;
      ASSERT_TRUE(std::holds_alternative<core::EnumValue>(result));
      // The stranger's own parser refuses everything, so a result with the listed type can come
      // only from dispatch by name.
      EXPECT_EQ(std::get<core::EnumValue>(result).type, listed.type) << member.name;
      EXPECT_EQ(std::get<core::EnumValue>(result).value, member.value) << member.name;
    }
  }
}

TEST(EnumEquilityComparer, ComparesAndHashesByValue) {
  const ItemGradeComparer& comparer = ItemGradeComparer::Instance();
  EXPECT_EQ(&comparer, &ItemGradeComparer::Instance());
  EXPECT_TRUE(comparer.Equals(ItemGrade::Rare, static_cast<ItemGrade>(4)));
  EXPECT_FALSE(comparer.Equals(ItemGrade::Rare, ItemGrade::Unique));
  // The hash is the underlying number itself, so Legend2 gives 7.
  EXPECT_EQ(comparer.GetHashCode(ItemGrade::Legend2), 7);

  // The two adapters let a standard map use the comparer for hashing and for equality. They must
  // come from the same comparer, or equal keys could land in different buckets and be stored
  // twice.
  std::unordered_map<ItemGrade, int, core::EnumComparerHash<ItemGradeComparer>,
                     core::EnumComparerEqual<ItemGradeComparer>>
      byGrade;
  byGrade[ItemGrade::Rare] = 1;
  byGrade[ItemGrade::Rare] += 2;
  byGrade[ItemGrade::Magic] = 5;
  EXPECT_EQ(byGrade.size(), 2u);
  EXPECT_EQ(byGrade.at(ItemGrade::Rare), 3);
}

}  // namespace
