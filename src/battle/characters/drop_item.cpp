/*
 * Drives the halo and light effects of a dropped item and, for the usable kind, its icon. OnCreat
 * finds both skeletons and hides them, RefreshItemIcon stores the item and starts the halo if its
 * grade earns one, and OnDropBounceEnd adds the light. OnUpdate then advances the visible effects
 * and LateUpdate rebuilds their meshes. RefreshItemIcon has to run before the bounce ends, because
 * the light depends on the item and flag it stores.
 */
#include "battle/characters/drop_item.h"

#include <initializer_list>
#include <utility>

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/item_info.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

namespace {

// A grade missing here has no clips and therefore shows no effects. Both legend grades share one
// colour.
const std::initializer_list<std::pair<ItemGrade, const char*>> kGradeColors = {
    {ItemGrade::Superior, "green"}, {ItemGrade::Magic, "blue"},    {ItemGrade::Rare, "purple"},
    {ItemGrade::Unique, "red"},     {ItemGrade::Legend, "yellow"}, {ItemGrade::Legend2, "yellow"},
};

// Each clip name is the prefix followed by the colour, so Rare gives the prefix plus "purple".
DropItem::ClipTable MakeClips(const char* prefix) {
  DropItem::ClipTable table;
  for (const auto& [grade, color] : kGradeColors) table.emplace(grade, std::string(prefix) + color);
  return table;
}

// The root must not be null; OnCreat checks its node before calling.
platform::SkeletonInstance* FindEffect(platform::SceneNode* root, const std::string& path, const std::string& address) {
  platform::SceneNode* effectNode = root->Find(path);
  platform::SkeletonInstance* effect = effectNode != nullptr ? effectNode->GetComponent<platform::SkeletonInstance>() : nullptr;
  if (effect == nullptr) return nullptr;
  // The drop advances its effects itself.
  effect->manualUpdate = true;
  // A skeleton that already has its data keeps it; the address is only a fallback.
  if (effect->skeletonDataAsset == nullptr && !address.empty())
    if (ResourceManager* resources = ResourceManager::Instance())
      effect->skeletonDataAsset = resources->GetNPCSpineData(address);
  // Comes after the data is assigned, since the skeleton is built from it.
  effect->Initialize(false);
  return effect;
}

}  // namespace

// Built on the first call and then shared by all drops, so the returned reference stays valid.
const DropItem::ClipTable& DropItem::HaloSartAnimations() {
  static const ClipTable table = MakeClips(HALO_START_ANIMATION);
  return table;
}
const DropItem::ClipTable& DropItem::HaloIdleAnimations() {
  static const ClipTable table = MakeClips(HALO_IDLE_ANIMATION);
  return table;
}
const DropItem::ClipTable& DropItem::LightSartAnimations() {
  static const ClipTable table = MakeClips(LIGHT_START_ANIMATION);
  return table;
}
const DropItem::ClipTable& DropItem::LightldleAnimations() {
  static const ClipTable table = MakeClips(LIGHT_IDLE_ANIMATION);
  return table;
}

bool DropItem::HasLight(ItemGrade grade) {
  // The halo table doubles as the list of grades with effects; all four clip tables come from the
  // same grade list.
  if (!HaloSartAnimations().contains(grade)) return false;
  // The town-and-field world runs only Town and Field maps; outside battle counts as that world.
  const MapType type = World::CurrentMapType();
  const bool fieldWorld = type == MapType::Town || type == MapType::Field || type == MapType::Unknown;
  // A Superior drop gets no effects on a Field map but does on a map outside this group. The
  // comparison relies on the order of the grade enum.
  return fieldWorld ? grade > ItemGrade::Superior : true;
}

// Only paths and addresses are copied. The effect pointers belong to the source's own nodes, so
// the copy finds its own in OnCreat.
DropItem::DropItem(const DropItem& other)
    : DropObject(other),
      effectLightPath(other.effectLightPath),
      effectHaloPath(other.effectHaloPath),
      effectLightAddress(other.effectLightAddress),
      effectHaloAddress(other.effectHaloAddress) {}

int32_t DropItem::ItemNo() const { return itemInfo != nullptr ? itemInfo->id : 0; }

void DropItem::OnCreat() {
  DropObject::OnCreat();
  if (node() == nullptr) return;
  if (effectLight == nullptr) effectLight = FindEffect(node(), effectLightPath, effectLightAddress);
  if (effectHalo == nullptr) effectHalo = FindEffect(node(), effectHaloPath, effectHaloAddress);
  ShowEffect(effectLight, false);
  ShowEffect(effectHalo, false);
}

void DropItem::OnPush() {
  // The effect pointers are kept, as they belong to this object's nodes; only what concerns the
  // item is cleared, so a later bounce cannot light up for the old one.
  itemInfo = nullptr;
  showLight = false;
  DropObject::OnPush();
}

void DropItem::OnDestroy() {
  DropObject::OnDestroy();
  itemInfo = nullptr;
  effectLight = nullptr;
  effectHalo = nullptr;
}

void DropItem::ShowEffect(platform::SkeletonInstance* effect, bool show) {
  if (effect != nullptr && effect->node() != nullptr) effect->node()->SetActive(show);
}

void DropItem::PlayEffect(platform::SkeletonInstance* effect, const ClipTable& start, const ClipTable& idle) {
  if (effect == nullptr || itemInfo == nullptr) return;
  ShowEffect(effect, true);
  const ItemGrade grade = itemInfo->Grade();
  const auto startClip = start.find(grade);
  const auto idleClip = idle.find(grade);
  platform::AnimationState* animation = effect->state();
  // Both clips must exist, so an effect never plays its start without an idle to follow.
  if (animation == nullptr || startClip == start.end() || idleClip == idle.end()) return;
  animation->SetAnimation(0, startClip->second, false);
  // Queued on the same track with no extra delay, the looping idle takes over as the start clip
  // ends.
  animation->AddAnimation(0, idleClip->second, true, 0.0f);
}

void DropItem::RefreshItemIcon(const Item::ItemInfo* info) {
  itemInfo = info;
  // The null test comes first because the grade is read from the item.
  showLight = info != nullptr && HasLight(info->Grade());
  if (showLight)
    PlayEffect(effectHalo, HaloSartAnimations(), HaloIdleAnimations());
  else
    ShowEffect(effectHalo, false);
  // The light stays hidden even for a grade that earns it until the bounce has ended.
  ShowEffect(effectLight, false);
  if (effectLight != nullptr) effectLight->timeScale = LIGHT_TIME_SCALE;
}

void DropItem::OnDropBounceEnd() {
  if (showLight) PlayEffect(effectLight, LightSartAnimations(), LightldleAnimations());
}

bool DropItem::OnUpdate(float deltaTime) {
  const bool finished = DropObject::OnUpdate(deltaTime);
  // Once the base reports the drop finished, its effects are no longer advanced; hidden ones are
  // skipped as well.
  if (!finished)
    for (platform::SkeletonInstance* effect : {effectHalo, effectLight})
      if (effect != nullptr && effect->node() != nullptr && effect->node()->activeInHierarchy()) effect->Update(deltaTime);
  return finished;
}

void DropItem::LateUpdate() {
  for (platform::SkeletonInstance* effect : {effectHalo, effectLight})
    if (effect != nullptr && effect->NeedsMeshRebuild()) effect->LateUpdateMesh();
}

bool DropItem::Get() {
  // A refused pickup plays no sound and leaves the light on.
  if (!DropObject::Get()) return false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundManager::SFXType::DropItemGet);
  ShowEffect(effectLight, false);
  return true;
}

void DropItemUse::OnCreat() {
  DropItem::OnCreat();
  if (usableItemIcon == nullptr && node() != nullptr)
    if (platform::SceneNode* iconNode = node()->Find(ICON_PATH))
      usableItemIcon = iconNode->GetComponent<platform::SpriteRenderer>();
}

void DropItemUse::OnDestroy() {
  DropItem::OnDestroy();
  usableItemIcon = nullptr;
}

void DropItemUse::RefreshItemIcon(const Item::ItemInfo* info) {
  if (usableItemIcon != nullptr) {
    // Starts as null so that an item without an icon does not keep showing the previous one's.
    const platform::Sprite* sprite = nullptr;
    if (info != nullptr) {
      if (info->icon.empty()) {
        LogUtil::LogError(core::Format("드랍아이템의 아이콘 정보가 없습니다.!! {0}::{1}", info->id, info->name));
      } else if (ResourceManager* resources = ResourceManager::Instance()) {
        sprite = resources->GetUISprite(info->icon);
      }
    }
    usableItemIcon->SetSprite(sprite);
  }
  // Runs even without an icon component, because the base stores the item and sets up the effects.
  DropItem::RefreshItemIcon(info);
}
