/*
 * Collects each frame's time, scaled by the player's speed option, and pays it out in fixed steps
 * to the registered managers and listeners. OnLoadingStart supplies the player and blocks stepping
 * until OnLoadingComplete. OnFinish drops managers and chain together, since the chain holds calls
 * into the managers.
 */
#include "ui/framework/game_scene.h"

#include <cmath>

#include "core/game_context.h"
#include "battle/characters/character_manager.h"
#include "core/log_util.h"
#include "model/player/user_data.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace {

// Keeps onUpdate from being null, as it is read without a check.
const std::shared_ptr<const std::vector<GameScene::OnUpdateListener>>& EmptyChain() {
  static const auto empty = std::make_shared<const std::vector<GameScene::OnUpdateListener>>();
  return empty;
}

// The device clock at whole milliseconds; 0 without an engine.
int64_t WallClockMilliseconds() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().WallClockMilliseconds() : 0;
}

}  // namespace

GameScene::GameScene() : onUpdate(EmptyChain()) {}

// A copy is a new scene object: nothing registered, nothing loaded.
GameScene::GameScene(const GameScene& other) : platform::Component(other), onUpdate(EmptyChain()) {}

platform::Routine GameScene::OnFinish() {
  if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  managerList.clear();
  onUpdate = EmptyChain();
  co_await platform::NextFrame{};
}

void GameScene::OnLoadingComplete() {
  remainUpdateTime = 0.0f;
  IsLoadingComplete = true;
  SceneStartGameTime = GameContext::GameTime();
}

float GameScene::OnUpdate() {
  if (!IsLoadingComplete || userData == nullptr || userData->gameOption == nullptr) return 0.0f;
  remainUpdateTime += userData->gameOption->GameSpeed * platform::Time::deltaTime();
  if (remainUpdateTime <= 0.0f) return 0.0f;

  const int64_t deadline = WallClockMilliseconds() + UPDATE_DEADLINE_MILLISECONDS;
  float result = 0.0f;
  int count = 0;
  // With 0.04 s owed, two steps run and about 0.0067 s waits for the next frame.
  while (remainUpdateTime >= MAXIMUM_UPDATE_TIME) {
    const std::shared_ptr<const Chain> chain = onUpdate;
    for (const OnUpdateListener& listener : *chain) listener(MAXIMUM_UPDATE_TIME);
    remainUpdateTime -= MAXIMUM_UPDATE_TIME;
    ++count;
    result += MAXIMUM_UPDATE_TIME;
    // Checked after a step, so a slow frame still advances by at least one.
    if (deadline < WallClockMilliseconds()) break;
  }

  // Whole steps left by the deadline are dropped, so a slow frame builds up no debt: 0.04 s left
  // loses two steps and keeps about 0.0067 s.
  const int lost = static_cast<int>(std::floor(remainUpdateTime / MAXIMUM_UPDATE_TIME));
  if (lost >= 1) {
    LogUtil::LogFormat("count: {0} lost time count : {1}", count, lost);
    remainUpdateTime -= static_cast<float>(lost) * MAXIMUM_UPDATE_TIME;
  }
  return result;
}

// Adding a manager twice makes it step and play twice.
void GameScene::AddManager(IManager* manager) {
  if (manager == nullptr) return;
  managerList.push_back(manager);
  AddOnUpdate([manager](float deltaTime) { manager->OnUpdate(deltaTime); });
}

void GameScene::AddOnUpdate(OnUpdateListener listener) {
  if (!listener) return;
  // A listener added during a step is first called in the next one, which reads onUpdate again.
  auto chain = std::make_shared<Chain>(*onUpdate);
  chain->push_back(std::move(listener));
  onUpdate = std::move(chain);
}

void GameScene::OnLoadingStart(UserData* data) {
  userData = data;
  IsLoadingComplete = false;
}

// By index: a manager's Play may register another, which then plays too.
void GameScene::PlayManagers() {
  for (size_t i = 0; i < managerList.size(); ++i) managerList[i]->Play();
}

void GameScene::PauseManagers() {
  for (size_t i = 0; i < managerList.size(); ++i) managerList[i]->Pause();
}

void GameScene::ResumeManagers() { PlayManagers(); }
