#include "app/scenes/plain_game_scene.h"

platform::Routine PlainGameScene::Load(SetLoadingPercent setLoadingPercent) {
  (void)setLoadingPercent;
  co_return;
}
