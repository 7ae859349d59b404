#include "platform/animation/skeleton.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The keys' values at that time: linear between two keys, held before the first and after the last.
// Clips hold a few keys a channel, so a walk finds the pair sooner than a search.
void Sample(const std::vector<SkeletonKey>& keys, float time, size_t width, float* out) {
  const SkeletonKey* k = keys.data();
  const size_t n = keys.size();
  if (time >= k[n - 1].time || n == 1) {
    for (size_t i = 0; i < width; ++i) out[i] = k[n - 1].values[i];
    return;
  }
  if (time <= k[0].time) {
    for (size_t i = 0; i < width; ++i) out[i] = k[0].values[i];
    return;
  }
  size_t next = 1;
  if (n <= 16) {
    while (k[next].time <= time) ++next;
  } else {
    next = static_cast<size_t>(
        std::upper_bound(k, k + n, time, [](float t, const SkeletonKey& key) { return t < key.time; }) - k);
  }
  const SkeletonKey& from = k[next - 1];
  const SkeletonKey& to = k[next];
  const float f = (time - from.time) / (to.time - from.time);
  for (size_t i = 0; i < width; ++i) out[i] = from.values[i] + (to.values[i] - from.values[i]) * f;
}
// A held pose (a clip's last key, a one-shot at its end) writes nothing, so the skeleton's update
// can skip its bones.
void Pose(Bone::Local& local, float value) {
  if (Bits(local) != Bits(value)) local = value;
}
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
    // A clip that only stretches a bone keeps its turn: the sine and cosine stay.
    if (!localKnown_ || rotationBits != localRotation_) {
      const float r = rotation * kDegToRad;
      cos_ = std::cos(r), sin_ = std::sin(r);
    }
    la_ = cos_ * scaleX, lb_ = -sin_ * scaleY;
    lc_ = sin_ * scaleX, ld_ = cos_ * scaleY;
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
  slotColors_.assign(data.slots().size(), Color::white());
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
  for (Color& color : slotColors_) color = Color::white();
  for (size_t i = 0; i < slotAttachments_.size(); ++i) {
    const std::string* fromSkin = hasSkin_ ? skin_.GetAttachment(static_cast<int>(i)) : nullptr;
    slotAttachments_[i] = fromSkin != nullptr ? *fromSkin : data_->slots()[i].attachment;
  }
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::ApplyAnimation(const SkeletonAnimation& animation, float time) {
  if (!animation.poses) return;
  float v[4];
  for (const SkeletonTimeline& timeline : animation.timelines) {
    if (timeline.bone >= 0 && static_cast<size_t>(timeline.bone) < bones_.size()) {
      Bone& bone = bones_[static_cast<size_t>(timeline.bone)];
      const SkeletonBoneData& setup = bone.data();
      if (!timeline.rotate.empty()) {
        Sample(timeline.rotate, time, 1, v);
        Pose(bone.rotation, setup.rotation + v[0]);
      }
      if (!timeline.translate.empty()) {
        Sample(timeline.translate, time, 2, v);
        Pose(bone.x, setup.x + v[0]);
        Pose(bone.y, setup.y + v[1]);
      }
      if (!timeline.scale.empty()) {
        Sample(timeline.scale, time, 2, v);
        Pose(bone.scaleX, setup.scaleX * v[0]);
        Pose(bone.scaleY, setup.scaleY * v[1]);
      }
    }
    if (timeline.slot >= 0 && static_cast<size_t>(timeline.slot) < slotColors_.size() && !timeline.color.empty()) {
      Sample(timeline.color, time, 4, v);
      slotColors_[static_cast<size_t>(timeline.slot)] = Color(v[0], v[1], v[2], v[3]);
    }
  }
}

void Skeleton::ResetAnimated(const SkeletonAnimation& animation) {
  for (const SkeletonTimeline& timeline : animation.timelines) {
    if (timeline.PosesBone() && static_cast<size_t>(timeline.bone) < bones_.size()) {
      Bone& bone = bones_[static_cast<size_t>(timeline.bone)];
      if (!timeline.rotate.empty()) bone.rotation = bone.data().rotation;
      if (!timeline.translate.empty()) bone.x = bone.data().x, bone.y = bone.data().y;
      if (!timeline.scale.empty()) bone.scaleX = bone.data().scaleX, bone.scaleY = bone.data().scaleY;
    }
    if (timeline.PosesSlot() && static_cast<size_t>(timeline.slot) < slotColors_.size())
      slotColors_[static_cast<size_t>(timeline.slot)] = Color::white();
  }
}

const std::string& Skeleton::SlotAttachment(const std::string& slotName) const {
  static const std::string kNone;
  const int slot = data_->FindSlot(slotName);
  return slot < 0 ? kNone : slotAttachments_[static_cast<size_t>(slot)];
}

}  // namespace platform
