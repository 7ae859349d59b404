#pragma once
// The game server's reply envelope and the reply records of its operations. Plain data read from
// the reply's JSON (and written by a server that answers them): member names are the field names,
// an absent member leaves its field at the default, a member with no value is not written.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/save_type.h"
#include "net/saved_part_records.h"
#include "platform/enum_names.h"

namespace Game::Network::Server {

struct Status {
  // The server's time in Unix seconds.
  int64_t utcTime = 0;
  // One of NetworkManager's reply codes.
  int32_t code = 0;
  std::string message;
  std::string notice;
};

struct Error {
  int32_t code = 0;
  std::string message;
  std::string notice;
};

struct ResponseBase {
  bool success = false;
  std::optional<Status> status;  // present on success
  std::optional<Error> error;    // present on failure

  // status.code on success, else error.code; 0 when that record is missing from the reply.
  int32_t code() const;
  // status.message on success, else error.message; empty when that record is missing.
  std::string message() const;
};

// The envelope with its payload under "data".
template <class T>
struct Response : ResponseBase {
  std::optional<T> data;
};

enum class DragonRankSCodeType : int32_t {
  None = 0,
  Maintenance = 1500,
  PastReward = 1501,
};

template <class = void>
constexpr auto DescribeEnum(DragonRankSCodeType) {
  using enum DragonRankSCodeType;
  return platform::MakeEnumTable<DragonRankSCodeType>(
      "DragonRankSCodeType", {{"None", None}, {"Maintenance", Maintenance}, {"PastReward", PastReward}});
}

// A reply that may carry a new access token.
class IChangeAccessTokenResponse {
 public:
  virtual ~IChangeAccessTokenResponse() = default;
  virtual const std::string& AccessToken() const = 0;
};

// The gateway's answer.
struct GatwayResponse {
  std::string apiUrl;
  std::string version;
};

// "checkuser"
struct CheckUserResponse {
  bool isUser = false;
  bool diff = false;
  int32_t withdraw = 0;
};

// "rank/detail"
struct GetUserInfoDetailResponse {
  int32_t rank = 0;
  int32_t level = 0;
  std::string nickName;
  std::string titEquip;
  int64_t combatPower = 0;
  int64_t maxCombatPower = 0;
  std::optional<IntArray> portrait;
  std::optional<LongArray> rankStat;
  std::optional<IntArray> wpn;
  std::optional<IntArray> swpn;
  std::optional<IntArray> armor;
  std::optional<IntArray> costume;
};

struct MailResponse {
  std::string mid;
  // The mail's title text.
  std::string con;
  int32_t qty = 0;
  // The attached rewards.
  std::optional<IntArrays> items;
  int32_t etime = 0;
};

// "mail/get"
struct MailGetResponse {
  std::optional<std::vector<MailResponse>> mail;
};

// "mail/take"
struct MailTakeResponse : IChangeAccessTokenResponse {
  std::optional<std::vector<MailResponse>> mail;
  std::string accessToken;

  const std::string& AccessToken() const override { return accessToken; }
};

// The save reply.
struct SaveDataReponse : IChangeAccessTokenResponse {
  std::string accessToken;

  const std::string& AccessToken() const override { return accessToken; }
};

// "withdraw"
struct WithdrawResponse {
  int32_t withdraw = 0;
};

// "rank/list"
struct RankResponse {
  static constexpr const char* NUMBER_ZERO = "0";

  struct RankUser {
    std::string userId;
    int32_t rank = 0;
    std::string nickName;
    int32_t titEquip = 0;
    std::string score = NUMBER_ZERO;
    int32_t step = 0;
    std::optional<IntArrays> reward;
    int32_t receipt = 0;
    int32_t part = 0;
  };

  // One reward row of the Dragon ranking.
  struct DragonRankRewardInfo {
    int32_t group = 0;
    std::string rank;
    std::string percent;
    std::optional<IntArrays> reward;
  };

  std::optional<std::vector<RankUser>> top;
  // The player's own row.
  std::optional<RankUser> self;
  std::optional<std::vector<DragonRankRewardInfo>> dgrwinfo;
  int32_t scode = 0;

  DragonRankSCodeType DragonRankSCode() const { return static_cast<DragonRankSCodeType>(scode); }
};

// "rank/reward"
struct RankRewardResponse {
  std::optional<IntArrays> reward;
  int32_t scode = 0;

  DragonRankSCodeType SCode() const { return static_cast<DragonRankSCodeType>(scode); }
};

// "ping"
struct PingResponse {
  bool newMail = false;
  bool closeChat = false;
  // Server events by event-group id.
  std::optional<RecordMap<LongArray>> evt;
  std::string photonFixedRegion = "kr";
  // Time of the latest asset update.
  int64_t asset = 0;
  std::optional<std::vector<std::string>> conLock;
  // 1 when a Dragon ranking reward waits.
  int32_t dragonRwd = 0;
  // Dragon ranking times in server seconds: maintenance start, maintenance end, reward time.
  std::optional<LongArray> dragonTime;

  // The Dragon ranking is under maintenance at NetworkManager::ServerTime: dragonTime[0] <= now <
  // dragonTime[1]. False without dragonTime or when it holds fewer than two times.
  bool CheckForDragonRankingMaintenace() const;
  // dragonTime[0], [1] and [2] minus the server time. They need that time in dragonTime: without
  // it they raise std::out_of_range.
  int64_t GetRemainTimeToDragonRankingMaintenance() const;
  int64_t GetRemainTimeToDragonRankingCheckFinish() const;
  int64_t GetRemainTimeToRecieveDragonRankingReward() const;
  // The content network has newer assets: asset >= 1 and asset >= the preference
  // "AssetUpdateTime" (0 when missing).
  bool UpdateAssetBundle() const;
};

// The saved inventories by SaveType name.
struct InvenResponse : RecordMap<IntArrays> {
  // The entry under the type's name; nullptr when there is none.
  const IntArrays* GetData(SaveType type) const;
};

struct BuyResponse {
  std::optional<LongArrays> buy;
};

void from_json(const nlohmann::json& j, Status& r);
void from_json(const nlohmann::ordered_json& j, Status& r);
void to_json(nlohmann::json& j, const Status& r);
void to_json(nlohmann::ordered_json& j, const Status& r);
void from_json(const nlohmann::json& j, Error& r);
void from_json(const nlohmann::ordered_json& j, Error& r);
void to_json(nlohmann::json& j, const Error& r);
void to_json(nlohmann::ordered_json& j, const Error& r);
void from_json(const nlohmann::json& j, ResponseBase& r);
void from_json(const nlohmann::ordered_json& j, ResponseBase& r);
void to_json(nlohmann::json& j, const ResponseBase& r);
void to_json(nlohmann::ordered_json& j, const ResponseBase& r);
void from_json(const nlohmann::json& j, GatwayResponse& r);
void from_json(const nlohmann::ordered_json& j, GatwayResponse& r);
void to_json(nlohmann::json& j, const GatwayResponse& r);
void to_json(nlohmann::ordered_json& j, const GatwayResponse& r);
void from_json(const nlohmann::json& j, CheckUserResponse& r);
void from_json(const nlohmann::ordered_json& j, CheckUserResponse& r);
void to_json(nlohmann::json& j, const CheckUserResponse& r);
void to_json(nlohmann::ordered_json& j, const CheckUserResponse& r);
void from_json(const nlohmann::json& j, GetUserInfoDetailResponse& r);
void from_json(const nlohmann::ordered_json& j, GetUserInfoDetailResponse& r);
void to_json(nlohmann::json& j, const GetUserInfoDetailResponse& r);
void to_json(nlohmann::ordered_json& j, const GetUserInfoDetailResponse& r);
void from_json(const nlohmann::json& j, MailResponse& r);
void from_json(const nlohmann::ordered_json& j, MailResponse& r);
void to_json(nlohmann::json& j, const MailResponse& r);
void to_json(nlohmann::ordered_json& j, const MailResponse& r);
void from_json(const nlohmann::json& j, MailGetResponse& r);
void from_json(const nlohmann::ordered_json& j, MailGetResponse& r);
void to_json(nlohmann::json& j, const MailGetResponse& r);
void to_json(nlohmann::ordered_json& j, const MailGetResponse& r);
void from_json(const nlohmann::json& j, MailTakeResponse& r);
void from_json(const nlohmann::ordered_json& j, MailTakeResponse& r);
void to_json(nlohmann::json& j, const MailTakeResponse& r);
void to_json(nlohmann::ordered_json& j, const MailTakeResponse& r);
void from_json(const nlohmann::json& j, SaveDataReponse& r);
void from_json(const nlohmann::ordered_json& j, SaveDataReponse& r);
void to_json(nlohmann::json& j, const SaveDataReponse& r);
void to_json(nlohmann::ordered_json& j, const SaveDataReponse& r);
void from_json(const nlohmann::json& j, WithdrawResponse& r);
void from_json(const nlohmann::ordered_json& j, WithdrawResponse& r);
void to_json(nlohmann::json& j, const WithdrawResponse& r);
void to_json(nlohmann::ordered_json& j, const WithdrawResponse& r);
void from_json(const nlohmann::json& j, RankResponse::RankUser& r);
void from_json(const nlohmann::ordered_json& j, RankResponse::RankUser& r);
void to_json(nlohmann::json& j, const RankResponse::RankUser& r);
void to_json(nlohmann::ordered_json& j, const RankResponse::RankUser& r);
void from_json(const nlohmann::json& j, RankResponse::DragonRankRewardInfo& r);
void from_json(const nlohmann::ordered_json& j, RankResponse::DragonRankRewardInfo& r);
void to_json(nlohmann::json& j, const RankResponse::DragonRankRewardInfo& r);
void to_json(nlohmann::ordered_json& j, const RankResponse::DragonRankRewardInfo& r);
void from_json(const nlohmann::json& j, RankResponse& r);
void from_json(const nlohmann::ordered_json& j, RankResponse& r);
void to_json(nlohmann::json& j, const RankResponse& r);
void to_json(nlohmann::ordered_json& j, const RankResponse& r);
void from_json(const nlohmann::json& j, RankRewardResponse& r);
void from_json(const nlohmann::ordered_json& j, RankRewardResponse& r);
void to_json(nlohmann::json& j, const RankRewardResponse& r);
void to_json(nlohmann::ordered_json& j, const RankRewardResponse& r);
void from_json(const nlohmann::json& j, PingResponse& r);
void from_json(const nlohmann::ordered_json& j, PingResponse& r);
void to_json(nlohmann::json& j, const PingResponse& r);
void to_json(nlohmann::ordered_json& j, const PingResponse& r);
void from_json(const nlohmann::json& j, InvenResponse& r);
void from_json(const nlohmann::ordered_json& j, InvenResponse& r);
void to_json(nlohmann::json& j, const InvenResponse& r);
void to_json(nlohmann::ordered_json& j, const InvenResponse& r);
void from_json(const nlohmann::json& j, BuyResponse& r);
void from_json(const nlohmann::ordered_json& j, BuyResponse& r);
void to_json(nlohmann::json& j, const BuyResponse& r);
void to_json(nlohmann::ordered_json& j, const BuyResponse& r);

// The envelope and its payload: "data" is read into T when present and not null, and written when
// it has a value. The caller includes <nlohmann/json.hpp>.
template <class BasicJson, class T>
void from_json(const BasicJson& j, Response<T>& r) {
  Response<T> response;
  from_json(j, static_cast<ResponseBase&>(response));
  if (const auto it = j.find("data"); it != j.end() && !it->is_null()) {
    T data{};
    from_json(*it, data);
    response.data = std::move(data);
  }
  r = std::move(response);
}

template <class BasicJson, class T>
void to_json(BasicJson& j, const Response<T>& r) {
  to_json(j, static_cast<const ResponseBase&>(r));
  if (r.data) {
    BasicJson data;
    to_json(data, *r.data);
    j["data"] = std::move(data);
  }
}

}  // namespace Game::Network::Server
