/*
 * Answers form posts that carry an enciphered JSON body, working from SQLite tables of mail,
 * coupons and backups. Start opens the tables and hands each complete body to Impl::Handle, which
 * checks and deciphers the form, lets Impl::Answer choose the work by function name, and enciphers
 * the result with the key of the request's service. The public methods reach the same Impl from
 * the caller's side: they script replies, fill tables and read back what was stored. Coupons and
 * mail need open tables, so they are added after Start, while welcome mail waits in memory and may
 * be added earlier.
 */
#include "platform_server/platform_server.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "common/loopback_http_server.h"
#include "net/payload_keys.h"
#include "net/pel_global.h"
#include "net/qd_crypt.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace servers {

namespace {

using json = nlohmann::ordered_json;

// Passed to both AESDecrypt256 and AESEncrypt256, so requests and replies must keep the same
// value.
constexpr int kIvSize = 32;

// IF NOT EXISTS lets a kept database file reopen with its rows; it also means that a column added
// here does not reach a file that already has the table. The key of coupon_uses allows one use per
// player and code, and AUTOINCREMENT keeps a mail number from being given out twice.
constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS backups (uid TEXT PRIMARY KEY, data TEXT NOT NULL, saved_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, reward TEXT NOT NULL, expires_at INTEGER NOT NULL,"
    " max_uses INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, user_id TEXT NOT NULL, used_at INTEGER NOT NULL,"
    " PRIMARY KEY (code, user_id));"
    "CREATE TABLE IF NOT EXISTS mail (no INTEGER PRIMARY KEY AUTOINCREMENT, user_no TEXT NOT NULL, type INTEGER NOT NULL,"
    " title TEXT NOT NULL, sender TEXT NOT NULL, content TEXT NOT NULL, item TEXT NOT NULL, message TEXT NOT NULL,"
    " taken INTEGER NOT NULL, deleted INTEGER NOT NULL, birth_time INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS welcomed (user_id TEXT PRIMARY KEY);";

// Gives -1 for anything that is not a hex digit, which PercentDecode relies on to recognise a real
// escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only "%XX" is decoded: "+" stays "+", since the queued client sends raw Base64.
std::string PercentDecode(std::string_view text) {
  // A broken or cut-off escape is copied as it stands: "%zz" and a final "%4" come out unchanged.
  // "%2B" gives 2 * 16 + 11 = 43, which is "+".
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits on "&" and "=" before decoding, so an escaped "%26" or "%3D" stays part of its value.
// Only the first "=" divides a pair: "data=QQ==" gives "QQ==", with the Base64 padding kept. A
// name without "=" is stored with an empty value, empty pairs are skipped, and a repeated name
// keeps its last value.
std::map<std::string, std::string> ReadForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  size_t start = 0;
  // The "<=" is harmless at the end, since substr at size() is an empty view. For "a=1&b" start
  // goes 0, 4, 6, and 6 is past the size of 5, so the loop ends.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (!pair.empty()) {
      if (equals == std::string_view::npos)
        fields[PercentDecode(pair)] = std::string();
      else
        fields[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
    }
    start = end + 1;
  }
  return fields;
}

// The key text of a service, from the same settings the client reads.
std::string KeyOf(const std::string& serviceName) {
  // Every name other than MIREL_SERVICE_NAME, an empty one included, gets the platform key. Handle
  // expects that fetching a key may throw.
  return serviceName == PelGlobal::MIREL_SERVICE_NAME ? PayloadKeys::GameServerKey() : PayloadKeys::PlatformKey();
}

}  // namespace

// The controls, the tables and what arrived are guarded by the base's mutex.
struct PlatformServer::Impl : RecordingServer<Received> {
  explicit Impl(Options o) : RecordingServer("platform server"), options(std::move(o)) {}

  Options options;
  // Sent as it is, without enciphering, for as long as answerCount is above zero.
  std::string answerBody;
  int answerCount = 0;
  // Templates held in memory only. MailList copies them into the mail table when a player first
  // lists mail, so one added later does not reach players already welcomed.
  std::vector<Mail> welcomeMail;

  // The mail list carries its times as decimal text, while getCurrentTime answers a number.
  static std::string TimeText(int64_t seconds) { return std::to_string(seconds); }

  // Lists one page of a player's undeleted mail, oldest number first, after storing the welcome
  // mail if this is the player's first listing.
  json MailList(const json& data) {
    const std::string userId = Text(data, "userId");
    // The page size is held to 1..100 and the page to at least 1. A listCount of 500 becomes 100,
    // and 0 becomes 1, so LIMIT is never zero or negative.
    const int64_t count = std::max<int64_t>(1, std::min<int64_t>(WholeNumber(data, "listCount", 10), 100));
    const int64_t page = std::max<int64_t>(1, WholeNumber(data, "page", 1));
    if (!userId.empty()) {
      // The insert doubles as the test for a first visit: it changes one row for a new userId and
      // none for a known one. The row lives in the database, so a server restarted on a kept file
      // does not welcome the same player again.
      auto welcomed = db->Prepare("INSERT OR IGNORE INTO welcomed (user_id) VALUES (?1)");
      welcomed.Bind(1, userId);
      welcomed.Step();
      // Must run straight after the insert, because changes() reports on the latest INSERT, UPDATE
      // or DELETE of the connection, and StoreMail makes inserts of its own.
      auto changed = db->Prepare("SELECT changes()");
      changed.Step();
      if (changed.ColumnInt(0) > 0) {
        // Taken by value, so that setting userNo leaves the shared template unaddressed for the
        // next player.
        for (Mail mail : welcomeMail) {
          mail.userNo = userId;
          StoreMail(mail);
        }
      }
    }
    auto statement = db->Prepare(
        "SELECT no, user_no, type, title, sender, content, taken, birth_time FROM mail WHERE user_no = ?1 AND deleted = 0"
        " ORDER BY no LIMIT ?2 OFFSET ?3");
    // Pages count from 1: page 3 with a count of 10 skips (3 - 1) * 10 = 20 rows.
    statement.Bind(1, userId).Bind(2, count).Bind(3, (page - 1) * count);
    json result = json::array();
    while (statement.Step()) {
      // end_time is worked out here and not stored: birth_time plus 30 days, so a mail stored at
      // 1000 shows 2593000.
      result.push_back(json{{"no", statement.ColumnInt(0)},
                            {"user_no", statement.ColumnText(1)},
                            {"type", statement.ColumnInt(2)},
                            {"title", statement.ColumnText(3)},
                            {"sender", statement.ColumnText(4)},
                            {"content", statement.ColumnText(5)},
                            {"taken", statement.ColumnInt(6)},
                            {"birth_time", TimeText(statement.ColumnInt(7))},
                            {"end_time", TimeText(statement.ColumnInt(7) + 30 * 86400)}});
    }
    return json{{"result", result}};
  }

  // Stores the mail under a fresh number and returns it. The number in mail.no is ignored, and the
  // birth time is the server's clock at this moment. It takes no lock itself; callers hold the
  // mutex.
  int64_t StoreMail(const Mail& mail) {
    auto insert = db->Prepare(
        "INSERT INTO mail (user_no, type, title, sender, content, item, message, taken, deleted, birth_time)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.Bind(1, mail.userNo).Bind(2, mail.type).Bind(3, mail.title).Bind(4, mail.sender).Bind(5, mail.content);
    insert.Bind(6, mail.item).Bind(7, mail.message).Bind(8, mail.taken ? 1 : 0).Bind(9, mail.deleted ? 1 : 0).Bind(10, Now());
    insert.Step();
    // Gives the row of the latest insert on this connection, so no other insert may come between
    // the two statements.
    auto last = db->Prepare("SELECT last_insert_rowid()");
    last.Step();
    return last.ColumnInt(0);
  }

  // The message serves as the title too, since MailList sends the title but not the message.
  // Without a receiver nothing is stored and success is false.
  json SendMail(const json& data) {
    Mail mail;
    mail.userNo = Text(data, "recieverId");
    mail.sender = Text(data, "senderName");
    mail.message = Text(data, "message");
    mail.title = mail.message;
    // The item text is kept as it came; nothing is granted by sending it.
    mail.item = Text(data, "item");
    if (mail.userNo.empty()) return json{{"success", false}};
    const int64_t no = StoreMail(mail);
    return json{{"success", true}, {"no", no}};
  }

  // Marks a mail taken and, when isDel is the boolean true, deleted as well. Any other isDel, such
  // as the text "true" or the number 1, leaves the mail in the list.
  json ConfirmMail(const json& data) {
    const std::string mailId = Text(data, "mailId");
    const auto isDel = data.find("isDel");
    const bool remove = isDel != data.end() && isDel->is_boolean() && isDel->get<bool>();
    int64_t no = 0;
    try {
      // std::stoll throws on text without a leading number and on a value too large for it; both
      // are answered as a plain failure.
      no = std::stoll(mailId);
    } catch (const std::exception&) {
      return json{{"success", false}};
    }
    // Rows already deleted do not match, so confirming one again answers false. A mail that was
    // taken but kept still matches, and since SQLite counts matched rows even when their values
    // stay the same, confirming it again answers true.
    auto update = db->Prepare("UPDATE mail SET taken = 1, deleted = ?1 WHERE no = ?2 AND deleted = 0");
    update.Bind(1, remove ? 1 : 0).Bind(2, no);
    update.Step();
    auto changed = db->Prepare("SELECT changes()");
    changed.Step();
    return json{{"success", changed.ColumnInt(0) > 0}};
  }

  // The order of the checks decides which code a player sees. A player who has used a coupon is
  // told so even after it expired or ran out, because that check comes first. A use is recorded
  // only once every check has passed.
  json Coupon(const json& data) {
    const std::string code = Text(data, "coupon");
    const std::string userId = Text(data, "userId");
    const auto answer = [](int result) { return json{{"result", result}}; };
    if (code.empty() || code.size() > 64 || userId.empty()) return answer(kWrongCoupon);
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (const char c : code)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return answer(kWrongCoupon);
    auto find = db->Prepare("SELECT reward, expires_at, max_uses FROM coupons WHERE code = ?1");
    find.Bind(1, code);
    if (!find.Step()) return answer(kCouponDoesNotExist);
    // Parsed without exceptions; text that is not JSON leads to an empty reward list in the answer
    // below.
    const json reward = json::parse(find.ColumnText(0), nullptr, false);
    const int64_t expiresAt = find.ColumnInt(1);
    const int64_t maxUses = find.ColumnInt(2);
    auto used = db->Prepare("SELECT COUNT(*) FROM coupon_uses WHERE code = ?1 AND user_id = ?2");
    used.Bind(1, code).Bind(2, userId);
    used.Step();
    if (used.ColumnInt(0) > 0) return answer(kCouponAlreadyUsed);
    // An expiry of 0 means none. The limit itself already counts as expired: with expiresAt 1000,
    // a claim at 999 passes and one at 1000 does not.
    if (expiresAt > 0 && Now() >= expiresAt) return answer(kCouponExpired);
    // A maxUses of 0 means no limit. Uses are counted over all players: with maxUses 2, the third
    // player finds two rows and is refused.
    if (maxUses > 0) {
      auto uses = db->Prepare("SELECT COUNT(*) FROM coupon_uses WHERE code = ?1");
      uses.Bind(1, code);
      uses.Step();
      if (uses.ColumnInt(0) >= maxUses) return answer(kCouponAlreadyPaid);
    }
    auto insert = db->Prepare("INSERT INTO coupon_uses (code, user_id, used_at) VALUES (?1, ?2, ?3)");
    insert.Bind(1, code).Bind(2, userId).Bind(3, Now());
    insert.Step();
    return json{{"result", kCouponSuccess}, {"reward", reward.is_discarded() ? json::array() : reward}};
  }

  // Keeps one backup per uid. A null detail means success, and a text detail gives the reason for
  // a refusal, in which case the earlier backup stays.
  json Backup(const json& data) {
    const std::string uid = Text(data, "uid");
    const auto document = data.find("data");
    if (uid.empty()) return json{{"detail", "no uid"}};
    if (document == data.end() || !document->is_string()) return json{{"detail", "no backup data"}};
    // The stored backup must read back as JSON.
    if (json::parse(document->get<std::string>(), nullptr, false).is_discarded())
      return json{{"detail", "backup data is not JSON"}};
    // The text is stored as received, not written out again from the parsed JSON, so its spacing
    // and number forms survive.
    auto upsert = db->Prepare(
        "INSERT INTO backups (uid, data, saved_at) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(uid) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at");
    upsert.Bind(1, uid).Bind(2, document->get<std::string>()).Bind(3, Now());
    upsert.Step();
    return json{{"detail", nullptr}};
  }

  // Puts the backup into the answer as JSON, not as a string holding JSON. An empty or unknown uid
  // is answered with info 1. The parse may throw on bad text, and relies on Backup having checked
  // it before storing.
  json Restore(const json& data) const {
    const std::string uid = Text(data, "uid");
    auto find = db->Prepare("SELECT data FROM backups WHERE uid = ?1");
    find.Bind(1, uid);
    if (uid.empty() || !find.Step()) return json{{"info", 1}};
    return json{{"detail", json::parse(find.ColumnText(0))}};
  }

  // The plain answer of one function; none for an unknown function.
  std::optional<json> Answer(const std::string& function, const json& data) {
    // The names are compared exactly, case included. A new function needs a line here; without
    // one, Handle answers 404.
    if (function == "getCurrentTime") return json{{"currentTime", Now()}};
    if (function == "getMailList") return MailList(data);
    if (function == "sendMail") return SendMail(data);
    if (function == "confirmMail") return ConfirmMail(data);
    if (function == "confirmCoupon") return Coupon(data);
    if (function == "userDataBackup") return Backup(data);
    if (function == "userDataRestore") return Restore(data);
    if (function == "cryptTest") return data;
    return std::nullopt;
  }

  // Takes one request from the raw form to the reply. The scripted outcomes come first, then the
  // form, the key, the MAC, the length and the JSON are checked in that order, and only a request
  // that passes them all reaches the tables. The mutex is taken before any of this, which lets the
  // functions called from here use db without locking.
  void Handle(const std::string& rawBody, httplib::Response& response) {
    const std::map<std::string, std::string> form = ReadForm(rawBody);
    const auto field = [&form](const char* name) {
      const auto it = form.find(name);
      return it == form.end() ? std::string() : it->second;
    };
    // The data member starts as null and is filled only after the body has been read as a JSON
    // object, so a record with null data shows a request that did not get that far.
    Received record{field("serviceName"), field("function"), nullptr, 0};
    std::unique_lock lock(mutex);
    if (const std::optional<int> failure = DelayThenFailure(lock)) return Refuse(record, response, *failure, "fail");
    // Comes after the forced failures, so a request failed on purpose does not use up one of the
    // scripted answers. The form is not checked, so even a malformed request gets the scripted
    // body with status 200.
    if (answerCount > 0) {
      --answerCount;
      return Send(record, response, 200, &answerBody);
    }
    // The field helper returns empty text for a missing field and for an empty one alike, so
    // presence has to be tested on the form itself.
    if (!form.contains("serviceName") || !form.contains("function") || !form.contains("data") || !form.contains("length"))
      return Refuse(record, response, 400, "bad request: a form field is missing");
    std::string key;
    try {
      key = KeyOf(record.serviceName);
    } catch (const std::exception&) {
      return Refuse(record, response, 500, "server error: no usable key");
    }
    std::string plain;
    try {
      plain = QDCrypt::AESDecrypt256(field("data"), key, kIvSize);
    } catch (const std::exception&) {
      return Refuse(record, response, 400, "bad request: data is not cipher text");
    }
    // Tested before the trailing zero bytes are dropped, because an empty result is how a MAC
    // mismatch shows.
    if (plain.empty()) return Refuse(record, response, 400, "bad request: the MAC does not match");
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    // The length counts UTF-16 units of the trimmed text, not bytes. The text {"a":"가"} is 11
    // bytes in UTF-8 but must come with length 9. The comparison is between texts, so "09" is
    // refused.
    if (field("length") != std::to_string(platform::Utf16Length(plain)))
      return Refuse(record, response, 400, "bad request: length does not match");
    json data = json::parse(plain, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return Refuse(record, response, 400, "bad request: data is not a JSON object");
    record.data = data;
    std::optional<json> answer;
    // The lambda leaves its result in answer. A refusal is looked at first; after that, an empty
    // answer can only mean an unknown function.
    const std::optional<Refusal> refused = Transaction(record.function, [&] { answer = Answer(record.function, data); });
    if (refused) return Refuse(record, response, refused->status, refused->reason);
    if (!answer) return Refuse(record, response, 404, "unknown function");
    const std::string reply = QDCrypt::AESEncrypt256(answer->dump(), key, kIvSize);
    Send(record, response, 200, &reply);
  }
};

PlatformServer::Options PlatformServer::Options::InDataFolder(const std::filesystem::path& dataFolder) {
  Options options;
  options.databaseFile = DatabaseInDataFolder(dataFolder, kDatabaseFileName);
  return options;
}

PlatformServer::PlatformServer() : PlatformServer(Options{}) {}
PlatformServer::PlatformServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Stop comes before impl_ is destroyed, because the request handler set up in Start reaches impl_
// through this.
PlatformServer::~PlatformServer() { Stop(); }

std::unique_ptr<PlatformServer> PlatformServer::StartLoopback() { return StartLoopback(Options{}); }

std::unique_ptr<PlatformServer> PlatformServer::StartLoopback(Options options) {
  return StartedOrNull<PlatformServer>(std::move(options));
}

bool PlatformServer::Start() {
  Impl& s = *impl_;
  // The tables are opened before the listener starts, so no request can arrive while db is
  // missing.
  if (!s.OpenTables(s.options.databaseFile, kTables)) return false;
  s.http.set_payload_max_length(kMaxBodyBytes);
  // The body is read raw through the content reader: the HTTP layer's own form parsing caps
  // form bodies far below a backup's size, and would decode "+" as a space.
  s.http.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& response,
                               const httplib::ContentReader& reader) {
    std::string body;
    const bool read = reader([&body](const char* data, size_t size) {
      // Checked before the append, so body never grows past the limit; a body of exactly
      // kMaxBodyBytes is accepted. Returning false ends the read, and the request is then answered
      // 413 without reaching Handle, so it leaves no record.
      if (body.size() + size > kMaxBodyBytes) return false;
      body.append(data, size);
      return true;
    });
    if (!read) {
      response.status = 413;
      response.set_content("request body larger than the limit", "text/plain");
      return;
    }
    impl_->Handle(body, response);
  });
  return s.Listen(s.options.port);
}

void PlatformServer::Stop() { impl_->Stop(); }

bool PlatformServer::IsRunning() const { return impl_->IsRunning(); }
int PlatformServer::Port() const { return impl_->Port(); }
// The handler matches every path, so "/platform" does not choose anything; the service and
// function come from the form.
std::string PlatformServer::Address() const { return "http://127.0.0.1:" + std::to_string(impl_->Port()) + "/platform"; }

void PlatformServer::SetReplyDelay(std::chrono::milliseconds delay) { impl_->SetReplyDelay(delay); }
void PlatformServer::FailNext(int status, int count) { impl_->FailNext(status, count); }

// Replaces whatever an earlier call had left, both body and count; a count of 0 cancels it.
void PlatformServer::AnswerNextWith(std::string body, int count) {
  std::lock_guard lock(impl_->mutex);
  impl_->answerBody = std::move(body);
  impl_->answerCount = count;
}

void PlatformServer::SetUtcTime(std::optional<int64_t> unixSeconds) { impl_->SetUtcTime(unixSeconds); }

// A coupon with the same code is replaced, but its rows in coupon_uses stay: earlier users remain
// used up and still count towards the new maxUses. Nothing is stored while the tables are not
// open.
void PlatformServer::AddCoupon(const Coupon& coupon) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  auto insert = impl_->db->Prepare(
      "INSERT OR REPLACE INTO coupons (code, reward, expires_at, max_uses) VALUES (?1, ?2, ?3, ?4)");
  insert.Bind(1, coupon.code).Bind(2, coupon.reward.dump()).Bind(3, coupon.expiresAt).Bind(4, coupon.maxUses);
  insert.Step();
}

// Appends without looking for duplicates, so the same mail added twice reaches each new player
// twice.
void PlatformServer::AddWelcomeMail(Mail mail) {
  std::lock_guard lock(impl_->mutex);
  impl_->welcomeMail.push_back(std::move(mail));
}

// Takes no lock here, since AddCoupon and AddWelcomeMail each take the mutex themselves. Entries
// are added as they are read, so when a later one is malformed the result is false but the earlier
// ones remain.
bool PlatformServer::LoadSampleFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  const json sample = json::parse(in, nullptr, false);
  if (!in.is_open() || sample.is_discarded() || !sample.is_object()) {
    platform::Log::Error("platform server: the sample file does not read: " + file.string());
    return false;
  }
  try {
    for (const json& each : sample.value("coupons", json::array())) {
      Coupon coupon;
      // The code is the one required member: at() throws when it is missing, while value() falls
      // back to a default. A member of the wrong type throws in both cases and ends the load.
      coupon.code = each.at("code").get<std::string>();
      coupon.reward = each.value("reward", json::array());
      coupon.expiresAt = each.value("expiresAt", int64_t{0});
      coupon.maxUses = each.value("maxUses", int64_t{0});
      AddCoupon(coupon);
    }
    for (const json& each : sample.value("welcomeMail", json::array())) {
      Mail mail;
      mail.type = each.value("type", 0);
      mail.title = each.value("title", std::string());
      mail.sender = each.value("sender", std::string());
      mail.content = each.value("content", std::string("[]"));
      AddWelcomeMail(std::move(mail));
    }
  } catch (const json::exception& e) {
    platform::Log::Error("platform server: the sample file does not read: " + file.string() + ": " + e.what());
    return false;
  }
  return true;
}

// Returns the new mail's number, or 0 when the tables are not open; stored mail is numbered from
// 1, so 0 cannot be mistaken for one.
int64_t PlatformServer::AddMail(Mail mail) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return 0;
  return impl_->StoreMail(mail);
}

// Unlike the list a client gets, this includes deleted mail and covers all players, without
// paging.
std::vector<PlatformServer::Mail> PlatformServer::Mails() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<Mail> mails;
  if (!impl_->db) return mails;
  auto statement = impl_->db->Prepare(
      "SELECT no, user_no, type, title, sender, content, item, message, taken, deleted FROM mail ORDER BY no");
  while (statement.Step()) {
    Mail mail;
    mail.no = statement.ColumnInt(0);
    mail.userNo = statement.ColumnText(1);
    mail.type = static_cast<int32_t>(statement.ColumnInt(2));
    mail.title = statement.ColumnText(3);
    mail.sender = statement.ColumnText(4);
    mail.content = statement.ColumnText(5);
    mail.item = statement.ColumnText(6);
    mail.message = statement.ColumnText(7);
    mail.taken = statement.ColumnInt(8) != 0;
    mail.deleted = statement.ColumnInt(9) != 0;
    mails.push_back(std::move(mail));
  }
  return mails;
}

// Gives the stored text itself, unparsed, so a caller can compare it with exactly what was sent.
std::optional<std::string> PlatformServer::Backup(const std::string& uid) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return std::nullopt;
  auto find = impl_->db->Prepare("SELECT data FROM backups WHERE uid = ?1");
  find.Bind(1, uid);
  if (!find.Step()) return std::nullopt;
  return find.ColumnText(0);
}

std::vector<std::string> PlatformServer::CouponUsers(const std::string& code) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> users;
  if (!impl_->db) return users;
  auto statement = impl_->db->Prepare("SELECT user_id FROM coupon_uses WHERE code = ?1 ORDER BY user_id");
  statement.Bind(1, code);
  while (statement.Step()) users.push_back(statement.ColumnText(0));
  return users;
}

// Returns a copy made under the mutex, so the caller can go through it while requests keep
// arriving.
std::vector<PlatformServer::Received> PlatformServer::ReceivedRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

std::string PlatformServer::Summary() const {
  std::map<std::string, int> counts;
  // ReceivedRequests takes and releases the mutex by itself, so this loop has to stay ahead of the
  // lock below; calling it with the mutex held would lock it twice.
  for (const Received& r : ReceivedRequests()) ++counts[r.function];
  std::ostringstream text;
  for (const auto& [function, count] : counts) text << function << ": " << count << "\n";
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return text.str();
  const auto count = [this](const char* sql) {
    auto statement = impl_->db->Prepare(sql);
    statement.Step();
    return statement.ColumnInt(0);
  };
  // The mail figure counts every row, deleted ones too, and "confirmed" counts those taken,
  // whether or not they were deleted.
  text << "stored: backups " << count("SELECT COUNT(*) FROM backups") << ", coupon uses "
       << count("SELECT COUNT(*) FROM coupon_uses") << ", mail " << count("SELECT COUNT(*) FROM mail") << " ("
       << count("SELECT COUNT(*) FROM mail WHERE taken = 1") << " confirmed)\n";
  return text.str();
}

}  // namespace servers
