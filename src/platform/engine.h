#pragma once
// The run time: scenes, the frame loop, deferred destruction and the clock.
//
// One frame (RunFrame):
//   1. the clock begins the frame (frame count, delta times);
//   2. the main-thread dispatcher is drained, the keyboard is sampled, then the input sampler runs;
//   3. a pending scene load advances (and may finish: the build, Awake/OnEnable, completion);
//   4. Start for components that are enabled, active and not yet started;
//   5. Update;
//   6. routines waiting for the next frame, seconds, a predicate, another routine or an operation;
//   7. LateUpdate;
//   8. routines waiting for the end of the frame;
//   9. deferred destruction: OnDisable then OnDestroy (children before parents), then the memory.
//
// What life-cycle calls, posted actions, scene builders and routines throw is logged at exception
// level and the frame goes on. Static code reaches the running engine through Engine::Current():
// the most recently made engine still alive. Destroying the engine unloads every scene, kept nodes
// included, with the usual calls, then frees the loaded assets that nothing holds any more.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async_operation.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/dispatcher.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scene_node.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
 public:
  // Name of the empty scene that is active before the first load.
  static constexpr const char* kInitialSceneName = "Untitled";
  // Name of the scene holding the nodes kept across loads.
  static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

  explicit Engine(std::unique_ptr<Clock> clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  Clock& clock() { return *clock_; }
  const Clock& clock() const { return *clock_; }

  // One frame of `deltaSeconds` unscaled time. Refused (logged) when called from inside a frame.
  void RunFrame(float deltaSeconds);
  bool inFrame() const { return inFrame_; }
  void SetInputSampler(std::function<void()> sampler) { inputSampler_ = std::move(sampler); }
  // Worker threads post main-thread work here.
  Dispatcher& dispatcher() { return dispatcher_; }
  // Key changes injected here show in the next frame.
  Keyboard& keyboard() { return keyboard_; }
  const Keyboard& keyboard() const { return keyboard_; }

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool IsSceneRegistered(std::string_view name) const;
  // Queues a load; loads run one after another, each over SceneLoadFrames() frames (at least one),
  // progress rising to 0.9 before the frame that builds the scene and completes. Single unloads
  // every other loaded scene (kept nodes stay) and makes the new one active; Additive leaves the
  // active scene as it is. Nodes made in a scene while it is built (by its builder, or by anyone
  // else into the new active scene) wake together once the build is over. An unknown name logs an
  // error and gives an operation already failed.
  AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void SetSceneLoadFrames(int frames) { sceneLoadFrames_ = frames < 1 ? 1 : frames; }
  int SceneLoadFrames() const { return sceneLoadFrames_; }
  Scene& activeScene() { return *activeScene_; }
  const std::string& activeSceneName() const { return activeScene_->name(); }
  // Loaded scenes in load order, the kept scene not included.
  size_t loadedSceneCount() const { return scenes_.size(); }
  Scene& GetLoadedScene(size_t index) { return *scenes_.at(index); }
  // The first loaded scene of that name, or nullptr.
  Scene* FindLoadedScene(std::string_view name);
  Scene& keptScene() { return *keptScene_; }

  // Nodes.
  // A new active node: a root of the active scene, or a child of `parent`.
  SceneNode* CreateNode(std::string name, SceneNode* parent = nullptr);
  // A deep copy of `original` (names, placement, active flags, components through their cloners),
  // last child of `parent`, or a root of the active scene. The copy wakes as a new object (Awake,
  // OnEnable where active). A template parent makes the copy part of that template. Pointers that
  // copied components hold still point where the original's did. nullptr (logged) under a node
  // being destroyed.
  SceneNode* Instantiate(const SceneNode& original, SceneNode* parent = nullptr);
  // Copies the component's node and returns the copy's matching component.
  template <class T>
    requires std::derived_from<T, Component>
  T* Instantiate(const T& component, SceneNode* parent = nullptr);

  // Keeps the node's whole root tree across Single loads (moves the root to the kept scene).
  void DontDestroyOnLoad(SceneNode* node);
  // Deferred to the end of the frame (the next frame's end when called between frames). Nothing for
  // nullptr or an object already destroyed. A template node or component is freed at once (it never
  // ran); a template root is owned by its caller and is refused.
  void Destroy(SceneNode* node);
  void Destroy(Component* component);
  // At once, with the same calls. From inside a life-cycle call, routine or frame step it falls back
  // to Destroy, since the caller may still be running on the object.
  void DestroyImmediate(SceneNode* node);
  void DestroyImmediate(Component* component);

  // Components of type T in loaded scenes (load order) and then in the kept scene, each scene's roots
  // depth first. Without includeInactive only nodes active in hierarchy count.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

 private:
  friend class Component;
  friend class SceneNode;
  friend class Scene;

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    AsyncOperation operation;
    int framesDone = 0;
  };
  struct PendingDestroy {
    Object* object;
    std::shared_ptr<const LifeToken> token;
  };

  // Components in registration order, for one phase. A removed entry is emptied in place (kept for
  // the search) and dropped later; an entry added ahead of a running phase's cursor is still
  // visited by it, one added behind waits for the next run.
  class PhaseList {
   public:
    explicit PhaseList(bool Component::*member) : member_(member) {}
    void Add(Component* c);
    void Remove(Component* c);
    // Visits the members registered before `limit`, in order, including those added ahead of the
    // cursor while it runs.
    template <class F>
    void Run(int64_t limit, F&& visit);

   private:
    struct Entry {
      int64_t slot;
      Component* component;
    };
    size_t Find(int64_t slot) const;
    void Compact();

    bool Component::*member_;
    std::vector<Entry> entries_;
    size_t cursor_ = 0;  // while running: the next entry to visit
    bool running_ = false;
    bool holes_ = false;
  };

  template <class F>
  void ForEachComponent(bool includeInactive, F&& visit) const;

  // Calls a life-cycle function, logging what it throws.
  void Invoke(Component* component, void (Component::*call)());
  template <class F>
  void Guarded(F&& f);

  void Register(Component* component);
  void Unregister(Component* component);
  // Puts the component in the phase lists its state calls for and takes it out of the others.
  void Track(Component* component);
  // Calls `call` on each member of `list`, logging what it throws.
  template <void (Component::*call)(), bool Component::*none>
  void RunPhase(PhaseList& list, int64_t limit);

  void AdvanceSceneLoads();
  void FinishLoad(PendingLoad& load);
  void UnloadScenes(const std::vector<Scene*>& scenes);
  void RefreshRoots(Scene& scene);
  void StartPhase();
  void UpdatePhase();
  void LateUpdatePhase();
  void DestroyPhase();

  void RoutinePhase();
  void EndOfFramePhase();

  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, const RoutineHandle& handle);
  void StopRoutines(Component& owner);
  void Stop(const std::shared_ptr<detail::RoutineState>& state);
  void Resume(const std::shared_ptr<detail::RoutineState>& state);
  void Finish(detail::RoutineState& state);
  bool ReadyInRoutinePhase(detail::RoutineState& state);
  friend void detail::Suspend(detail::RoutineState* state, std::coroutine_handle<> at, detail::RoutineWait wait);

  void DestroyNodeNow(SceneNode* node);
  void DestroyComponentNow(Component* component);
  void CallOnDestroy(SceneNode* node);
  void UnregisterTree(SceneNode* node);
  // Template parts never ran: freed at once, without calls.
  static void DestroyTemplateNode(SceneNode* node);
  static void DestroyTemplateComponent(Component* component);
  friend void Destroy(SceneNode* node);
  friend void Destroy(Component* component);
  friend void DestroyImmediate(SceneNode* node);
  friend void DestroyImmediate(Component* component);

  std::unique_ptr<Clock> clock_;
  Engine* previous_ = nullptr;
  bool inFrame_ = false;
  bool tearingDown_ = false;
  int callbackDepth_ = 0;
  std::function<void()> inputSampler_;
  Dispatcher dispatcher_;
  Keyboard keyboard_;

  std::unordered_map<std::string, SceneBuilder> builders_;
  std::vector<PendingLoad> pendingLoads_;
  int sceneLoadFrames_ = 1;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keptScene_;
  Scene* activeScene_ = nullptr;

  int64_t nextSlot_ = 0;  // the next registration number
  // Registered components that are enabled and active and not started yet; those also started and
  // with an Update; those started and with a LateUpdate. Each in registration order.
  PhaseList startList_{&Component::inStartList_};
  PhaseList updateList_{&Component::inUpdateList_};
  PhaseList lateUpdateList_{&Component::inLateUpdateList_};
  std::vector<PendingDestroy> pendingDestroy_;

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;  // in start order
  uint64_t endOfFramePhases_ = 0;
};

// The same operations on the running engine (or on the object's own engine).
SceneNode* Instantiate(const SceneNode& original, SceneNode* parent = nullptr);
template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(const T& component, SceneNode* parent = nullptr) {
  Engine* engine = parent != nullptr && parent->engine() != nullptr ? parent->engine() : Engine::Current();
  return engine != nullptr ? engine->Instantiate(component, parent) : nullptr;
}
void Destroy(SceneNode* node);
void Destroy(Component* component);
void DestroyImmediate(SceneNode* node);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(SceneNode* node);
void DontDestroyOnLoad(Component* component);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->FindObjectOfType<T>(includeInactive) : nullptr;
}

template <class F>
void Engine::ForEachComponent(bool includeInactive, F&& visit) const {
  auto walk = [&](const Scene& scene) {
    if (!scene.isLoaded()) return;
    for (size_t r = 0; r < scene.rootCount(); ++r) {
      scene.GetRoot(r)->VisitSubtree(includeInactive, [&](const SceneNode& node) {
        for (size_t i = 0; i < node.componentCount(); ++i) visit(node.GetComponentAt(i));
        return true;
      });
    }
  };
  for (const auto& scene : scenes_) walk(*scene);
  walk(*keptScene_);
}

template <class T>
  requires std::derived_from<T, Component>
T* Engine::Instantiate(const T& component, SceneNode* parent) {
  const SceneNode* node = component.node();
  if (node == nullptr) return nullptr;
  // The copy's components are the original's that have a cloner, in the same order.
  size_t index = 0;
  for (size_t i = 0; i < node->componentCount() && node->GetComponentAt(i) != &component; ++i)
    if (node->GetComponentAt(i)->cloner_ != nullptr) ++index;
  SceneNode* copy = Instantiate(*node, parent);
  return copy != nullptr ? dynamic_cast<T*>(copy->GetComponentAt(index)) : nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachComponent(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  });
  return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  std::vector<T*> all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace platform
