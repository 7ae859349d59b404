#pragma once
// The pose of one skeleton made from its data: bones with local and world transforms, slots with
// their shown attachments, the skin in use and the skeleton's colour. World values are in the
// skeleton's own space (its owner node places it in the world).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/skeleton_data.h"
#include "platform/color.h"

namespace platform {

class Bone {
 public:
  // A local value of a bone: reads as a float; a write tells the skeleton that owns the bone that its
  // world values must be worked out again at its next update.
  class Local {
   public:
    explicit Local(float value, bool* posed) : value_(value), posed_(posed) {}
    Local(const Local&) = default;
    operator float() const { return value_; }
    Local& operator=(float value) {
      value_ = value;
      if (posed_ != nullptr) *posed_ = true;
      return *this;
    }
    // Copies the value only: the target stays the local of its own bone.
    Local& operator=(const Local& other) { return *this = other.value_; }
    Local& operator+=(float value) { return *this = value_ + value; }
    Local& operator-=(float value) { return *this = value_ - value; }
    Local& operator*=(float value) { return *this = value_ * value; }
    Local& operator/=(float value) { return *this = value_ / value; }

   private:
    float value_;
    bool* posed_;
  };

  // `posed` is the owning skeleton's flag of written locals; nullptr for a bone of its own.
  Bone(const SkeletonBoneData& data, Bone* parent, bool* posed = nullptr)
      : x(0.0f, posed),
        y(0.0f, posed),
        rotation(0.0f, posed),
        scaleX(1.0f, posed),
        scaleY(1.0f, posed),
        data_(&data),
        parent_(parent) {
    SetToSetupPose();
  }

  const SkeletonBoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }
  void SetToSetupPose();

  // Local transform, relative to the parent; written by poses and by callers that aim a bone.
  Local x;
  Local y;
  Local rotation;
  Local scaleX;
  Local scaleY;

  // Valid after Skeleton::UpdateWorldTransform (as of the locals at that update).
  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }
  // Degrees of the bone's x axis in skeleton space.
  float worldRotation() const;
  // A point of the bone's own space in skeleton space (its turn and scale carried).
  void LocalToWorld(float localX, float localY, float& x, float& y) const {
    x = a_ * localX + b_ * localY + worldX_;
    y = c_ * localX + d_ * localY + worldY_;
  }
  // The bone's x and y axes in skeleton space: (a, c) and (b, d), their lengths the world scales.
  float worldA() const { return a_; }
  float worldB() const { return b_; }
  float worldC() const { return c_; }
  float worldD() const { return d_; }

 private:
  friend class Skeleton;
  void UpdateWorldTransform();
  // The part of the update for a bone that moved, kept apart so the test before it stays short.
  void WorkOutWorld(uint32_t rotationBits, uint32_t scaleXBits, uint32_t scaleYBits);

  const SkeletonBoneData* data_;
  Bone* parent_;
  // World matrix [a b; c d] and translation.
  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
  float worldX_ = 0.0f, worldY_ = 0.0f;
  // The local matrix and the bits of the rotation and scales it was made from: they seldom change
  // between frames, and the sine and cosine are most of the work.
  bool localKnown_ = false;
  uint32_t localRotation_ = 0, localScaleX_ = 0, localScaleY_ = 0;
  float la_ = 1.0f, lb_ = 0.0f, lc_ = 0.0f, ld_ = 1.0f;
  float cos_ = 1.0f, sin_ = 0.0f;
  // The position bits the world values were made from, and whether the last update changed them:
  // a bone whose local transform and parent stayed keeps its world values as they were.
  uint32_t worldFromX_ = 0, worldFromY_ = 0;
  bool worldKnown_ = false;
  bool worldChanged_ = false;
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  Bone* FindBone(const std::string& name);
  // The first bone, or nullptr for a skeleton without bones.
  Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }
  void UpdateWorldTransform() {
    if (posed_) UpdateBones();
  }

  // The skin in use (nullptr for none); the skeleton keeps its own copy, so a combined skin may be
  // changed after it was set. Slots without an attachment in the new skin keep theirs.
  void SetSkin(const SkeletonSkin* skin);
  const SkeletonSkin* skin() const { return hasSkin_ ? &skin_ : nullptr; }
  // Each slot shows the skin's attachment for it, else its setup attachment.
  void SetSlotsToSetupPose();
  void SetBonesToSetupPose();
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  // The attachment a slot shows; empty for none or a missing slot.
  const std::string& SlotAttachment(const std::string& slotName) const;
  const std::string& SlotAttachment(size_t slot) const { return slotAttachments_[slot]; }
  // A slot's colour (white unless a clip keys it); the skeleton's colour tints it.
  Color SlotColor(size_t slot) const { return slotColors_[slot]; }

  // Poses what the clip keys at that time within it (seconds); bones and slots it does not key keep
  // what they have, so callers may aim a bone no clip moves.
  void ApplyAnimation(const SkeletonAnimation& animation, float time);
  // Puts what the clip keys back to the setup pose (another clip plays, or none).
  void ResetAnimated(const SkeletonAnimation& animation);

  Color color = Color::white();

 private:
  void UpdateBones();

  const SkeletonData* data_;
  // Whether a bone's local was written since the last update; without a write an update would find
  // every bone as it left it, so it is skipped (most skeletons move no bone from step to step).
  bool posed_ = true;
  std::vector<Bone> bones_;
  std::vector<std::string> slotAttachments_;
  std::vector<Color> slotColors_;
  SkeletonSkin skin_;
  bool hasSkin_ = false;
};

}  // namespace platform
