#include "game_server/game_server.h"

#include <charconv>
#include <sstream>

#include "common/loopback_http_server.h"
#include "net/encrypt_utility.h"
#include "platform/crypto.h"
#include "platform/log.h"

namespace servers {

namespace {

using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::MailResponse;
using Game::Network::Server::RankResponse;
using json = nlohmann::ordered_json;

constexpr int kSuccessCode = 200;
constexpr int kMissingDataCode = 1000;
constexpr int kNotRegisteredCode = 1101;
// The Dragon reward answer for a period already claimed or never won.
constexpr int kPastRewardSCode = 1501;

// Tokens are kept as their SHA-256, never in clear.
std::string TokenHash(const std::string& token) {
  return platform::crypto::Base64Encode(platform::crypto::Sha256(platform::crypto::AsBytes(token)));
}

constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS accounts (uuid TEXT PRIMARY KEY, nick_name TEXT NOT NULL, login_type INTEGER NOT NULL,"
    " game_pot_id TEXT NOT NULL, model TEXT NOT NULL, token_hash TEXT NOT NULL, withdrawn INTEGER NOT NULL,"
    " join_time INTEGER NOT NULL, portrait TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS game_logs (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL, body TEXT NOT NULL,"
    " received_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS etc_logs (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL, body TEXT NOT NULL,"
    " received_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS rankings (id INTEGER PRIMARY KEY AUTOINCREMENT, type TEXT NOT NULL, user_id TEXT NOT NULL,"
    " row_json TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL, mid TEXT NOT NULL,"
    " mail_json TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS mail_sent (uuid TEXT NOT NULL, mid TEXT NOT NULL, PRIMARY KEY (uuid, mid));"
    "CREATE TABLE IF NOT EXISTS details (user_id TEXT PRIMARY KEY, detail_json TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS dragon_tiers (id INTEGER PRIMARY KEY AUTOINCREMENT, tier_json TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS rank_rewards (user_id TEXT NOT NULL, part INTEGER NOT NULL, scode INTEGER NOT NULL,"
    " reward_json TEXT NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, part));";

// Whether arrays and objects nest deeper than limit anywhere in a JSON text. A plain scan, not a
// parse: the text is outside input, and a recursive walk of it could exhaust the stack.
bool NestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// The declared body length; none when absent, -1 when it is not a length.
std::optional<int64_t> ContentLength(const httplib::Request& request) {
  if (!request.has_header("Content-Length")) return std::nullopt;
  const std::string text = request.get_header_value("Content-Length");
  int64_t length = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (ec != std::errc() || end != text.data() + text.size() || length < 0) return -1;
  return length;
}

}  // namespace

// The controls, the tables and what arrived are guarded by the base's mutex.
struct GameServer::Impl : RecordingServer<Received> {
  explicit Impl(Options o) : RecordingServer("game server"), options(std::move(o)) {}

  Options options;
  json ping = {{"newMail", false}, {"closeChat", false}, {"photonFixedRegion", "kr"}};

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(Port()); }

  // The envelope of a success with its payload, enciphered.
  std::string Reply(const json& data) const {
    json reply = json::object();
    reply["success"] = true;
    reply["status"] = {{"utcTime", Now()}, {"code", kSuccessCode}, {"message", "SUCCESS"}, {"notice", ""}};
    reply["data"] = data;
    return EncryptUtility::Encrypt(reply.dump());
  }

  std::string ErrorReply(int code, const std::string& message) const {
    json reply = json::object();
    reply["success"] = false;
    reply["error"] = {{"code", code}, {"message", message}, {"notice", ""}};
    return EncryptUtility::Encrypt(reply.dump());
  }

  std::optional<Account> AccountBy(const char* column, const std::string& value) const {
    if (value.empty()) return std::nullopt;
    auto statement = db->Prepare(std::string("SELECT uuid, nick_name, login_type, game_pot_id, model, withdrawn,"
                                             " join_time, portrait FROM accounts WHERE ") + column + " = ?1");
    statement.Bind(1, value);
    if (!statement.Step()) return std::nullopt;
    Account account;
    account.uuid = statement.ColumnText(0);
    account.nickName = statement.ColumnText(1);
    account.loginType = statement.ColumnInt(2);
    account.gamePotId = statement.ColumnText(3);
    account.model = statement.ColumnText(4);
    account.withdrawn = statement.ColumnInt(5) != 0;
    account.joinTime = statement.ColumnInt(6);
    account.portrait = statement.ColumnText(7);
    return account;
  }

  // The account a request names by its access token; none for a missing or unknown token.
  std::optional<Account> Caller(const json& body) const {
    const std::string token = Text(body, "accessToken");
    if (token.empty()) return std::nullopt;
    return AccountBy("token_hash", TokenHash(token));
  }

  void StoreLog(const char* table, const json& body) {
    const std::optional<Account> caller = Caller(body);
    json stored = body;
    // The token identifies the account; it is not kept with the log.
    stored.erase("accessToken");
    auto statement = db->Prepare(std::string("INSERT INTO ") + table + " (uuid, body, received_at) VALUES (?1, ?2, ?3)");
    statement.Bind(1, caller ? caller->uuid : std::string()).Bind(2, stored.dump()).Bind(3, Now());
    statement.Step();
  }

  std::vector<StoredLog> Logs(const char* table) const {
    std::vector<StoredLog> logs;
    auto statement = db->Prepare(std::string("SELECT uuid, body FROM ") + table + " ORDER BY id");
    while (statement.Step()) logs.push_back({statement.ColumnText(0), json::parse(statement.ColumnText(1))});
    return logs;
  }

  // A row of a table that tests fill: two texts and the record as JSON.
  void InsertRecord(const char* sql, const std::string& first, const std::string& second, const json& record) {
    std::lock_guard lock(mutex);
    if (!db) return;
    auto insert = db->Prepare(sql);
    insert.Bind(1, first).Bind(2, second).Bind(3, record.dump());
    insert.Step();
  }

  std::vector<StoredLog> LockedLogs(const char* table) const {
    std::lock_guard lock(mutex);
    if (!db) return {};
    return Logs(table);
  }

  json Login(const json& body) {
    const std::string uuid = Text(body, "uuid");
    if (uuid.empty()) return nullptr;
    std::optional<Account> account = AccountBy("uuid", uuid);
    // A new token for every login; only its hash is kept. A create-user reply hands it to the client.
    const std::string token = platform::crypto::RandomHex(16);
    if (!account) {
      Account made;
      made.uuid = uuid;
      made.nickName = Text(body, "nickName");
      made.loginType = WholeNumber(body, "loginType");
      made.gamePotId = Text(body, "gamePotId");
      made.model = Text(body, "model");
      made.joinTime = Now();
      // The look the creation sent, kept as its JSON text (the form of the user sheet's value).
      if (const auto sent = body.find("portrait"); sent != body.end() && sent->is_array()) made.portrait = sent->dump();
      auto insert = db->Prepare(
          "INSERT INTO accounts (uuid, nick_name, login_type, game_pot_id, model, token_hash, withdrawn, join_time,"
          " portrait) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, ?8)");
      insert.Bind(1, made.uuid).Bind(2, made.nickName).Bind(3, made.loginType).Bind(4, made.gamePotId);
      insert.Bind(5, made.model).Bind(6, TokenHash(token)).Bind(7, made.joinTime).Bind(8, made.portrait);
      insert.Step();
      account = made;
    } else {
      auto update = db->Prepare("UPDATE accounts SET token_hash = ?1, model = ?2 WHERE uuid = ?3");
      update.Bind(1, TokenHash(token)).Bind(2, Text(body, "model")).Bind(3, uuid);
      update.Step();
    }
    json info = {{"userId", account->uuid}, {"deviceIdentifier", token}, {"lastSaveTime", 0},
                 {"nickName", account->nickName}, {"closeChat", 0}, {"newMail", 0}, {"joinDateTime", account->joinTime}};
    json data = {{"info", info}};
    if (!account->portrait.empty()) data["userSheet"] = {{"portrait", account->portrait}};
    return data;
  }

  json Rankings(const json& body) const {
    const std::string type = Text(body, "type");
    const std::optional<Account> caller = Caller(body);
    json top = json::array();
    json self = nullptr;
    auto statement = db->Prepare("SELECT user_id, row_json FROM rankings WHERE type = ?1 ORDER BY id");
    statement.Bind(1, type);
    while (statement.Step()) {
      json row = json::parse(statement.ColumnText(1));
      if (caller && statement.ColumnText(0) == caller->uuid) self = row;
      top.push_back(std::move(row));
    }
    // A signed-in player without a row is told so by a row of rank 0.
    if (self.is_null() && caller)
      self = {{"userId", caller->uuid}, {"rank", 0}, {"nickName", caller->nickName}, {"score", "0"}};
    json tiers = json::array();
    if (type == "dragonrw") {
      auto stored = db->Prepare("SELECT tier_json FROM dragon_tiers ORDER BY id");
      while (stored.Step()) tiers.push_back(json::parse(stored.ColumnText(0)));
      // The period's reward, once claimed, shows as received.
      if (caller && !self.is_null() && ClaimedReward(caller->uuid, self.value("part", 0))) self["receipt"] = 1;
    }
    json data = {{"top", top}, {"dgrwinfo", tiers}, {"scode", 0}};
    if (!self.is_null()) data["self"] = self;
    return data;
  }

  bool ClaimedReward(const std::string& uuid, int64_t part) const {
    auto statement = db->Prepare("SELECT claimed FROM rank_rewards WHERE user_id = ?1 AND part = ?2");
    statement.Bind(1, uuid).Bind(2, part);
    return statement.Step() && statement.ColumnInt(0) != 0;
  }

  // A claim of a period's Dragon reward: the answer set for that player and period. A reward
  // answered with scode 0 is kept as claimed, and a second claim of it is told 1501.
  json RankReward(const json& body) {
    const std::optional<Account> caller = Caller(body);
    const int64_t part = WholeNumber(body, "part");
    json answer = {{"reward", json::array()}, {"scode", kPastRewardSCode}};
    if (!caller) return answer;
    auto statement = db->Prepare("SELECT scode, reward_json, claimed FROM rank_rewards WHERE user_id = ?1 AND part = ?2");
    statement.Bind(1, caller->uuid).Bind(2, part);
    if (!statement.Step() || statement.ColumnInt(2) != 0) return answer;
    const int64_t scode = statement.ColumnInt(0);
    answer = {{"reward", json::parse(statement.ColumnText(1))}, {"scode", scode}};
    if (scode == 0) {
      auto claim = db->Prepare("UPDATE rank_rewards SET claimed = 1 WHERE user_id = ?1 AND part = ?2");
      claim.Bind(1, caller->uuid).Bind(2, part);
      claim.Step();
    }
    return answer;
  }

  // A player's stored detail (look, gear, "rankStat" in the saved six-value order) when one was set,
  // with the rank of its first ranking row; a ranked player without a stored detail answers its row.
  json Detail(const json& body) const {
    const std::string userId = Text(body, "userId");
    auto statement = db->Prepare("SELECT row_json FROM rankings WHERE user_id = ?1 ORDER BY id LIMIT 1");
    statement.Bind(1, userId);
    const bool ranked = statement.Step();
    const json row = ranked ? json::parse(statement.ColumnText(0)) : json::object();
    auto stored = db->Prepare("SELECT detail_json FROM details WHERE user_id = ?1");
    stored.Bind(1, userId);
    if (stored.Step()) {
      json detail = json::parse(stored.ColumnText(0));
      if (ranked) detail["rank"] = row.value("rank", 0);
      return detail;
    }
    if (!ranked) return nullptr;
    return json{{"rank", row.value("rank", 0)}, {"level", 0}, {"nickName", row.value("nickName", std::string())},
                {"titEquip", std::to_string(row.value("titEquip", 0))}, {"combatPower", 0}, {"maxCombatPower", 0}};
  }

  json Mail(const std::string& uuid, const std::string& onlyMid, bool take) {
    json mails = json::array();
    auto statement = db->Prepare("SELECT id, mid, mail_json FROM mail WHERE uuid = ?1 ORDER BY id");
    statement.Bind(1, uuid);
    std::vector<int64_t> taken;
    while (statement.Step()) {
      if (take && onlyMid != "all" && statement.ColumnText(1) != onlyMid) continue;
      taken.push_back(statement.ColumnInt(0));
      mails.push_back(json::parse(statement.ColumnText(2)));
    }
    if (take) {
      for (const int64_t id : taken) {
        auto remove = db->Prepare("DELETE FROM mail WHERE id = ?1");
        remove.Bind(1, id);
        remove.Step();
      }
    }
    return mails;
  }

  // The reply of one deciphered request: HTTP 200 with an enciphered envelope.
  std::string Answer(const std::string& path, const json& body) {
    if (path == "gateway") return Reply({{"apiUrl", Address()}, {"version", options.version}});
    if (path == "checkuser") {
      const std::optional<Account> account = AccountBy("uuid", Text(body, "uuid"));
      return Reply({{"isUser", account.has_value() && !account->withdrawn}, {"diff", false},
                    {"withdraw", account && account->withdrawn ? 1 : 0}});
    }
    if (path == "login") {
      const json data = Login(body);
      return data.is_null() ? ErrorReply(kMissingDataCode, "Missing_data_information") : Reply(data);
    }
    if (path == "ping") return Reply(ping);
    if (path == "logs/game" || path == "logs/etc") {
      StoreLog(path == "logs/game" ? "game_logs" : "etc_logs", body);
      return Reply(json::object());
    }
    if (path == "rank/list") return Reply(Rankings(body));
    if (path == "rank/reward") return Reply(RankReward(body));
    if (path == "rank/detail") {
      const json detail = Detail(body);
      return detail.is_null() ? ErrorReply(kMissingDataCode, "Missing_data_information") : Reply(detail);
    }
    const std::optional<Account> caller = Caller(body);
    if (path == "getdata") return Reply(json{{Text(body, "reskey"), json::array()}});
    if (path == "mail/get") return Reply({{"mail", caller ? Mail(caller->uuid, {}, false) : json::array()}});
    if (path == "mail/take") {
      if (!caller) return ErrorReply(kNotRegisteredCode, "Not_registered_users");
      // The answer lists the mails left; a mail that is no longer kept cannot be taken again.
      if (Mail(caller->uuid, Text(body, "mid"), true).empty()) return ErrorReply(kMissingDataCode, "Missing_data_information");
      return Reply({{"mail", Mail(caller->uuid, {}, false)}, {"accessToken", Text(body, "accessToken")}});
    }
    if (path == "withdraw") {
      if (!caller) return ErrorReply(kNotRegisteredCode, "Not_registered_users");
      auto update = db->Prepare("UPDATE accounts SET withdrawn = 1 WHERE uuid = ?1");
      update.Bind(1, caller->uuid);
      update.Step();
      return Reply({{"withdraw", 1}});
    }
    return {};
  }

  // The body as it arrived, kept only while it stays within the limit; an empty reason when it was
  // read whole. A body declared larger is skipped unread by the HTTP layer (its payload limit); one
  // sent without a length is read on, and dropped, up to kDrainBytes, so that the sender hears the
  // answer, and cut off past that.
  static std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& raw,
                              bool& cutOff) {
    const std::optional<int64_t> length = ContentLength(request);
    if (length && *length < 0) return "bad Content-Length";
    bool tooLarge = length && *length > static_cast<int64_t>(kMaxBodyBytes);
    size_t dropped = 0;
    const bool read = reader([&](const char* data, size_t size) {
      if (!tooLarge && raw.size() + size <= kMaxBodyBytes) {
        raw.append(data, size);
        return true;
      }
      tooLarge = true;
      raw.clear();
      dropped += size;
      cutOff = dropped > kDrainBytes;
      return !cutOff;
    });
    if (tooLarge) return kTooLarge;
    return read ? std::string() : std::string("the body could not be read");
  }
  static constexpr size_t kDrainBytes = 16 * kMaxBodyBytes;
  static_assert(kMaxBodyBytes == 1048576, "the refusal names the limit");
  static constexpr const char* kTooLarge = "request body larger than 1048576 bytes";

  void Handle(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
    const std::string path = request.path.size() > 1 ? request.path.substr(1) : std::string();
    // Read before the lock, so a slow sender holds up no one else.
    std::string raw;
    bool cutOff = false;
    const std::string unread = ReadBody(request, reader, raw, cutOff);
    // The rest of a body cut off is not read: the connection cannot carry another request.
    if (cutOff) response.set_header("Connection", "close");
    Received record{path, nullptr, 0};
    std::unique_lock lock(mutex);
    if (const std::optional<int> failure = DelayThenFailure(lock)) return Refuse(record, response, *failure, "fail");
    if (!unread.empty()) return Refuse(record, response, 400, "bad request: " + unread);
    std::string plain;
    try {
      EncryptUtility::Decrypt(raw, plain);
    } catch (const std::exception&) {
      plain.clear();
    }
    // A sound envelope may still hold a text that no handler should walk.
    if (NestedDeeperThan(plain, kMaxNesting))
      return Refuse(record, response, 400, "bad request: JSON nested deeper than " + std::to_string(kMaxNesting) + " levels");
    json body = json::parse(plain, nullptr, false);
    // A body that is not a sound envelope of a JSON object (a broken MAC among them).
    if (plain.empty() || body.is_discarded() || !body.is_object()) return Refuse(record, response, 400, "bad request");
    record.body = body;
    std::string reply;
    const std::optional<Refusal> refused = Transaction(path, [&] {
      try {
        reply = Answer(path, body);
      } catch (const nlohmann::json::exception& e) {
        // A member of a shape the handler cannot read is the sender's fault too.
        throw BadRequest(e.what());
      }
    });
    if (refused) return Refuse(record, response, refused->status, refused->reason);
    if (reply.empty()) return Send(record, response, 404, nullptr);
    Send(record, response, 200, &reply);
  }
};

GameServer::Options GameServer::Options::InDataFolder(const std::filesystem::path& dataFolder) {
  Options options;
  options.databaseFile = DatabaseInDataFolder(dataFolder, kDatabaseFileName);
  return options;
}

GameServer::GameServer() : GameServer(Options{}) {}

GameServer::GameServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

GameServer::~GameServer() { Stop(); }

std::unique_ptr<GameServer> GameServer::StartLoopback() { return StartLoopback(Options{}); }

std::unique_ptr<GameServer> GameServer::StartLoopback(Options options) {
  return StartedOrNull<GameServer>(std::move(options));
}

bool GameServer::Start() {
  // The tables first, as for a server without a socket.
  if (!StartInProcess()) return false;
  Impl& s = *impl_;
  s.http.set_payload_max_length(kMaxBodyBytes);
  s.http.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { impl_->Handle(request, response, reader); });
  s.http.Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
  return s.Listen(s.options.port);
}

bool GameServer::StartInProcess() { return impl_->OpenTables(impl_->options.databaseFile, kTables); }

GameServer::Answered GameServer::HandleRequest(const std::string& path, const std::string& body) {
  {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db) return {503, {}};
  }
  httplib::Request request;
  request.method = "POST";
  request.path = "/" + path;
  request.body = body;
  httplib::Response response;
  // The body handed over whole, as the HTTP layer would read it.
  const httplib::ContentReader reader(
      [&body](httplib::ContentReceiver receive) { return body.empty() || receive(body.data(), body.size()); },
      [](httplib::MultipartContentHeader, httplib::ContentReceiver) { return false; });
  impl_->Handle(request, response, reader);
  return {response.status, response.body};
}

void GameServer::Stop() { impl_->Stop(); }

bool GameServer::IsRunning() const { return impl_->IsRunning(); }
int GameServer::Port() const { return impl_->Port(); }
std::string GameServer::Address() const { return impl_->Address(); }
std::string GameServer::GatewayAddress() const { return Address() + "/gateway"; }

void GameServer::SetReplyDelay(std::chrono::milliseconds delay) { impl_->SetReplyDelay(delay); }
void GameServer::FailNext(int status, int count) { impl_->FailNext(status, count); }
void GameServer::SetUtcTime(std::optional<int64_t> unixSeconds) { impl_->SetUtcTime(unixSeconds); }

std::vector<GameServer::Received> GameServer::ReceivedRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

std::map<std::string, int> GameServer::CountsByPath() const {
  std::lock_guard lock(impl_->mutex);
  std::map<std::string, int> counts;
  for (const Received& r : impl_->received) ++counts[r.path];
  return counts;
}

std::string GameServer::Summary() const {
  std::ostringstream text;
  for (const auto& [path, count] : CountsByPath()) text << path << ": " << count << "\n";
  return text.str();
}

void GameServer::ClearReceived() {
  std::lock_guard lock(impl_->mutex);
  impl_->received.clear();
}

void GameServer::AddRankRow(const std::string& type, const RankResponse::RankUser& row) {
  json j;
  to_json(j, row);
  // One row per player and ranking: a row added again (a run over a kept data folder) replaces
  // the earlier one, so the ranking does not fill with copies.
  {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db) return;
    auto erase = impl_->db->Prepare("DELETE FROM rankings WHERE type = ?1 AND user_id = ?2");
    erase.Bind(1, type).Bind(2, row.userId);
    erase.Step();
  }
  impl_->InsertRecord("INSERT INTO rankings (type, user_id, row_json) VALUES (?1, ?2, ?3)", type, row.userId, j);
}

void GameServer::SetUserDetail(const std::string& userId, const GetUserInfoDetailResponse& detail) {
  json j;
  to_json(j, detail);
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  auto insert = impl_->db->Prepare("INSERT OR REPLACE INTO details (user_id, detail_json) VALUES (?1, ?2)");
  insert.Bind(1, userId).Bind(2, j.dump());
  insert.Step();
}

void GameServer::AddDragonTier(const RankResponse::DragonRankRewardInfo& tier) {
  json j;
  to_json(j, tier);
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  auto insert = impl_->db->Prepare("INSERT INTO dragon_tiers (tier_json) VALUES (?1)");
  insert.Bind(1, j.dump());
  insert.Step();
}

void GameServer::SetRankReward(const std::string& userId, int32_t part, int32_t scode,
                               const Game::Network::Server::IntArrays& reward) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  auto insert = impl_->db->Prepare(
      "INSERT OR REPLACE INTO rank_rewards (user_id, part, scode, reward_json, claimed) VALUES (?1, ?2, ?3, ?4, 0)");
  insert.Bind(1, userId).Bind(2, static_cast<int64_t>(part)).Bind(3, static_cast<int64_t>(scode)).Bind(4, json(reward).dump());
  insert.Step();
}

bool GameServer::RankRewardClaimed(const std::string& userId, int32_t part) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->db && impl_->ClaimedReward(userId, part);
}

void GameServer::LoadSampleRankings(const nlohmann::ordered_json& sample, const std::string& selfId) {
  auto userOf = [&](std::string id) { return id == "self" ? selfId : id; };
  if (const auto rows = sample.find("rankings"); rows != sample.end() && rows->is_array())
    for (const auto& entry : *rows) {
      RankResponse::RankUser row;
      from_json(entry, row);
      row.userId = userOf(row.userId);
      AddRankRow(entry.value("type", std::string()), row);
    }
  if (const auto tiers = sample.find("dragonTiers"); tiers != sample.end() && tiers->is_array()) {
    bool empty = true;
    {
      std::lock_guard lock(impl_->mutex);
      if (!impl_->db) return;
      auto count = impl_->db->Prepare("SELECT COUNT(*) FROM dragon_tiers");
      empty = count.Step() && count.ColumnInt(0) == 0;
    }
    // A kept data folder holds them already.
    if (empty)
      for (const auto& tier : *tiers) AddDragonTier(tier.get<RankResponse::DragonRankRewardInfo>());
  }
  if (const auto rewards = sample.find("rankRewards"); rewards != sample.end() && rewards->is_array())
    for (const auto& entry : *rewards) {
      const std::string user = userOf(entry.value("userId", std::string()));
      const int32_t part = entry.value("part", 0);
      bool known = false;
      {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->db) return;
        auto found = impl_->db->Prepare("SELECT 1 FROM rank_rewards WHERE user_id = ?1 AND part = ?2");
        found.Bind(1, user).Bind(2, static_cast<int64_t>(part));
        known = found.Step();
      }
      // A claim kept in the data folder stays claimed.
      if (!known)
        SetRankReward(user, part, entry.value("scode", 0),
                      entry.value("reward", Game::Network::Server::IntArrays{}));
    }
  if (const auto details = sample.find("details"); details != sample.end() && details->is_array())
    for (const auto& entry : *details)
      SetUserDetail(userOf(entry.value("userId", std::string())), entry.get<GetUserInfoDetailResponse>());
}

void GameServer::SetPing(const Game::Network::Server::PingResponse& reply) {
  json j;
  to_json(j, reply);
  std::lock_guard lock(impl_->mutex);
  impl_->ping = std::move(j);
}

void GameServer::AddMail(const std::string& uuid, const MailResponse& mail) {
  json j;
  to_json(j, mail);
  impl_->InsertRecord("INSERT INTO mail (uuid, mid, mail_json) VALUES (?1, ?2, ?3)", uuid, mail.mid, j);
}

void GameServer::LoadSampleMail(const nlohmann::ordered_json& sample, const std::string& uuid) {
  const auto mails = sample.find("mail");
  if (mails == sample.end() || !mails->is_array()) return;
  for (const auto& entry : *mails) {
    const auto mail = entry.get<MailResponse>();
    {
      std::lock_guard lock(impl_->mutex);
      if (!impl_->db) return;
      // Sent once: a mail taken in a kept data folder does not come back.
      auto sent = impl_->db->Prepare("INSERT OR IGNORE INTO mail_sent (uuid, mid) VALUES (?1, ?2)");
      sent.Bind(1, uuid).Bind(2, mail.mid);
      sent.Step();
      auto changed = impl_->db->Prepare("SELECT changes()");
      if (!changed.Step() || changed.ColumnInt(0) == 0) continue;
    }
    AddMail(uuid, mail);
  }
}

std::optional<GameServer::Account> GameServer::FindAccount(const std::string& uuid) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return std::nullopt;
  return impl_->AccountBy("uuid", uuid);
}

std::vector<GameServer::StoredLog> GameServer::GameLogs() const { return impl_->LockedLogs("game_logs"); }

std::vector<GameServer::StoredLog> GameServer::EtcLogs() const { return impl_->LockedLogs("etc_logs"); }

}  // namespace servers
