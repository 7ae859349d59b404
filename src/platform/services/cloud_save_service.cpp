/*
 * Stores each player's JSON items in the same SQLite file as the authentication service, over a
 * connection of its own that opens on first use. Each call reads the signed-in player from auth_
 * straight away and captures it with copies of the arguments; the job on worker_ then checks them
 * and runs the SQL through Store. A missing player or bad argument is therefore reported as a
 * failed task, not as an exception from the call.
 */
#include "platform/services/cloud_save_service.h"

#include "platform/crypto.h"
#include "platform/services/authentication_service.h"
#include "platform/services/service_worker.h"
#include "platform/services/sqlite_database.h"

namespace platform {

namespace {

using Keys = std::vector<std::string>;
using Locks = std::map<std::string, std::string>;

// Made afresh for each written key, even when the value is unchanged; it is random, so it carries
// no order.
std::string NewWriteLock() { return crypto::RandomHex(8); }

void CheckKey(const std::string& key) {
  // The length is tested here and the characters below, so an empty key fails although the loop
  // never runs. "save_1" passes; "save.1", a key with any non-ASCII byte, and one of 256
  // characters are refused.
  bool valid = !key.empty() && key.size() <= EmbeddedCloudSaveService::kMaxKeyLength;
  for (char c : key)
    valid = valid && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
  if (!valid)
    throw ServiceException(ServiceErrorKind::Validation,
                           "A key must be 1 to 255 letters, digits, '_' or '-'.");
}

}  // namespace

struct EmbeddedCloudSaveService::Store {
  std::filesystem::path file;
  std::unique_ptr<SqliteDatabase> db;

  SqliteDatabase& Db() {
    // Opened by the first operation, so no initialize call is needed. db is assigned only after
    // the tables exist, so a failed attempt is repeated by the next operation.
    if (!db) {
      auto opened = std::make_unique<SqliteDatabase>(file);
      opened->Execute(
          "CREATE TABLE IF NOT EXISTS cloud_items (player_id TEXT NOT NULL, key TEXT NOT NULL,"
          " value_json TEXT NOT NULL, write_lock TEXT NOT NULL, PRIMARY KEY (player_id, key));"
          "CREATE TABLE IF NOT EXISTS custom_items (custom_id TEXT NOT NULL, key TEXT NOT NULL,"
          " value_json TEXT NOT NULL, write_lock TEXT NOT NULL, PRIMARY KEY (custom_id, key));");
      db = std::move(opened);
    }
    return *db;
  }

  // sql must have exactly one parameter, the owner, and give the key in its first column; the
  // order of the result is that of the query.
  Keys KeysOf(const char* sql, const std::string& owner) {
    auto statement = Db().Prepare(sql);
    statement.Bind(1, owner);
    Keys keys;
    while (statement.Step()) keys.push_back(statement.ColumnText(0));
    return keys;
  }

  // Reads all of the player's rows and filters here. A null only means no filter, while an empty
  // set matches nothing and gives an empty map.
  CloudSaveItems Items(const std::string& player, const std::set<std::string>* only) {
    auto statement = Db().Prepare("SELECT key, value_json, write_lock FROM cloud_items WHERE player_id = ? ORDER BY key");
    statement.Bind(1, player);
    CloudSaveItems items;
    while (statement.Step()) {
      CloudSaveItem item{statement.ColumnText(0), statement.ColumnText(1), statement.ColumnText(2)};
      if (only != nullptr && !only->contains(item.key)) continue;
      // Copied before the move below, because the map key and the item both need it.
      std::string key = item.key;
      items.emplace(std::move(key), std::move(item));
    }
    return items;
  }
};

// auth is held by reference and must outlive this service. store_ is declared before worker_ and
// so outlives it, as the jobs use a raw Store pointer.
EmbeddedCloudSaveService::EmbeddedCloudSaveService(Dispatcher& dispatcher, std::filesystem::path dataFolder,
                                                   const AuthenticationService& auth)
    : auth_(auth), store_(std::make_unique<Store>()), worker_(std::make_unique<ServiceWorker>(dispatcher)) {
  store_->file = std::move(dataFolder) / EmbeddedAuthenticationService::kDatabaseFileName;
}

EmbeddedCloudSaveService::~EmbeddedCloudSaveService() = default;

std::optional<std::string> EmbeddedCloudSaveService::CurrentPlayer() const {
  // Checked first because playerId() throws std::logic_error when signed out; an empty result lets
  // the job fail the task instead.
  if (!auth_.isSignedIn()) return std::nullopt;
  return auth_.playerId();
}

namespace {

// Returns a reference into the optional it is given, so the result is valid only while the job's
// captured player is.
const std::string& SignedInPlayer(const std::optional<std::string>& player) {
  if (!player) throw ServiceException(ServiceErrorKind::Other, "The player is not signed in.");
  return *player;
}

}  // namespace

ServiceTask<std::vector<std::string>> EmbeddedCloudSaveService::ListAllKeysAsync() {
  Store* store = store_.get();
  return worker_->Run<Keys>([store, player = CurrentPlayer()] {
    return store->KeysOf("SELECT key FROM cloud_items WHERE player_id = ? ORDER BY key", SignedInPlayer(player));
  });
}

ServiceTask<CloudSaveItems> EmbeddedCloudSaveService::LoadAllAsync() {
  Store* store = store_.get();
  return worker_->Run<CloudSaveItems>(
      [store, player = CurrentPlayer()] { return store->Items(SignedInPlayer(player), nullptr); });
}

ServiceTask<CloudSaveItems> EmbeddedCloudSaveService::LoadAsync(const std::set<std::string>& keys) {
  Store* store = store_.get();
  return worker_->Run<CloudSaveItems>([store, player = CurrentPlayer(), keys] {
    const std::string& owner = SignedInPlayer(player);
    // One invalid key fails the whole load, whereas a valid key that is not stored is just left
    // out of the answer.
    for (const auto& key : keys) CheckKey(key);
    return store->Items(owner, &keys);
  });
}

ServiceTask<std::map<std::string, std::string>> EmbeddedCloudSaveService::SaveAsync(
    const CloudSaveValues& values) {
  Store* store = store_.get();
  return worker_->Run<Locks>([store, player = CurrentPlayer(), values] {
    const std::string& owner = SignedInPlayer(player);
    if (values.empty()) throw ServiceException(ServiceErrorKind::Validation, "Nothing to save.");
    // All entries are checked and printed before the transaction starts, so a bad one leaves the
    // stored items untouched.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values) {
      CheckKey(key);
      std::string text = value.dump();
      // Measures the printed JSON, quotes and escapes included: 5,242,880 bytes is accepted and
      // one more is refused.
      if (text.size() > kMaxValueBytes)
        throw ServiceException(ServiceErrorKind::Validation, "The value of " + key + " is too large.");
      texts.emplace(key, std::move(text));
    }
    Locks locks;
    store->Db().Transaction([&] {
      // Inserts a new key or overwrites the existing row's value and lock, without comparing the
      // old lock.
      auto upsert = [&](const std::string& key, const std::string& text, const std::string& lock) {
        store->Db()
            .Prepare(
                "INSERT INTO cloud_items (player_id, key, value_json, write_lock) VALUES (?, ?, ?, ?)"
                " ON CONFLICT (player_id, key) DO UPDATE SET value_json = excluded.value_json,"
                " write_lock = excluded.write_lock")
            .Bind(1, owner)
            .Bind(2, key)
            .Bind(3, text)
            .Bind(4, lock)
            .Step();
      };
      for (const auto& [key, text] : texts) {
        std::string lock = NewWriteLock();
        upsert(key, text, lock);
        locks.emplace(key, std::move(lock));
      }
    });
    return locks;
  });
}

ServiceTask<std::vector<std::string>> EmbeddedCloudSaveService::ListAllCustomKeysAsync(const std::string& customId) {
  Store* store = store_.get();
  return worker_->Run<Keys>([store, player = CurrentPlayer(), customId] {
    // Only demands that someone is signed in; the keys themselves are chosen by customId alone.
    SignedInPlayer(player);
    if (customId.empty()) throw ServiceException(ServiceErrorKind::Validation, "The custom id is empty.");
    return store->KeysOf("SELECT key FROM custom_items WHERE custom_id = ? ORDER BY key", customId);
  });
}

}  // namespace platform
