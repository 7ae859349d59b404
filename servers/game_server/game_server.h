#pragma once
// The loopback game server: a peer of the client that speaks its protocol on 127.0.0.1. Every body
// is the game-server envelope (deciphered with the shared key setting); a body whose MAC does not
// match is refused with HTTP 400, and so is a body over kMaxBodyBytes (judged from Content-Length
// before it is read, and while it is read), JSON nested deeper than kMaxNesting, and a member of the
// wrong type; each with its reason as plain text, and nothing stored changes. Replies are enciphered envelopes {"success", "status" with the
// server's utcTime, "data"}. Accounts (their access tokens only as a hash), game logs ("logs/game")
// and etc logs ("logs/etc") are kept in SQLite; rankings and mail come from tables that tests (or
// the demo) fill. Test controls: stop, a reply delay, failing the next requests with a chosen
// status. Every request is recorded by path.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/server_responses.h"

namespace servers {

class GameServer {
 public:
  static constexpr size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr int kMaxNesting = 64;
  // The tables' file in a data folder.
  static constexpr const char* kDatabaseFileName = "game_server.sqlite";

  struct Options {
    // ":memory:" keeps the tables for the server's life only.
    std::filesystem::path databaseFile = ":memory:";
    // 0 picks a free port.
    int port = 0;
    // The version text the gateway answers.
    std::string version = "1.0.0";

    // Tables kept in kDatabaseFileName of dataFolder, by its absolute path (never read as a URI
    // or as ":memory:").
    static Options InDataFolder(const std::filesystem::path& dataFolder);
  };

  // One request as it arrived.
  struct Received {
    std::string path;
    // The deciphered body, members in the order sent; null when it could not be read.
    nlohmann::ordered_json body;
    // The HTTP status answered.
    int status = 0;
  };

  // A stored log row: the account it came from (empty when the token is unknown) and the body.
  struct StoredLog {
    std::string uuid;
    nlohmann::ordered_json body;
  };

  struct Account {
    std::string uuid;
    std::string nickName;
    int64_t loginType = 0;
    std::string gamePotId;
    std::string model;
    bool withdrawn = false;
    // Unix seconds.
    int64_t joinTime = 0;
    // The look sent at creation as its JSON text ("[tone,face,hair,colour,facial,race]"); empty when none was sent.
    std::string portrait;
  };

  GameServer();
  explicit GameServer(Options options);
  // Stops first.
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // The one call for the executable and the fixtures: a started server, or nullptr (logged) when
  // it could not bind or open its tables.
  static std::unique_ptr<GameServer> StartLoopback();
  static std::unique_ptr<GameServer> StartLoopback(Options options);

  // Binds 127.0.0.1 and serves on a thread of its own; false when that failed. Once only.
  bool Start();
  // Opens the tables without listening, for a server driven by HandleRequest alone (the fuzz
  // targets); false when they cannot be opened. Once only, and not with Start.
  bool StartInProcess();
  // Ends the listener; requests being delayed are answered at once. Idempotent.
  void Stop();
  bool IsRunning() const;

  int Port() const;
  // "http://127.0.0.1:<port>": the base of the game API.
  std::string Address() const;
  // The gateway endpoint, Address() + "/gateway".
  std::string GatewayAddress() const;

  // One request handled in-process exactly as the listener hands it over: the path without its
  // leading "/" and the body as received. The HTTP status and the reply body; 503 when the tables
  // are not open.
  struct Answered {
    int status = 0;
    std::string body;
  };
  Answered HandleRequest(const std::string& path, const std::string& body);

  // Controls. Every reply waits this long first (0: none).
  void SetReplyDelay(std::chrono::milliseconds delay);
  // The next `count` requests are answered with `status` and a plain body, and nothing else is done.
  void FailNext(int status = 500, int count = 1);
  // The server's clock in Unix seconds; the system clock when not set.
  void SetUtcTime(std::optional<int64_t> unixSeconds);

  // What arrived.
  std::vector<Received> ReceivedRequests() const;
  // Requests by path, including refused ones.
  std::map<std::string, int> CountsByPath() const;
  // One line per path, "path: count", in path order: the demo's closing summary.
  std::string Summary() const;
  void ClearReceived();

  // Tables. Rankings by type name ("level", "combat", ...), rows in rank order; a player's row
  // added again replaces the earlier one (and goes last).
  void AddRankRow(const std::string& type, const Game::Network::Server::RankResponse::RankUser& row);
  // The "rank/detail" answer of a player, replacing an earlier one. Its "rankStat" holds the values
  // in the order the save writes them: MaxHP, MoveSpeed, PhysicalDamage, PhysicalDefence,
  // SpellDamage, SpellDefence.
  void SetUserDetail(const std::string& userId, const Game::Network::Server::GetUserInfoDetailResponse& detail);
  // A reward tier of the Dragon ranking, answered in order as "dgrwinfo" of "rank/list" "dragonrw".
  void AddDragonTier(const Game::Network::Server::RankResponse::DragonRankRewardInfo& tier);
  // The answer of a player's "rank/reward" claim for that period ("part"), replacing an earlier
  // one: scode 0 grants the reward and keeps it claimed (the claim after it, and a claim of a
  // period without an answer, is told 1501); any other scode is answered as it is.
  void SetRankReward(const std::string& userId, int32_t part, int32_t scode,
                     const Game::Network::Server::IntArrays& reward);
  bool RankRewardClaimed(const std::string& userId, int32_t part) const;
  // The sample's "rankings" (each with its "type"), "dragonTiers", "rankRewards" and "details";
  // the player named "self" is selfId. Tiers and rewards a kept data folder holds stay as they are.
  void LoadSampleRankings(const nlohmann::ordered_json& sample, const std::string& selfId);
  // The answer of "ping", the same for every caller (the ping names no player while the access
  // token is empty): {newMail false, closeChat false, photonFixedRegion "kr"} until set.
  void SetPing(const Game::Network::Server::PingResponse& ping);
  // Mail waiting for an account (by uuid).
  void AddMail(const std::string& uuid, const Game::Network::Server::MailResponse& mail);
  // The sample's "mail" for that account, each mail (by mid) sent once for the tables' life.
  void LoadSampleMail(const nlohmann::ordered_json& sample, const std::string& uuid);
  std::optional<Account> FindAccount(const std::string& uuid) const;
  std::vector<StoredLog> GameLogs() const;
  std::vector<StoredLog> EtcLogs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace servers
