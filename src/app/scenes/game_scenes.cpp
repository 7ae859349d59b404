#include "app/scenes/game_scenes.h"

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/plain_game_scene.h"
#include "app/scenes/title_boot.h"

namespace GameScenes {

void Register(platform::Engine& engine) {
  engine.RegisterScene(TITLE, [](platform::Scene& scene) { scene.CreateNode("TitleScene")->AddComponent<TitleBoot>(); });
  engine.RegisterScene(LOADING, [](platform::Scene& scene) {
    scene.CreateNode(GameSceneManager::ClassName)->AddComponent<GameSceneManager>();
  });
  engine.RegisterScene(MAIN, [](platform::Scene& scene) {
    scene.CreateNode("MainScene")->AddComponent<PlainGameScene>(GameScene::SceneType::Main);
  });
  engine.RegisterScene(BATTLE, [](platform::Scene& scene) {
    scene.CreateNode("BattleScene")->AddComponent<PlainGameScene>(GameScene::SceneType::Battle);
  });
}

}  // namespace GameScenes
