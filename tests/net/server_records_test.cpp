/*
 * Checks how server replies and saved account parts turn from JSON into records and back, and how
 * a few accessors answer from what was read. RoundTrip carries the two table-driven tests, which
 * compare text after a parse, a typed read and a write. Other tests feed absent, null, mistyped or
 * oversized members and pin down which of them raise and which merely keep a default. LoginData is
 * read on top of values the caller already holds, so those tests start from NewAccountDefaults.
 * The last two fixtures set up shared state, a server clock and a preference store, before the
 * calls that depend on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "net/login_data.h"
#include "net/network_manager.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"
#include "net/server_responses.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"

namespace {

using namespace Game::Network::Server;
using nlohmann::ordered_json;

// JSON text -> record -> JSON text, through the ordered form so member order is checked too.
template <class T>
std::string RoundTrip(const std::string& text) {
  // get<T>() reaches the record's own from_json, so a record that refuses its input raises here
  // and the test fails before anything is written.
  const T record = ordered_json::parse(text).get<T>();
  // The conversion to ordered_json runs the record's to_json, and the order in which that function
  // adds members becomes the order in the text. Plain nlohmann::json would sort the keys and hide
  // a wrong order.
  const ordered_json written = record;
  return written.dump();
}

// std::function gives the RoundTrip instances for different record types one common type, so a
// single array can hold them.
struct RoundTripCase {
  const char* name;
  std::function<std::string(const std::string&)> roundTrip;
  std::string text;
};

// A sample must list its members in the order the record writes them and include the numeric ones
// even when zero, as "hp":0 does, because numbers are written regardless. Values such as
// 9000000000 for candy and 4000000000 in goldCave lie above 2147483647, so a field narrowed to 32
// bits would change the text.
TEST(ServerRecordsTest, EverySavedPartWritesBackWhatItRead) {
  const RoundTripCase cases[] = {
      {"passive", RoundTrip<PassiveSkillResponse>, R"({"hold":[[1,3],[2,1]]})"},
      {"skill", RoundTrip<ActiveSkillReponse>, R"({"hold":[[101,2]],"slot":[101,0,0,0,0]})"},
      {"pet", RoundTrip<UserPetDataForServer>,
       R"({"selected":3,"hp":0,"mp":0,"get":[1,3],"level":[0,2,5],"candy":9000000000})"},
      // Maps keep the document's order ("9" after "10") and every key, "empty" included.
      {"buy", RoundTrip<HeroPurchaseDataResponse>,
       R"({"shop":{"10":[1,1700000000],"9":[2,5]},"break_shop":{"empty":[0,0]},"stone_shop":{"4":[1,2]}})"},
      {"clearLev", RoundTrip<ClearLevelResponse>,
       R"({"chaosTower":[5],"chaosCurrent":[2],"cowRanch":[1,0,0],"dokkebe":[3,4,0,0,0],)"
       R"("goldCave":[12,4000000000],"dragon":["7","1_2_3"]})"},
      {"mobKill", RoundTrip<MobKillResponse>, R"({"boss":4,"mob":[10,0,3],"book":[[1,1,0],[2,0,1]]})"},
      {"asgmt", RoundTrip<HeroMissionResponse>,
       R"({"daily":{"finish":1735689600,"quest":{"1":[3,0],"2":[5,1]}},"repeat":{"7":2},"trophy":{"30":1,"4":0}})"},
      {"attendance", RoundTrip<AttendanceResponse>,
       R"({"basic":[1735600000,4,3,0],"evt":{"empty":[0,0,0,0]}})"},
      {"evtProc", RoundTrip<HeroEventDataResponse>,
       R"({"501":{"item":{"7":3},"buy":{"12":[2,1000]},"pass":{"2":[4,1,0]}},"32":{"item":{"1":0}}})"},
      {"pass", RoundTrip<HeroMissionPassDataResponse>,
       R"({"daily":[1735600000,6,2,1],"etc":{"3":[10,2,0],"1":[5,5,5]}})"},
      {"guideQuest", RoundTrip<HeroGuideQuestResponse>, R"({"2":[7,1],"1":[3,0]})"},
      {"eqSlot", RoundTrip<HeroSlotOptionResponse>,
       R"({"select":1,"preset":{"0":{"open":1,"equip":[{"current":[{"grade":2,"stat":"Str","value":5},)"
       R"({"grade":0,"stat":"","value":0}],"wait":[],"listRand":[3,1,10,2,20]}]},"1":{"open":0}}})"},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected text is itself parsed and dumped, so spacing in a sample does not matter, while
    // key order and number forms still do.
    EXPECT_EQ(c.roundTrip(c.text), ordered_json::parse(c.text).dump());
  }
}

TEST(ServerRecordsTest, AbsentOrNullMembersKeepDefaultsAndOnlyValuesAreWritten) {
  // "get" is null and "level" is absent, and both end up as an optional without a value. The
  // unknown member "future" is passed over without an error.
  const auto pet = ordered_json::parse(R"({"selected":2,"get":null,"future":[1]})").get<UserPetDataForServer>();
  EXPECT_EQ(pet.selected, 2);
  EXPECT_FALSE(pet.get.has_value());
  EXPECT_FALSE(pet.level.has_value());
  EXPECT_EQ(pet.candy, 0);
  // Numbers are always written; arrays, maps and records only when they hold a value.
  EXPECT_EQ(ordered_json(pet).dump(), R"({"selected":2,"hp":0,"mp":0,"candy":0})");
  // A record made up only of optional members writes an empty object. The preset item two lines
  // down has plain fields, so it writes its grade, stat and value even when they hold defaults.
  EXPECT_EQ(ordered_json(HeroMissionResponse{}).dump(), "{}");
  EXPECT_EQ(ordered_json(HeroGuideQuestResponse{}).dump(), "{}");
  EXPECT_EQ(ordered_json(HeroSlotOptionPresetItemResponse{}).dump(), R"({"grade":0,"stat":"","value":0})");

  // The plain nlohmann::json form reads the same records (its maps come out in key order).
  const auto buy = nlohmann::json::parse(R"({"shop":{"9":[1,2],"10":[3,4]}})").get<HeroPurchaseDataResponse>();
  // The assertion stops the test here if shop is unset, since the lines below dereference the
  // optional.
  ASSERT_TRUE(buy.shop.has_value());
  ASSERT_EQ(buy.shop->size(), 2u);
  // Key order in plain json is text order, not numeric order: '1' sorts before '9', so "10" comes
  // first although the document listed "9" first.
  EXPECT_EQ(buy.shop->at(0).first, "10");
  EXPECT_EQ(nlohmann::json(buy).dump(), R"({"shop":{"10":[3,4],"9":[1,2]}})");
}

// Saved-part records are all or nothing: one unreadable member raises an exception, and the target
// keeps what it held before the call.
TEST(ServerRecordsTest, AValueOfTheWrongFormFailsTheRecordAndLeavesItAlone) {
  const char* bad[] = {
      R"("a text")",                       // not an object
      R"({"selected":"two"})",             // a text that holds no number
      R"({"get":{"1":2}})",                // a map where an array belongs
      R"({"level":[1,"x"]})",              // one bad element
      R"({"selected":3000000000})",        // beyond 32 bits
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // from_json is called on an existing record because get<T>() would hand back a new one and
    // could not show that the old value survives. The 9 differs from the default 0, so a reset
    // would be noticed too.
    UserPetDataForServer pet;
    pet.selected = 9;
    // Each text must raise an exception from the library's own family. 3000000000 counts as a
    // failure because it exceeds 2147483647, and it is not cut down to fit.
    EXPECT_THROW(from_json(ordered_json::parse(text), pet), nlohmann::json::exception);
    EXPECT_EQ(pet.selected, 9);
  }
  // A text holding a number reads into a numeric field, a number into a text field.
  const auto item = ordered_json::parse(R"({"grade":"3","stat":12,"value":" -4 "})").get<HeroSlotOptionPresetItemResponse>();
  EXPECT_EQ(item.grade, 3);
  EXPECT_EQ(item.stat, "12");
  EXPECT_EQ(item.value, -4);
}

// EmptyMarked turns a map without entries into one entry named "empty" holding as many zeros as
// the second argument says: 3 gives [0,0,0]. The result is therefore never an empty map.
TEST(ServerRecordsTest, AnEmptyMapIsMarkedWithZerosOfTheEntryLength) {
  const RecordMap<IntArray> marked = EmptyMarked(RecordMap<IntArray>{}, 3);
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].first, "empty");
  EXPECT_EQ(marked[0].second, (IntArray{0, 0, 0}));
  // A map that already has an entry gets no marker, so its size stays 1 and its key stays "5".
  const RecordMap<LongArray> kept = EmptyMarked(RecordMap<LongArray>{{"5", {1, 2, 3, 4}}}, 4);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].first, "5");

  AttendanceResponse attendance;
  attendance.evt = EmptyMarked(RecordMap<LongArray>{}, 4);
  // Only evt was set, so basic is left out of the text, whereas the marked map is written like an
  // ordinary one.
  EXPECT_EQ(ordered_json(attendance).dump(), R"({"evt":{"empty":[0,0,0,0]}})");
}

TEST(ServerRecordsTest, SheetReadsNumbersFromTextsAndReadsPastRankStat) {
  // The numbers arrive as texts and are converted field by field. rankStat sits in the middle of
  // the document, so the checks on gameOptions, consumedCash and statStoneEquip show that reading
  // carries on after it.
  const auto sheet = ordered_json::parse(R"({
      "level":"35","exp":"18446744073709551615","combatPower":"123456789012","maxCombatPower":"123456789013",
      "gold":"-5","cashFree":"0","mileage":"7","AdFree":"1","lastMap":"20103","recordMap":"[1,2]",
      "tix":"[0,0,0,0,0]","smonTix":"[1]","smonExp":"[2]","smonRwdLev":"[3]","upgMetal":"[4]",
      "portrait":"[1,2,3]","costume":"[]","titEquip":"4","titHold":"[4,5]",
      "str":"12","con":"2","wis":"3","dex":"4","wil":"5","luc":"6",
      "wpn":"1001","swpn":"2001","armor":"3001","boot":"4001","acc1":"5001","acc2":"5002",
      "rankStat":"[1,2,3]","goldUpgrade":"[9]","gameOptions":"[1,0.5]","consumedCash":"300",
      "purchaseCount":"2","dice":"8","breakStone":"9","scrapStatStone":"10","statStoneEquip":"[1,0,0,0,0,0]"})")
                         .get<LoginData::Sheet>();
  EXPECT_EQ(sheet.level, 35);
  // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value. A detour through a signed
  // integer or a double would not give it back exactly.
  EXPECT_EQ(sheet.exp, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(sheet.combatPower, 123456789012);
  EXPECT_EQ(sheet.maxCombatPower, 123456789013);
  EXPECT_EQ(sheet.gold, -5);
  EXPECT_EQ(sheet.mileage, 7);
  EXPECT_EQ(sheet.AdFree, 1);
  EXPECT_EQ(sheet.lastMap, 20103);
  // Members such as recordMap, tix and titHold hold text that looks like an array. They stay
  // unparsed, brackets included, and whoever needs the elements has to parse them separately.
  EXPECT_EQ(sheet.recordMap, "[1,2]");
  EXPECT_EQ(sheet.tix, "[0,0,0,0,0]");
  EXPECT_EQ(sheet.titEquip, 4);
  EXPECT_EQ(sheet.titHold, "[4,5]");
  EXPECT_EQ(sheet.str, 12);
  EXPECT_EQ(sheet.luc, 6);
  EXPECT_EQ(sheet.acc2, 5002);
  EXPECT_EQ(sheet.gameOptions, "[1,0.5]");
  EXPECT_EQ(sheet.consumedCash, 300);
  EXPECT_EQ(sheet.scrapStatStone, 10);
  EXPECT_EQ(sheet.statStoneEquip, "[1,0,0,0,0,0]");
  // The four members the save does not write keep their defaults.
  EXPECT_EQ(sheet.clearLev, "");
  EXPECT_EQ(sheet.eventCoin, 0);
  EXPECT_EQ(sheet.lastContactTime, 0);
  EXPECT_EQ(sheet.offlineTime, 0);
}

// The sheet is more lenient than the saved parts: a value that cannot be converted raises nothing
// and leaves just its own field at the default, so one damaged entry does not cost the whole
// sheet.
TEST(ServerRecordsTest, SheetValueThatDoesNotFitLeavesOnlyThatField) {
  struct Case {
    const char* member;
    const char* value;
    std::function<std::string(const LoginData::Sheet&)> field;
    std::string expected;
  };
  // These getters turn fields of different types into text, so one expected string can serve
  // numeric and text members alike.
  const auto level = [](const LoginData::Sheet& s) { return std::to_string(s.level); };
  const auto exp = [](const LoginData::Sheet& s) { return std::to_string(s.exp); };
  const auto adFree = [](const LoginData::Sheet& s) { return std::to_string(s.AdFree); };
  const auto tix = [](const LoginData::Sheet& s) { return s.tix; };
  // Conversion has to use up the whole text: " 12 " reads as 12 because only spaces surround the
  // digits, but "12a" gives 0 and not 12. The same goes for 12.5, which is not rounded or cut to
  // 12. 40000 fails for AdFree because it lies above 32767, the signed 16-bit limit. A plain
  // number is accepted for the text field tix, an object is not.
  const Case cases[] = {
      {"level", R"(12)", level, "12"},              // a JSON number
      {"level", R"(" 12 ")", level, "12"},
      {"level", R"("12a")", level, "0"},
      {"level", R"("")", level, "0"},
      {"level", R"("99999999999")", level, "0"},    // beyond 32 bits
      {"level", R"(12.5)", level, "0"},
      {"level", R"([12])", level, "0"},
      {"exp", R"("-1")", exp, "0"},                  // unsigned
      {"AdFree", R"("40000")", adFree, "0"},         // beyond 16 bits
      {"tix", R"(5)", tix, "5"},
      {"tix", R"({"a":1})", tix, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + "=" + c.value);
    // The pieces join into a document such as {"con":"7","level":12}. The value is inserted as raw
    // JSON, so a case that means a text has to bring its own quotes.
    const std::string text = std::string(R"({"con":"7",")") + c.member + "\":" + c.value + "}";
    const auto sheet = ordered_json::parse(text).get<LoginData::Sheet>();
    EXPECT_EQ(c.field(sheet), c.expected);
    // con is valid in each case, so reading 7 shows that the bad neighbour did not stop the other
    // fields.
    EXPECT_EQ(sheet.con, 7);
  }
}

TEST(ServerRecordsTest, InfoWritesAndReadsItsSevenMembers) {
  const std::string text =
      R"({"userId":"u-1","deviceIdentifier":"dev","lastSaveTime":638712345678901234,"nickName":"용사",)"
      R"("closeChat":1,"newMail":0,"joinDateTime":1735600000})";
  EXPECT_EQ(RoundTrip<LoginData::Info>(text), text);
  const auto info = ordered_json::parse(R"({"closeChat":"2","nickName":"a"})").get<LoginData::Info>();
  EXPECT_EQ(info.closeChat, 2);
  EXPECT_EQ(info.lastSaveTime, 0);
}

// The caller's new-account defaults, which the document's members replace one by one.
LoginData NewAccountDefaults() {
  LoginData data;
  data.info.nickName = "default";
  data.sheet.level = 1;
  data.datum.buff = LongArrays{{1, 2}};
  // pet is optional, so it needs a record before selected can be set through it. The 77 differs
  // from the default 0, which lets a test tell a kept default from a fresh record.
  data.datum.pet = UserPetDataForServer{};
  data.datum.pet->selected = 77;
  return data;
}

// Reading a login document is a merge: a member that is present and readable replaces the caller's
// value, while an absent or unreadable one leaves it. Unlike a pet record read directly, a bad
// "pet" inside this document raises nothing to the caller.
TEST(ServerRecordsTest, LoginDataTakesTheDocumentMembersBesideInfoAndSheet) {
  LoginData data = NewAccountDefaults();
  const QDUtil& util = QDUtil::instance();
  const auto document = ordered_json::parse(R"({
      "info":{"userId":"u-9","nickName":"hero"},
      "userSheet":{"level":"40","rankStat":"[1]"},
      "invtWpn":[[1001,1,0,0]],"statStone":[[9001,2]],
      "passive":{"hold":[[1,1]]},"skill":{"slot":[5]},
      "pet":"not a record",
      "buy":{"shop":{"3":[1,2]}},"clearLev":{"goldCave":[4,5]},"mobKill":{"boss":2},
      "asgmt":{"repeat":{"1":1}},"attendance":{"basic":[1,2,3,4]},"evtProc":{"5":{"item":{"1":2}}},
      "pass":{"daily":[1,2,3,4]},"guideQuest":{"1":[1,0]},"eqSlot":{"select":1},
      "drScore":{"a":1},"somethingElse":5,"Buff":[[9]]})");
  // Calling from_json on data keeps the defaults in play. get<LoginData>() would start from a new
  // object and lose them.
  from_json(document, data);

  EXPECT_EQ(data.info.userId, "u-9");
  EXPECT_EQ(data.info.nickName, "hero");
  EXPECT_EQ(data.sheet.level, 40);
  ASSERT_TRUE(data.datum.invtWpn.has_value());
  EXPECT_EQ(*data.datum.invtWpn, (IntArrays{{1001, 1, 0, 0}}));
  EXPECT_EQ(*data.datum.statStone, (IntArrays{{9001, 2}}));
  // invtArm is neither in the document nor in the defaults, so it stays without a value. That
  // differs from an empty array, which would count as present.
  EXPECT_FALSE(data.datum.invtArm.has_value());
  EXPECT_EQ(*data.datum.passive->hold, (IntArrays{{1, 1}}));
  EXPECT_EQ(*data.datum.skill->slot, (IntArray{5}));
  // No "buff" member (names match case-sensitively): the default stays; a pet that does not read
  // keeps the default too while every other member applies.
  EXPECT_EQ(*data.datum.buff, (LongArrays{{1, 2}}));
  EXPECT_EQ(data.datum.pet->selected, 77);
  EXPECT_EQ(data.datum.buy->shop->at(0).first, "3");
  EXPECT_EQ(*data.datum.clearLev->goldCave, (LongArray{4, 5}));
  EXPECT_EQ(data.datum.mobKill->boss, 2);
  EXPECT_EQ(data.datum.asgmt->repeat->at(0).second, 1);
  EXPECT_EQ(*data.datum.attendance->basic, (LongArray{1, 2, 3, 4}));
  EXPECT_EQ(data.datum.evtProc->at(0).first, "5");
  EXPECT_EQ(*data.datum.pass->daily, (IntArray{1, 2, 3, 4}));
  EXPECT_EQ(data.datum.guideQuest->at(0).second, (IntArray{1, 0}));
  EXPECT_EQ(data.datum.eqSlot->select, 1);

  // Through the platform utility's reader, which starts from an empty record.
  const auto parsed = util.jsonObjToJsonStr<LoginData>(document.dump());
  EXPECT_EQ(parsed.sheet.level, 40);
  // The same unreadable pet now leaves the optional empty, because this reader had no 77 to fall
  // back on.
  EXPECT_FALSE(parsed.datum.pet.has_value());
}

TEST(ServerRecordsTest, LoginDataKeepsEverythingWhenTheDocumentIsNoObject) {
  LoginData data = NewAccountDefaults();
  // An array at the top level raises, in contrast to a wrong "info" or "userSheet" further in,
  // which is skipped. The same data object is used again below, so it has to come through the
  // exception intact.
  EXPECT_THROW(from_json(ordered_json::parse("[1,2]"), data), nlohmann::json::exception);
  EXPECT_EQ(data.info.nickName, "default");
  // An "info" or "userSheet" that is no object keeps the caller's value; the rest still applies.
  from_json(ordered_json::parse(R"({"info":"x","userSheet":7,"mobKill":{"boss":1}})"), data);
  EXPECT_EQ(data.info.nickName, "default");
  EXPECT_EQ(data.sheet.level, 1);
  EXPECT_EQ(data.datum.mobKill->boss, 1);
}

TEST(ServerRecordsTest, EnvelopeCodeAndMessageFollowSuccess) {
  const auto failed = ordered_json::parse(R"({"success":false,"error":{"code":700,"message":"m"}})").get<ResponseBase>();
  // With success false, code() and message() answer from the error record; with success true they
  // answer from status.
  EXPECT_EQ(failed.code(), 700);
  EXPECT_EQ(failed.message(), "m");

  // Both status and error are present to show that the flag alone decides: the result is 200 and
  // "ok", not 1 and "ignored". The data member also shows that the text "false" reads as a boolean
  // false.
  const auto ok = ordered_json::parse(
                      R"({"success":true,"status":{"utcTime":1735600000,"code":200,"message":"ok","notice":"n"},)"
                      R"("error":{"code":1,"message":"ignored"},"data":{"isUser":true,"diff":"false","withdraw":2}})")
                      .get<Response<CheckUserResponse>>();
  EXPECT_EQ(ok.code(), 200);
  EXPECT_EQ(ok.message(), "ok");
  EXPECT_EQ(ok.status->utcTime, 1735600000);
  EXPECT_EQ(ok.status->notice, "n");
  ASSERT_TRUE(ok.data.has_value());
  EXPECT_TRUE(ok.data->isUser);
  EXPECT_FALSE(ok.data->diff);
  EXPECT_EQ(ok.data->withdraw, 2);

  // A reply that lacks the record its flag points at answers 0 and no text.
  const auto bare = ordered_json::parse(R"({"success":true})").get<Response<WithdrawResponse>>();
  EXPECT_EQ(bare.code(), 0);
  EXPECT_EQ(bare.message(), "");
  EXPECT_FALSE(bare.data.has_value());

  Response<SaveDataReponse> reply;
  reply.success = true;
  // The values go in declaration order, utcTime, code, message, notice, as the expected text below
  // confirms. Reordering the fields of Status would change what this line means.
  reply.status = Status{5, 200, "ok", ""};
  reply.data = SaveDataReponse{};
  reply.data->accessToken = "t";
  // error was never set, so it is missing from the output, while the empty notice is written
  // because it is a plain text field.
  EXPECT_EQ(ordered_json(reply).dump(),
            R"({"success":true,"status":{"utcTime":5,"code":200,"message":"ok","notice":""},"data":{"accessToken":"t"}})");
}

// The samples follow the same rules as those for the saved parts. "mail":[] and "invtUse":[] must
// survive the trip, since an empty array is a value and is written, unlike an unset one. titEquip
// is a text in rank/detail but a number in rank/list, so the two records cannot share that field's
// type.
TEST(ServerRecordsTest, EveryReplyRecordWritesBackWhatItRead) {
  const RoundTripCase cases[] = {
      {"gateway", RoundTrip<GatwayResponse>, R"({"apiUrl":"https://api.example/","version":"1.2.3"})"},
      {"checkuser", RoundTrip<CheckUserResponse>, R"({"isUser":true,"diff":false,"withdraw":0})"},
      {"rank/detail", RoundTrip<GetUserInfoDetailResponse>,
       R"({"rank":3,"level":50,"nickName":"n","titEquip":"12","combatPower":5000000000,"maxCombatPower":6000000000,)"
       R"("portrait":[1,2,3],"rankStat":[10,20],"wpn":[1001,1,2,3],"swpn":[2001],"armor":[3001],"costume":[7]})"},
      {"mail/get", RoundTrip<MailGetResponse>,
       R"({"mail":[{"mid":"m1","con":"title","qty":2,"items":[[1,100]],"etime":1735600000}]})"},
      {"mail/take", RoundTrip<MailTakeResponse>, R"({"mail":[],"accessToken":"tok"})"},
      {"save", RoundTrip<SaveDataReponse>, R"({"accessToken":"tok2"})"},
      {"withdraw", RoundTrip<WithdrawResponse>, R"({"withdraw":1})"},
      {"rank/list", RoundTrip<RankResponse>,
       R"({"top":[{"userId":"a","rank":1,"nickName":"x","titEquip":2,"score":"999","step":1,"reward":[[1,2]],)"
       R"("receipt":0,"part":3}],"self":{"userId":"b","rank":9,"nickName":"y","titEquip":0,"score":"0","step":0,)"
       R"("receipt":1,"part":0},"dgrwinfo":[{"group":1,"rank":"1-10","percent":"0.1","reward":[[5,6]]}],"scode":1500})"},
      {"rank/reward", RoundTrip<RankRewardResponse>, R"({"reward":[[1,2,3]],"scode":1501})"},
      {"ping", RoundTrip<PingResponse>,
       R"({"newMail":true,"closeChat":false,"evt":{"20":[1,2,3],"3":[4,5,6,7]},"photonFixedRegion":"jp",)"
       R"("asset":12,"conLock":["0","7"],"dragonRwd":1,"dragonTime":[100,200,300]})"},
      {"inven", RoundTrip<InvenResponse>, R"({"invtWpn":[[1001,1]],"invtUse":[]})"},
      {"buy", RoundTrip<BuyResponse>, R"({"buy":[[1,5000000000]]})"},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.roundTrip(c.text), ordered_json::parse(c.text).dump());
  }
}

TEST(ServerRecordsTest, ReplyAccessorsAnswerTheirFields) {
  const auto take = ordered_json::parse(R"({"accessToken":"new"})").get<MailTakeResponse>();
  const auto save = ordered_json::parse(R"({"accessToken":"other"})").get<SaveDataReponse>();
  // Both replies are read through the one interface that exposes a new token, so a caller can pick
  // it up without knowing which reply it came from. The pointers refer to the locals above and own
  // nothing.
  const IChangeAccessTokenResponse* tokens[] = {&take, &save};
  EXPECT_EQ(tokens[0]->AccessToken(), "new");
  EXPECT_EQ(tokens[1]->AccessToken(), "other");

  EXPECT_EQ(ordered_json::parse(R"({"scode":1500})").get<RankResponse>().DragonRankSCode(),
            DragonRankSCodeType::Maintenance);
  EXPECT_EQ(ordered_json::parse(R"({"scode":1501})").get<RankRewardResponse>().SCode(), DragonRankSCodeType::PastReward);
  // A reply that carried no scode answers None, so callers can ask without checking first.
  EXPECT_EQ(RankRewardResponse{}.SCode(), DragonRankSCodeType::None);

  const auto inven = ordered_json::parse(R"({"invtWpn":[[1001,1]],"invtArm":[]})").get<InvenResponse>();
  // GetData returns a pointer so that three states stay apart: filled, present but empty
  // (invtArm), and absent, which gives null (invtUse). Callers must test the pointer before
  // dereferencing it.
  ASSERT_NE(inven.GetData(SaveType::invtWpn), nullptr);
  EXPECT_EQ(*inven.GetData(SaveType::invtWpn), (IntArrays{{1001, 1}}));
  ASSERT_NE(inven.GetData(SaveType::invtArm), nullptr);
  EXPECT_TRUE(inven.GetData(SaveType::invtArm)->empty());
  EXPECT_EQ(inven.GetData(SaveType::invtUse), nullptr);
}

TEST(ServerRecordsTest, RankRowWithoutScoreReadsZero) {
  const auto rank = ordered_json::parse(R"({"top":[{"userId":"a"},{"userId":"b","score":1234}]})").get<RankResponse>();
  ASSERT_EQ(rank.top->size(), 2u);
  // The first row has no score and gets the shared zero text instead of an empty one. The second
  // row's number 1234 is stored as text.
  EXPECT_EQ(rank.top->at(0).score, RankResponse::NUMBER_ZERO);
  EXPECT_EQ(rank.top->at(1).score, "1234");
  EXPECT_FALSE(rank.self.has_value());
}

TEST(ServerRecordsTest, PingDefaultsWithoutDragonTime) {
  // The number 1 is accepted for the boolean newMail. With the other members absent, the region
  // falls back to "kr" and dragonTime stays unset.
  const auto ping = ordered_json::parse(R"({"newMail":1})").get<PingResponse>();
  EXPECT_TRUE(ping.newMail);
  EXPECT_EQ(ping.photonFixedRegion, "kr");
  EXPECT_FALSE(ping.dragonTime.has_value());
  EXPECT_FALSE(ping.CheckForDragonRankingMaintenace());
  // The two kinds of accessor treat missing times differently: the maintenance check answers
  // false, while a remaining-time call raises std::out_of_range, so a caller has to know the times
  // are there first.
  EXPECT_THROW(ping.GetRemainTimeToDragonRankingMaintenance(), std::out_of_range);
  // A short list is no maintenance window either; the missing time raises.
  const auto shortTimes = ordered_json::parse(R"({"dragonTime":[100]})").get<PingResponse>();
  EXPECT_FALSE(shortTimes.CheckForDragonRankingMaintenace());
  // The result is dragonTime[0] minus the server time, so 100 is right only while that time reads
  // 0. The next call needs the third element, which a one-element list lacks.
  EXPECT_EQ(shortTimes.GetRemainTimeToDragonRankingMaintenance(), 100);
  EXPECT_THROW(shortTimes.GetRemainTimeToRecieveDragonRankingReward(), std::out_of_range);
}

class ServerClockTest : public testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so the engine and the clock it owns exist
  // before the test body calls NetworkManager.
  platform::Engine engine{std::make_unique<platform::ManualClock>()};
};

TEST_F(ServerClockTest, DragonTimesCountFromTheServerClock) {
  const auto ping = ordered_json::parse(R"({"dragonTime":[100,200,300]})").get<PingResponse>();
  // With the server time at 150, the three times 100, 200 and 300 give 100 - 150 = -50, 200 - 150
  // = 50 and 300 - 150 = 150. A passed time therefore comes out negative and is not clamped to 0.
  NetworkManager::Instance()->UpdateServerTime(150);
  EXPECT_TRUE(ping.CheckForDragonRankingMaintenace());
  EXPECT_EQ(ping.GetRemainTimeToDragonRankingMaintenance(), -50);
  EXPECT_EQ(ping.GetRemainTimeToDragonRankingCheckFinish(), 50);
  EXPECT_EQ(ping.GetRemainTimeToRecieveDragonRankingReward(), 150);
  // The window is [start, end).
  NetworkManager::Instance()->UpdateServerTime(200);
  EXPECT_FALSE(ping.CheckForDragonRankingMaintenace());
  // Setting the time back from 200 to 100 takes effect at once, and the first second of the window
  // already counts as maintenance.
  NetworkManager::Instance()->UpdateServerTime(100);
  EXPECT_TRUE(ping.CheckForDragonRankingMaintenace());
}

class AssetUpdateTest : public testing::Test {
 protected:
  // SetCurrent installs the memory store and hands back the one it replaced. The fixture must hold
  // on to that one, because the current store is global to the process.
  AssetUpdateTest() : previous(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {}
  // The earlier store is put back even when a check has failed, so later tests do not run on this
  // fixture's store.
  ~AssetUpdateTest() override { platform::Preferences::SetCurrent(std::move(previous)); }
  std::unique_ptr<platform::PreferenceStore> previous;
};

TEST_F(AssetUpdateTest, NewerAssetsAreThoseAtOrAfterTheLastUpdate) {
  struct Case {
    int64_t asset;
    std::optional<int64_t> preference;
    bool expected;
  };
  // An asset time of 0 means no update, even against a stored -3, so the rule is more than a plain
  // comparison. Otherwise equal times count as newer (5 against 5), 5 against 6 does not, and with
  // nothing stored a nonzero time is enough.
  const Case cases[] = {
      {0, std::nullopt, false}, {0, 0, false},   {0, -3, false},         {5, 5, true},
      {5, 6, false},            {5, std::nullopt, true}, {6000000000, 5999999999, true},
      {5, 6000000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.asset));
    // Clearing comes first so that a row with std::nullopt really finds nothing stored. Without
    // it, the row {5, nullopt} would still see the 6 from the row before it and answer false
    // instead of true.
    platform::ProtectedPreferences::Current().DeleteAll();
    if (c.preference) platform::ProtectedPreferences::Current().SetInt64("AssetUpdateTime", *c.preference);
    PingResponse ping;
    ping.asset = c.asset;
    EXPECT_EQ(ping.UpdateAssetBundle(), c.expected);
  }
}

}  // namespace
