/*
 * Plays looping skeletons on map decorations under manual stepping. Awake gathers the child
 * skeletons, OnEnable starts the root's loop, hands its phase to the children and registers with
 * the manager of the MapLoader above. From then on the manager's OnUpdate drives each registered
 * animator, which steps its root and its running children in turn. Meshes are rebuilt apart from
 * that, in LateUpdate. An animator that reports itself inactive is dropped after the pass and
 * registers again, under a new id, the next time it is enabled.
 */
#include "battle/world/map_spine_animator.h"

#include <algorithm>

#include "battle/characters/spine_extension.h"
#include "battle/world/map_loader.h"
#include "core/log_util.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/component_types.h"
#include "platform/random.h"
#include "platform/scene_node.h"

// --- child ---

void MapSpineAnimatorForChild::Awake() {
  if (skeletonAnimation == nullptr) skeletonAnimation = GetComponent<platform::SkeletonInstance>();
  if (skeletonAnimation == nullptr || animationName.empty()) {
    isFinish = true;
    SetEnabled(false);
  }
}

void MapSpineAnimatorForChild::AutoLink(platform::SkeletonInstance* skeleton) {
  skeletonAnimation = skeleton;
  // Emptied first, so a skeleton with nothing on track 0 ends up finished instead of keeping an
  // older name.
  animationName.clear();
  if (skeleton != nullptr && skeleton->state() != nullptr)
    if (const platform::TrackEntry* entry = skeleton->state()->GetCurrent(0); entry != nullptr && entry->animation())
      animationName = entry->animationName();
  // Worked out afresh, because a component added by code has no animation name yet and Awake may
  // already have marked it finished.
  isFinish = skeletonAnimation == nullptr || animationName.empty();
}

void MapSpineAnimatorForChild::PlayStart(float parentFrame) {
  if (isFinish || skeletonAnimation == nullptr) return;
  skeletonAnimation->manualUpdate = true;
  // A decoration's bones are read by nothing but the drawing.
  skeletonAnimation->deferPose = true;
  // Following the parent wins over a random start. With neither flag set, no animation is started
  // here, yet OnUpdate still steps whatever the skeleton is playing.
  if (isFollowFrame) {
    SpineExtension::PlayAnimation(skeletonAnimation, animationName, true);
    // The parent's phase is passed on unscaled: a parent starting at 1.5 puts the child at 1.5,
    // whatever the length of the child's own loop.
    SpineExtension::UpdateAnimationFrame(skeletonAnimation, parentFrame);
  } else if (isRandomStart) {
    const float length = SpineExtension::PlayAnimation(skeletonAnimation, animationName, true);
    // randomRange is a share of the loop: with a length of 2 and a range of 0.3 the start falls
    // between 0 and 0.6.
    SpineExtension::UpdateAnimationFrame(skeletonAnimation, length * platform::Random::Range(0.0f, randomRange));
  }
}

// Restarts the loop at a given point without looking at isFinish, and leaves manualUpdate and
// deferPose as they are.
void MapSpineAnimatorForChild::PlayStartAt(float startFrame) {
  if (skeletonAnimation == nullptr) return;
  SpineExtension::PlayAnimation(skeletonAnimation, animationName, true);
  SpineExtension::UpdateAnimationFrame(skeletonAnimation, startFrame);
}

bool MapSpineAnimatorForChild::OnUpdate(float deltaTime) {
  // Stepping does not change isFinish, so a linked child loops on, while one finished from the
  // start is dropped by the parent's first pass.
  if (skeletonAnimation != nullptr && !isFinish) skeletonAnimation->Update(deltaTime);
  return isFinish;
}

void MapSpineAnimatorForChild::OnFinish() {
  if (skeletonAnimation != nullptr) skeletonAnimation->LateUpdateMesh();
}

void MapSpineAnimatorForChild::LateUpdate() {
  if (skeletonAnimation != nullptr) skeletonAnimation->LateUpdateMesh();
}

// --- decoration ---

// Skeletons below a decoration may wake after it; they are built before it links to what they play.
static void EnsureBuilt(platform::SkeletonInstance* skeleton) {
  if (skeleton != nullptr && skeleton->skeletonDataAsset != nullptr) skeleton->Initialize(false);
}

void MapSpineAnimator::Awake() {
  if (rootAnimation == nullptr) rootAnimation = GetComponent<platform::SkeletonInstance>();
  EnsureBuilt(rootAnimation);
  // Without includeChild a list filled earlier is dropped too, so OnEnable starts the root alone.
  if (!includeChild) {
    children.clear();
    return;
  }
  if (rootAnimation == nullptr || rootAnimation->node() == nullptr) return;
  // Inactive ones are told by their own flags up to the root: while the template is being shown,
  // the hierarchy's active state below this node may not be settled yet.
  const platform::SceneNode* top = rootAnimation->node();
  std::vector<platform::SkeletonInstance*> found;
  // The search takes inactive nodes as well; the walk below then decides. It stops short of the
  // top node, whose own flag is not counted. A skeleton under a switched-off group is left out
  // unless includeInactive is set.
  for (platform::SkeletonInstance* skeleton : top->GetComponentsInChildren<platform::SkeletonInstance>(true)) {
    bool active = true;
    for (const platform::SceneNode* at = skeleton->node(); at != nullptr && at != top; at = at->parent())
      active = active && at->activeSelf();
    if (active || includeInactive) found.push_back(skeleton);
  }
  if (found.empty()) return;
  // Rebuilt without null entries or duplicates: OnEnable calls through each pointer unchecked, and
  // a child listed twice would advance twice per step. Children already listed keep their order
  // ahead of those found by the search.
  std::vector<MapSpineAnimatorForChild*> list;
  for (MapSpineAnimatorForChild* child : children)
    if (child != nullptr && std::find(list.begin(), list.end(), child) == list.end()) list.push_back(child);
  for (platform::SkeletonInstance* skeleton : found) {
    // Must come before AutoLink, which reads the track the skeleton is playing.
    EnsureBuilt(skeleton);
    platform::SceneNode* at = skeleton->node();
    // A decoration with its own animator (this one included) drives itself.
    if (at->GetComponent<MapSpineAnimator>() != nullptr) continue;
    // A child component already on the node keeps its own settings; one added here is linked to
    // what its skeleton plays.
    MapSpineAnimatorForChild* child = at->GetComponent<MapSpineAnimatorForChild>();
    if (child == nullptr) {
      child = at->AddComponent<MapSpineAnimatorForChild>();
      child->AutoLink(skeleton);
    }
    if (std::find(list.begin(), list.end(), child) == list.end()) list.push_back(child);
  }
  children = std::move(list);
}

void MapSpineAnimator::OnEnable() {
  if (rootAnimation == nullptr || animationName.empty()) {
    SetEnabled(false);
    return;
  }
  rootAnimation->manualUpdate = true;
  const float length = SpineExtension::PlayAnimation(rootAnimation, animationName, true);
  // Stays 0 without a random start, so children that follow the parent then begin at 0 too.
  float phase = 0.0f;
  if (isRandomStart) {
    phase = length * platform::Random::Range(0.0f, randomRange);
    SpineExtension::UpdateAnimationFrame(rootAnimation, phase);
  }
  // A working copy: finished children are erased from it during updates, while children keeps the
  // full list for the next enable.
  activeList = children;
  for (MapSpineAnimatorForChild* child : activeList) child->PlayStart(phase);
  if (node() != nullptr)
    if (MapLoader* loader = node()->GetComponentInParent<MapLoader>())
      if (MapSpineAnimatorManager* manager = loader->GetAnimationManager()) manager->Regist(this);
}

bool MapSpineAnimator::OnUpdate(float deltaTime) {
  if (rootAnimation != nullptr && enabled()) rootAnimation->Update(deltaTime);
  // Runs backwards so that an erase moves only entries already visited: dropping index 1 of three
  // shifts index 2, and index 0 comes next.
  for (size_t i = activeList.size(); i-- > 0;) {
    MapSpineAnimatorForChild* child = activeList[i];
    if (child->OnUpdate(deltaTime)) {
      child->OnFinish();
      activeList.erase(activeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // True also when the node is inactive, not just when this component is off; the manager takes it
  // as the sign to drop the animator.
  return !isActiveAndEnabled();
}

void MapSpineAnimator::LateUpdate() {
  if (rootAnimation != nullptr) rootAnimation->LateUpdateMesh();
}

// --- manager ---

void MapSpineAnimatorManager::Regist(MapSpineAnimator* animator) {
  if (animator == nullptr) return;
  // Enabling again before the manager has dropped the animator keeps the existing entry and id.
  // The pointer is compared too, as a matching id alone could belong to another animator.
  if (const auto it = activeList.find(animator->runtimeId); it != activeList.end() && it->second == animator) return;
  const int32_t id = idGenerator.GenerateNewID();
  animator->runtimeId = id;
  if (!activeList.emplace(id, animator).second)
    LogUtil::LogWarning("duplicated MapSpineAnimator id. [" + std::to_string(id));
}

void MapSpineAnimatorManager::Unregist(MapSpineAnimator* animator) {
  if (animator == nullptr) {
    LogUtil::LogWarning("animator is null");
    return;
  }
  // Just queues the id, so the map is not altered while OnUpdate walks it. An animator queued
  // between passes is therefore stepped once more before it goes.
  if (activeList.contains(animator->runtimeId)) unregistList.insert(animator->runtimeId);
}

void MapSpineAnimatorManager::OnUpdate(float deltaTime) {
  // Erasing inside this loop would invalidate its iterator, so ids are collected first. Being a
  // set, the list holds an id once even if Unregist queued it as well.
  for (const auto& [id, animator] : activeList)
    if (animator->OnUpdate(deltaTime)) unregistList.insert(id);
  for (const int32_t id : unregistList) {
    idGenerator.Remove(id);
    if (const auto it = activeList.find(id); it != activeList.end()) {
      // Unregist looks up by id alone, so an animator that kept its old id could drop another one
      // holding that number later.
      it->second->runtimeId = -1;
      activeList.erase(it);
    }
  }
  unregistList.clear();
}

void MapSpineAnimatorManager::Clear() {
  idGenerator.Clear();
  unregistList.clear();
  for (const auto& [id, animator] : activeList) animator->runtimeId = -1;
  activeList.clear();
}

bool MapSpineAnimatorManager::IsRegistered(const MapSpineAnimator* animator) const {
  // The animator must not be null; its id is read before anything is checked.
  const auto it = activeList.find(animator->runtimeId);
  return it != activeList.end() && it->second == animator;
}

void RegisterMapSpineAnimatorTypes() {
  using platform::AssetJson;
  using platform::ReadProperty;
  platform::ComponentTypes::Register<MapSpineAnimator>("MapSpineAnimator", [](MapSpineAnimator& a, const AssetJson& p) {
    ReadProperty(p, "isRandomStart", a.isRandomStart);
    ReadProperty(p, "randomRange", a.randomRange);
    ReadProperty(p, "includeChild", a.includeChild);
    ReadProperty(p, "includeInactive", a.includeInactive);
    ReadProperty(p, "animationName", a.animationName);
  });
  platform::ComponentTypes::Register<MapSpineAnimatorForChild>(
      "MapSpineAnimatorForChild", [](MapSpineAnimatorForChild& c, const AssetJson& p) {
        ReadProperty(p, "isRandomStart", c.isRandomStart);
        ReadProperty(p, "randomRange", c.randomRange);
        ReadProperty(p, "isFollowFrame", c.isFollowFrame);
        ReadProperty(p, "animationName", c.animationName);
      });
}
