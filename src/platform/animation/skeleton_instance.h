#pragma once
// A skeleton shown in the world: its data asset, its pose and its animation state, a time scale and
// a colour. It is advanced by hand (Update) or, unless manual, by the engine's frame time; a late
// mesh rebuild follows an advance (nothing is drawn headless, the rebuilds are counted).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

class SkeletonInstance : public Component {
 public:
  SkeletonInstance() = default;
  // A copy (a template instantiated) keeps the data asset and settings, not the built state.
  SkeletonInstance(const SkeletonInstance& other);
  // The state goes before the pose, as it always has.
  ~SkeletonInstance() override { state_.reset(); }

  float timeScale = 1.0f;
  // Advanced only by Update(delta) when set; otherwise also by each frame's time.
  bool manualUpdate = false;
  // For an owner that reads the bones only through this object (skeleton(), the bone positions) and
  // writes none through a kept bone: an advance then keeps the clip and time it reached, and the
  // bones are posed at the first read after it. A skeleton nobody reads is not posed at all; the
  // events still fire at each advance.
  bool deferPose = false;

 private:
  // Beside the settings each step reads. The pose and the state live in this object (not apart on
  // the heap), the state's first cache line right after these; built_ tells whether they are made
  // without a read of the optionals' flags, which lie past their values.
  bool built_ = false;
  bool meshDirty_ = false;
  // An advance whose pose waits for a read, and whether it recorded a current entry.
  mutable bool posePending_ = false;
  bool pendingRecorded_ = false;
  int meshRebuildCount_ = 0;
  std::optional<AnimationState> state_;
  std::optional<Skeleton> skeleton_;

 public:
  SkeletonDataAsset* skeletonDataAsset = nullptr;
  // The skin set at initialisation; empty for none.
  std::string initialSkinName;
  // A template's own skeleton: the address of its data, for the loader of the template to assign
  // (the platform does not resolve it), and the clip it plays from its first pose.
  std::string skeletonDataAddress;
  std::string startingAnimation;
  bool startingLoop = true;

  // Builds the pose and the state from the data asset (again when `overwrite` or when the asset
  // changed), starting the starting clip when the data has it; clears them when the asset holds no
  // skeleton data.
  void Initialize(bool overwrite);
  // Drops the pose and the state (the data asset stays assigned).
  void ClearState();
  bool valid() const { return built_; }
  const SkeletonData* skeletonData() const {
    return skeletonDataAsset != nullptr ? skeletonDataAsset->GetSkeletonData() : nullptr;
  }

  // Held by value; handed out as the owner's pose and state, which callers may change.
  Skeleton* skeleton() const {
    if (posePending_) PosePending();
    return built_ ? const_cast<Skeleton*>(&*skeleton_) : nullptr;
  }
  // Counts the builds of the pose, so that a kept bone can tell it still belongs to this one.
  int buildCount() const { return buildCount_; }
  AnimationState* state() const { return built_ ? const_cast<AnimationState*>(&*state_) : nullptr; }

  // Advances the state by delta × timeScale, applies it and updates the bones.
  void Update(float delta);
  // The mesh rebuild after an advance; true when there was something to rebuild.
  bool LateUpdateMesh();
  bool NeedsMeshRebuild() const { return meshDirty_; }
  int meshRebuildCount() const { return meshRebuildCount_; }

  // White without a skeleton.
  Color color() const { return built_ ? skeleton_->color : Color::white(); }
  void SetColor(Color color) {
    if (built_) skeleton_->color = color;
  }

  // The bone's position in the world (through this node); false without a skeleton or bone.
  bool TryGetBoneWorldPosition(const std::string& boneName, Vector3& position) const;
  Vector3 BoneWorldPosition(const Bone& bone) const;

  // Raised after Initialize built a new state (bone followers find their bones again).
  std::vector<std::function<void(SkeletonInstance&)>> OnRebuild;

  // A skeleton that wakes with its data assigned is built at once.
  void Awake() override;
  void Update() override;
  void LateUpdate() override { LateUpdateMesh(); }

 private:
  // Poses the skeleton from the advance that waits (deferPose).
  void PosePending() const;
  const SkeletonDataAsset* builtFrom_ = nullptr;
  int buildCount_ = 0;
};

// Moves its node onto a bone of a skeleton each late update (and on Follow()).
class BoneFollower : public Component {
 public:
  SkeletonInstance* skeletonInstance = nullptr;
  std::string boneName;
  bool followBoneRotation = true;

  // Follows that bone; false when the skeleton has none of that name (the follower then stays put).
  bool SetBone(const std::string& name);
  Bone* bone() const;
  // Places the node now; false without a skeleton or bone.
  bool Follow();
  // A follower below another one is placed after it, whatever order the late updates run in.
  void LateUpdate() override;

 private:
  // The bone found for boneName in a build of the skeleton, so each follow skips the search.
  const SkeletonInstance* foundIn_ = nullptr;
  int foundBuild_ = -1;
  std::string foundName_;
  Bone* found_ = nullptr;
  // What the last follow placed the node from. The same bone values under the same skeleton node,
  // with nothing moved the node since, would place it the same again, so that follow is skipped.
  bool placed_ = false;
  bool placedRotation_ = false;
  const Bone* placedBone_ = nullptr;
  uint64_t skeletonNodeVersion_ = 0;
  uint64_t nodeVersion_ = 0;
  uint32_t boneX_ = 0, boneY_ = 0, boneA_ = 0, boneC_ = 0;
};

}  // namespace platform
