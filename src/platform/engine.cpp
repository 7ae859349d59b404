/*
 * Drives the life of nodes and components frame by frame: drained work, input, scene loads, Start,
 * Update, routines, LateUpdate, end of frame, then destruction. Components sit in phase lists
 * ordered by a slot number given at registration, and Track moves them between lists as their
 * state changes. Routines are coroutines whose current wait is tested once a frame. User code runs
 * with a depth counter raised, and that counter is what makes immediate destruction fall back to
 * the queue emptied at the end of the frame. Everything here works without locks, on one thread.
 */
#include "platform/engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/overlay.h"
#include "platform/services/application.h"

namespace platform {
namespace {

// Engines alive, oldest first; the last one is current.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

// A cold path for the phase loops: what a life-cycle call threw, logged.
[[gnu::noinline, gnu::cold]] void LogCurrentException() {
  try {
    // Rethrows the exception being handled, so this may only be called from inside a catch block;
    // anywhere else the bare throw would terminate the program.
    throw;
  } catch (const std::exception& e) {
    Log::Exception(e.what());
  } catch (...) {
    Log::Exception("unknown exception");
  }
}

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  if (clock_ == nullptr) throw std::invalid_argument("Engine needs a clock");
  // The kept scene is not put in scenes_, so a Single load, which unloads the other scenes listed
  // there, passes it by.
  keptScene_.reset(new Scene(*this, kKeptSceneName, true));
  keptScene_->loaded_ = true;
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, kInitialSceneName, false)));
  scenes_.back()->loaded_ = true;
  activeScene_ = scenes_.back().get();
  // Listed last, so a constructor that throws leaves no pointer to a dead engine behind.
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  // From here RunFrame refuses to run. The engine stays in the list of live engines until its
  // scenes are gone, so OnDestroy code can still find it through Current.
  tearingDown_ = true;
  pendingLoads_.clear();
  pendingDestroy_.clear();
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  all.push_back(keptScene_.get());
  UnloadScenes(all);
  routines_.clear();
  // What the scenes and their routines held goes with them.
  Assets::UnloadUnusedAssets();
  auto& engines = LiveEngines();
  // Removed by value, since engines need not be destroyed in the reverse order of their creation.
  engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

Engine* Engine::Current() {
  auto& engines = LiveEngines();
  return engines.empty() ? nullptr : engines.back();
}

template <class F>
void Engine::Guarded(F&& f) {
  // While the depth is above zero, RunFrame refuses and DestroyImmediate only queues. The catch
  // below swallows everything, so the count is lowered again even when the call throws.
  ++callbackDepth_;
  try {
    f();
  } catch (...) {
    LogCurrentException();
  }
  --callbackDepth_;
}

void Engine::Invoke(Component* component, void (Component::*call)()) {
  Guarded([&] { (component->*call)(); });
}

// Needs entries sorted by slot. Gives the first entry whose slot is not below the one asked for:
// with slots 2, 5, 9, slot 5 gives 1, slot 6 gives 2, and slot 10 gives 3, the size of the list.
size_t Engine::PhaseList::Find(int64_t slot) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), slot,
                             [](const Entry& e, int64_t s) { return e.slot < s; });
  return static_cast<size_t>(it - entries_.begin());
}

void Engine::PhaseList::Add(Component* c) {
  // A component has at most one entry here. One that was removed and comes back before the next
  // Compact finds its hole by slot and fills it, which keeps its place in the order.
  c->*member_ = true;
  const int64_t slot = c->slot_;
  // Components mostly join at the end, on registration.
  const size_t at = entries_.empty() || entries_.back().slot < slot ? entries_.size() : Find(slot);
  if (at < entries_.size() && entries_[at].slot == slot) {
    entries_[at].component = c;  // its emptied entry, still in place
    return;
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{slot, c});
  // An insertion before the cursor shifts the rest by one. With slots 2, 5, 9 and 5 being visited,
  // the cursor is 2; slot 3 goes in at 1, and without this step 5 would be visited again. Slot 3
  // itself waits for the next run, while a slot 7 would go in at 2 and be visited in this one.
  if (running_ && at < cursor_) ++cursor_;
}

// Empties the entry instead of erasing it, so positions hold still under a run in progress. The
// slot must still be the one the component was added with, as it is the search key.
void Engine::PhaseList::Remove(Component* c) {
  c->*member_ = false;
  const size_t at = Find(c->slot_);
  if (at < entries_.size() && entries_[at].component == c) {
    entries_[at].component = nullptr;
    holes_ = true;
  }
}

void Engine::PhaseList::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  holes_ = false;
}

template <class F>
void Engine::PhaseList::Run(int64_t limit, F&& visit) {
  // Holes left between runs go first; those made during this run go at its end, when no cursor
  // depends on the positions.
  if (holes_) Compact();
  running_ = true;
  cursor_ = 0;
  while (cursor_ < entries_.size()) {
    // A copy, and the cursor moves on before the visit, because the visit may add entries and
    // reallocate the vector. The cursor is a member that Add adjusts, so a list cannot be run from
    // inside its own run.
    const Entry entry = entries_[cursor_++];
    // Slots ascend, so everything after this entry is beyond the limit too.
    if (entry.slot >= limit) break;
    if (entry.component != nullptr) visit(entry.component);
  }
  running_ = false;
  if (holes_) Compact();
}

void Engine::Register(Component* component) {
  // Slots only grow and are not reused, so phase order is registration order and a new component
  // normally goes at the end of a list.
  component->slot_ = nextSlot_++;
  Track(component);
}

void Engine::Unregister(Component* component) {
  if (component->slot_ < 0) return;
  if (component->inStartList_) startList_.Remove(component);
  if (component->inUpdateList_) updateList_.Remove(component);
  if (component->inLateUpdateList_) lateUpdateList_.Remove(component);
  // Cleared last, because Remove searches by slot. The negative value also stops Track from
  // listing the component again and makes a second Unregister do nothing.
  component->slot_ = -1;
}

void Engine::Track(Component* c) {
  // Enabled, awake and active is what enableDelivered_ records between the life-cycle calls.
  const bool on = c->slot_ >= 0 && c->enableDelivered_;
  auto place = [&](PhaseList& list, bool Component::*member, bool wanted) {
    // The flag on the component tells whether it is listed, so Track can be called at any time and
    // changes only what differs. An enabled component that has not started is in the start list
    // alone; once started it leaves that one and joins the update and late update lists, unless
    // its flag opts out.
    if (c->*member == wanted) return;
    if (wanted) list.Add(c);
    else list.Remove(c);
  };
  place(startList_, &Component::inStartList_, on && !c->started_);
  place(updateList_, &Component::inUpdateList_, on && c->started_ && !c->noUpdate_);
  place(lateUpdateList_, &Component::inLateUpdateList_, on && c->started_ && !c->noLateUpdate_);
}

template <void (Component::*call)(), bool Component::*none>
void Engine::RunPhase(PhaseList& list, int64_t limit) {
  // One depth for the whole loop: between the calls only the engine runs.
  ++callbackDepth_;
  list.Run(limit, [&](Component* c) {
    try {
      (c->*call)();
    } catch (...) {
      LogCurrentException();
    }
    // The flag is read after the call, so a component that has it set by then leaves the list and
    // costs nothing in later frames. The component still exists here, since destruction is only
    // queued while the depth is raised.
    if (c->*none) Track(c);
  });
  --callbackDepth_;
}

void Engine::RunFrame(float deltaSeconds) {
  // A nested frame would restart the cursors of lists that are being run.
  if (inFrame_ || callbackDepth_ > 0 || tearingDown_) {
    Log::Error("RunFrame: called from inside a frame or a life-cycle call");
    return;
  }
  inFrame_ = true;
  // The clock moves first, so all that follows in the frame, waits included, sees the new time.
  clock_->BeginFrame(deltaSeconds);
  Guarded([&] { dispatcher_.Drain(); });
  keyboard_.BeginFrame();
  if (inputSampler_) Guarded(inputSampler_);
  AdvanceSceneLoads();
  // Start comes before the update phases, so a component gets its first Update and LateUpdate in
  // the frame it starts in.
  StartPhase();
  UpdatePhase();
  RoutinePhase();
  LateUpdatePhase();
  EndOfFramePhase();
  if (Overlay::Instance().enabled()) Guarded([&] { Overlay::Instance().Run(*this); });
  DestroyPhase();
  // Finished routines stay listed until here, because the routine phases walk the list by index
  // and would skip entries if it shrank under them.
  std::erase_if(routines_, [](const auto& r) { return r->finished; });
  inFrame_ = false;
}

void Engine::StartPhase() {
  // Components registered during this phase start next frame.
  const int64_t limit = nextSlot_;
  ++callbackDepth_;
  startList_.Run(limit, [&](Component* c) {
    // Set before the call, so a Start that throws is not tried again next frame; the component
    // goes on to be updated.
    c->started_ = true;
    Track(c);  // out of the start list, into the update lists
    try {
      c->Start();
    } catch (...) {
      LogCurrentException();
    }
  });
  --callbackDepth_;
}

void Engine::UpdatePhase() { RunPhase<&Component::Update, &Component::noUpdate_>(updateList_, nextSlot_); }

void Engine::LateUpdatePhase() {
  RunPhase<&Component::LateUpdate, &Component::noLateUpdate_>(lateUpdateList_, nextSlot_);
}

void Engine::DestroyPhase() {
  // Index loop: OnDestroy may ask for more destruction, which happens in this same phase.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    // A copy, as the list may grow and reallocate while the object is destroyed.
    PendingDestroy d = pendingDestroy_[i];
    // The token is asked before the object is touched. With a parent queued first and its child
    // second, destroying the parent frees the child, and the second entry then points at freed
    // memory.
    if (d.token->destroyed) continue;
    if (auto* node = dynamic_cast<SceneNode*>(d.object)) DestroyNodeNow(node);
    else if (auto* component = dynamic_cast<Component*>(d.object)) DestroyComponentNow(component);
  }
  pendingDestroy_.clear();
}

// --- routines ---

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.live()) {
    Log::Error("StartRoutine(" + owner.name() + "): the node is not active");
    return {};
  }
  auto state = std::make_shared<detail::RoutineState>();
  state->engine = this;
  state->owner = &owner;
  // The state now owns the coroutine. The plain pointer back to it in the promise is not counted
  // and relies on the state outliving the frames.
  state->root = routine.Release();
  state->root.promise().state = state.get();
  state->resumePoint = state->root;
  routines_.push_back(state);
  // Counted before the first resume, since a routine that never waits is finished, and counted
  // down, inside that call.
  ++owner.routineCount_;
  // Runs the routine up to its first wait before returning, so the caller may get a handle to a
  // routine that is already over.
  Resume(state);
  return RoutineHandle(state);
}

void Engine::StopRoutine(Component& owner, const RoutineHandle& handle) {
  auto state = handle.state_.lock();
  // A handle whose routine is gone, or that belongs to another component, is ignored.
  if (state == nullptr || state->finished || state->owner != &owner) return;
  Stop(state);
}

void Engine::StopRoutines(Component& owner) {
  // Walks by index because freeing a routine's frames runs destructors, which may start routines
  // and grow the list. The owner's count ends the search early once none of its routines is left.
  for (size_t i = 0; i < routines_.size() && owner.routineCount_ > 0; ++i) {
    auto state = routines_[i];
    if (!state->finished && state->owner == &owner) Stop(state);
  }
}

void Engine::Stop(const std::shared_ptr<detail::RoutineState>& state) {
  // A running frame cannot be freed under itself: it stops at its next wait.
  if (state->running) state->stopRequested = true;
  else Finish(*state);
}

void Engine::Finish(detail::RoutineState& state) {
  if (state.finished) return;
  // Marked before the frames are freed, so a stop asked for by a destructor in them returns at the
  // check above and the owner's count drops only once.
  state.finished = true;
  --state.owner->routineCount_;
  state.FreeFrames();
}

// Callers pass their own shared pointer, not a reference into routines_, which may reallocate when
// the resumed code starts another routine.
void Engine::Resume(const std::shared_ptr<detail::RoutineState>& state) {
  state->running = true;
  // Cleared first, so that only a wait set during this stretch counts afterwards.
  state->wait = {};
  ++callbackDepth_;
  // Exceptions never leave resume(): the promise keeps them.
  state->resumePoint.resume();
  --callbackDepth_;
  state->running = false;
  if (state->root.done()) {
    // Read before Finish, which frees the frames and the promise with them.
    if (std::exception_ptr e = state->root.promise().exception) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        Log::Exception(x.what());
      } catch (...) {
        Log::Exception("unknown exception");
      }
    }
    Finish(*state);
  } else if (state->stopRequested) {
    Finish(*state);
  }
}

bool Engine::ReadyInRoutinePhase(detail::RoutineState& state) {
  using Kind = detail::RoutineWait::Kind;
  const detail::RoutineWait& w = state.wait;
  if (w.kind == Kind::None || w.kind == Kind::EndOfFrame) return false;
  // A wait is never over in the frame that set it, however short: set in frame 10, it is first
  // looked at in frame 11.
  if (clock_->frameCount() <= w.frameSet) return false;
  switch (w.kind) {
    case Kind::NextFrame: return true;
    case Kind::ScaledTime: return clock_->timeAsDouble() >= w.until;
    case Kind::Realtime: return clock_->realtimeSinceStartup() >= w.until;
    case Kind::Routine: {
      auto other = w.other.lock();
      // A routine that no longer exists counts as finished, so its waiter goes on.
      return other == nullptr || other->finished;
    }
    case Kind::Predicate: {
      if (!w.ready) return true;
      bool ready = false;
      // Guarded swallows the exception, so this starts true and is cleared only when the predicate
      // has returned; that tells a throw from a plain false.
      bool threw = true;
      Guarded([&] {
        ready = w.ready();
        threw = false;
      });
      if (threw) {
        Finish(state);  // a predicate that throws ends its routine
        return false;
      }
      return ready;
    }
    default: return false;
  }
}

void Engine::RoutinePhase() {
  // Routines started during this phase wait at least until the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = routines_[i];
    if (state->finished || state->running) continue;
    // Finished is asked again because the predicate may have stopped its own routine. Routines go
    // in starting order: one waiting for an earlier one can go on in the pass in which that one
    // ends, while one waiting for a later one goes on next frame.
    if (ReadyInRoutinePhase(*state) && !state->finished) Resume(state);
  }
}

void Engine::EndOfFramePhase() {
  // Raised before the loop to tell old waits from new. A wait set during Update with the count at
  // 7 is resumed when this phase makes it 8; one set by a routine resumed here records 8, is not
  // below 8, and is left for the next frame.
  ++endOfFramePhases_;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = routines_[i];
    if (state->finished || state->running) continue;
    if (state->wait.kind == detail::RoutineWait::Kind::EndOfFrame && state->wait.endOfFrameEpoch < endOfFramePhases_)
      Resume(state);
  }
  // A quit asked for during the frame is carried out once the frame's work is done.
  Guarded([] { Application::HonourQuitRequest(); });
}

namespace detail {

RoutineWait::RoutineWait() = default;
RoutineWait::RoutineWait(Kind k) : kind(k) {}
RoutineWait::RoutineWait(const RoutineWait&) = default;
RoutineWait::RoutineWait(RoutineWait&&) noexcept = default;
RoutineWait& RoutineWait::operator=(const RoutineWait&) = default;
RoutineWait& RoutineWait::operator=(RoutineWait&&) noexcept = default;
RoutineWait::~RoutineWait() = default;

void Suspend(RoutineState* state, std::coroutine_handle<> at, RoutineWait wait) {
  Engine& engine = *state->engine;
  wait.frameSet = engine.clock_->frameCount();
  wait.endOfFrameEpoch = engine.endOfFramePhases_;
  // `until` arrives as a duration and becomes a point in time: half a second asked for at 3.2 ends
  // at 3.7. Scaled and real time each use their own clock reading, the same one that
  // ReadyInRoutinePhase compares with.
  if (wait.kind == RoutineWait::Kind::ScaledTime) wait.until += engine.clock_->timeAsDouble();
  if (wait.kind == RoutineWait::Kind::Realtime) wait.until += engine.clock_->realtimeSinceStartup();
  state->wait = std::move(wait);
  state->resumePoint = at;
}

}  // namespace detail

// --- scenes ---

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::IsSceneRegistered(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

AsyncOperation Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  AsyncOperation operation;
  // An unknown name fails at once, before anything is queued. Known scenes load one after another
  // in the order asked for, as only the front of the queue advances.
  if (!IsSceneRegistered(name)) {
    Log::Error("LoadSceneAsync: scene '" + name + "' is not registered");
    operation.Fail();
    return operation;
  }
  pendingLoads_.push_back({name, mode, operation, 0});
  return operation;
}

Scene* Engine::FindLoadedScene(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Engine::AdvanceSceneLoads() {
  if (pendingLoads_.empty()) return;
  PendingLoad& load = pendingLoads_.front();
  ++load.framesDone;
  if (load.framesDone < sceneLoadFrames_) {
    // With 4 load frames the progress goes 0.3, 0.6, 0.9, and the fourth frame finishes the load.
    // With 1 the test above is already false on the first frame, so the division by zero is not
    // reached.
    load.operation.SetProgress(0.9f * static_cast<float>(load.framesDone) / static_cast<float>(sceneLoadFrames_ - 1));
    return;
  }
  // Moved out and erased first: the builder or a completion callback may queue another load, which
  // could reallocate the vector under a reference.
  PendingLoad finishing = std::move(pendingLoads_.front());
  pendingLoads_.erase(pendingLoads_.begin());
  FinishLoad(finishing);
}

void Engine::FinishLoad(PendingLoad& load) {
  auto it = builders_.find(load.name);
  if (it == builders_.end()) {
    load.operation.Fail();
    return;
  }
  // A copy: the builder may register scenes.
  SceneBuilder builder = it->second;
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, load.name, false)));
  Scene* scene = scenes_.back().get();
  if (load.mode == LoadSceneMode::Single) {
    // The new scene is active before the old ones go, so nodes made during their OnDestroy land in it.
    activeScene_ = scene;
    // An Additive load skips all this and leaves the active scene as it was. Here the old scenes
    // are emptied before the builder runs, so nodes of the old and the new scene are not awake
    // together.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != scene) old.push_back(s.get());
    UnloadScenes(old);
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
      return std::find(old.begin(), old.end(), s.get()) != old.end();
    });
  }
  // A builder that throws is logged and the load still completes, with the nodes made up to then.
  if (builder) Guarded([&] { builder(*scene); });
  // Nodes of a scene that is not loaded stay asleep, so what the builder made wakes only now, when
  // the whole scene stands.
  scene->loaded_ = true;
  RefreshRoots(*scene);
  Guarded([&] { load.operation.Complete(); });
}

void Engine::RefreshRoots(Scene& scene) {
  // A snapshot: a root's Awake may move it to the kept scene. Nothing is freed meanwhile.
  std::vector<SceneNode*> roots = scene.GetRootNodes();
  for (SceneNode* root : roots) root->RefreshState();
}

void Engine::UnloadScenes(const std::vector<Scene*>& scenes) {
  // Every node goes quiet (OnDisable) before the first OnDestroy.
  for (Scene* s : scenes) s->loaded_ = false;
  for (Scene* s : scenes) RefreshRoots(*s);
  // OnDestroy may make nodes in these scenes; they never wake and go in a later round.
  bool any = true;
  while (any) {
    any = false;
    for (Scene* s : scenes) {
      while (!s->roots_.empty()) {
        any = true;
        // Takes the front afresh each time because OnDestroy may change the list. If destroying a
        // root of the second scene makes a node in the first, already emptied one, `any` is set
        // and another round removes it.
        DestroyNodeNow(s->roots_.front().get());
      }
    }
  }
}

// --- nodes ---

SceneNode* Engine::CreateNode(std::string name, SceneNode* parent) {
  if (parent != nullptr) return parent->CreateChild(std::move(name));
  return activeScene_->CreateNode(std::move(name));
}

SceneNode* Engine::Instantiate(const SceneNode& original, SceneNode* parent) {
  // A copy placed under a dying parent would be destroyed along with it, so none is made.
  if (parent != nullptr && parent->IsBeingDestroyed()) {
    Log::Error("Instantiate(" + original.name() + "): the parent is being destroyed");
    return nullptr;
  }
  if (parent != nullptr && !parent->IsTemplate() && parent->engine() != this)
    return parent->engine()->Instantiate(original, parent);
  std::unique_ptr<SceneNode> copy = SceneNode::CloneTree(original, parent);
  SceneNode* raw = copy.get();
  raw->parent_ = parent;
  Scene* target = parent != nullptr ? parent->scene_ : activeScene_;
  // The copy is linked to its parent or scene before its state is refreshed, so code that runs as
  // it wakes finds it in its final place.
  if (parent != nullptr) parent->children_.push_back(std::move(copy));
  else target->roots_.push_back(std::move(copy));
  raw->AssignScene(target);
  raw->RefreshState();
  return raw;
}

void Engine::DontDestroyOnLoad(SceneNode* node) {
  if (node == nullptr) return;
  if (node->IsTemplate()) {
    Log::Error("DontDestroyOnLoad(" + node->name() + "): a template node is not in a scene");
    return;
  }
  if (node->engine() != this) {
    node->engine()->DontDestroyOnLoad(node);
    return;
  }
  // The whole tree moves, not just the node given, since a scene owns roots and a child cannot
  // leave its parent's scene alone.
  SceneNode* root = node->root();
  if (root->scene_->kept_ || root->IsBeingDestroyed()) return;
  std::unique_ptr<SceneNode> owned = root->TakeFromOwner();
  keptScene_->roots_.push_back(std::move(owned));
  root->AssignScene(keptScene_.get());
  // Worked out again because the kept scene is always loaded while the one left behind may not be,
  // as when a builder calls this.
  root->RefreshState();
}

void Engine::DestroyTemplateNode(SceneNode* node) {
  if (node->parent_ == nullptr) {
    Log::Error("Destroy(" + node->name() + "): a template root belongs to its owner");
    return;
  }
  // Nothing is queued for a template: the node is freed when this pointer goes out of scope,
  // without life-cycle calls.
  std::unique_ptr<SceneNode> owned = node->TakeFromOwner();
}

void Engine::DestroyTemplateComponent(Component* component) {
  auto& list = component->node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it == list.end()) return;
  // Held until the end of the function, so the component is still valid when its node is told of
  // the change, yet already missing from the list.
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  component->node_->ComponentsChanged();
}

void Engine::Destroy(SceneNode* node) {
  if (node == nullptr) return;
  if (node->IsTemplate()) return DestroyTemplateNode(node);
  if (node->engine() != this) return node->engine()->Destroy(node);
  if (node->IsBeingDestroyed()) return;
  // The node stays alive and active until DestroyPhase. Asking twice in a frame queues two
  // entries, and the token makes the second one a no-op.
  pendingDestroy_.push_back({node, node->lifeToken()});
}

void Engine::Destroy(Component* component) {
  if (component == nullptr || component->node_ == nullptr) return;
  if (component->node_->IsTemplate()) return DestroyTemplateComponent(component);
  if (component->engine() != this) return component->engine()->Destroy(component);
  if (component->destroying_) return;
  pendingDestroy_.push_back({component, component->lifeToken()});
}

void Engine::DestroyImmediate(SceneNode* node) {
  if (node == nullptr) return;
  if (node->IsTemplate()) return DestroyTemplateNode(node);
  if (node->engine() != this) return node->engine()->DestroyImmediate(node);
  // Some caller up the stack may be running a method of this very node or walking its lists, so it
  // is not freed under them.
  if (callbackDepth_ > 0) {
    Log::Warning("DestroyImmediate(" + node->name() + ") inside a life-cycle call: deferred to the end of the frame");
    return Destroy(node);
  }
  DestroyNodeNow(node);
}

void Engine::DestroyImmediate(Component* component) {
  if (component == nullptr || component->node_ == nullptr) return;
  if (component->node_->IsTemplate()) return DestroyTemplateComponent(component);
  if (component->engine() != this) return component->engine()->DestroyImmediate(component);
  if (callbackDepth_ > 0) {
    Log::Warning("DestroyImmediate(" + component->name() +
                 ") inside a life-cycle call: deferred to the end of the frame");
    return Destroy(component);
  }
  DestroyComponentNow(component);
}

void Engine::DestroyNodeNow(SceneNode* node) {
  if (node->IsBeingDestroyed()) return;
  // Set first: it guards against a second entry from OnDisable or OnDestroy, and RefreshState then
  // treats the node as inactive.
  node->destroying_ = true;
  node->RefreshState();  // OnDisable below, parents first
  CallOnDestroy(node);   // children first
  // Must come before the nodes are freed, or the phase lists would keep pointers to dead
  // components.
  UnregisterTree(node);
  std::unique_ptr<SceneNode> owned = node->TakeFromOwner();
  owned.reset();
}

void Engine::CallOnDestroy(SceneNode* node) {
  for (size_t i = 0; i < node->children_.size(); ++i) CallOnDestroy(node->children_[i].get());
  // Both loops go by index and ask for the size each time, as OnDestroy may add children or
  // components and so invalidate iterators.
  for (size_t i = 0; i < node->components_.size(); ++i) {
    Component* c = node->components_[i].get();
    if (c->destroying_) continue;
    c->destroying_ = true;
    c->OnActiveChanged();
    // A component that never woke gets no OnDestroy.
    if (c->awakened_) Invoke(c, &Component::OnDestroy);
  }
}

void Engine::UnregisterTree(SceneNode* node) {
  for (auto& c : node->components_) Unregister(c.get());
  for (auto& child : node->children_) UnregisterTree(child.get());
}

void Engine::DestroyComponentNow(Component* component) {
  if (component->destroying_) return;
  SceneNode* node = component->node_;
  // The node's own destruction calls OnDestroy on its components and frees them, so nothing is
  // left to do here.
  if (node->IsBeingDestroyed()) return;
  component->destroying_ = true;
  component->OnActiveChanged();
  component->SyncLife();  // OnDisable when it was enabled
  if (component->awakened_) Invoke(component, &Component::OnDestroy);
  Unregister(component);
  auto& list = node->components_;
  // Searched for only after OnDestroy, which may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  component->node_->ComponentsChanged();
  // Freed last, since the line above still reads the component's node pointer.
  owned.reset();
}

// --- free functions ---

SceneNode* Instantiate(const SceneNode& original, SceneNode* parent) {
  // The parent's engine wins; without one the most recently created live engine is used, and its
  // active scene receives the copy.
  Engine* engine = parent != nullptr && parent->engine() != nullptr ? parent->engine() : Engine::Current();
  if (engine == nullptr) {
    Log::Error("Instantiate(" + original.name() + "): no engine is running");
    return nullptr;
  }
  return engine->Instantiate(original, parent);
}

void Destroy(SceneNode* node) {
  if (node == nullptr) return;
  // Templates go through static functions, so they can be destroyed with no engine alive.
  if (node->IsTemplate()) return Engine::DestroyTemplateNode(node);
  node->engine()->Destroy(node);
}

void Destroy(Component* component) {
  if (component == nullptr || component->node() == nullptr) return;
  if (component->node()->IsTemplate()) return Engine::DestroyTemplateComponent(component);
  component->engine()->Destroy(component);
}

void DestroyImmediate(SceneNode* node) {
  if (node == nullptr) return;
  if (node->IsTemplate()) return Engine::DestroyTemplateNode(node);
  node->engine()->DestroyImmediate(node);
}

void DestroyImmediate(Component* component) {
  if (component == nullptr || component->node() == nullptr) return;
  if (component->node()->IsTemplate()) return Engine::DestroyTemplateComponent(component);
  component->engine()->DestroyImmediate(component);
}

void DontDestroyOnLoad(SceneNode* node) {
  // A node without an engine, or no node at all, is silently left as it is.
  if (node != nullptr && node->engine() != nullptr) node->engine()->DontDestroyOnLoad(node);
}

void DontDestroyOnLoad(Component* component) {
  if (component != nullptr) DontDestroyOnLoad(component->node());
}

}  // namespace platform
