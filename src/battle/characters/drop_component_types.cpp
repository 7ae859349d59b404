/*
 * Teaches the platform to build the drop components and their settings asset from content.
 * Registration ties a type name to a class and, where properties are to be read, to a function
 * that copies them from JSON into the component. ReadDrop covers what the three drop kinds share,
 * and ReadItem adds the effect fields on top. Content refers to these names, so they must stay in
 * step with it.
 */
#include "battle/characters/drop_component_types.h"

#include <memory>
#include <string>

#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/characters/drop_setting.h"
#include "battle/characters/sprite_animator.h"
#include "battle/world/world_item_anchor.h"
#include "core/game_event_channels.h"
#include "platform/asset.h"
#include "platform/component_types.h"
#include "platform/ui/sprite_renderer.h"

namespace {

using platform::AssetJson;
using platform::ReadProperty;

// What every drop kind reads: the lifted visual's path, the settings' address and the pickup
// channel's key (a copy of the channel that raises through the key's main copy).
void ReadDrop(DropObject& drop, const AssetJson& p) {
  ReadProperty(p, "objectTransform", drop.objectTransformPath);
  ReadProperty(p, "dropSetting", drop.dropSettingAddress);
  std::string key;
  // A missing or empty key leaves getEvent as it was.
  if (ReadProperty(p, "getEvent", key) && !key.empty()) {
    drop.ownedGetEvent = std::make_shared<GameEventInt>();
    drop.ownedGetEvent->key = key;
    // getEvent is a plain pointer into ownedGetEvent, so replacing the owner means setting this
    // again.
    drop.getEvent = drop.ownedGetEvent.get();
  }
}

void ReadItem(DropItem& item, const AssetJson& p) {
  ReadDrop(item, p);
  ReadProperty(p, "effectLight", item.effectLightPath);
  ReadProperty(p, "effectHalo", item.effectHaloPath);
  ReadProperty(p, "effectLightSkeleton", item.effectLightAddress);
  ReadProperty(p, "effectHaloSkeleton", item.effectHaloAddress);
}

}  // namespace

void RegisterDropComponentTypes() {
  platform::AssetTypeRegistry::Register<DropSetting>(DropSetting::TYPE_NAME);
  platform::ComponentTypes::Register<DropGold>("DropGold", [](DropGold& gold, const AssetJson& p) {
    ReadDrop(gold, p);
    ReadProperty(p, "frameAtlas", gold.frameAtlas);
    // Only names are stored here; DropGold::OnCreat turns them into sprites.
    ReadProperty(p, "frames", gold.frameNames);
  });
  // ReadDrop takes the base class and so serves directly: goods read no properties of their own.
  platform::ComponentTypes::Register<DropGoods>("DropGoods", ReadDrop);
  platform::ComponentTypes::Register<DropItemUse>("DropItemUse", ReadItem);
  platform::ComponentTypes::Register<CollisionParts>("CollisionParts");
  platform::ComponentTypes::Register<WorldItemAnchor>("WorldItemAnchor");
  platform::RegisterSpriteRendererComponentType();
  // The sprite list is not read here, which leaves it to DropGold to fill an empty one.
  platform::ComponentTypes::Register<WorldSpriteAnimator>(
      "WorldSpriteAnimator", [](WorldSpriteAnimator& animator, const AssetJson& p) {
        ReadProperty(p, "fps", animator.fps);
        ReadProperty(p, "isLoop", animator.isLoop);
        ReadProperty(p, "defaultSize", animator.defaultSize);
      });
}
