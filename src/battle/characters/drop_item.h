#pragma once
// A dropped item: the item row it carries, with a halo by grade while it lies there and a light
// once it comes to rest, for the better grades. Its pickup plays the pickup sound.
#include <map>
#include <string>

#include "battle/characters/drop_object.h"
#include "model/items/item_grade.h"

namespace Item {
class ItemInfo;
}
namespace platform {
class SkeletonInstance;
}

class DropItem : public DropObject {
 public:
  static constexpr const char* HALO_START_ANIMATION = "effect_start_cycle_";
  static constexpr const char* HALO_IDLE_ANIMATION = "effect_loop_cycle_";
  static constexpr const char* LIGHT_START_ANIMATION = "effect_start_light_";
  static constexpr const char* LIGHT_IDLE_ANIMATION = "effect_loop_light_";
  // The light runs at this speed.
  static constexpr float LIGHT_TIME_SCALE = 2.0f;

  using ClipTable = std::map<ItemGrade, std::string>;
  static const ClipTable& HaloSartAnimations();
  static const ClipTable& HaloIdleAnimations();
  static const ClipTable& LightSartAnimations();
  static const ClipTable& LightldleAnimations();

  // Whether an item of the grade shows its halo and light here: never for a grade without clips;
  // on the town and field maps (or outside battle) only above Superior; in the modes always.
  static bool HasLight(ItemGrade grade);

  DropItem() = default;
  DropItem(const DropItem& other);

  GoodsType GetGoodsType() const override { return GoodsType::None; }
  int32_t ItemNo() const;
  // Takes the row and shows its grade's halo; the light waits for the drop to rest.
  virtual void RefreshItemIcon(const Item::ItemInfo* info);

  void OnCreat() override;
  void OnPush() override;
  void OnDestroy() override;
  bool OnUpdate(float deltaTime) override;
  void LateUpdate() override;
  void OnDropBounceEnd() override;
  bool Get() override;

  // The two effect skeletons, found by path when the object is created; the addresses name their
  // skeleton data when the template does not carry it.
  std::string effectLightPath = "root/effect_light";
  std::string effectHaloPath = "root/effect_halo";
  std::string effectLightAddress;
  std::string effectHaloAddress;
  platform::SkeletonInstance* effectLight = nullptr;
  platform::SkeletonInstance* effectHalo = nullptr;
  const Item::ItemInfo* itemInfo = nullptr;
  bool showLight = false;

 private:
  void PlayEffect(platform::SkeletonInstance* effect, const ClipTable& start, const ClipTable& idle);
  static void ShowEffect(platform::SkeletonInstance* effect, bool show);
};

// A dropped usable item: its icon on the sprite "root/anchor/item".
class DropItemUse : public DropItem {
 public:
  static constexpr const char* ICON_PATH = "root/anchor/item";

  DropItemUse() = default;
  DropItemUse(const DropItemUse& other) : DropItem(other) {}

  DropObjectType Type() const override { return DropObjectType::ItemUse; }
  void RefreshItemIcon(const Item::ItemInfo* info) override;
  void OnCreat() override;
  void OnDestroy() override;

  platform::SpriteRenderer* usableItemIcon = nullptr;
};
