/*
 * Picks a looping aura clip from an item's grade, step and sub type and hangs it on a bone of the
 * hand. A refresh resolves the parts from their template paths, asks HeroFxData for a clip name
 * and a rotate flag, and then either hides the node or plays the clip with the bone and angle of
 * that flag. Awake and refresh may come in either order, because both resolve the links and
 * refreshed_ keeps a late awake from hiding an aura that is already shown.
 */
#include "battle/characters/equipment_grade_fx_player.h"

#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/characters/spine_extension.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

template <class T>
void LinkPath(platform::SceneNode* root, const std::string& path, T*& slot) {
  // A filled slot is kept, so repeated calls search only for what is still unresolved. An empty
  // path means the component sits on the root itself.
  if (slot != nullptr || root == nullptr) return;
  platform::SceneNode* found = path.empty() ? root : root->Find(path);
  if (found != nullptr) slot = found->GetComponent<T>();
}

// The skeleton of the hand that holds the item of the equipment part above the player.
platform::SkeletonInstance* HoldingHand(const platform::SceneNode* node) {
  const HeroEquipParts* part = node != nullptr ? node->GetComponentInParent<HeroEquipParts>() : nullptr;
  return part != nullptr ? part->HoldingHand() : nullptr;
}

}  // namespace

// The refreshed_ flag starts as false in the copy too, so its own awake hides it until it gets a
// refresh of its own.
EquipmentGradeFxPlayer::EquipmentGradeFxPlayer(const EquipmentGradeFxPlayer& other)
    : Component(other),
      defaultBone(other.defaultBone),
      rotateBone(other.rotateBone),
      defaultAngle(other.defaultAngle),
      rotateAngle(other.rotateAngle),
      boneFollowerPath(other.boneFollowerPath),
      animatorPath(other.animatorPath) {}

void EquipmentGradeFxPlayer::Link() {
  LinkPath(node(), boneFollowerPath, boneFollower);
  LinkPath(node(), animatorPath, animator);
  // The template names only the bones: the follower follows them on the hand's skeleton.
  if (boneFollower != nullptr)
    if (platform::SkeletonInstance* hand = HoldingHand(node())) boneFollower->skeletonInstance = hand;
}

void EquipmentGradeFxPlayer::Awake() {
  Link();
  if (!refreshed_ && node() != nullptr) node()->SetActive(false);
}

bool EquipmentGradeFxPlayer::IsShown() const { return node() != nullptr && node()->activeSelf(); }

void EquipmentGradeFxPlayer::Refresh(ItemGrade grade, int itemStep, SubType subType) {
  refreshed_ = true;
  Link();
  bool isRotate = false;
  std::string clipName;
  if (!HeroFxData::TryGradeClipName(grade, itemStep, subType, isRotate, clipName)) {
    if (node() != nullptr) node()->SetActive(false);
    return;
  }
  if (node() != nullptr) node()->SetActive(true);
  if (animator != nullptr) {
    SpineExtension::PlayAnimation(animator, clipName, true);
    // Auras of several items do not pulse together.
    const platform::SkeletonData* data = animator->skeletonData();
    const platform::SkeletonAnimation* clip = data != nullptr ? data->FindAnimation(clipName) : nullptr;
    if (clip != nullptr) animator->Update(platform::Random::Range(0.0f, clip->duration));
    if (animator->node() != nullptr) animator->node()->SetLocalEulerAngles(isRotate ? rotateAngle : defaultAngle);
  }
  if (boneFollower != nullptr) boneFollower->SetBone(isRotate ? rotateBone : defaultBone);
}
