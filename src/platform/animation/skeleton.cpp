#include "platform/animation/skeleton.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
}  // namespace

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

float Bone::worldRotation() const { return std::atan2(c_, a_) * kRadToDeg; }

void Bone::UpdateWorldTransform() {
  // The same inputs give the same world values, so an unchanged bone under an unchanged parent is
  // left as it is (headless clips move no bone, so this is most of them). The bits are read one at a
  // time and the first difference stops the test: each step tests every bone of every skeleton.
  const uint32_t rotationBits = Bits(rotation);
  const uint32_t scaleXBits = Bits(scaleX), scaleYBits = Bits(scaleY);
  if (worldKnown_ && (parent_ == nullptr || !parent_->worldChanged_) && Bits(x) == worldFromX_ &&
      Bits(y) == worldFromY_ && rotationBits == localRotation_ && scaleXBits == localScaleX_ &&
      scaleYBits == localScaleY_) {
    worldChanged_ = false;
    return;
  }
  WorkOutWorld(rotationBits, scaleXBits, scaleYBits);
}

[[gnu::noinline]] void Bone::WorkOutWorld(uint32_t rotationBits, uint32_t scaleXBits, uint32_t scaleYBits) {
  worldKnown_ = true;
  worldChanged_ = true;
  worldFromX_ = Bits(x), worldFromY_ = Bits(y);
  if (!localKnown_ || rotationBits != localRotation_ || scaleXBits != localScaleX_ || scaleYBits != localScaleY_) {
    const float r = rotation * kDegToRad;
    la_ = std::cos(r) * scaleX, lb_ = -std::sin(r) * scaleY;
    lc_ = std::sin(r) * scaleX, ld_ = std::cos(r) * scaleY;
    localKnown_ = true;
    localRotation_ = rotationBits, localScaleX_ = scaleXBits, localScaleY_ = scaleYBits;
  }
  const float la = la_, lb = lb_, lc = lc_, ld = ld_;
  if (parent_ == nullptr) {
    a_ = la, b_ = lb, c_ = lc, d_ = ld;
    worldX_ = x;
    worldY_ = y;
    return;
  }
  const Bone& p = *parent_;
  worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
  worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
  a_ = p.a_ * la + p.b_ * lc;
  b_ = p.a_ * lb + p.b_ * ld;
  c_ = p.c_ * la + p.d_ * lc;
  d_ = p.c_ * lb + p.d_ * ld;
}

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
  // Parents come first in the data, so their bones exist when a child is made.
  bones_.reserve(data.bones().size());
  for (const SkeletonBoneData& bone : data.bones())
    bones_.emplace_back(bone, bone.parent >= 0 ? &bones_[static_cast<size_t>(bone.parent)] : nullptr, &posed_);
  slotAttachments_.resize(data.slots().size());
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  for (Bone& bone : bones_)
    if (bone.name() == name) return &bone;
  return nullptr;
}

void Skeleton::UpdateBones() {
  posed_ = false;
  for (Bone& bone : bones_) bone.UpdateWorldTransform();
}

void Skeleton::SetSkin(const SkeletonSkin* skin) {
  hasSkin_ = skin != nullptr;
  if (skin == nullptr) {
    skin_ = SkeletonSkin();
    return;
  }
  skin_ = *skin;
  for (const SkeletonSkin::Entry& entry : skin_.entries())
    if (entry.slot >= 0 && static_cast<size_t>(entry.slot) < slotAttachments_.size())
      slotAttachments_[static_cast<size_t>(entry.slot)] = entry.attachment;
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slotAttachments_.size(); ++i) {
    const std::string* fromSkin = hasSkin_ ? skin_.GetAttachment(static_cast<int>(i)) : nullptr;
    slotAttachments_[i] = fromSkin != nullptr ? *fromSkin : data_->slots()[i].attachment;
  }
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.SetToSetupPose();
}

const std::string& Skeleton::SlotAttachment(const std::string& slotName) const {
  static const std::string kNone;
  const int slot = data_->FindSlot(slotName);
  return slot < 0 ? kNone : slotAttachments_[static_cast<size_t>(slot)];
}

}  // namespace platform
