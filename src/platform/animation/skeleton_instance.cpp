#include "platform/animation/skeleton_instance.h"

#include <bit>

#include "platform/scene_node.h"
#include "platform/time.h"

namespace platform {

SkeletonInstance::SkeletonInstance(const SkeletonInstance& other)
    : Component(other),
      timeScale(other.timeScale),
      manualUpdate(other.manualUpdate),
      deferPose(other.deferPose),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      skeletonDataAddress(other.skeletonDataAddress),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop) {}

void SkeletonInstance::Initialize(bool overwrite) {
  if (!overwrite && built_ && builtFrom_ == skeletonDataAsset) return;
  ClearState();
  const SkeletonData* data = skeletonData();
  if (data == nullptr) return;
  builtFrom_ = skeletonDataAsset;
  skeleton_.emplace(*data);
  state_.emplace(data);
  built_ = true;
  ++buildCount_;
  if (!initialSkinName.empty()) {
    skeleton_->SetSkin(data->FindSkin(initialSkinName));
    skeleton_->SetSlotsToSetupPose();
  }
  if (!startingAnimation.empty() && data->FindAnimation(startingAnimation) != nullptr)
    state_->SetAnimation(0, startingAnimation, startingLoop);
  for (const auto& callback : std::vector<std::function<void(SkeletonInstance&)>>(OnRebuild)) callback(*this);
}

void SkeletonInstance::ClearState() {
  built_ = false;
  state_.reset();
  skeleton_.reset();
  builtFrom_ = nullptr;
  meshDirty_ = false;
  posePending_ = false;
}

void SkeletonInstance::Update(float delta) {
  if (!built_) return;
  state_->Update(delta * timeScale);
  // A callback may have cleared the skeleton.
  if (!built_) return;
  meshDirty_ = true;
  if (!deferPose) {
    if (posePending_) PosePending();
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    return;
  }
  // Another clip than the waiting record's: that one is posed first, so that the clip it posed goes
  // back to the setup pose in the same order as when each advance posed.
  const TrackEntry* current = state_->GetCurrent(0);
  if (posePending_ &&
      (pendingRecorded_ != (current != nullptr) || (current != nullptr && current->animation() != state_->appliedClip())))
    PosePending();
  pendingRecorded_ = state_->Record();
  posePending_ = true;
}

void SkeletonInstance::PosePending() const {
  posePending_ = false;
  if (!built_) return;
  auto& self = const_cast<SkeletonInstance&>(*this);
  self.state_->PoseRecorded(*self.skeleton_, pendingRecorded_);
  self.skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::Awake() {
  if (skeletonDataAsset != nullptr) Initialize(false);
}

void SkeletonInstance::Update() {
  if (!manualUpdate) Update(Time::deltaTime());
}

bool SkeletonInstance::LateUpdateMesh() {
  if (!meshDirty_) return false;
  meshDirty_ = false;
  ++meshRebuildCount_;
  return true;
}

Vector3 SkeletonInstance::BoneWorldPosition(const Bone& bone) const {
  if (posePending_) PosePending();
  const Vector3 local(bone.worldX(), bone.worldY(), 0.0f);
  return node() != nullptr ? node()->TransformPoint(local) : local;
}

bool SkeletonInstance::TryGetBoneWorldPosition(const std::string& boneName, Vector3& position) const {
  if (!built_) return false;
  const Bone* bone = skeleton()->FindBone(boneName);
  if (bone == nullptr) return false;
  position = BoneWorldPosition(*bone);
  return true;
}

bool BoneFollower::SetBone(const std::string& name) {
  boneName = name;
  return bone() != nullptr;
}

Bone* BoneFollower::bone() const {
  if (skeletonInstance == nullptr || skeletonInstance->skeleton() == nullptr || boneName.empty()) return nullptr;
  return skeletonInstance->skeleton()->FindBone(boneName);
}

namespace {
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
}  // namespace

bool BoneFollower::Follow() {
  Skeleton* pose = skeletonInstance != nullptr && !boneName.empty() ? skeletonInstance->skeleton() : nullptr;
  if (pose == nullptr) return false;
  // A build keeps its bones, so the one of this name stays the one found.
  if (foundIn_ != skeletonInstance || foundBuild_ != skeletonInstance->buildCount() || foundName_ != boneName) {
    foundIn_ = skeletonInstance;
    foundBuild_ = skeletonInstance->buildCount();
    foundName_ = boneName;
    found_ = pose->FindBone(boneName);
    placed_ = false;
  }
  const Bone* target = found_;
  if (target == nullptr || node() == nullptr) return false;
  const SceneNode* skeletonNode = skeletonInstance->node();
  const uint64_t skeletonNodeVersion = skeletonNode != nullptr ? skeletonNode->TransformVersion() : 0;
  const uint32_t x = Bits(target->worldX()), y = Bits(target->worldY());
  const uint32_t a = Bits(target->worldA()), c = Bits(target->worldC());
  // Placing the node from the same values again would give it the same place: most bones hold
  // still from step to step, and a nested follower is followed once more by the one below it.
  if (placed_ && placedBone_ == target && placedRotation_ == followBoneRotation &&
      skeletonNodeVersion_ == skeletonNodeVersion && nodeVersion_ == node()->TransformVersion() && boneX_ == x &&
      boneY_ == y && boneA_ == a && boneC_ == c)
    return true;
  node()->SetPosition(skeletonInstance->BoneWorldPosition(*target));
  if (followBoneRotation) {
    // The bone's turn in the skeleton's plane, then the skeleton node's own turn: a skeleton turned
    // about y to face the other way turns its follower with it.
    const Quaternion bone = Quaternion::Euler(0.0f, 0.0f, target->worldRotation());
    node()->SetRotation(skeletonInstance->node() != nullptr ? skeletonInstance->node()->rotation() * bone : bone);
  }
  placed_ = true;
  placedBone_ = target;
  placedRotation_ = followBoneRotation;
  boneX_ = x, boneY_ = y, boneA_ = a, boneC_ = c;
  // Read after the placing: the versions of this node and of the skeleton's change with any later move.
  skeletonNodeVersion_ = skeletonNode != nullptr ? skeletonNode->TransformVersion() : 0;
  nodeVersion_ = node()->TransformVersion();
  return true;
}

void BoneFollower::LateUpdate() {
  for (SceneNode* up = node() != nullptr ? node()->parent() : nullptr; up != nullptr; up = up->parent())
    if (BoneFollower* above = up->GetComponent<BoneFollower>(); above != nullptr && above->enabled()) {
      above->LateUpdate();
      break;
    }
  Follow();
}

}  // namespace platform
