/*
 * Puts a hero's worn item sprites in place: a part turns the item's sprite name into the sprite of
 * its renderer, and the weapon variant then moves that renderer under the attach point filed for
 * the item's sub-type. Awake has to run before Refresh, because it finds the renderer and the
 * effect players and fills the table that Refresh searches. A weapon refresh releases the former
 * point before it links the next one. The x scales of the points live in one static table, shared
 * by the looks of all heroes.
 */
#include "battle/characters/hero_equip_parts.h"

#include "resources/resource_manager.h"
#include "battle/characters/equipment_enhance_fx_player.h"
#include "battle/characters/equipment_grade_fx_player.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

std::unordered_map<SubType, float> HeroEquipAttachPoint::attachScaleTable;

// A null node, or one equal to top, passes at once. The walk reads each node's own switch and
// stops at top, so whether top itself or anything above it is on plays no part.
bool IsShownBelow(const platform::SceneNode* node, const platform::SceneNode* top) {
  for (; node != nullptr && node != top; node = node->parent())
    if (!node->activeSelf()) return false;
  return true;
}

// Only the template's settings are copied. The follower and the skin stay null, since the source's
// pointers lead into the source's tree; RegisterScale or Link finds the copy's own follower.
HeroEquipAttachPoint::HeroEquipAttachPoint(const HeroEquipAttachPoint& other)
    : Component(other), itemSubTypes(other.itemSubTypes), holdOffset(other.holdOffset), holdAngle(other.holdAngle) {}

void HeroEquipAttachPoint::RegisterScale() {
  if (follower == nullptr) follower = GetComponent<platform::BoneFollower>();
  const float scale = LocalScale().x;
  // try_emplace leaves an existing entry alone, so running this twice for one point is harmless.
  // If a point scaled 0.8 registers a sub-type and one scaled 1.2 lists it later, the table keeps
  // 0.8.
  for (SubType subType : itemSubTypes) attachScaleTable.try_emplace(subType, scale);
}

platform::Vector3 HeroEquipAttachPoint::LocalScale() const {
  return node() != nullptr ? node()->localScale() : platform::Vector3::one();
}

float HeroEquipAttachPoint::GetAttachScale(SubType subType) {
  const auto it = attachScaleTable.find(subType);
  return it != attachScaleTable.end() ? it->second : 1.0f;
}

void HeroEquipAttachPoint::Link(platform::SpriteRenderer* linkedSkin) {
  skin = linkedSkin;
  if (skin != nullptr && skin->node() != nullptr && node() != nullptr) {
    // Offset, scale and turn are all set anew after the move, so nothing of the previous point's
    // placement carries over to this one.
    skin->node()->SetParent(node(), false);
    skin->node()->SetLocalPosition(holdOffset);
    skin->node()->SetLocalScale(platform::Vector3::one());
    skin->node()->SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, holdAngle));
  }
  if (node() != nullptr) node()->SetActive(true);
  if (follower == nullptr) follower = GetComponent<platform::BoneFollower>();
  if (follower == nullptr) return;
  // The template names only the bone: it is found on the hand that holds the item.
  if (follower->skeletonInstance == nullptr && node() != nullptr)
    if (const HeroEquipParts* part = node()->GetComponentInParent<HeroEquipParts>()) follower->skeletonInstance = part->HoldingHand();
  follower->SetEnabled(true);
  follower->Follow();
}

// The sprite is not moved away: it stays a child of this switched-off node until another point
// links it.
void HeroEquipAttachPoint::Unlink() {
  skin = nullptr;
  if (node() != nullptr) node()->SetActive(false);
  if (follower != nullptr) follower->SetEnabled(false);
}

void HeroSubWeaponAttachPoint::Link(platform::SpriteRenderer* linkedSkin) {
  HeroEquipAttachPoint::Link(linkedSkin);
  if (linkedSkin == nullptr) return;
  // The weapon part reads this order back after linking and hands it to the glow, so it must be
  // set within Link.
  linkedSkin->sortingOrder = sortingOrder;
  linkedSkin->SetEnabled(linkedSkin->sprite() != nullptr);
}

// Copies what the template configures. The renderer, the effect players and the look belong to the
// source's tree and are found again by Awake and Initialize.
HeroEquipParts::HeroEquipParts(const HeroEquipParts& other)
    : Component(other), type(other.type), spritePath(other.spritePath) {}

void HeroEquipParts::Awake() {
  if (node() == nullptr) return;
  if (enchanceFxPlayer == nullptr) enchanceFxPlayer = node()->GetComponentInChildren<EquipmentEnhanceFxPlayer>(true);
  if (gradeFxPlayer == nullptr) gradeFxPlayer = node()->GetComponentInChildren<EquipmentGradeFxPlayer>(true);
  // A renderer that is already set wins over the path.
  if (spriteRederer != nullptr || spritePath.empty()) return;
  if (platform::SceneNode* sprite = node()->Find(spritePath)) spriteRederer = sprite->GetComponent<platform::SpriteRenderer>();
}

platform::SkeletonInstance* HeroEquipParts::HoldingHand() const {
  // Before the look initialises its parts, the look above them answers.
  IHeroLook* look = Look;
  if (look == nullptr && node() != nullptr) look = node()->GetComponentInParent<HeroLook>();
  if (look == nullptr) return nullptr;
  // Any type other than WeaponSub counts as held in the right hand.
  const CharacterLook::MainType hand =
      type == LookType::WeaponSub ? CharacterLook::MainType::HandLeft : CharacterLook::MainType::HandRight;
  const HeroLookParts* holding = look->GetParts(hand);
  return holding != nullptr ? holding->skeletonAnimation : nullptr;
}

bool HeroEquipParts::IsShown() const {
  return spriteRederer != nullptr && spriteRederer->enabled() && spriteRederer->sprite() != nullptr;
}

void HeroEquipParts::Refresh(ItemGrade itemGrade, int itemStep, SubType itemSubType, const std::string* spriteName,
                             int upgrade) {
  // Recorded before the early returns, so the look can report the sub-type even when the part has
  // no renderer or shows nothing.
  ItemSubType = itemSubType;
  if (spriteRederer == nullptr) return;
  // No item: the part hides and its effects stay as they were.
  if (spriteName == nullptr || spriteName->empty()) {
    spriteRederer->SetSprite(nullptr);
    spriteRederer->SetEnabled(false);
    return;
  }
  const platform::Sprite* sprite = ResourceManager::Instance()->GetHeroSkinSprite(*spriteName);
  spriteRederer->SetSprite(sprite);
  spriteRederer->SetEnabled(sprite != nullptr);
  if (enchanceFxPlayer != nullptr) enchanceFxPlayer->Refresh(itemSubType, *spriteName, upgrade);
  if (gradeFxPlayer != nullptr) gradeFxPlayer->Refresh(itemGrade, itemStep, itemSubType);
}

void HeroEquipParts::SetSortingOrder(int sortOrder) {
  if (spriteRederer != nullptr) spriteRederer->sortingOrder = sortOrder;
}

void HeroEquipParts::SetTintColor(platform::Color color) {
  if (spriteRederer != nullptr) spriteRederer->SetColor(color);
}

void HeroEquipWeaponParts::Awake() {
  HeroEquipParts::Awake();
  if (node() == nullptr) return;
  for (HeroEquipAttachPoint* point : node()->GetComponentsInChildren<HeroEquipAttachPoint>(true)) {
    // This test must come before the loop that unlinks the points, because unlinking switches
    // their nodes off and no point would pass any more.
    if (!IsShownBelow(point->node(), node())) continue;
    // When several shown points list the same sub-type, the first one in the search order keeps
    // it.
    for (SubType subType : point->ItemSubTypes()) attachPointTable.try_emplace(subType, point);
  }
  // Scales are registered for every point, including those the shown test left out of the table.
  for (HeroEquipAttachPoint* point : node()->GetComponentsInChildren<HeroEquipAttachPoint>(true)) point->RegisterScale();
  for (HeroEquipAttachPoint* point : node()->GetComponentsInChildren<HeroEquipAttachPoint>(true)) point->Unlink();
}

void HeroEquipWeaponParts::Refresh(ItemGrade itemGrade, int itemStep, SubType itemSubType, const std::string* spriteName,
                                   int upgrade) {
  // The base runs first so that the renderer already has the new sprite when the point links it:
  // the sub-weapon point enables the renderer by looking at that sprite.
  HeroEquipParts::Refresh(itemGrade, itemStep, itemSubType, spriteName, upgrade);
  // Unlinking comes before linking because both items may use the same point; in the other order
  // the point just linked would be switched off again.
  if (currentAttachPoint != nullptr) currentAttachPoint->Unlink();
  currentAttachPoint = nullptr;
  const auto it = attachPointTable.find(itemSubType);
  // Without a point for the sub-type, as with SubType::None when nothing lists it, the renderer
  // keeps its last parent and no point is current.
  if (it == attachPointTable.end()) return;
  currentAttachPoint = it->second;
  currentAttachPoint->Link(spriteRederer);
  if (enchanceFxPlayer != nullptr && spriteRederer != nullptr) enchanceFxPlayer->SetSortOrder(spriteRederer->sortingOrder);
}
