#pragma once
// The hosted game services the game starts: sign-in and cloud save embedded in the data folder,
// remote configuration read from the content folder, the Google sign-in stand-in. Start hands them
// to the sign-in manager, the cloud-save client, the save road and the main scene's configuration
// fetch; the destructor takes them back and must run before the engine's dispatcher goes, since
// their workers complete through it.
#include <filesystem>
#include <memory>

#include "platform/services/authentication_service.h"
#include "platform/services/cloud_save_service.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/remote_config_service.h"

namespace platform {
class Engine;
}

namespace app {

class GameServices {
 public:
  // The live services, or nullptr.
  static GameServices* Current();

  GameServices(platform::Engine& engine, const std::filesystem::path& dataFolder);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Installs the services in the managers that use them (the managers are made when missing).
  void Start();

  platform::AuthenticationService& authentication() { return *authentication_; }
  platform::CloudSaveService& cloudSave() { return *cloudSave_; }
  platform::RemoteConfigService& remoteConfig() { return *remoteConfig_; }
  platform::GoogleSignIn& googleSignIn() { return *google_; }

 private:
  std::unique_ptr<platform::EmbeddedAuthenticationService> authentication_;
  std::unique_ptr<platform::EmbeddedCloudSaveService> cloudSave_;
  std::unique_ptr<platform::EmbeddedRemoteConfigService> remoteConfig_;
  std::unique_ptr<platform::GoogleSignIn> google_;
  bool started_ = false;
};

}  // namespace app
