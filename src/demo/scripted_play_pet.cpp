// The pet and the worn items' effects on the field road: the pet equipped through the hero's pet
// part once the road reaches a field map, its magnet and speed on each load, the drops it pulled
// against those the hero touched, its walks back to the master, its stats on the hero, and the
// glow clips and grade aura each worn item shows.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/equipment_enhance_fx_player.h"
#include "battle/characters/equipment_grade_fx_player.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_ai_controller.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "battle/characters/hero_fx_data.h"
#include "data/item_upgrade_gem_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/enum_names.h"

namespace app {

namespace {

// Follows the pet and the worn items' effects by sampling the battle scene on repeated calls and
// printing what changed. One PetRoad, held by Road, keeps the state between calls, so StepPetPlay
// feeds the totals that PetPlaySummary reads. Each step first handles a newly loaded world, then
// brings the pet's walks and the drops up to date, and reports the item effects once on a field
// map. The totals run on across maps, while the record of drops starts again with each world.
std::string Playing(const platform::SkeletonInstance* skeleton) {
  if (skeleton == nullptr || !skeleton->enabled() || skeleton->state() == nullptr) return "none";
  // Only track 0 is looked at; an empty track or an unnamed animation reads as "none".
  const platform::TrackEntry* entry = skeleton->state()->GetCurrent(0);
  return entry != nullptr && !entry->animationName().empty() ? entry->animationName() : "none";
}

class PetRoad {
 public:
  void Step();
  std::string Summary() const;

 private:
  void OnLoad(World* world, HeroData& hero);
  void EquipThroughPetPart(HeroData& hero);
  void CountDrops(const ZELRA::Pet* pet);
  void ReportEffects(const Hero* hero);

  platform::ObjectRef<World> world_;
  platform::ObjectRef<ZELRA::Pet> pet_;
  // Means the equip was attempted, not that a pet was found.
  bool equipped_ = false;
  bool effectsReported_ = false;
  bool statsReported_ = false;
  // How much of the current pet's own walk counter is already included in walks_.
  int walksCounted_ = 0;
  // Totals for the whole run; OnLoad does not reset them.
  int walks_ = 0, pulled_ = 0, touched_ = 0, spawns_ = 0;
  // Per registered drop: whether the pet has pulled it, and whether its pickup was counted.
  struct Seen {
    bool pulled = false;
    bool counted = false;
  };
  // Keyed by the drop's runtime id and cleared on each new world.
  std::unordered_map<int, Seen> drops_;
};

void PetRoad::Step() {
  if (!GameSceneManager::HasInstance()) return;
  auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  // Nothing is sampled until loading is complete, so OnLoad sees a world that is ready.
  if (scene == nullptr || !scene->IsLoadingComplete || hero == nullptr) return;
  World* world = scene->CurrentSceneWorld();
  if (world == nullptr || world->CurrentMapData() == nullptr) return;
  // A different world object is taken as a new load. The reference is stored first, so OnLoad runs
  // once for each.
  if (world != world_.Get()) {
    world_ = platform::ObjectRef<World>(world);
    OnLoad(world, *hero);
  }
  // Read after OnLoad, which may have equipped another pet.
  ZELRA::Pet* pet = world->CurrentPet();
  if (pet != pet_.Get()) {
    // A pet taken back to its pool leaves its walks behind.
    walksCounted_ = 0;
    pet_ = platform::ObjectRef<ZELRA::Pet>(pet);
  }
  if (pet != nullptr) {
    const auto* ai = dynamic_cast<const ZELRA::PetAIController*>(pet->AI());
    // Only the growth since the last call is added: with 2 already counted and the controller now
    // at 5, walks_ rises by 3.
    if (ai != nullptr && ai->moveToMasterCount > walksCounted_) {
      walks_ += ai->moveToMasterCount - walksCounted_;
      walksCounted_ = ai->moveToMasterCount;
    }
  }
  CountDrops(pet);
  // Tried on each step until ReportEffects sets its flag, since the hero or its look may not be
  // there yet.
  if (!effectsReported_ && world->CurrentMapData()->type == MapType::Field) {
    if (const Hero* mine = world->CurrentHero()) ReportEffects(mine);
  }
}

void PetRoad::OnLoad(World* world, HeroData& hero) {
  drops_.clear();
  const MapInfo* row = world->CurrentMapData();
  const std::string map = core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel());
  // Done before the pet is read below, so a pet that appears at once is reported on this same
  // load.
  if (!equipped_ && row->IsUsablePet()) EquipThroughPetPart(hero);
  const ZELRA::Pet* pet = world->CurrentPet();
  const auto* data = pet != nullptr ? pet->GetData<ZELRA::PetRuntimeData>() : nullptr;
  // Covers both no pet and a pet without this runtime data; the map's own rule then picks the
  // reason printed.
  if (data == nullptr) {
    std::printf("pet: none on %s (%s)\n", map.c_str(),
                row->IsUsablePet() ? "no pet equipped" : "this map does not allow pets: the pet is finished");
    return;
  }
  ++spawns_;
  std::printf("pet: pet %d follows the hero on %s: magnet range %.0f (radius %.1f in world units), move speed %.0f\n",
              data->id, map.c_str(), data->MagnetRange, pet->dropItemCollisionRadius, data->MoveSpeed);
  // The stat line is printed once for the run, on the first load where the pet has its data.
  if (statsReported_) return;
  statsReported_ = true;
  std::string stats;
  for (const auto& [option, value] : data->GetBuffStats())
    stats += core::Format("{0}{1} +{2}", stats.empty() ? "" : ", ", platform::EnumToString(option), value);
  std::printf("pet: its upgrade levels add to the hero: %s\n", stats.empty() ? "nothing" : stats.c_str());
}

void PetRoad::EquipThroughPetPart(HeroData& hero) {
  // Set before the check for owned pets, so a hero with none is not tried again on later maps.
  equipped_ = true;
  // The owned pet after the selected one, as the pet shop's equip button would pick it.
  const std::vector<int32_t>& owned = hero.petInfo.listGet;
  if (owned.empty()) return;
  auto it = std::find(owned.begin(), owned.end(), hero.petInfo.selectedPetId);
  // Wraps around: with pets 2, 5, 9 owned, a selected 5 gives 9, while a selected 9 or a pet not
  // in the list gives 2. With a single owned pet the result is that pet.
  const int32_t next = it == owned.end() || std::next(it) == owned.end() ? owned.front() : *std::next(it);
  hero.petInfo.selectedPetId = next;
  std::printf("pet: equips pet %d through the hero's pet part and announces the change (standing in for the pet "
              "shop's equip button)\n",
              next);
  // Raised after selectedPetId is set, so a listener that reads the hero finds the new choice.
  BattleScene::PetChangeChannel()->Raise(hero.userId, next);
}

void PetRoad::CountDrops(const ZELRA::Pet* pet) {
  if (!DropObjectManager::HasInstance()) return;
  // -1 stands for no pet. The test below excludes it, so a drop whose target id is also -1 is not
  // taken as pulled.
  const int petId = pet != nullptr ? pet->RuntimeID() : -1;
  for (DropObject* drop : DropObjectManager::Instance()->GetAll<DropObject>(false)) {
    Seen& seen = drops_[drop->RuntimeID()];
    // A pooled drop handed out again under an id seen before starts a new life.
    if (seen.counted && !drop->IsGet) seen = Seen{};
    // Once set, this stays set even if the drop's target changes later. It is updated before the
    // pickup check, so a drop pulled and taken by the same step counts for the pet.
    if (petId != -1 && drop->followTargetId == petId) seen.pulled = true;
    if (drop->IsGet && !seen.counted) {
      seen.counted = true;
      // Each pickup adds to exactly one total. touched_ receives those for which no step saw the
      // pet as the drop's target.
      ++(seen.pulled ? pulled_ : touched_);
    }
  }
}

void PetRoad::ReportEffects(const Hero* hero) {
  const auto* look = dynamic_cast<const HeroLook*>(hero->Look());
  if (look == nullptr) return;
  // Set only once the look is known to be a HeroLook; until then a later step tries again.
  effectsReported_ = true;
  if (!hero->GetData<HeroData>()->optionInfo.EnableSkillEffect())
    std::printf("effects: the skill-effect option is off: the glows are chosen but not shown; the grade auras do not "
                "follow the option\n");
  // Copied and sorted by look type, so the lines come in a fixed order whatever order the table
  // iterates in.
  std::vector<std::pair<LookType, HeroEquipParts*>> parts(look->equipSlotTable.begin(), look->equipSlotTable.end());
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [type, part] : parts) {
    const auto skin = look->SkinNames().find(type);
    // A slot without a skin entry has nothing to describe and gets no line.
    if (skin == look->SkinNames().end()) continue;
    const HeroLook::SkinData& item = skin->second;
    const EquipmentEnhanceFxPlayer* glow = part->enchanceFxPlayer;
    const EquipmentGradeFxPlayer* aura = part->gradeFxPlayer;
    // The clips the step's effect number picks, and what the layers show under the effect option.
    const auto* row = TableManager::Instance()->Get<ZELRA::Data::WeaponUpgradeGemData>(item.upgrade);
    std::string bg, fg;
    // The chosen clips are worked out from the table here, while the shown ones are read from the
    // skeletons below. The two can differ, for example when the effect option is off.
    const bool chosen = row != nullptr && HeroFxData::TryClipName(row->effect, item.itemSubType, bg, fg);
    std::printf("effects: %s %s (%s, %s step %d, upgrade %d): glow %s (back %s, front %s), shown back %s, front %s; "
                "grade aura %s\n",
                platform::EnumToString(type).c_str(), item.spriteName.c_str(),
                platform::EnumToString(item.itemSubType).c_str(), platform::EnumToString(item.grade).c_str(),
                item.itemStep, item.upgrade,
                row != nullptr ? core::Format("effect {0}", row->effect).c_str() : "no upgrade row",
                chosen && !bg.empty() ? bg.c_str() : "none", chosen && !fg.empty() ? fg.c_str() : "none",
                glow != nullptr ? Playing(glow->bgAnimation).c_str() : "none",
                glow != nullptr ? Playing(glow->fgAnimation).c_str() : "none",
                aura != nullptr && aura->IsShown() ? Playing(aura->animator).c_str() : "none");
  }
}

std::string PetRoad::Summary() const {
  return core::Format("pet summary: field loads with the pet={0} drops pulled by the pet={1} drops touched by the "
                      "hero={2} walks back to the master={3}\n",
                      spawns_, pulled_, touched_, walks_);
}

// Built on first use and kept until the program ends. Both public functions go through it, so they
// share the same counts.
PetRoad& Road() {
  static PetRoad road;
  return road;
}

}  // namespace

void StepPetPlay() { Road().Step(); }

// Can be called at any time; before the first step it reports zeros.
std::string PetPlaySummary() { return Road().Summary(); }

}  // namespace app
