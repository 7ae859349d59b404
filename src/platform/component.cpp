/*
 * Keeps a component's life-cycle calls in step with its node's activity and its own enabled flag.
 * Changes end in SyncLife, which compares the current state with what has already been delivered
 * and sends the missing calls through the engine. Without a node there is no engine, so a template
 * component gets no calls and runs no routines.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace platform {

Component::Component() = default;
Component::~Component() = default;

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

const std::string& Component::name() const {
  // A reference is returned, so the fallback must outlive the call.
  static const std::string kNoName;
  return node_ != nullptr ? node_->name() : kNoName;
}

Engine* Component::engine() const { return node_ != nullptr ? node_->engine() : nullptr; }

bool Component::live() const { return node_ != nullptr && node_->live_ && !destroying_; }

bool Component::isActiveAndEnabled() const { return enabled_ && live(); }

void Component::WatchPlacement() {
  if (node_ != nullptr) ++node_->placementWatchers_;
}

void Component::UnwatchPlacement() {
  if (node_ != nullptr && node_->placementWatchers_ > 0) --node_->placementWatchers_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  OnActiveChanged();
  SyncLife();
}

void Component::SyncLife() {
  Engine* e = engine();
  if (e == nullptr) return;
  // The enabled flag plays no part here: a disabled component on an active node still gets Awake,
  // but no OnEnable until it is enabled.
  if (live() && !awakened_) {
    awakened_ = true;
    e->Invoke(this, &Component::Awake);
  }
  // The flags flip before each call so that a call changing the state again is seen by the nested
  // SyncLife it triggers.
  const bool on = enabled_ && awakened_ && live();
  // The state is worked out after Awake, which may itself have disabled the component or
  // deactivated its node.
  if (on && !enableDelivered_) {
    enableDelivered_ = true;
    e->Track(this);
    e->Invoke(this, &Component::OnEnable);
  } else if (!on && enableDelivered_) {
    enableDelivered_ = false;
    e->Track(this);
    e->Invoke(this, &Component::OnDisable);
  }
  // Routines end with the node's activity, not with the enabled flag.
  if (!live() && routineCount_ > 0) e->StopRoutines(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* e = engine();
  if (e == nullptr) {
    Log::Error("StartRoutine(" + name() + "): a template component cannot run routines");
    return {};
  }
  return e->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Engine* e = engine()) e->StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
  if (routineCount_ == 0) return;
  if (Engine* e = engine()) e->StopRoutines(*this);
}

}  // namespace platform
