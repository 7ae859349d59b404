// What content refers to across files, one line per column, template field or data asset field:
// the data build checks each (content_reference_check.h). A new table adds its reference columns here.
#include "resources/resource_manager.h"
#include "tools/content_reference_check.h"

namespace tools {
namespace {

using Address = ResourceManager::Address;
using enum ReferenceSeverity;

// The atlas addresses are the game's own constants, so the check looks where the game looks.
// ReferenceTarget keeps only the pointer, not a copy of the text, so whatever is passed as a scope
// must live as long as the program, as these constants and string literals do. The c_str() of a
// temporary string would dangle once the lists are returned.
constexpr const char* kHeroAtlas = Address::Atlas::HERO;
constexpr const char* kUiAtlas = Address::Atlas::UI_COMMON;
// The glyphs of the damage font in DataAssetReferences are the one use of this atlas. Buff icons
// are declared against kAnyUiAtlas instead.
constexpr const char* kUiBattleAtlas = Address::Atlas::UI_BATTLE;
// Map renderers declare no atlasField, so this scope alone decides where their sprites are looked
// for.
constexpr const char* kMapAtlas = Address::Atlas::MAP;
// An image that names no atlas looks in this one (by its own name).
constexpr const char* kImageAtlas = "ui_common";
// Window art whose windows are not built yet: no atlas is fixed for it, so it is looked for in every
// UI atlas. It must still be there: no sample picture is missing.
constexpr const char* kAnyUiAtlas = Address::Atlas::UI_ROOT;

// The helpers fill ReferenceTarget by position: kind, scope, keyColumn, address. Members left out
// keep their nullptr defaults, so a text reference has no scope and its cell is the key as
// written. Scope and keyColumn have the same type, so swapping them in the struct would still
// compile and quietly change what Row means.
constexpr ReferenceTarget Text() { return {ReferenceKind::Text}; }
// The atlas may be nullptr, as for DropGold's frames. The atlas then has to come from the entry's
// atlasField, and a component without that field names nothing.
constexpr ReferenceTarget Sprite(const char* atlas) { return {ReferenceKind::Sprite, atlas}; }
// The key column matters where a row is not found by the table's first column. Row("ItemTable")
// looks a cell up in the first column of ItemTable, while Row("DropTable", "drop") looks it up in
// the column "drop". Map tables of the special modes find their monsters by "mob_id", but
// FieldMapTable finds its own by the first column.
constexpr ReferenceTarget Row(const char* table, const char* keyColumn = nullptr) {
  return {ReferenceKind::Row, table, keyColumn};
}
// The header price_type does not settle the kind of target. The ShopDataTable, BreakShopDataTable,
// StoneShopTable and EventShopDataTable columns hold goods, while those of SummonPriceTable and
// CostumePriceTable hold ItemTable rows.
constexpr ReferenceTarget Goods() { return {ReferenceKind::Goods}; }

// AddressOf is a plain function pointer from string_view to string, so each address rule gets a
// wrapper with exactly that signature. A lambda that captures something could not take its place.
std::string SoundEffectAddress(std::string_view name) { return Address::SoundEffect(name); }
// "field" draws one of four clips; the first stands for them.
std::string MusicAddress(std::string_view name) {
  // The cell "field" becomes the BGM root followed by "field1", and every other name goes through
  // Address::Music unchanged. The comparison is with the whole name, so a cell that already says
  // "field2" takes the ordinary path.
  return name == "field" ? std::string(Address::Sound::BGM::ROOT) + "field1" : Address::Music(name);
}
// Serves CreatureTable and the NPC spawn points directly. Monster tables go through
// MonsterSkeletonAddress, which ends in the same address rule but first sorts out the character
// looks.
std::string NpcSkeletonAddress(std::string_view name) { return Address::NpcSkeleton(name); }
std::string PetSkeletonAddress(std::string_view name) { return Address::PetSkeleton(name); }
// Both EffectTable and the pools of EffectManagerSetting use this rule, so an effect name means
// the same skeleton in a table and in a template.
std::string EffectSkeletonAddress(std::string_view name) { return Address::EffectSkeleton(name); }
std::string MapTemplateAddress(std::string_view name) { return Address::MapTemplate(name); }
// An upgraded weapon cuts its glow to the weapon with the outline mask beside the weapon's sprite.
std::string WeaponOutlineAddress(std::string_view img) { return Address::WeaponOutlineSprite(img); }
// A monster look that names a character ("char...") has no skeleton of its own.
std::string MonsterSkeletonAddress(std::string_view img) {
  // "char012" gives an empty address, while "slime" gives Address::NpcSkeleton("slime"). The test
  // is a case-sensitive prefix, so any look that begins with these four letters counts as a
  // character, and a new monster skeleton must not be named that way if it is to be checked.
  return img.starts_with("char") ? std::string() : Address::NpcSkeleton(img);
}

// Address is the fourth member, so scope and keyColumn are spelled out as nullptr to reach it. The
// same holds for the other targets that carry an address function.
constexpr ReferenceTarget SoundEffect() { return {ReferenceKind::Sound, nullptr, nullptr, &SoundEffectAddress}; }
constexpr ReferenceTarget Music() { return {ReferenceKind::Sound, nullptr, nullptr, &MusicAddress}; }
// Without an address function the name is already the full skeleton address, as in
// SkeletonInstance's skeletonData. A field that holds a short name must pass its rule, or the bare
// name would be looked up as an address.
constexpr ReferenceTarget Skeleton(AddressOf address = nullptr) {
  return {ReferenceKind::Skeleton, nullptr, nullptr, address};
}
// The function changes the name looked for, and the scope still fixes the atlas. ItemTable's img
// is therefore declared twice: a row of type Weapon needs both its own sprite and the outline
// sprite in the hero atlas, and an Armor row needs only the first.
constexpr ReferenceTarget WeaponOutline() {
  return {ReferenceKind::Sprite, kHeroAtlas, nullptr, &WeaponOutlineAddress};
}
constexpr ReferenceTarget MapTemplate() { return {ReferenceKind::MapTemplate, nullptr, nullptr, &MapTemplateAddress}; }

// Item types whose img must be in the hero atlas, in the "A|B" form of whenValues. An ItemTable
// row of another type has its img left unchecked, so a new type that is drawn on the hero has to
// be added here. One that also has an outline belongs in the WeaponOutline entry too.
constexpr const char* kEquipment = "Weapon|SubWeapon|Armor|Costume";

}  // namespace

// Builds a new list on each call; the entries hold pointers to static text, so copying or moving
// the vector is harmless. Entries are filled by position as table, column, target, severity,
// whenColumn, whenValues, values, which is why the ShopTable product columns spell out Error and
// two nullptrs before ProductItems. A column may appear in several entries when one cell needs
// several targets, as ItemTable's img does.
std::vector<ColumnReference> ColumnReferences() {
  // Watch three things when adding a line. The same header can mean different things: mob_img is a
  // sprite in FieldMonsterTable and CreatureTable but a skeleton in the other monster tables. The
  // pattern decides the coverage: "skill#" takes skill1 and skill2, while "mob1" takes that one
  // column and "mob" has no number at all. A table may refer to itself, as DragonMonsterTable does
  // when next_no is found among its mob_id values. Leaving out the severity makes a missing target
  // fail the build; here only the pet skeletons are mere warnings.
  return {
      // Items and their kinds.
      {"ItemTable", "name", Text()},
      {"ItemTable", "img", Sprite(kHeroAtlas), Error, "itemType", kEquipment},
      {"ItemTable", "img", WeaponOutline(), Error, "itemType", "Weapon|SubWeapon"},
      {"ItemTable", "icon", Sprite(kUiAtlas)},
      {"ItemTable", "drop", Row("DropTable", "drop")},
      {"ArmorItemTable", "body_img", Sprite(kHeroAtlas)},
      {"WeaponItemTable", "sound", SoundEffect()},
      {"SubWeaponItemTable", "sound", SoundEffect()},
      {"UseableItemTable", "explain", Text()},
      {"SelectBoxTable", "item_#", Row("ItemTable")},
      {"WeaponPromotionDataTable", "item_id", Row("ItemTable")},
      {"WeaponPromotionDataTable", "promotion_item_id", Row("ItemTable")},
      {"EquipPromotionDataTable", "item_id", Row("ItemTable")},
      {"EquipPromotionDataTable", "promotion_item_id", Row("ItemTable")},
      {"DropTable", "dropItem", Row("ItemTable")},
      // Summons.
      {"SummonItemTable", "fix_reward", Row("ItemTable")},
      {"SummonPriceTable", "price_type", Row("ItemTable")},
      {"SummonRateTable", "summon_item", Row("ItemTable")},
      // Monsters, maps and skills.
      {"FieldMonsterTable", "name", Text()},
      {"FieldMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      {"FieldMonsterTable", "sound", SoundEffect()},
      {"FieldMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"FieldMonsterTable", "drop#", Row("DropTable", "drop")},
      {"FieldMonsterTable", "mob_img", Sprite(kAnyUiAtlas)},
      {"CowMonsterTable", "name", Text()},
      {"CowMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      {"CowMonsterTable", "mob_img", Skeleton(&MonsterSkeletonAddress)},
      {"CowMonsterTable", "sound", SoundEffect()},
      {"CowMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"CowMonsterTable", "drop#", Row("DropTable", "drop")},
      {"GoldCaveMonsterTable", "name", Text()},
      {"GoldCaveMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      // The mode's import makes the row's UI image its look.
      {"GoldCaveMonsterTable", "mob_img", Skeleton(&MonsterSkeletonAddress)},
      {"GoldCaveMonsterTable", "sound", SoundEffect()},
      {"GoldCaveMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"GoldCaveMonsterTable", "drop#", Row("DropTable", "drop")},
      {"DragonMonsterTable", "name", Text()},
      {"DragonMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      {"DragonMonsterTable", "mob_img", Skeleton(&MonsterSkeletonAddress)},
      {"DragonMonsterTable", "sound", SoundEffect()},
      {"DragonMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"DragonMonsterTable", "drop#", Row("DropTable", "drop")},
      {"DokkebeMonsterTable", "name", Text()},
      {"DokkebeMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      {"DokkebeMonsterTable", "mob_img", Skeleton(&MonsterSkeletonAddress)},
      {"DokkebeMonsterTable", "sound", SoundEffect()},
      {"DokkebeMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"DokkebeMonsterTable", "drop#", Row("DropTable", "drop")},
      {"DragonMonsterTable", "next_no", Row("DragonMonsterTable", "mob_id")},
      {"ChaosMonsterTable", "name", Text()},
      {"ChaosMonsterTable", "img", Skeleton(&MonsterSkeletonAddress)},
      {"ChaosMonsterTable", "mob_img", Skeleton(&MonsterSkeletonAddress)},
      {"ChaosMonsterTable", "sound", SoundEffect()},
      {"ChaosMonsterTable", "skill#", Row("MonsterSkillTable")},
      {"ChaosMonsterTable", "drop#", Row("DropTable", "drop")},
      {"FieldMapTable", "name", Text()},
      {"FieldMapTable", "chapter_name", Text()},
      {"FieldMapTable", "img", MapTemplate()},
      {"FieldMapTable", "bgm", Music()},
      {"FieldMapTable", "boss", Row("FieldMonsterTable")},
      {"FieldMapTable", "mob#", Row("FieldMonsterTable")},
      {"FieldMapTable", "prev_map", Row("FieldMapTable")},
      {"FieldMapTable", "next_map", Row("FieldMapTable")},
      {"FieldMapTable", "chapter_img", Sprite(kAnyUiAtlas)},
      {"CowMapTable", "name", Text()},
      {"CowMapTable", "bgm", Music()},
      {"CowMapTable", "img", MapTemplate()},
      {"CowMapTable", "mob#", Row("CowMonsterTable", "mob_id")},
      {"ChaosMapTable", "name", Text()},
      {"ChaosMapTable", "img", MapTemplate()},
      {"ChaosMapTable", "bgm", Music()},
      {"ChaosMapTable", "mob", Row("ChaosMonsterTable", "mob_id")},
      {"ChaosMapTable", "boss", Row("ChaosMonsterTable", "mob_id")},
      {"ChaosMapTable", "reward", Row("DropTable", "drop")},
      {"ChaosMapTable", "drop_reward", Row("DropTable", "drop")},
      {"GoldCaveMapTable", "name", Text()},
      {"GoldCaveMapTable", "img", MapTemplate()},
      {"GoldCaveMapTable", "bgm", Music()},
      {"GoldCaveMapTable", "mob1", Row("GoldCaveMonsterTable", "mob_id")},
      {"GoldCaveMapTable", "boss", Row("GoldCaveMonsterTable", "mob_id")},
      {"DragonMapTable", "name", Text()},
      {"DragonMapTable", "img", MapTemplate()},
      {"DragonMapTable", "bgm", Music()},
      {"DragonMapTable", "boss", Row("DragonMonsterTable", "mob_id")},
      {"DragonMapTable", "reward", Row("DropTable", "drop")},
      {"DokkebeMapTable", "name", Text()},
      {"DokkebeMapTable", "img", MapTemplate()},
      {"DokkebeMapTable", "bgm", Music()},
      {"DokkebeMapTable", "mob#", Row("DokkebeMonsterTable", "mob_id")},
      {"MonsterBookTable", "no", Row("FieldMonsterTable")},
      {"MonsterSkillTable", "name", Text()},
      {"MonsterSkillTable", "buff_no", Row("BuffTable")},
      {"MonsterSkillTable", "sound", SoundEffect()},
      {"MonsterSkillTable", "attack_sound", SoundEffect()},
      {"ActiveSkillTable", "name", Text()},
      {"ActiveSkillTable", "explain", Text()},
      {"ActiveSkillTable", "icon", Sprite(kUiAtlas)},
      {"ActiveSkillTable", "buff_no", Row("BuffTable")},
      {"ActiveSkillTable", "sound", SoundEffect()},
      {"ActiveSkillTable", "prev_skill", Row("ActiveSkillTable")},
      {"ActiveSkillTable", "up_id", Row("ActiveSkillLevelUpTable")},
      {"PassiveSkillTable", "name", Text()},
      {"PassiveSkillTable", "icon", Sprite(kUiAtlas)},
      {"PassiveSkillTable", "prev_skill#", Row("PassiveSkillTable")},
      {"CreatureTable", "name", Text()},
      {"CreatureTable", "explain", Text()},
      {"CreatureTable", "img", Skeleton(&NpcSkeletonAddress)},
      {"CreatureTable", "mob_img", Sprite(kAnyUiAtlas)},
      {"CreatureTable", "sound", SoundEffect()},
      {"CreatureTable", "skill_#", Row("MonsterSkillTable")},
      {"BuffTable", "name", Text()},
      {"BuffTable", "explain", Text()},
      // Buff icons are asked of the battle atlas; the sprite cache answers a name from any loaded UI
      // atlas, and the sample keeps them with the common icons the auto-battle button shows too.
      {"BuffTable", "img", Sprite(kAnyUiAtlas)},
      {"BuffTable", "sound", SoundEffect()},
      {"BuffConditionTable", "buff_no", Row("BuffTable")},
      {"EffectTable", "spineAddress", Skeleton(&EffectSkeletonAddress)},
      // Pets.
      {"PetDataTable", "name", Text()},
      {"PetDataTable", "img", Skeleton(&PetSkeletonAddress), Warning},
      {"PetDataTable", "thumbnail", Sprite(kUiAtlas)},
      {"PetDataTable", "price_id", Row("ItemTable")},
      {"PetDataTable", "sound", SoundEffect()},
      {"PetUpgradeDataTable", "txt_id", Text()},
      {"PetUpgradeDataTable", "img_id", Sprite(kAnyUiAtlas)},
      {"UpGoldDataTable", "txt_id", Text()},
      {"UpGoldDataTable", "img_id", Sprite(kAnyUiAtlas)},
      // Shops, costumes and their prices.
      {"ShopDataTable", "name", Text()},
      {"ShopDataTable", "price_type", Goods()},
      {"ShopDataTable", "drop_id", Row("DropTable", "drop")},
      {"ShopDataTable", "tooltip_name", Text()},
      {"ShopDataTable", "img", Sprite(kAnyUiAtlas)},
      {"ShopDataTable", "img_other", Sprite(kAnyUiAtlas)},
      {"BreakShopDataTable", "name", Text()},
      {"BreakShopDataTable", "price_type", Goods()},
      {"BreakShopDataTable", "drop_id", Row("DropTable", "drop")},
      {"BreakShopDataTable", "img", Sprite(kAnyUiAtlas)},
      {"BreakShopDataTable", "img_other", Sprite(kAnyUiAtlas)},
      {"StoneShopTable", "name", Text()},
      {"StoneShopTable", "price_type", Goods()},
      {"StoneShopTable", "drop_id", Row("DropTable", "drop")},
      {"StoneShopTable", "img", Sprite(kAnyUiAtlas)},
      {"StoneShopTable", "img_other", Sprite(kAnyUiAtlas)},
      {"EventShopDataTable", "name", Text()},
      {"EventShopDataTable", "price_type", Goods()},
      {"EventShopDataTable", "drop_id", Row("DropTable", "drop")},
      {"EventShopDataTable", "img", Sprite(kAnyUiAtlas)},
      {"EventShopDataTable", "img_other", Sprite(kAnyUiAtlas)},
      {"ShopTable", "name", Text()},
      {"ShopTable", "explain", Text()},
      {"ShopTable", "img", Sprite(kAnyUiAtlas)},
      {"ShopTable", "product", Row("ItemTable"), Error, nullptr, nullptr, CellValues::ProductItems},
      {"ShopTable", "bonus_product", Row("ItemTable"), Error, nullptr, nullptr, CellValues::ProductItems},
      {"ShopTable", "daily_product", Row("ItemTable"), Error, nullptr, nullptr, CellValues::ProductItems},
      {"ShopCategoryTable", "name", Text()},
      {"CostumePriceTable", "price_type", Row("ItemTable")},
      // Rewards of missions, passes, quests, attendance and events.
      {"AttendanceDataTable", "name", Text()},
      {"AttendanceDataTable", "free_reward_item", Row("ItemTable")},
      {"AttendanceDataTable", "ad_reward_item", Row("ItemTable")},
      {"AttendanceUiDataTable", "img_*", Sprite(kAnyUiAtlas)},
      {"GuideQuestDataTable", "quest_title", Text()},
      {"GuideQuestDataTable", "quest_name", Text()},
      {"GuideQuestDataTable", "reward", Row("ItemTable")},
      {"MissionDailyDataTable", "name", Text()},
      {"MissionDailyDataTable", "reward_#", Row("ItemTable")},
      {"MissionRepeatDataTable", "name", Text()},
      {"MissionRepeatDataTable", "reward_type", Row("ItemTable")},
      {"MissionAchievementDataTable", "name", Text()},
      {"MissionAchievementDataTable", "reward_type", Row("ItemTable")},
      {"MissionPassGroupDataTable", "name", Text()},
      {"MissionPassGroupDataTable", "txt_group_info", Text()},
      {"MissionPassGroupDataTable", "txt_group_info_bought_ticket", Text()},
      {"MissionPassGroupDataTable", "premium_price_type", Goods()},
      {"MissionPassGroupDataTable", "img_*", Sprite(kAnyUiAtlas)},
      {"MissionPassRewardDataTable", "pass_group_id", Row("MissionPassGroupDataTable")},
      {"MissionPassRewardDataTable", "base_reward_item_id", Row("ItemTable")},
      {"MissionPassRewardDataTable", "premium_reward_item_id", Row("ItemTable")},
      {"EventPassGroupDataTable", "name", Text()},
      {"EventPassGroupDataTable", "premium_price_type", Goods()},
      {"EventPassGroupDataTable", "img_*", Sprite(kAnyUiAtlas)},
      {"EventPassRewardDataTable", "pass_group_id", Row("EventPassGroupDataTable")},
      {"EventPassRewardDataTable", "base_reward_item_id_#", Row("ItemTable")},
      {"EventPassRewardDataTable", "premium_reward_item_id_#", Row("ItemTable")},
      {"EventGroupDataTable", "title_id", Text()},
      {"EventGroupDataTable", "txt_id", Text()},
      {"EventGroupDataTable", "txt_info_id", Text()},
      {"EventGroupDataTable", "img", Sprite(kAnyUiAtlas)},
      {"EventGroupDataTable", "add_btn_img", Sprite(kAnyUiAtlas)},
      {"EventExchangeDataTable", "cost_item_id", Row("ItemTable")},
      {"EventExchangeDataTable", "exchange_item_id", Row("ItemTable")},
      {"PlayerTitleDataTable", "title_name", Text()},
      {"PlayerTitleDataTable", "get_txt", Text()},
      // NPCs.
      {"NpcReplyDataTable", "job_name", Text()},
      {"NpcReplyDataTable", "chat_tag", Text()},
      {"NpcReplyDataTable", "chat_sound_#", SoundEffect()},
  };
}

// Entries are filled by position as component, field, target, severity, atlasField, unlessField,
// folder, so a later member needs the earlier ones spelled out. SpriteRenderer passes two nullptrs
// to reach "maps", which keeps the map atlas from being demanded of renderers in other templates.
std::vector<TemplateReference> TemplateReferences() {
  // spawnInfo.img is declared twice on purpose. With img "smith" alone, the NPC skeleton for
  // "smith" must exist, and a missing "smith" in the skin column of CharacterShadowTable gives a
  // warning. When spawnInfo also has spineDataAddress, the first check is skipped and that address
  // is checked as written, but the shadow lookup by img stays. The unlessField is sought in the
  // object that holds img, so it is written without "spawnInfo.".
  return {
      {"SkeletonInstance", "skeletonData", Skeleton()},
      {"DropItemUse", "effectHaloSkeleton", Skeleton()},
      {"DropItemUse", "effectLightSkeleton", Skeleton()},
      {"EffectManagerSetting", "spineSkeletonPools[].spineName", Skeleton(&EffectSkeletonAddress)},
      {"DropGold", "frames[]", Sprite(nullptr), Error, "frameAtlas"},
      {"Image", "sprite", Sprite(kImageAtlas), Error, "atlas"},
      // A map's ground and props name sprites of the map atlas.
      {"SpriteRenderer", "sprite", Sprite(kMapAtlas), Error, nullptr, nullptr, "maps"},
      {"AutoBattleToggleButton", "spriteNone", Sprite(kUiAtlas)},
      {"AutoBattleToggleButton", "spriteAutoBattle", Sprite(kUiAtlas)},
      {"AutoBattleToggleButton", "spriteHold", Sprite(kUiAtlas)},
      {"UIQuickSlotSkillButton", "frameEmpty", Sprite(kUiAtlas)},
      {"UIQuickSlotSkillButton", "frameEquip", Sprite(kUiAtlas)},
      {"UIUpgradeGem", "iconSamples[]", Sprite(kUiAtlas)},
      {"UIEquipSlot", "slotIcons[]", Sprite(kUiAtlas)},
      // An NPC with a skeleton address of its own names no "spine/npc/" one.
      {"NpcSpawnPosition", "spawnInfo.img", Skeleton(&NpcSkeletonAddress), Error, nullptr, "spineDataAddress"},
      {"NpcSpawnPosition", "spawnInfo.spineDataAddress", Skeleton()},
      // A look without a shadow row is drawn at the default scale.
      {"NpcSpawnPosition", "spawnInfo.img", Row("CharacterShadowTable", "skin"), Warning},
      {"NpcSpawnPosition", "spawnInfo.jobName", Text()},
      {"NpcSpawnPosition", "spawnInfo.name", Text()},
  };
}

// Assets are named by their address under content without ".json", either through the game's
// ScriptableData constants or, for the damage font, as a literal. Renaming the damage font asset
// therefore means changing its line here by hand.
std::vector<DataAssetReference> DataAssetReferences() {
  using ScriptableData = Address::ScriptableData;
  // Paths may pass through more than one array: "table.values[].icons[]" visits every icon of
  // every entry. For the damage font, a charSet of "01" with a preStr of "dmg_" asks the battle
  // atlas for "dmg_0" and "dmg_1". The prefix is read from the top level of the asset, so it is
  // given as a bare field name.
  return {
      // Item frames and grade marks by grade.
      {ScriptableData::FRAME, "table.values[].frameBg", Sprite(kUiAtlas)},
      {ScriptableData::FRAME, "table.values[].frameFg", Sprite(kUiAtlas)},
      {ScriptableData::FRAME, "table.values[].iconBg", Sprite(kUiAtlas)},
      {ScriptableData::FRAME, "table.values[].icons[]", Sprite(kUiAtlas)},
      {ScriptableData::GRADE, "table.values[]", Sprite(kUiAtlas)},
      // A scale for an icon no atlas has is never asked for.
      {ScriptableData::ICON_SCALE, "table.list[].key", Sprite(kUiAtlas), Warning},
      // The hit numbers: one glyph sprite per character, named preStr + the character.
      {"ui_data/damage_font", "charSet", Sprite(kUiBattleAtlas), Error, AssetValues::EachCharacter, "preStr"},
  };
}

}  // namespace tools
