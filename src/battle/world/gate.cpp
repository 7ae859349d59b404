/*
 * Turns a gate's circle into enter events. Awake links the animators and the collider, TakeRadius
 * measures the circle and switches the collider off, and OnUpdate queries physics with that circle
 * while the gate is open. A unit found now but not in the previous update has entered, and
 * IsEnterUnit answers from that result. Refresh and Open empty the lists, so a unit already
 * standing inside counts as entering on the next open update.
 */
#include "battle/world/gate.h"

#include <algorithm>
#include <cmath>

#include "sound/sound_manager.h"
#include "battle/characters/collision_parts.h"
#include "core/component_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

std::array<platform::Collider2D*, Gate::HIT_BUFFER_SIZE> Gate::hitColliders{};

namespace {

// A template path is tried first, an empty one meaning root itself; if it yields no component,
// AutoLink still gets its turn with usualPath.
template <class T>
void Link(const platform::SceneNode* root, T*& component, const std::optional<std::string>& templatePath,
          const char* usualPath) {
  if (component == nullptr && templatePath && root != nullptr) {
    if (const platform::SceneNode* found = templatePath->empty() ? root : root->Find(*templatePath))
      component = found->GetComponent<T>();
  }
  ComponentHelper::AutoLink(root, component, usualPath);
}

bool Contains(const std::vector<Unit*>& list, const Unit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

void Gate::Awake() {
  Link(node(), animator, animatorPath, "");
  Link(node(), gateOnAnimator, gateOnAnimatorPath, "gate_on");
  Link(node(), gateCollider, gateColliderPath, "gate_on");
  TakeRadius();
}

void Gate::OnEnable() { TakeRadius(); }

void Gate::OnDisable() { ClearLists(); }

void Gate::TakeRadius() {
  if (gateCollider == nullptr) return;
  const platform::SceneNode* colliderNode = gateCollider->node();
  const float scaleX = colliderNode != nullptr ? colliderNode->lossyScale().x : 1.0f;
  // The x scale alone sizes the circle: scale 2 and radius 0.5 give 1.0 in world units.
  colliderRadius = scaleX * gateCollider->radius();
  // Only its shape is used.
  gateCollider->SetEnabled(false);
}

void Gate::ClearLists() {
  lastCollisionList.clear();
  currentCollisionList.clear();
  onEnterUnitList.clear();
}

void Gate::Refresh(bool open, int32_t warpNo) {
  WarpNo = warpNo;
  // Warp number 0 overrides the argument: Refresh(true, 0) leaves the gate closed.
  isOpen = warpNo != 0 && open;
  if (animator != nullptr) animator->SetTrigger(isOpen ? "Opend" : "Closed");
  ClearLists();
}

void Gate::Open() {
  if (WarpNo == 0) return;
  if (animator != nullptr) animator->SetTrigger("Open");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundManager::SFXType::Effect_gate_open);
  isOpen = true;
  ClearLists();
}

void Gate::SetActive(bool active) {
  if (node() != nullptr) node()->SetActive(active);
}

bool Gate::IsActive() const { return node() != nullptr && node()->activeSelf(); }

bool Gate::OnUpdate(float dt) {
  if (animator != nullptr) animator->Step(dt);
  if (!isOpen) return false;
  if (gateOnAnimator != nullptr) gateOnAnimator->Step(dt);
  currentCollisionList.clear();
  onEnterUnitList.clear();
  if (gateCollider != nullptr) {
    colliderPosition = gateCollider->WorldCenter();
    static const int mask = platform::LayerMask::GetMask({"Character"});
    // hitColliders is shared by all gates, so its entries are read right after the query and only
    // up to count.
    const int count = platform::Physics2D::OverlapCircleNonAlloc(colliderPosition, colliderRadius, hitColliders.data(),
                                                                 HIT_BUFFER_SIZE, mask);
    for (int i = 0; i < count; ++i) {
      const CollisionParts* parts = hitColliders[i]->GetComponent<CollisionParts>();
      Unit* owner = parts != nullptr ? parts->Owner() : nullptr;
      // Several hit colliders may belong to one unit; it is listed once.
      if (owner == nullptr || Contains(currentCollisionList, owner)) continue;
      currentCollisionList.push_back(owner);
      // With A inside last time and A and B now, only B is added.
      if (!Contains(lastCollisionList, owner)) onEnterUnitList.push_back(owner);
    }
  }
  // Copied after the loop, because the enter test above needs the previous update's list.
  lastCollisionList = currentCollisionList;
  return false;
}

bool Gate::IsEnterUnit(const Unit* unit) const { return unit != nullptr && Contains(onEnterUnitList, unit); }
