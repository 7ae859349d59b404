#pragma once
// The login record: the saved document as cloud save gives it back, and what a new account starts
// from. "info" is the account, "userSheet" the hero's values (texts in the document, numbers here),
// the other members the hero's saved parts.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/saved_part_records.h"

namespace Game::Network::Server {

class LoginData {
 public:
  struct Info {
    std::string userId;
    std::string deviceIdentifier;
    // UTC time of that save in 100-ns ticks since 0001-01-01.
    int64_t lastSaveTime = 0;
    std::string nickName;
    int16_t closeChat = 0;
    int16_t newMail = 0;
    // Unix seconds.
    int64_t joinDateTime = 0;
  };

  // The user sheet; in the document every value is a text.
  struct Sheet {
    // Out of line, as DataSheet's: both are large and read in many units.
    Sheet();
    Sheet(const Sheet&);
    Sheet(Sheet&&) noexcept;
    Sheet& operator=(const Sheet&);
    Sheet& operator=(Sheet&&) noexcept;
    ~Sheet();

    int32_t level = 0;
    uint64_t exp = 0;
    int64_t combatPower = 0;
    int64_t maxCombatPower = 0;
    int64_t gold = 0;
    int64_t cashFree = 0;
    int64_t mileage = 0;
    int16_t AdFree = 0;
    int32_t lastMap = 0;
    std::string recordMap;
    std::string clearLev;
    std::string tix;
    std::string smonTix;
    std::string smonExp;
    std::string smonRwdLev;
    std::string upgMetal;
    int64_t eventCoin = 0;
    std::string portrait;
    std::string costume;
    int32_t titEquip = 0;
    std::string titHold;
    int32_t str = 0;
    int32_t con = 0;
    int32_t wis = 0;
    int32_t dex = 0;
    int32_t wil = 0;
    int32_t luc = 0;
    int32_t wpn = 0;
    int32_t swpn = 0;
    int32_t armor = 0;
    int32_t boot = 0;
    int32_t acc1 = 0;
    int32_t acc2 = 0;
    int64_t lastContactTime = 0;
    int64_t offlineTime = 0;
    std::string goldUpgrade;
    std::string gameOptions;
    int64_t consumedCash = 0;
    int32_t purchaseCount = 0;
    int64_t dice = 0;
    int64_t breakStone = 0;
    int64_t scrapStatStone = 0;
    std::string statStoneEquip;
  };

  struct DataSheet {
    DataSheet();
    DataSheet(const DataSheet&);
    DataSheet(DataSheet&&);
    DataSheet& operator=(const DataSheet&);
    DataSheet& operator=(DataSheet&&);
    ~DataSheet();

    std::optional<IntArrays> invtWpn;
    std::optional<IntArrays> invtSwpn;
    std::optional<IntArrays> invtArm;
    std::optional<IntArrays> invtBoot;
    std::optional<IntArrays> invtAcc;
    std::optional<IntArrays> invtUse;
    std::optional<IntArrays> statStone;
    std::optional<PassiveSkillResponse> passive;
    std::optional<ActiveSkillReponse> skill;
    std::optional<LongArrays> buff;
    std::optional<UserPetDataForServer> pet;
    std::optional<HeroPurchaseDataResponse> buy;
    std::optional<ClearLevelResponse> clearLev;
    std::optional<MobKillResponse> mobKill;
    std::optional<HeroMissionResponse> asgmt;
    std::optional<AttendanceResponse> attendance;
    std::optional<HeroEventDataResponse> evtProc;
    std::optional<HeroMissionPassDataResponse> pass;
    std::optional<HeroGuideQuestResponse> guideQuest;
    std::optional<HeroSlotOptionResponse> eqSlot;
  };

  Info info;
  Sheet sheet;
  DataSheet datum;
};

// The document's members: "info", "userSheet" and one member per saved part. A text that holds a
// number reads into a numeric field; an unreadable value leaves its field at the default.
// Info is read whole: a member that does not read fails it. The sheet reads field by field: a
// value that does not read, or does not fit its field, leaves that field at its default; "rankStat"
// and unknown members are read past. DataSheet and LoginData read over what r already holds (the
// caller's new-account defaults): a member absent, null or unreadable keeps r's value, "drScore" and
// unknown members change nothing. Each needs a JSON object, else nlohmann's type error is raised.
void from_json(const nlohmann::json& j, LoginData::Info& r);
void to_json(nlohmann::json& j, const LoginData::Info& r);
void from_json(const nlohmann::json& j, LoginData::Sheet& r);
void from_json(const nlohmann::json& j, LoginData::DataSheet& r);
void from_json(const nlohmann::json& j, LoginData& r);
// The same over nlohmann::ordered_json, which keeps the document's order in the parts' maps.
void from_json(const nlohmann::ordered_json& j, LoginData::Info& r);
void to_json(nlohmann::ordered_json& j, const LoginData::Info& r);
void from_json(const nlohmann::ordered_json& j, LoginData::Sheet& r);
void from_json(const nlohmann::ordered_json& j, LoginData::DataSheet& r);
void from_json(const nlohmann::ordered_json& j, LoginData& r);

}  // namespace Game::Network::Server
