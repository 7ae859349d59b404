/*
 * Static calls are forwarded to the registered context through its virtual hooks, and each falls
 * back to a neutral result when no live context exists. The scene locks and the title listener are
 * kept apart from the context, so they work without one and outlast a change of context. Going to
 * the title uses both before it asks the engine for the load.
 */
#include "core/game_context.h"

#include <utility>

#include "core/reference_counter.h"
#include "platform/camera_rig.h"
#include "platform/engine.h"
#include "platform/routine.h"

namespace {

// A function-local static is built on first use, so a caller that runs during static
// initialization still finds it constructed.
std::function<void()>& LeaveForTitle() {
  static std::function<void()> listener;
  return listener;
}

ReferenceCounter& SceneLocks() {
  static ReferenceCounter locks;
  return locks;
}

}  // namespace

GameContext::~GameContext() {
  // Only the registered context unregisters, so destroying another instance leaves the live one in
  // place.
  if (current_ == this) current_ = nullptr;
}

// Current() also asks whether the context is alive; once it returns non-null, current_ is that
// same object and can be used directly.
UserData* GameContext::GetCurrentUserData() { return Current() != nullptr ? current_->ContextUserData() : nullptr; }

HeroData* GameContext::GetCurrentHeroData() { return Current() != nullptr ? current_->ContextHeroData() : nullptr; }

GameScene* GameContext::CurrentGameScene() { return Current() != nullptr ? current_->ContextScene() : nullptr; }

float GameContext::GameSpeed() { return Current() != nullptr ? current_->ContextGameSpeed() : 1.0f; }

platform::Camera* GameContext::MainCam() { return platform::Camera::Main(); }

int GameContext::SceneLock() { return SceneLocks().Add(); }

void GameContext::SceneUnlock(int lockId) { SceneLocks().Remove(lockId); }

bool GameContext::HasSceneLock() { return SceneLocks().HasCount(); }

bool GameContext::IsTitleScene() {
  platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr && engine->activeSceneName() == TITLE_SCENE_NAME;
}

void GameContext::GoTitle() {
  // Comes before the engine check, so the locks are dropped even when no load can follow. Lock ids
  // handed out earlier are no longer held after this.
  SceneLocks().Clear();
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return;
  // The listener is tested first because calling an empty std::function throws.
  if (!IsTitleScene() && LeaveForTitle()) LeaveForTitle()();
  engine->LoadSceneAsync(TITLE_SCENE_NAME, platform::LoadSceneMode::Single);
}

void GameContext::SetLeaveForTitleListener(std::function<void()> listener) { LeaveForTitle() = std::move(listener); }

void GameContext::AddDelayedAction(std::function<void()> action, float delaySec) {
  if (Current() != nullptr) current_->ContextAddDelayedAction(std::move(action), delaySec);
}

void GameContext::RunRoutine(platform::Routine routine) {
  if (Current() != nullptr) current_->ContextRunRoutine(std::move(routine));
}

void GameContext::ExitMode() {
  if (Current() != nullptr) current_->ContextExitMode();
}
