/*
 * Signs players in against a SQLite file. Each task captures what it needs, does its database work
 * on a Store through worker_, and hands the outcome to a function that updates Session, which the
 * getters read under its mutex. InitializeAsync has to open the store before the other tasks,
 * since Store::Db throws NotInitialized until then. SignOut leaves this path: it changes Session
 * directly and clears the file over a separate connection, without the worker.
 */
#include "platform/services/authentication_service.h"

#include <algorithm>
#include <mutex>

#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/identity_token.h"
#include "platform/services/service_worker.h"
#include "platform/services/sqlite_database.h"

namespace platform {

namespace {

constexpr const char* kGoogleProvider = AuthenticationService::kGoogleProviderId;

// The store keeps only digests of session tokens, so the file alone signs no one in elsewhere.
std::string TokenDigest(std::string_view token) {
  // Unsalted on purpose of lookup: the same token has to give the same text each time, because
  // sessions rows are found by comparing digests.
  const crypto::Digest digest = crypto::Sha256(crypto::AsBytes(token));
  return crypto::Base64Encode(digest);
}

}  // namespace

// What the main thread sees.
struct EmbeddedAuthenticationService::Session {
  // Guards the three fields below. cachedSession and playerId are independent: after
  // InitializeAsync, or after SignOut(false), a session can be cached while no player is signed
  // in.
  mutable std::mutex mutex;
  bool cachedSession = false;
  std::optional<std::string> playerId;
  std::vector<std::string> providers;
};

// Worker side only.
struct EmbeddedAuthenticationService::Store {
  std::filesystem::path file;
  std::unique_ptr<SqliteDatabase> db;

  // Unlike Open, this never creates the database, so a task that runs before initialization fails
  // instead of opening the file by itself.
  SqliteDatabase& Db() {
    if (!db) throw ServiceException(ServiceErrorKind::NotInitialized, "The game services are not initialized.");
    return *db;
  }

  void Open() {
    // A repeated InitializeAsync keeps the connection that is already open.
    if (db) return;
    auto opened = std::make_unique<SqliteDatabase>(file);
    // identity_links is unique in both directions: one Google subject leads to one player, and one
    // player has at most one subject per provider. The CHECK on slot together with its primary key
    // limits device_session to a single row.
    opened->Execute(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY);"
        "CREATE TABLE IF NOT EXISTS identity_links (provider TEXT NOT NULL, subject TEXT NOT NULL,"
        " player_id TEXT NOT NULL REFERENCES players(id), PRIMARY KEY (provider, subject),"
        " UNIQUE (player_id, provider));"
        "CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY,"
        " player_id TEXT NOT NULL REFERENCES players(id));"
        "CREATE TABLE IF NOT EXISTS device_session (slot INTEGER PRIMARY KEY CHECK (slot = 0),"
        " token TEXT NOT NULL);");
    // Stored only once the tables exist, so a failure above leaves db null and a later
    // InitializeAsync can try again.
    db = std::move(opened);
  }

  std::optional<std::string> CachedToken() { return CachedTokenIn(Db()); }

  static std::optional<std::string> CachedTokenIn(SqliteDatabase& db) {
    auto statement = db.Prepare("SELECT token FROM device_session WHERE slot = 0");
    if (!statement.Step()) return std::nullopt;
    return statement.ColumnText(0);
  }

  // Empty when the token has no sessions row, which SignInAnonymouslyAsync treats as a stale
  // session.
  std::optional<std::string> PlayerOfSession(std::string_view token) {
    auto statement = Db().Prepare("SELECT player_id FROM sessions WHERE token_digest = ?");
    statement.Bind(1, TokenDigest(token));
    if (!statement.Step()) return std::nullopt;
    return statement.ColumnText(0);
  }

  std::optional<std::string> LinkedPlayer(std::string_view provider, std::string_view subject) {
    auto statement = Db().Prepare("SELECT player_id FROM identity_links WHERE provider = ? AND subject = ?");
    statement.Bind(1, provider).Bind(2, subject);
    if (!statement.Step()) return std::nullopt;
    return statement.ColumnText(0);
  }

  std::vector<std::string> ProvidersOf(std::string_view player) {
    auto statement = Db().Prepare("SELECT provider FROM identity_links WHERE player_id = ? ORDER BY provider");
    statement.Bind(1, player);
    std::vector<std::string> providers;
    while (statement.Step()) providers.push_back(statement.ColumnText(0));
    return providers;
  }

  std::string NewPlayer() {
    std::string id = Device::NewIdentifierHex(14);
    Db().Prepare("INSERT INTO players (id) VALUES (?)").Bind(1, id).Step();
    return id;
  }

  // A plain INSERT, so a duplicate breaks a table constraint. Callers check LinkedPlayer first,
  // inside the same transaction.
  void Link(std::string_view provider, std::string_view subject, std::string_view player) {
    Db().Prepare("INSERT INTO identity_links (provider, subject, player_id) VALUES (?, ?, ?)")
        .Bind(1, provider)
        .Bind(2, subject)
        .Bind(3, player)
        .Step();
  }

  // A new session for the player, cached as this device's (the earlier one is ended).
  void StartSession(std::string_view player) {
    // Has to come before the inserts: slot 0 may still be taken, and the old token is needed to
    // find the sessions row to delete. Callers wrap the whole method in a transaction, so the old
    // session is not lost without a new one replacing it.
    ForgetDeviceSession();
    const std::string token = crypto::RandomHex(32);
    Db().Prepare("INSERT INTO sessions (token_digest, player_id) VALUES (?, ?)").Bind(1, TokenDigest(token)).Bind(2, player).Step();
    Db().Prepare("INSERT INTO device_session (slot, token) VALUES (0, ?)").Bind(1, token).Step();
  }

  void ForgetDeviceSession() { ForgetDeviceSessionIn(Db()); }

  // Takes the connection as a parameter so that SignOut can use it without a Store. The token is
  // read before device_session is emptied, because it is the only key to the matching sessions
  // row.
  static void ForgetDeviceSessionIn(SqliteDatabase& db) {
    if (auto token = CachedTokenIn(db))
      db.Prepare("DELETE FROM sessions WHERE token_digest = ?").Bind(1, TokenDigest(*token)).Step();
    db.Execute("DELETE FROM device_session");
  }
};

// Only the path is set here; the file is opened later by InitializeAsync. worker_ is declared
// after store_ and is therefore destroyed before it, which matters because the jobs hold a raw
// Store pointer.
EmbeddedAuthenticationService::EmbeddedAuthenticationService(Dispatcher& dispatcher, std::filesystem::path dataFolder)
    : session_(std::make_shared<Session>()), store_(std::make_unique<Store>()), worker_(std::make_unique<ServiceWorker>(dispatcher)) {
  store_->file = std::move(dataFolder) / kDatabaseFileName;
}

EmbeddedAuthenticationService::~EmbeddedAuthenticationService() = default;

ServiceTask<NoResult> EmbeddedAuthenticationService::InitializeAsync() {
  Store* store = store_.get();
  auto session = session_;
  // Carries the answer from the database job to the function that updates Session, since the
  // task's own result is an empty NoResult.
  auto cached = std::make_shared<bool>(false);
  return worker_->Run<NoResult>(
      [store, cached] {
        store->Open();
        *cached = store->CachedToken().has_value();
        return NoResult{};
      },
      [session, cached](const NoResult&) {
        std::lock_guard lock(session->mutex);
        session->cachedSession = *cached;
      });
}

namespace {

// Turns a token that fails verification into an Authentication error, so callers below only see
// claims that passed.
IdentityClaims VerifiedClaimsOf(const std::string& idToken) {
  auto claims = IdentityToken::Verify(idToken);
  if (!claims) throw ServiceException(ServiceErrorKind::Authentication, "The identity token is not valid.");
  return *claims;
}

}  // namespace

std::function<void(const std::string&)> EmbeddedAuthenticationService::SignedInApplier(
    std::shared_ptr<std::vector<std::string>> providers) const {
  // Captures the shared Session rather than this, so the function stays usable if the service is
  // destroyed first. providers is a shared pointer because the job fills it after this function
  // has been made; it is read only when the function is called.
  return [session = session_, providers](const std::string& player) {
    std::lock_guard lock(session->mutex);
    session->playerId = player;
    session->providers = *providers;
    session->cachedSession = true;
  };
}

ServiceTask<std::string> EmbeddedAuthenticationService::SignInAnonymouslyAsync() {
  Store* store = store_.get();
  auto providers = std::make_shared<std::vector<std::string>>();
  return worker_->Run<std::string>(
      [store, providers] {
        std::string player;
        bool stale = false;
        // Looking up the token and creating a player share one transaction, so a new player is
        // never stored without its session.
        store->Db().Transaction([&] {
          if (auto token = store->CachedToken()) {
            if (auto known = store->PlayerOfSession(*token)) {
              player = *known;
            } else {
              // Forgotten (and committed), so the next attempt starts a new player.
              store->ForgetDeviceSession();
              stale = true;
            }
            return;
          }
          player = store->NewPlayer();
          store->StartSession(player);
        });
        // Thrown after the transaction has ended, since an exception inside it would put the
        // deletion of the stale session at risk. Example: token T is cached but has no sessions
        // row; this call removes T and fails, and the next call finds no token and creates a
        // player.
        if (stale) throw ServiceException(ServiceErrorKind::Authentication, "The cached session is no longer valid.");
        *providers = store->ProvidersOf(player);
        return player;
      },
      SignedInApplier(providers));
}

ServiceTask<std::string> EmbeddedAuthenticationService::SignInWithGoogleAsync(const std::string& idToken) {
  Store* store = store_.get();
  auto providers = std::make_shared<std::vector<std::string>>();
  return worker_->Run<std::string>(
      [store, idToken, providers] {
        store->Db();  // not initialised comes before a refused token
        const IdentityClaims claims = VerifiedClaimsOf(idToken);
        std::string player;
        // An unknown subject gets player, link and session together or not at all. A known one
        // gets only a new session, which replaces the device's earlier one even if that belonged
        // to a guest.
        store->Db().Transaction([&] {
          if (auto linked = store->LinkedPlayer(kGoogleProvider, claims.subject)) {
            player = *linked;
          } else {
            player = store->NewPlayer();
            store->Link(kGoogleProvider, claims.subject, player);
          }
          store->StartSession(player);
        });
        *providers = store->ProvidersOf(player);
        return player;
      },
      SignedInApplier(providers));
}

ServiceTask<NoResult> EmbeddedAuthenticationService::LinkWithGoogleAsync(const std::string& idToken) {
  Store* store = store_.get();
  std::optional<std::string> player;
  {
    // The player is fixed when the call is made, so a sign-out or switch before the job runs does
    // not change who gets linked.
    std::lock_guard lock(session_->mutex);
    player = session_->playerId;
  }
  return worker_->Run<NoResult>([store, idToken, player] {
    // Called for its exception alone: NotInitialized takes precedence over the signed-out and
    // bad-token errors.
    store->Db();
    if (!player) throw ServiceException(ServiceErrorKind::Authentication, "The player is not signed in.");
    const IdentityClaims claims = VerifiedClaimsOf(idToken);
    store->Db().Transaction([&] {
      // Three outcomes for a subject already stored or not: linked to another player gives
      // AlreadyLinked, linked to this player succeeds without a write, and unlinked goes on to the
      // check below.
      if (auto linked = store->LinkedPlayer(kGoogleProvider, claims.subject)) {
        if (*linked != *player)
          throw ServiceException(ServiceErrorKind::AlreadyLinked, "The account is already linked with another player.");
        return;  // linked with this player already
      }
      // Without this check, a player who has a different Google subject would hit the UNIQUE
      // (player_id, provider) constraint and get a database error instead of this message.
      auto other = store->Db().Prepare("SELECT 1 FROM identity_links WHERE player_id = ? AND provider = ?");
      other.Bind(1, *player).Bind(2, kGoogleProvider);
      if (other.Step())
        throw ServiceException(ServiceErrorKind::Other, "The player is already linked with another account of that provider.");
      store->Link(kGoogleProvider, claims.subject, *player);
    });
    return NoResult{};
  },
  [session = session_, player](const NoResult&) {
    std::lock_guard lock(session->mutex);
    if (session->playerId != player) return;  // signed out or switched meanwhile
    auto& providers = session->providers;
    // Linking the same account twice succeeds, so the provider may be in the list already and must
    // not appear twice.
    if (std::find(providers.begin(), providers.end(), kGoogleProvider) == providers.end()) providers.push_back(kGoogleProvider);
  });
}

bool EmbeddedAuthenticationService::isSignedIn() const {
  std::lock_guard lock(session_->mutex);
  return session_->playerId.has_value();
}

std::string EmbeddedAuthenticationService::playerId() const {
  std::lock_guard lock(session_->mutex);
  if (!session_->playerId) throw std::logic_error("The player is not signed in.");
  return *session_->playerId;
}

bool EmbeddedAuthenticationService::sessionTokenExists() const {
  std::lock_guard lock(session_->mutex);
  return session_->cachedSession;
}

std::vector<std::string> EmbeddedAuthenticationService::linkedIdentities() const {
  std::lock_guard lock(session_->mutex);
  // Returns a copy, so the caller can use it after the lock is released.
  return session_->playerId ? session_->providers : std::vector<std::string>{};
}

void EmbeddedAuthenticationService::SignOut(bool clearCredentials) {
  {
    // The lock covers only the memory state and is released before the file work, so getters do
    // not wait for the database.
    std::lock_guard lock(session_->mutex);
    session_->playerId.reset();
    session_->providers.clear();
    if (clearCredentials) session_->cachedSession = false;
  }
  if (!clearCredentials) return;
  // At once, on a connection of its own, so that whatever opens the folder next finds it cleared.
  std::error_code missing;
  // With no file there is no session to clear. The error_code overload reports a failed check as
  // false instead of throwing.
  if (!std::filesystem::exists(store_->file, missing)) return;
  try {
    SqliteDatabase db(store_->file);
    db.Transaction([&db] {
      // The file may exist without this table, because the cloud save service opens the same file
      // and creates only its own tables.
      if (db.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'device_session'").Step()) Store::ForgetDeviceSessionIn(db);
    });
  } catch (const std::exception& e) {
    // Failure is logged, not thrown: the player is already signed out in memory, but the stored
    // session may remain.
    Log::Exception(std::string("Sign-out could not clear the cached session: ") + e.what());
  }
}

}  // namespace platform
