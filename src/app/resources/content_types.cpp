/*
 * Registers the game's asset classes under their type names, then its component types, then the
 * assets to load at start-up. Control arrives through a function pointer: a namespace-scope
 * initializer hands RegisterContentTypes to ResourceManager, which lets the resource code reach
 * classes from the battle, model and UI code without including their headers. That initializer
 * runs during static initialization, in no fixed order relative to those of other source files,
 * and it only stores the function; the registering happens when the function is called.
 */
#include "app/resources/content_types.h"

#include "app/scenes/sign_in_manager.h"
#include "resources/asset_set.h"
#include "resources/resource_manager.h"
#include "battle/characters/character_component_types.h"
#include "battle/characters/drop_component_types.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/combat/action_controller_types.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/map_component_types.h"
#include "battle/world/world_component_types.h"
#include "battle/world/battle_assets.h"
#include "battle/world/game_config.h"
#include "model/items/item_font_material_set.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/template_asset.h"
#include "platform/text_asset.h"
#include "platform/ui/font_asset_file.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_component_types.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/hud/hud_component_types.h"
#include "ui/windows/dungeon/dungeon_window_types.h"
#include "ui/windows/growth/growth_window_types.h"
#include "ui/windows/inventory/inventory_window_types.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/inventory/ui_item_grade_data.h"
#include "ui/windows/inventory/ui_item_icon_scale_data.h"
#include "ui/windows/meta/meta_window_types.h"
#include "ui/windows/shop/shop_window_types.h"

namespace {

// Every resource manager registers the content as it starts: it sits below the floors that name
// these types.
[[maybe_unused]] const bool kRegisteredWithResources =
    (ResourceManager::SetContentRegistration(&RegisterContentTypes), true);

}  // namespace

// Keeps no flag of its own, so each call repeats the whole list. Whatever is added here has to
// bear being registered again when a second resource manager starts in the same process.
void RegisterContentTypes() {
  // The template argument picks the C++ class and its own TYPE_NAME is the key, so class and key
  // have to come from the same type on every line. A new asset class needs its header included
  // above and a line in this block.
  platform::AssetTypeRegistry::Register<platform::TemplateAsset>(platform::TemplateAsset::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::TextFileAsset>(platform::TextFileAsset::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::AudioClip>(platform::AudioClip::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::SpriteAtlas>(platform::SpriteAtlas::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::SkeletonDataAsset>(platform::SkeletonDataAsset::TYPE_NAME);
  platform::AssetTypeRegistry::Register<MonsterSpriteLibrarySet>(MonsterSpriteLibrarySet::TYPE_NAME);
  platform::AssetTypeRegistry::Register<SpineDataSet>(SpineDataSet::TYPE_NAME);
  platform::AssetTypeRegistry::Register<GameConfig>(GameConfig::TYPE_NAME);
  platform::AssetTypeRegistry::Register<ProjectileData>(ProjectileData::TYPE_NAME);
  platform::AssetTypeRegistry::Register<HeroFxData>(HeroFxData::TYPE_NAME);
  platform::AssetTypeRegistry::Register<UIItemFrameData>(UIItemFrameData::TYPE_NAME);
  platform::AssetTypeRegistry::Register<UIItemGradeData>(UIItemGradeData::TYPE_NAME);
  platform::AssetTypeRegistry::Register<UIItemIconScaleData>(UIItemIconScaleData::TYPE_NAME);
  platform::AssetTypeRegistry::Register<ItemFontMaterialSet>(ItemFontMaterialSet::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::FontAssetFile>(platform::FontAssetFile::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::FontAssetBitmap>(platform::FontAssetBitmap::TYPE_NAME);

  // From here on the list names groups, not single types: each function registers the types of its
  // own area, so a component added to one of those areas belongs in that area's function.
  platform::RegisterUIComponentTypes();
  platform::RegisterAnimationComponentTypes();
  UI::RegisterFrameworkComponentTypes();
  RegisterHudComponentTypes();
  RegisterDungeonWindowTypes();
  RegisterMetaWindowTypes();
  ZELRA::RegisterSignOutRoute();
  RegisterInventoryWindowTypes();
  RegisterShopWindowTypes();
  RegisterGrowthWindowTypes();
  RegisterMapComponentTypes();
  RegisterWorldComponentTypes();
  RegisterProjectileComponentTypes();
  RegisterDropComponentTypes();
  RegisterCharacterComponentTypes();
  RegisterActionControllerComponentTypes();
  Game::Effect::RegisterEffectComponentTypes();

  // The floors' own typed assets in the resource manager's start-up batches.
  BattleAssets::RegisterLoads();
  // Both RegisterLoads calls come after the Register block, so the asset classes listed there
  // already have their registry entries when these loads are added.
  UIItemAssets::RegisterLoads();
}
