#pragma once
// The battle scene as the game loads it: the sample content's tables and world template, the scene
// manager booted past its resources, the window manager with the toasts, test characters made from
// built-in templates that raise the scene's channels, a cloud save the test answers and a loopback
// game server that keeps the game logs. Scene loads go through GameSceneManager::LoadScene.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/hero.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/world.h"
#include "game_server/game_server.h"
#include "model/player/user_data_fixture.h"
#include "net/network_manager.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/template_asset.h"
#include "platform/services/application.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"

namespace battle_scene_test {

using namespace battle_test;
using json = nlohmann::ordered_json;

inline constexpr int kTown = 1, kField = 101, kNextField = 102, kLastField = 302;

class SceneHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};

class BattleSceneTest : public user_data_test::UserDataTest {
 protected:
  BattleSceneTest();
  ~BattleSceneTest() override;
  void SetUp() override;

  // False for a test of the game's own character templates, looks and AI.
  virtual bool UsesTestCharacters() const { return true; }

  void TearDown() override;

  // The sample's texts in English for this case; the texts before come back at its end.
  // beforeSelecting runs once the texts are set up, before English is selected.
  void UseSampleEnglishTexts(const std::function<void()>& beforeSelecting = {});
  // The built system notice popup as the built-in prefab the window manager opens for a fatal notice.
  void AddSystemNoticePopup();

  template <class T>
  static std::unique_ptr<platform::SceneNode> Template(const std::string& name, CharacterType kind) {
    auto node = platform::SceneNode::CreateTemplate(name);
    node->AddComponent<TestController>();
    T* character = node->AddComponent<T>();
    if constexpr (std::is_same_v<T, TestCharacter>) character->kind = kind;
    character->deathStartEvent = BattleScene::DeathStartChannel();
    character->deathFinishEvent = BattleScene::DeathFinishChannel();
    node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
    // The body the gates and the pick-ups find, as the character templates have it.
    platform::SceneNode* body = node->CreateChild("body");
    auto* collider = body->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(10.0f);
    collider->SetLayer(platform::LayerMask::NameToLayer("Character"));
    body->AddComponent<CollisionParts>();
    return node;
  }

  // The current battle scene once it has loaded, else none.
  BattleScene* Scene() const;
  FieldDungeon* Field() const;
  Hero* MyHero() const { return CharacterManager::MyCharacter.Get(); }

  // Frames until a battle scene other than `previous` has loaded; false after `limit` frames.
  bool RunUntilLoaded(const BattleScene* previous = nullptr, int limit = 600);
  // Loads the battle scene for that map as the first load after the login does.
  BattleScene* LoadMap(MapType type, int mapId);

  // The texts of the toasts shown, oldest first.
  static std::vector<std::string> Toasts();

  // Frames with a little real time for the transport, until the server stored that many game logs.
  std::vector<servers::GameServer::StoredLog> Logs(size_t count);

  GameSceneManager* manager = nullptr;
  NetworkManager* net = nullptr;
  std::unique_ptr<servers::GameServer> server;
  std::unique_ptr<platform::SceneNode> uiTemplate;
  std::vector<json> saved;
  std::optional<std::string> saveError;
  platform::LogCapture log;

 private:
  std::unique_ptr<platform::LocalizationSettings> previousLocalization_;
  bool localizationReplaced_ = false;
};

}  // namespace battle_scene_test
