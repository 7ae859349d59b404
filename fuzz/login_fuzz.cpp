// The cloud-save document read into the login record the way the login reads it, then loaded into
// the player over the sample content's tables. A document that does not read leaves the record
// exactly as it was; each saved part that read writes back JSON that reads the same; the player
// loads whatever record the reader lets through.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "fuzz_support.h"
#include "model/player/user_data.h"
#include "net/cloud_save_manager.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "record_check.h"

namespace {

using Game::Network::Server::LoginData;
using nlohmann::ordered_json;

template <class T>
void Put(ordered_json& parts, const char* name, const std::optional<T>& part) {
  if (!part) return;
  parts[name] = ordered_json(*part);
}

// Everything the record holds, to tell whether a failed read changed it.
ordered_json Snapshot(const LoginData& data) {
  ordered_json info;
  to_json(info, data.info);
  ordered_json sheet;
  sheet["level"] = data.sheet.level;
  sheet["exp"] = data.sheet.exp;
  sheet["combatPower"] = data.sheet.combatPower;
  sheet["maxCombatPower"] = data.sheet.maxCombatPower;
  sheet["gold"] = data.sheet.gold;
  sheet["cashFree"] = data.sheet.cashFree;
  sheet["mileage"] = data.sheet.mileage;
  sheet["AdFree"] = data.sheet.AdFree;
  sheet["lastMap"] = data.sheet.lastMap;
  sheet["recordMap"] = data.sheet.recordMap;
  sheet["clearLev"] = data.sheet.clearLev;
  sheet["tix"] = data.sheet.tix;
  sheet["smonTix"] = data.sheet.smonTix;
  sheet["smonExp"] = data.sheet.smonExp;
  sheet["smonRwdLev"] = data.sheet.smonRwdLev;
  sheet["upgMetal"] = data.sheet.upgMetal;
  sheet["eventCoin"] = data.sheet.eventCoin;
  sheet["portrait"] = data.sheet.portrait;
  sheet["costume"] = data.sheet.costume;
  sheet["titEquip"] = data.sheet.titEquip;
  sheet["titHold"] = data.sheet.titHold;
  sheet["str"] = data.sheet.str;
  sheet["con"] = data.sheet.con;
  sheet["wis"] = data.sheet.wis;
  sheet["dex"] = data.sheet.dex;
  sheet["wil"] = data.sheet.wil;
  sheet["luc"] = data.sheet.luc;
  sheet["wpn"] = data.sheet.wpn;
  sheet["swpn"] = data.sheet.swpn;
  sheet["armor"] = data.sheet.armor;
  sheet["boot"] = data.sheet.boot;
  sheet["acc1"] = data.sheet.acc1;
  sheet["acc2"] = data.sheet.acc2;
  sheet["lastContactTime"] = data.sheet.lastContactTime;
  sheet["offlineTime"] = data.sheet.offlineTime;
  sheet["goldUpgrade"] = data.sheet.goldUpgrade;
  sheet["gameOptions"] = data.sheet.gameOptions;
  sheet["consumedCash"] = data.sheet.consumedCash;
  sheet["purchaseCount"] = data.sheet.purchaseCount;
  sheet["dice"] = data.sheet.dice;
  sheet["breakStone"] = data.sheet.breakStone;
  sheet["scrapStatStone"] = data.sheet.scrapStatStone;
  sheet["statStoneEquip"] = data.sheet.statStoneEquip;
  ordered_json parts = ordered_json::object();
  Put(parts, "invtWpn", data.datum.invtWpn);
  Put(parts, "invtSwpn", data.datum.invtSwpn);
  Put(parts, "invtArm", data.datum.invtArm);
  Put(parts, "invtBoot", data.datum.invtBoot);
  Put(parts, "invtAcc", data.datum.invtAcc);
  Put(parts, "invtUse", data.datum.invtUse);
  Put(parts, "statStone", data.datum.statStone);
  Put(parts, "passive", data.datum.passive);
  Put(parts, "skill", data.datum.skill);
  Put(parts, "buff", data.datum.buff);
  Put(parts, "pet", data.datum.pet);
  Put(parts, "buy", data.datum.buy);
  Put(parts, "clearLev", data.datum.clearLev);
  Put(parts, "mobKill", data.datum.mobKill);
  Put(parts, "asgmt", data.datum.asgmt);
  Put(parts, "attendance", data.datum.attendance);
  Put(parts, "evtProc", data.datum.evtProc);
  Put(parts, "pass", data.datum.pass);
  Put(parts, "guideQuest", data.datum.guideQuest);
  Put(parts, "eqSlot", data.datum.eqSlot);
  return ordered_json{{"info", info}, {"userSheet", sheet}, {"parts", parts}};
}

// The saved parts that read: each writes back JSON that reads the same.
template <class T>
void CheckPart(const char* name, const std::optional<T>& part) {
  if (!part) return;
  fuzz::CheckRecord<T>(fuzz::Written(*part), name);
}

const LoginData& SampleRecord() {
  static const LoginData sample = [] {
    std::ifstream in(fuzz::BuiltContentFolder() + "/saves/sample_player.json");
    std::stringstream text;
    text << in.rdbuf();
    LoginData data;
    from_json(ordered_json::parse(text.str()), data);
    return data;
  }();
  return sample;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::LoadTablesOnce();
  // 2026-01-08 12:00 UTC, the sample player's day; set once, as each setting starts the clock's
  // timer anew and no frame runs here to let the earlier one go.
  static const bool clockSet = (NetworkManager::Instance()->UpdateServerTime(1767873600), true);
  (void)clockSet;
  const LoginData& sample = SampleRecord();
  static const ordered_json sampleSnapshot = Snapshot(sample);

  LoginData record = sample;
  platform::CloudSaveItems items;
  items[CloudSaveManager::kDataKey] = platform::CloudSaveItem{CloudSaveManager::kDataKey, std::string(fuzz::Text(data, size)), {}};
  try {
    CloudSaveManager::UpdateLoginData(record, items);
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a failed login read gave no reason");
    if (Snapshot(record) != sampleSnapshot) fuzz::Fail("a failed login read changed the record", Snapshot(record).dump());
    return 0;
  }
  CheckPart("passive", record.datum.passive);
  CheckPart("skill", record.datum.skill);
  CheckPart("pet", record.datum.pet);
  CheckPart("buy", record.datum.buy);
  CheckPart("clearLev", record.datum.clearLev);
  CheckPart("mobKill", record.datum.mobKill);
  CheckPart("asgmt", record.datum.asgmt);
  CheckPart("attendance", record.datum.attendance);
  CheckPart("evtProc", record.datum.evtProc);
  CheckPart("pass", record.datum.pass);
  CheckPart("guideQuest", record.datum.guideQuest);
  CheckPart("eqSlot", record.datum.eqSlot);

  UserData& user = *GameSceneManager::Instance()->userData;
  try {
    user.LoadFrom(record);
  } catch (const std::exception& e) {
    fuzz::Fail("the player load threw", e.what());
  }
  // Back to the sample player, so every input starts from the same one. It also leaves the heap as
  // the input found it: a player left in another shape made libFuzzer take each input for a leak
  // and scan the whole heap, at thirty inputs a second.
  try {
    user.LoadFrom(sample);
  } catch (const std::exception& e) {
    fuzz::Fail("the sample player does not load after another", e.what());
  }
  return 0;
}
