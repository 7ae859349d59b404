/*
 * Tells when the battle scene is ready for play, and runs frames until a condition holds or the
 * limit is reached.
 */
#include "app/scripted_play_steps.h"

#include "app/scenes/game_scene_manager.h"

namespace app {

namespace {

constexpr int kFrameLimit = 20000;

}  // namespace

BattleScene* LoadedScene() {
  auto* scene = GameSceneManager::HasInstance() ? dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene())
                                                : nullptr;
  return scene != nullptr && scene->IsLoadingComplete && !scene->IsWarp() &&
                 GameSceneManager::Instance()->LoadingSceneType() == GameScene::SceneType::None
             ? scene
             : nullptr;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  // The condition is asked before each step, so one that already holds runs no frame.
  for (int i = 0; i < kFrameLimit; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

}  // namespace app
