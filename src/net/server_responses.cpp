/*
 * Interprets the server's replies and gives the reply records their JSON form. The envelope's
 * success flag decides whether code and message come from the status or the error record. The ping
 * reply compares its times with NetworkManager's server time and its asset time with a stored
 * preference, so those answers can change between calls on the same record. Describe lists the
 * members of each record for the converters that the macro lines at the end provide; the payload
 * under "data" is handled by the Response template in the header.
 */
#include "net/server_responses.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "net/network_manager.h"
#include "net/record_json.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"

namespace Game::Network::Server {

using record_json::RecordOf;

int32_t ResponseBase::code() const {
  // Only the record that matches the flag is consulted. A failed reply without an error record
  // also gives 0, so 0 alone does not prove success; check the flag as well.
  if (success) return status ? status->code : 0;
  return error ? error->code : 0;
}

std::string ResponseBase::message() const {
  if (success) return status ? status->message : std::string();
  return error ? error->message : std::string();
}

namespace {

int64_t DragonTime(const std::optional<LongArray>& times, size_t index) {
  // Covers both a missing list and a short one: with two times present, index 2 throws while 0 and
  // 1 are returned.
  if (!times || times->size() <= index) throw std::out_of_range("the ping reply has no dragonTime entry " + std::to_string(index));
  return (*times)[index];
}

}  // namespace

bool PingResponse::CheckForDragonRankingMaintenace() const {
  if (!dragonTime || dragonTime->size() < 2) return false;
  // The time is read once so that both bounds are tested against the same moment. The end is
  // exclusive: with times 100 and 200, the answer is true at 100 and 199 and false at 200.
  const int64_t now = NetworkManager::ServerTime();
  return (*dragonTime)[0] <= now && now < (*dragonTime)[1];
}

int64_t PingResponse::GetRemainTimeToDragonRankingMaintenance() const {
  // The result turns negative once the moment has passed: a start of 100 at server time 130 gives
  // -30.
  return DragonTime(dragonTime, 0) - NetworkManager::ServerTime();
}

int64_t PingResponse::GetRemainTimeToDragonRankingCheckFinish() const {
  return DragonTime(dragonTime, 1) - NetworkManager::ServerTime();
}

int64_t PingResponse::GetRemainTimeToRecieveDragonRankingReward() const {
  // Needs a third time, so a list of two is enough for the maintenance check but throws here.
  return DragonTime(dragonTime, 2) - NetworkManager::ServerTime();
}

bool PingResponse::UpdateAssetBundle() const {
  // The first test keeps a reply without an asset time from counting as an update: its default 0
  // would otherwise pass against a missing preference, which is also read as 0.
  return asset >= 1 && asset >= platform::ProtectedPreferences::GetLong("AssetUpdateTime", 0);
}

const IntArrays* InvenResponse::GetData(SaveType type) const {
  // The entries are keyed by text, so SaveType::invtWpn is searched as "invtWpn".
  const std::string name = platform::EnumToString(type);
  // A linear search in which the first of any duplicate keys wins. The returned pointer refers
  // into this record, so it must not outlive the record or a change to its entries.
  for (const auto& [key, value] : *this)
    if (key == name) return &value;
  return nullptr;
}

// Members in the order the records declare them; that is the order they are written in.

template <RecordOf<Status> R, class V>
void Describe(R& r, V&& v) {
  v("utcTime", r.utcTime);
  v("code", r.code);
  v("message", r.message);
  v("notice", r.notice);
}

template <RecordOf<Error> R, class V>
void Describe(R& r, V&& v) {
  v("code", r.code);
  v("message", r.message);
  v("notice", r.notice);
}

template <RecordOf<ResponseBase> R, class V>
void Describe(R& r, V&& v) {
  // Only the envelope's own members are listed; Response<T> converts these first and then adds its
  // payload beside them.
  v("success", r.success);
  v("status", r.status);
  v("error", r.error);
}

template <RecordOf<GatwayResponse> R, class V>
void Describe(R& r, V&& v) {
  v("apiUrl", r.apiUrl);
  v("version", r.version);
}

template <RecordOf<CheckUserResponse> R, class V>
void Describe(R& r, V&& v) {
  v("isUser", r.isUser);
  v("diff", r.diff);
  v("withdraw", r.withdraw);
}

template <RecordOf<GetUserInfoDetailResponse> R, class V>
void Describe(R& r, V&& v) {
  v("rank", r.rank);
  v("level", r.level);
  v("nickName", r.nickName);
  // Text here, whereas the field of the same name in RankUser is a number.
  v("titEquip", r.titEquip);
  v("combatPower", r.combatPower);
  v("maxCombatPower", r.maxCombatPower);
  v("portrait", r.portrait);
  v("rankStat", r.rankStat);
  v("wpn", r.wpn);
  v("swpn", r.swpn);
  v("armor", r.armor);
  v("costume", r.costume);
}

template <RecordOf<MailResponse> R, class V>
void Describe(R& r, V&& v) {
  v("mid", r.mid);
  v("con", r.con);
  v("qty", r.qty);
  v("items", r.items);
  v("etime", r.etime);
}

template <RecordOf<MailGetResponse> R, class V>
void Describe(R& r, V&& v) {
  v("mail", r.mail);
}

template <RecordOf<MailTakeResponse> R, class V>
void Describe(R& r, V&& v) {
  // The token is an ordinary member in JSON; the AccessToken interface of the base only exposes it
  // to callers and adds no member.
  v("mail", r.mail);
  v("accessToken", r.accessToken);
}

template <RecordOf<SaveDataReponse> R, class V>
void Describe(R& r, V&& v) {
  v("accessToken", r.accessToken);
}

template <RecordOf<WithdrawResponse> R, class V>
void Describe(R& r, V&& v) {
  v("withdraw", r.withdraw);
}

template <RecordOf<RankResponse::RankUser> R, class V>
void Describe(R& r, V&& v) {
  v("userId", r.userId);
  v("rank", r.rank);
  v("nickName", r.nickName);
  v("titEquip", r.titEquip);
  // The score travels as text and stays "0" when the member is absent.
  v("score", r.score);
  v("step", r.step);
  v("reward", r.reward);
  v("receipt", r.receipt);
  v("part", r.part);
}

template <RecordOf<RankResponse::DragonRankRewardInfo> R, class V>
void Describe(R& r, V&& v) {
  v("group", r.group);
  v("rank", r.rank);
  v("percent", r.percent);
  v("reward", r.reward);
}

template <RecordOf<RankResponse> R, class V>
void Describe(R& r, V&& v) {
  v("top", r.top);
  v("self", r.self);
  v("dgrwinfo", r.dgrwinfo);
  // Kept as the raw number, so a code outside DragonRankSCodeType survives reading and writing;
  // DragonRankSCode casts it on demand.
  v("scode", r.scode);
}

template <RecordOf<RankRewardResponse> R, class V>
void Describe(R& r, V&& v) {
  v("reward", r.reward);
  v("scode", r.scode);
}

template <RecordOf<PingResponse> R, class V>
void Describe(R& r, V&& v) {
  v("newMail", r.newMail);
  v("closeChat", r.closeChat);
  v("evt", r.evt);
  // Stays "kr" when the reply does not name a region.
  v("photonFixedRegion", r.photonFixedRegion);
  v("asset", r.asset);
  v("conLock", r.conLock);
  v("dragonRwd", r.dragonRwd);
  v("dragonTime", r.dragonTime);
}

template <RecordOf<BuyResponse> R, class V>
void Describe(R& r, V&& v) {
  v("buy", r.buy);
}

// InvenResponse has no Describe because it is itself a map from part names to arrays.
RPG_RECORD_JSON(Status)
RPG_RECORD_JSON(Error)
RPG_RECORD_JSON(ResponseBase)
RPG_RECORD_JSON(GatwayResponse)
RPG_RECORD_JSON(CheckUserResponse)
RPG_RECORD_JSON(GetUserInfoDetailResponse)
RPG_RECORD_JSON(MailResponse)
RPG_RECORD_JSON(MailGetResponse)
RPG_RECORD_JSON(MailTakeResponse)
RPG_RECORD_JSON(SaveDataReponse)
RPG_RECORD_JSON(WithdrawResponse)
RPG_RECORD_JSON(RankResponse::RankUser)
RPG_RECORD_JSON(RankResponse::DragonRankRewardInfo)
RPG_RECORD_JSON(RankResponse)
RPG_RECORD_JSON(RankRewardResponse)
RPG_RECORD_JSON(PingResponse)
RPG_RECORD_JSON(InvenResponse)
RPG_RECORD_JSON(BuyResponse)

}  // namespace Game::Network::Server
