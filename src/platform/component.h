#pragma once
// Behaviour attached to a scene node, with the engine's life-cycle calls.
//
// Order: Awake once, when the component is on a node that is active in a loaded scene (at once when
// added to such a node); OnEnable after Awake and whenever the component or its node becomes enabled
// and active again; Start once, in the frame's start phase, before the first Update; Update and
// LateUpdate each frame while enabled and active; OnDisable when it or its node stops being enabled
// and active; OnDestroy when it is destroyed, only if Awake ran. Components added during a frame's
// start or update phases start in the next frame.
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class Engine;
class SceneNode;

class Component : public Object {
 public:
  // Makes a copy of a component of the same dynamic type for a deep node copy, or nullptr.
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  ~Component() override;

  SceneNode* node() const { return node_; }
  // The node's name.
  const std::string& name() const;
  // The engine running this component's scene; nullptr on a template.
  Engine* engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in a loaded scene.
  bool isActiveAndEnabled() const;

  // Components of the same node.
  template <class T>
  T* GetComponent() const;

  // Runs `routine` at once up to its first wait. Refused (logged, empty handle) while the node is
  // not active in a loaded scene or the component is being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Stops a routine started on this component; others are left alone. A routine that stops itself
  // runs on to its next wait.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component();
  // A copy keeps only the enabled flag of the base; it is a new object with its own life cycle.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // After WatchPlacement, OnPlacementChanged comes at the first change that may move the node in the
  // world (its own transform, a parent's, a new parent) after each read of its TransformVersion(): a
  // component that keeps something worked out from the placement reads the version as it works it
  // out and forgets it at the call. Counted per node; UnwatchPlacement takes one back.
  void WatchPlacement();
  void UnwatchPlacement();

 private:
  friend class Engine;
  friend class SceneNode;

  virtual void OnPlacementChanged() {}
  // Comes whenever isActiveAndEnabled() may have changed, before any OnEnable or OnDisable of the
  // node's components reports it, so a component kept on a list of active ones is listed right
  // while its siblings' calls run.
  virtual void OnActiveChanged() {}

  // Overridden by components that act each frame. The defaults only note that there is nothing to
  // call, so the engine stops calling them; they are private so that no override can call them as
  // a base step (which would wrongly drop the override).
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }

  // Delivers Awake, OnEnable or OnDisable so the calls match the current state; safe to call again
  // from within those calls.
  void SyncLife();
  bool live() const;

  SceneNode* node_ = nullptr;
  CloneFn cloner_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool destroying_ = false;
  int64_t slot_ = -1;  // registration number with the engine (rising); -1 when not registered
  // Found to have no Update / LateUpdate of their own.
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  // Members of the engine's start, update and late update lists.
  bool inStartList_ = false;
  bool inUpdateList_ = false;
  bool inLateUpdateList_ = false;
  int routineCount_ = 0;  // routines started here and not yet finished
};

}  // namespace platform
