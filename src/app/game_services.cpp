/*
 * Builds the sign-in, cloud-save, remote-configuration and Google sign-in services, lends them to
 * the managers as raw pointers, and withdraws them before they are destroyed. Ownership stays with
 * the GameServices object, so the lent pointers are good only for its lifetime. Constructing it
 * already makes it current, but the managers get the services only from Start.
 */
#include "app/game_services.h"

#include "app/scenes/main_scene.h"
#include "net/auth_manager.h"
#include "net/cloud_save_manager.h"
#include "net/google_authorizer.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"

namespace app {

namespace {
GameServices* gCurrent = nullptr;
}

GameServices* GameServices::Current() { return gCurrent; }

GameServices::GameServices(platform::Engine& engine, const std::filesystem::path& dataFolder)
    : authentication_(std::make_unique<platform::EmbeddedAuthenticationService>(engine.dispatcher(), dataFolder)),
      cloudSave_(std::make_unique<platform::EmbeddedCloudSaveService>(engine.dispatcher(), dataFolder, *authentication_)),
      remoteConfig_(std::make_unique<platform::EmbeddedRemoteConfigService>(
          engine.dispatcher(), std::filesystem::path(platform::Assets::ContentFolder()) / "services" / "remote_config.json")),
      google_(std::make_unique<platform::GoogleSignIn>(engine.dispatcher())) {
  gCurrent = this;
}

GameServices::~GameServices() {
  if (started_) {
    AuthManager::UseServices(nullptr, nullptr);
    GoogleAuthorizer::UseGoogleSignIn(nullptr);
    // HasInstance is asked first so that teardown does not create the manager. A service that
    // someone else installed since is left in place.
    if (CloudSaveManager::HasInstance() && CloudSaveManager::Instance()->service() == cloudSave_.get())
      CloudSaveManager::Instance()->SetService(nullptr);
    if (MainScene::RemoteConfigService() == remoteConfig_.get()) MainScene::SetRemoteConfigService(nullptr);
  }
  // A later GameServices may have taken the slot, and its pointer must outlive this object.
  if (gCurrent == this) gCurrent = nullptr;
}

void GameServices::Start() {
  AuthManager::UseServices(authentication_.get(), google_.get());
  GoogleAuthorizer::UseGoogleSignIn(google_.get());
  CloudSaveManager::Instance()->SetService(cloudSave_.get());
  MainScene::SetRemoteConfigService(remoteConfig_.get());
  NetworkManager& network = *NetworkManager::Instance();
  InstallCloudSave(network);
  AuthManager::ConnectLoginFinished(network);
  started_ = true;
}

}  // namespace app
