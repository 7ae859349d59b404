#include "platform/animation/skeleton_instance.h"

#include "platform/scene_node.h"
#include "platform/time.h"

namespace platform {

SkeletonInstance::SkeletonInstance(const SkeletonInstance& other)
    : Component(other),
      timeScale(other.timeScale),
      manualUpdate(other.manualUpdate),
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
}

void SkeletonInstance::Update(float delta) {
  if (!built_) return;
  state_->Update(delta * timeScale);
  // A callback may have cleared the skeleton.
  if (!built_) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  meshDirty_ = true;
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

bool BoneFollower::Follow() {
  const Bone* target = bone();
  if (target == nullptr || node() == nullptr) return false;
  node()->SetPosition(skeletonInstance->BoneWorldPosition(*target));
  if (followBoneRotation) {
    // The bone's turn in the skeleton's plane, then the skeleton node's own turn: a skeleton turned
    // about y to face the other way turns its follower with it.
    const Quaternion bone = Quaternion::Euler(0.0f, 0.0f, target->worldRotation());
    node()->SetRotation(skeletonInstance->node() != nullptr ? skeletonInstance->node()->rotation() * bone : bone);
  }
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
