// The demo's look at the resource kinds the battle loads beside sprites and sounds: map templates,
// skeleton data with their damage times, the monster sprite libraries, the UI data's pictures and
// the hero's preloads. Each kind prints one line once its loads have ended.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/resources/asset_set.h"
#include "app/resources/resource_manager.h"
#include "demo/scripted_play.h"
#include "app/sound/sound_manager.h"
#include "model/items/item_data.h"
#include "model/player/user_data.h"
#include "platform/animation/skeleton_data.h"
#include "platform/routine.h"

namespace app {

namespace {

// "name=time" of each damage event, by animation name.
std::string DamageTimes(ResourceManager& resources, const std::string& address) {
  const ResourceManager::SpineDamageEventTable* table = resources.GetSpineDamageEventTable(resources.GetNPCSpineData(address));
  if (table == nullptr) return address + " (none)";
  std::vector<std::pair<std::string, float>> times(table->begin(), table->end());
  std::sort(times.begin(), times.end());
  std::string line = address;
  for (const auto& [animation, time] : times) {
    char text[64];
    std::snprintf(text, sizeof text, " %s=%.2f", animation.c_str(), static_cast<double>(time));
    line += text;
  }
  return line;
}

const char* NameOf(const platform::Sprite* sprite) { return sprite != nullptr ? sprite->name.c_str() : "-"; }

void PrintMaps(ResourceManager& resources) {
  std::string held;
  for (const std::string& address : resources.loadedMapBgQueue()) held += " " + address;
  std::printf("assets: maps held%s; map_town %s\n", held.c_str(),
              resources.GetMapPrefab("map_town") == nullptr ? "released" : "still held");
}

void PrintSkeletons(ResourceManager& resources) {
  std::printf("assets: skeletons %s; %s; %s\n", DamageTimes(resources, ResourceManager::Address::Skeleton::FX_DEFAULT).c_str(),
              DamageTimes(resources, "spine/npc/slime").c_str(), DamageTimes(resources, "spine/npc/merchant").c_str());
}

void PrintSpriteLibraries(ResourceManager& resources) {
  std::string libraries;
  if (const MonsterSpriteLibrarySet* set = resources.monsterSpriteLibSet())
    for (const auto& entry : set->list)
      if (entry) libraries += " " + entry->name();
  const platform::SpriteLibraryAsset* slime = resources.GetMonsterSpriteLibraryAsset("slime");
  const platform::SpriteLibraryAsset::Entry* idle = slime != nullptr ? slime->Find("body", "idle") : nullptr;
  const platform::Sprite* idleSprite =
      idle != nullptr ? resources.GetSprite(SpriteKey{idle->atlasName, idle->spriteName}) : nullptr;
  std::printf("assets: monster sprite libraries%s; slime body/idle shows %s\n",
              libraries.empty() ? " -" : libraries.c_str(), NameOf(idleSprite));
}

void PrintUIPictures(ResourceManager& resources) {
  const std::pair<const platform::Sprite*, const platform::Sprite*> frame = resources.GetItemFrameSprites(ItemGrade::Rare);
  std::printf("assets: Rare badge %s, frame %s / %s\n", NameOf(resources.GetItemGradeSprite(ItemGrade::Rare)),
              NameOf(frame.first), NameOf(frame.second));
}

void PrintPreloads(ResourceManager& resources, const HeroData& hero, const std::vector<std::string>& sounds, size_t looks) {
  std::string attack;
  for (EquipSlot slot : HeroEquipData::WeaponSlots)
    if (const Item::ItemData* item = hero.GetEquipItem(static_cast<int>(slot)))
      if (const std::optional<std::string> sound = item->GetAttackSound(); sound && !sound->empty()) {
        const std::string address = SoundManager::GetSFXAddress(*sound);
        attack += " " + address + (resources.IsLoadedSound(address) ? "" : " (not loaded)");
      }
  size_t loaded = 0;
  for (const std::string& address : sounds) loaded += resources.IsLoadedSound(address) ? 1 : 0;
  std::printf("assets: hero preloads: attack sounds%s; skill sounds %zu of %zu loaded, creature looks %zu\n",
              attack.empty() ? " -" : attack.c_str(), loaded, sounds.size(), looks);
}

// Three maps in turn: the first is released when the third arrives.
constexpr const char* kMapImages[] = {"map_town", "map_field_01", "map_field_02"};
// A monster's and an NPC's look (the default effect comes with the battle batch).
std::vector<std::string> NpcLooks() { return {"spine/npc/slime", "spine/npc/merchant"}; }

// Texts stay out of the routine (the compiler mishandles string literals in coroutine frames):
// each kind prints once its loads have ended.
platform::Routine ShowAssets(HeroData* hero) {
  ResourceManager* resources = ResourceManager::Instance();
  for (const char* img : kMapImages) co_await resources->LoadMapPrefab(img);
  PrintMaps(*resources);
  co_await resources->LoadNPCSpineDatas(NpcLooks());
  PrintSkeletons(*resources);
  co_await resources->LoadMonsterSpriteLibrarySet();
  PrintSpriteLibraries(*resources);
  PrintUIPictures(*resources);
  if (hero == nullptr) co_return;
  std::vector<std::string> sounds;
  std::vector<std::string> looks;
  hero->activeSkill.GetEquipSkillAddressList(hero->level, sounds, looks);
  co_await hero->LoadHeroAttackResources();
  co_await hero->LoadHeroSkillResources();
  PrintPreloads(*resources, *hero, sounds, looks.size());
}

}  // namespace

void RunScriptedPlayAssets(UserData& user) {
  if (!ResourceManager::HasInstance()) return;
  ResourceManager::Instance()->StartRoutine(ShowAssets(user.CurrentHero()));
}

}  // namespace app
