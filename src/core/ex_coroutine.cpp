/*
 * Starting a routine builds the runner on demand, while stopping one looks only at the stored
 * reference, so a stop never creates a node. The reference is tested for life on each start, so a
 * runner that has been destroyed is replaced by a new one. Routines of the old runner are not
 * carried over.
 */
#include "core/ex_coroutine.h"

#include <utility>

#include "platform/engine.h"
#include "platform/scene_node.h"

ExCoroutine* ExCoroutine::Instance() {
  if (!_instance.IsAlive()) {
    platform::Engine* engine = platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    platform::SceneNode* node = engine->CreateNode("");
    ExCoroutine* runner = node->AddComponent<ExCoroutine>();
    _instance = platform::ObjectRef<ExCoroutine>(runner);
    // Without this the node would go with its scene at the next single-mode load, and its routines
    // with it.
    engine->DontDestroyOnLoad(node);
  }
  return _instance.Get();
}

platform::RoutineHandle ExCoroutine::ExStartCoroutine(platform::Routine routine) {
  ExCoroutine* runner = Instance();
  if (runner == nullptr) return {};
  return runner->StartRoutine(std::move(routine));
}

void ExCoroutine::ExStopCoroutine(const platform::RoutineHandle& handle) {
  if (!handle.IsSet()) return;
  if (ExCoroutine* runner = _instance.Get()) runner->StopRoutine(handle);
}

platform::RoutineHandle ExCoroutine::StartOnceCoroutine(platform::Routine routine,
                                                        const platform::RoutineHandle& handle) {
  ExStopCoroutine(handle);
  return ExStartCoroutine(std::move(routine));
}

void ExCoroutine::DestroyExCoroutine() {
  ExCoroutine* runner = _instance.Get();
  // Get rather than Instance, so teardown cannot create a new runner.
  if (runner == nullptr || runner->bDisposal) return;
  runner->Clear();
}

void ExCoroutine::OnDestroy() { DestroyExCoroutine(); }
