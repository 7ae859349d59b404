#include "app/scenes/plain_game_scene.h"

#include "ui/windows/dungeon/offline_reward_popup.h"

platform::Routine PlainGameScene::Load(SetLoadingPercent setLoadingPercent) {
  (void)setLoadingPercent;
  // A battle scene's load ends with the offline reward popup, once.
  if (type == SceneType::Battle) OfflineRewardPopup::CheckShow(this);
  co_return;
}
