/*
 * Reads the saved login document into LoginData and converts its Info part both ways. The Describe
 * functions pair member names with fields, and the Read functions pass them a MemberReader bound
 * to one JSON object. What happens to values already present differs by part: ReadSheet starts
 * from a fresh sheet, while ReadDataSheet fills the given one in place. The from_json and to_json
 * overloads at the end are the entry points for both JSON types.
 */
#include "net/login_data.h"

#include <nlohmann/json.hpp>

#include "net/record_json.h"

namespace Game::Network::Server {

LoginData::Sheet::Sheet() = default;
LoginData::Sheet::Sheet(const Sheet&) = default;
LoginData::Sheet::Sheet(Sheet&&) noexcept = default;
LoginData::Sheet& LoginData::Sheet::operator=(const Sheet&) = default;
LoginData::Sheet& LoginData::Sheet::operator=(Sheet&&) noexcept = default;
LoginData::Sheet::~Sheet() = default;

LoginData::DataSheet::DataSheet() = default;
LoginData::DataSheet::DataSheet(const DataSheet&) = default;
LoginData::DataSheet::DataSheet(DataSheet&&) = default;
LoginData::DataSheet& LoginData::DataSheet::operator=(const DataSheet&) = default;
LoginData::DataSheet& LoginData::DataSheet::operator=(DataSheet&&) = default;
LoginData::DataSheet::~DataSheet() = default;

using record_json::Json;
using record_json::MemberReader;
using record_json::RecordOf;

template <RecordOf<LoginData::Info> R, class V>
void Describe(R& r, V&& v) {
  v("userId", r.userId);
  v("deviceIdentifier", r.deviceIdentifier);
  v("lastSaveTime", r.lastSaveTime);
  v("nickName", r.nickName);
  v("closeChat", r.closeChat);
  v("newMail", r.newMail);
  v("joinDateTime", r.joinDateTime);
}

// A field missing from this list is not read from the document and keeps its initial value, so a
// new Sheet field needs a line here too.
template <RecordOf<LoginData::Sheet> R, class V>
void Describe(R& r, V&& v) {
  v("level", r.level);
  v("exp", r.exp);
  v("combatPower", r.combatPower);
  v("maxCombatPower", r.maxCombatPower);
  v("gold", r.gold);
  v("cashFree", r.cashFree);
  v("mileage", r.mileage);
  v("AdFree", r.AdFree);
  v("lastMap", r.lastMap);
  v("recordMap", r.recordMap);
  v("clearLev", r.clearLev);
  v("tix", r.tix);
  v("smonTix", r.smonTix);
  v("smonExp", r.smonExp);
  v("smonRwdLev", r.smonRwdLev);
  v("upgMetal", r.upgMetal);
  v("eventCoin", r.eventCoin);
  v("portrait", r.portrait);
  v("costume", r.costume);
  v("titEquip", r.titEquip);
  v("titHold", r.titHold);
  v("str", r.str);
  v("con", r.con);
  v("wis", r.wis);
  v("dex", r.dex);
  v("wil", r.wil);
  v("luc", r.luc);
  v("wpn", r.wpn);
  v("swpn", r.swpn);
  v("armor", r.armor);
  v("boot", r.boot);
  v("acc1", r.acc1);
  v("acc2", r.acc2);
  v("lastContactTime", r.lastContactTime);
  v("offlineTime", r.offlineTime);
  v("goldUpgrade", r.goldUpgrade);
  v("gameOptions", r.gameOptions);
  v("consumedCash", r.consumedCash);
  v("purchaseCount", r.purchaseCount);
  v("dice", r.dice);
  v("breakStone", r.breakStone);
  v("scrapStatStone", r.scrapStatStone);
  v("statStoneEquip", r.statStoneEquip);
}

// These names sit at the top level of the document, beside "info" and "userSheet". The clearLev
// here is therefore another member than the text of that name inside the user sheet.
template <RecordOf<LoginData::DataSheet> R, class V>
void Describe(R& r, V&& v) {
  v("invtWpn", r.invtWpn);
  v("invtSwpn", r.invtSwpn);
  v("invtArm", r.invtArm);
  v("invtBoot", r.invtBoot);
  v("invtAcc", r.invtAcc);
  v("invtUse", r.invtUse);
  v("statStone", r.statStone);
  v("passive", r.passive);
  v("skill", r.skill);
  v("buff", r.buff);
  v("pet", r.pet);
  v("buy", r.buy);
  v("clearLev", r.clearLev);
  v("mobKill", r.mobKill);
  v("asgmt", r.asgmt);
  v("attendance", r.attendance);
  v("evtProc", r.evtProc);
  v("pass", r.pass);
  v("guideQuest", r.guideQuest);
  v("eqSlot", r.eqSlot);
}

namespace {

template <Json J>
void ReadSheet(const J& j, LoginData::Sheet& r) {
  if (!j.is_object()) record_json::TypeError("an object", j.type());
  LoginData::Sheet sheet;
  Describe(sheet, MemberReader<J>{j, true});
  // Assigned only after the reading is over, so an error raised on the way leaves r as it was.
  // Nothing of r's old sheet survives: with level 30 in r and no level in the document, the result
  // is level 0.
  r = std::move(sheet);
}

template <Json J>
void ReadDataSheet(const J& j, LoginData::DataSheet& r) {
  if (!j.is_object()) record_json::TypeError("an object", j.type());
  // Reads straight into r without a fresh object, which is what lets a part absent from the
  // document keep the caller's default.
  Describe(r, MemberReader<J>{j, true});
}

template <Json J>
void ReadLoginData(const J& j, LoginData& r) {
  if (!j.is_object()) record_json::TypeError("an object", j.type());
  const MemberReader<J> read{j, true};
  read("info", r.info);
  read("userSheet", r.sheet);
  // Passes the whole document rather than one member, since the saved parts have no object of
  // their own.
  ReadDataSheet(j, r.datum);
}

}  // namespace

// nlohmann finds these overloads by argument-dependent lookup, so they must stay in the namespace
// of LoginData.
void from_json(const nlohmann::json& j, LoginData::Info& r) { record_json::ReadRecord(j, r); }
void from_json(const nlohmann::ordered_json& j, LoginData::Info& r) { record_json::ReadRecord(j, r); }
void to_json(nlohmann::json& j, const LoginData::Info& r) { record_json::WriteRecord(j, r); }
void to_json(nlohmann::ordered_json& j, const LoginData::Info& r) { record_json::WriteRecord(j, r); }
void from_json(const nlohmann::json& j, LoginData::Sheet& r) { ReadSheet(j, r); }
void from_json(const nlohmann::ordered_json& j, LoginData::Sheet& r) { ReadSheet(j, r); }
void from_json(const nlohmann::json& j, LoginData::DataSheet& r) { ReadDataSheet(j, r); }
void from_json(const nlohmann::ordered_json& j, LoginData::DataSheet& r) { ReadDataSheet(j, r); }
void from_json(const nlohmann::json& j, LoginData& r) { ReadLoginData(j, r); }
void from_json(const nlohmann::ordered_json& j, LoginData& r) { ReadLoginData(j, r); }

}  // namespace Game::Network::Server
