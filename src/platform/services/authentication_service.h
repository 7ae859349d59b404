#pragma once
// The hosted game services' authentication: every player is a player of the services, signed in
// anonymously (a guest) or with a Google identity token, and a signed-in guest may link a Google
// account so that another device can sign in as the same player. The tasks end on the main thread
// on a later frame; the signed-in state changes just before a sign-in task's callbacks run.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/service_task.h"
#include "platform/services/service_worker.h"

namespace platform {

class AuthenticationService {
 public:
  // The provider id reported for Google identities.
  static constexpr const char* kGoogleProviderId = "google";

  virtual ~AuthenticationService() = default;

  // Must end first; every other task fails with NotInitialized before it has.
  virtual ServiceTask<NoResult> InitializeAsync() = 0;
  // Signs in as the player of this device's cached session, or as a new player when none is
  // cached. Answers the player id.
  virtual ServiceTask<std::string> SignInAnonymouslyAsync() = 0;
  // Signs in as the player linked with the token's Google account (a new player linked with it when
  // none is). A token the services did not issue fails with Authentication. Answers the player id.
  virtual ServiceTask<std::string> SignInWithGoogleAsync(const std::string& idToken) = 0;
  // Links the signed-in player with the token's Google account. AlreadyLinked when that account
  // belongs to another player; Authentication when signed out or the token is refused.
  virtual ServiceTask<NoResult> LinkWithGoogleAsync(const std::string& idToken) = 0;

  virtual bool isSignedIn() const = 0;
  // Throws std::logic_error when signed out.
  virtual std::string playerId() const = 0;
  // This device keeps a session that an anonymous sign-in will resume.
  virtual bool sessionTokenExists() const = 0;
  // The provider ids of the identities linked with the signed-in player, as of its sign-in and
  // its links since; empty for an anonymous player or when signed out.
  virtual std::vector<std::string> linkedIdentities() const = 0;
  // Signed out at once; clearing the credentials also forgets this device's session, so the next
  // anonymous sign-in makes a new player.
  virtual void SignOut(bool clearCredentials) = 0;
};


// The embedded default: players, their Google links and sessions in SQLite in the data folder
// (kDatabaseFileName), with this device's session kept there too. Work runs on its own worker.
class EmbeddedAuthenticationService : public AuthenticationService {
 public:
  static constexpr const char* kDatabaseFileName = "game_services.sqlite3";

  EmbeddedAuthenticationService(Dispatcher& dispatcher, std::filesystem::path dataFolder);
  ~EmbeddedAuthenticationService() override;

  ServiceTask<NoResult> InitializeAsync() override;
  ServiceTask<std::string> SignInAnonymouslyAsync() override;
  ServiceTask<std::string> SignInWithGoogleAsync(const std::string& idToken) override;
  ServiceTask<NoResult> LinkWithGoogleAsync(const std::string& idToken) override;
  bool isSignedIn() const override;
  std::string playerId() const override;
  bool sessionTokenExists() const override;
  std::vector<std::string> linkedIdentities() const override;
  void SignOut(bool clearCredentials) override;

  // Tests: the hooks on the next operation (FailNext, CancelNext, HoldNext, Release).
  ServiceWorker& testHooks() { return *worker_; }

 private:
  struct Session;
  struct Store;
  // Marks the player signed in with those identities, with this device's session cached.
  std::function<void(const std::string&)> SignedInApplier(std::shared_ptr<std::vector<std::string>> providers) const;
  std::shared_ptr<Session> session_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<ServiceWorker> worker_;
};

}  // namespace platform
