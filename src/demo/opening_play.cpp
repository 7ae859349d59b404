// The opening play on the battle scene's first frame, standing in for what the field and the
// windows would bring: the inventory report, kills for the missions and the guide quests, the
// first-clear drop, experience, the map cleared, the skills learned, the resource kinds the battle
// loads, the bonus parts (daily pass, monster book kills, a UTC midnight), the hero's records as
// other players see them and the buffs; then the badges and the UI data. The parts the item flows
// hold (the growth purse, an item detail, the bulk promotion) run from here in their turn.
#include "demo/flows.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "core/game_event_new_mark.h"
#include "data/guide_quest_type.h"
#include "data/mission_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "demo/play_steps.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_stat.h"
#include "model/buffs/buff_status.h"
#include "model/items/equip_slot_names.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/legacy/purchase_data.h"
#include "model/items/legacy/shop_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_gui.h"
#include "net/network_manager.h"
#include "net/photon_hero_data.h"
#include "net/save_type.h"
#include "net/saved_part_records.h"
#include "platform/animation/skeleton_data.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/overlay.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "resources/asset_set.h"
#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"

namespace demo {

namespace {

// A saved record as the demo prints it: its JSON text.
template <class T>
std::string Json(const T& record) {
  nlohmann::ordered_json j;
  to_json(j, record);
  return j.dump();
}

constexpr int kKills = 20;
constexpr int32_t kKilledMonster = 10001;
// The drop group of a map's first clear in the sample content.
constexpr int32_t kFirstClearDrop = 7001;

// The skills learned: the sample's first sword skill and the one that needs it, and the passive of maximum HP.
constexpr int32_t kActiveSkills[] = {101, 102};
constexpr int32_t kPassiveSkill = 1;

// Learns an active skill as the skill window does: the learn check, the gold paid, level 1.
bool LearnActive(HeroData& hero, int32_t no) {
  const ActiveSkillInfo* row = TableManager::Instance()->Get<ActiveSkillInfo>(no);
  const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
  int64_t gold = 0;
  if (schedule == nullptr || !schedule->TryGetLearnGold(gold)) return false;
  const auto result = hero.activeSkill.CanLearn(no, hero.GetRemainSkillPoint(), hero.level,
                                                hero.wealth.Get(GoodsType::Gold), false);
  std::printf("play: learn active skill %d: result %d\n", no, static_cast<int>(result));
  if (result != ActiveSkillinventory::IsLearnableResult::Enable) return false;
  if (gold > 0) hero.wealth.Consume(GoodsType::Gold, gold);
  return hero.activeSkill.Learn(no);
}

// Learns two active skills and slots them, learns a passive and shows its stat.
void RunSkillPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::printf("play: skill points %d at level %d, gold %lld\n", hero.GetRemainSkillPoint(), hero.level,
              static_cast<long long>(hero.wealth.Get(GoodsType::Gold)));
  for (const int32_t no : kActiveSkills)
    if (LearnActive(hero, no)) hero.activeSkill.SetEquipSlot(hero.level, no, -1, true);
  std::printf("play: quick slots");
  for (const int32_t no : hero.activeSkill.EquipSlot()) std::printf(" %d", no);
  std::printf("\n");

  hero.RuntimeStat.Refresh(&hero, nullptr);
  const double before = hero.RuntimeStat.Get(StatType::MaxHP);
  const bool learned = hero.passiveSkill.Learn(kPassiveSkill, hero.GetRemainSkillPoint());
  hero.RuntimeStat.Refresh(&hero, nullptr);
  std::printf("play: passive %d learned %s, MaxHP %.0f -> %.0f, skill points left %d\n", kPassiveSkill,
              learned ? "yes" : "no", before, hero.RuntimeStat.Get(StatType::MaxHP), hero.GetRemainSkillPoint());
  NetworkManager::Instance()->AddSaveDataType({SaveType::skill, SaveType::passive});
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::gold});
  std::printf("skill=%s\n", Json(hero.activeSkill.ToServerData()).c_str());
  std::printf("passive=%s\n", Json(hero.passiveSkill.ToServerData()).c_str());
}

// The resource kinds the battle loads beside sprites and sounds: map templates, skeleton data with
// their damage times, the monster sprite libraries, the UI data's pictures and the hero's preloads.
// Each kind prints one line once its loads have ended.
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
  const std::pair<const platform::Sprite*, const platform::Sprite*> frame =
      UIItemAssets::GetItemFrameSprites(resources, ItemGrade::Rare);
  const platform::Sprite* badge = UIItemAssets::GetItemGradeSprite(resources, ItemGrade::Rare);
  std::printf("assets: Rare badge %s, frame %s / %s\n", NameOf(badge), NameOf(frame.first), NameOf(frame.second));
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

// Loads and prints them; the lines come as their loads end.
void RunScriptedPlayAssets(UserData& user) {
  if (!ResourceManager::HasInstance()) return;
  ResourceManager::Instance()->StartRoutine(ShowAssets(user.CurrentHero()));
}

// The bonus parts: kills for the daily pass and the monster book and the turn of a UTC day (titles
// and gold training go through the status window, status_play.cpp; pets through the pet window,
// pet_play.cpp; the book's entry is completed through the book, book_play.cpp). It prints the pass
// badge, the kills and the saved forms. Book entry 901 (goal 10 kills) on the Normal map 103 of the
// sample content.
constexpr int32_t kBookMonster = 901;
constexpr int kBookKills = 12;
constexpr int64_t kDay = 86400;

void PrintBadges(HeroData& hero, const char* when) {
  std::printf("play: badges %s: pass %s\n", when, hero.missionPassInfo.NotiBadge() ? "on" : "off");
}

void RunScriptedPlayProgress(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  NetworkManager& net = *NetworkManager::Instance();
  // The play runs on the day of the saved progress when no server time has come.
  int64_t saved = NetworkManager::ServerTime();
  if (const HeroAttendanceInfo* basic = hero.attendanceInfo.GetAttendanceInfo(3)) saved = std::max(saved, basic->last_time);
  if (const auto* daily = hero.missionPassInfo.DailyProgressInfo()) saved = std::max<int64_t>(saved, daily->time);
  if (NetworkManager::ServerTime() == 0) net.UpdateServerTime(saved / kDay * kDay + kDay / 2);
  PrintBadges(hero, "before");

  for (int i = 0; i < kBookKills; ++i) {
    hero.monKillInfo.AddMobKill(kBookMonster, 1);
    hero.missionPassInfo.AddMobKillCount(kBookMonster);
  }
  net.AddSaveDataType({SaveType::mobKill});
  std::printf("play: %d kills of monster %d: book %d kills, daily pass %d kills\n", kBookKills, kBookMonster,
              hero.monKillInfo.TryGetBookData(kBookMonster) ? hero.monKillInfo.TryGetBookData(kBookMonster)->killCount : 0,
              hero.missionPassInfo.DailyProgressInfo()->ProgressCount());
  PrintBadges(hero, "after the kills");

  // A minute past the next UTC midnight: the daily pass starts over (the next ping counts the
  // attendance day; the attendance window's play claims it).
  const int64_t midnight = (NetworkManager::ServerTime() / kDay + 1) * kDay + 60;
  net.UpdateServerTime(midnight);
  hero.missionPassInfo.AddMobKillCount(kBookMonster);
  std::printf("play: past midnight: daily pass %d kills\n", hero.missionPassInfo.DailyProgressInfo()->ProgressCount());

  // The first lists of a new player are reported once; the dice are rolled through their windows
  // later (RunSlotOptionPlay).
  hero.slotOptionInfo.UpdateSaveFlag();
  PrintBadges(hero, "at the end");

  std::printf("pass=%s\n", Json(hero.missionPassInfo.ToServerData()).c_str());
  std::printf("pet=%s\n", Json(hero.petInfo.ToServerData()).c_str());
  std::printf("mobKill=%s\n", Json(hero.monKillInfo.ToServerData()).c_str());
  std::printf("eqSlot=%s\n", Json(hero.slotOptionInfo.ToServerData()).c_str());
}

// The hero as other players see it (its room record through JSON, loaded into a fresh hero), the
// older shop's lists, and, with the overlay on, the stat overlay's lines once. The hero as the
// battle shows it, until the battle's own characters come: shown, never moved.
class ShownHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  bool OnUpdate(float) override { return false; }
};

void ShowStatOverlay(HeroData& hero) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || !platform::Overlay::Instance().enabled()) return;
  platform::SceneNode* node = engine->CreateNode("stat_overlay");
  Hero* shown = node->AddComponent<ShownHero>();
  shown->Data = &hero;
  StatGUI* gui = node->AddComponent<StatGUI>();
  gui->target = shown;
  gui->showType = StatGUI::ShowType::Setting;
  platform::Overlay::Instance().Run(*engine);
  for (const platform::OverlayLine& line : platform::Overlay::Instance().Lines())
    std::printf("overlay: (%g, %g) %s\n", line.rect.x, line.rect.y, line.text.c_str());
  engine->Destroy(node);
}

void RunScriptedPlayRecords(UserData& user) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr) return;
  const std::string text = nlohmann::ordered_json(hero->ToPhotonHeroData()).dump();
  const auto record = nlohmann::ordered_json::parse(text).get<Game::Network::Server::PhotonHeroData>();
  HeroData other;
  other.CopyFrom(&record);
  std::vector<Item::ItemData*> gear;
  other.GetEquipItems(gear);
  std::printf("records: room record %zu bytes; the other hero is level %d with %zu worn items, %d stats, looks %s\n",
              text.size(), other.level, gear.size(), other.RuntimeStat.Count(),
              other.EqualsSkins(hero) ? "the same" : "different");

  if (auto* shop = TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopTable>()) {
    for (const char* tab : {"goods", "package", "pet"}) {
      std::string ids;
      for (const Game::Shop::Legacy::ShopProduct& product : shop->GetProductList(tab))
        ids += (ids.empty() ? "" : ", ") + product.id;
      std::printf("records: older shop tab %s: %s\n", tab, ids.c_str());
    }
  }
  ShowStatOverlay(*hero);
}

// The hero's buffs: the saved ones, the online buffs of the hero's level, each with its time left,
// and the stats with the buffs.
void PrintBuffs(const char* when, const BuffStatus& buffs) {
  for (const auto& [no, data] : buffs) {
    const BuffInfo* info = data.Info();
    std::printf("buff %s: %d %s %s level %d, %" PRId64 " s left\n", when, no, info != nullptr ? info->name.c_str() : "?",
                platform::EnumToString(data.Type()).c_str(), data.level, BuffController::GetRemainSeconds(data));
  }
}

std::string BuffStatLine(const CharacterRuntimeStat& stat) {
  std::string line;
  for (const StatType code : {StatType::PhysicalDamage, StatType::SpellDamage, StatType::ExpBonus, StatType::GoldBonus}) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s=%g", line.empty() ? "" : " ", platform::EnumToString(code).c_str(),
                  stat.Get(code));
    line += text;
  }
  return line;
}

void RunBuffPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  PrintBuffs("saved", hero.buffs);
  if (const BuffTable* table = TableManager::Instance()->GetTable<BuffTable>()) {
    std::vector<const BuffInfo*> online;
    table->GetOlineBuffList(hero.level, online);
    hero.buffs.RefreshOlineBuffs(online);
  }
  PrintBuffs("now", hero.buffs);
  hero.RuntimeStat.Refresh(&hero, nullptr);
  std::printf("buff stats without: %s\n", BuffStatLine(hero.RuntimeStat).c_str());
  BuffStat stat;
  BuffController::GetBuffStat(stat, hero.buffs, BuffController::GetNowTicks());
  hero.RuntimeStat.Refresh(&hero, &stat);
  std::printf("buff stats with: %s\n", BuffStatLine(hero.RuntimeStat).c_str());
}

// The badges of the HUD's red-dot store (codes, names, and the main codes lit only by their sub
// badges) with the dots the bottom and top menus show, and the summon pages' toggles kept as UI
// data: a first run finds none and keeps them, a later run on the same data folder prints them
// read back. The toggles of one summon page:
struct SummonPageToggles {
  bool skipAnimation = false;
  bool repeatSummon = false;
  bool operator==(const SummonPageToggles&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SummonPageToggles, skipAnimation, repeatSummon)

bool IsMainCode(NewMarkType code) { return (static_cast<int>(code) >> 7) == 0; }

void ReportBadges(const GameEventNewMark& marks) {
  std::string lit;
  for (const auto& member : platform::kEnumTable<NewMarkType>.members) {
    const NewMarkType code = member.value;
    if (code == NewMarkType::None || !marks.IsNew(code)) continue;
    bool rolledUp = false;
    if (IsMainCode(code)) {
      // A main badge that shows because one of its sub badges does.
      for (const auto& sub : platform::kEnumTable<NewMarkType>.members) {
        const int subCode = static_cast<int>(sub.value);
        if (!IsMainCode(sub.value) && (subCode & 0x7F) == static_cast<int>(code) && marks.IsNew(sub.value)) rolledUp = true;
      }
    }
    lit += " " + std::to_string(static_cast<int>(code)) + " " + std::string(member.name) + (rolledUp ? " (roll-up)" : "");
  }
  std::printf("ui: badges lit:%s\n", lit.empty() ? " none" : lit.c_str());
}

void ReportAndKeepToggles(const char* key, SummonPageToggles keep) {
  const bool saved = platform::Preferences::HasKey(key);
  SummonPageToggles read;
  UI::UIManager::LoadUIData(key, read);
  if (saved)
    std::printf("ui: %s read back: skipAnimation=%d repeatSummon=%d\n", key, read.skipAnimation ? 1 : 0,
                read.repeatSummon ? 1 : 0);
  else
    std::printf("ui: %s never saved: defaults skipAnimation=%d repeatSummon=%d\n", key, read.skipAnimation ? 1 : 0,
                read.repeatSummon ? 1 : 0);
  UI::UIManager::SaveUIData(key, keep);
}

// The red dots the bars show: each badge object of the bottom menu and of the top menu that is on,
// named by its tab or button; a folded top menu shows its one fold badge instead.
void ReportHudDots(UI::UIManager& ui) {
  std::string bottom;
  if (const BattleBottomWidget* bar = ui.GetActiveWidget<BattleBottomWidget>())
    for (const UINewMarkHandler* handler : bar->node()->GetComponentsInChildren<UINewMarkHandler>(true))
      if (handler->enable_badge() && handler->node()->parent() != nullptr) bottom += " " + handler->node()->parent()->name();
  std::string top;
  if (const UITopMenuButtonWidget* menu = ui.GetActiveWidget<UITopMenuButtonWidget>()) {
    for (const UITopMenuButton* button : menu->node()->GetComponentsInChildren<UITopMenuButton>(true))
      if (button->newMarker != nullptr && button->newMarker->enable_badge()) top += " " + platform::EnumToString(button->type);
    if (!menu->IsOpen() && menu->NotiBadge() != nullptr && menu->NotiBadge()->activeSelf()) top += " (fold badge)";
  }
  std::printf("ui: red dots shown: bottom%s, top%s\n", bottom.empty() ? " none" : bottom.c_str(),
              top.empty() ? " none" : top.c_str());
}

}  // namespace

void ReportInventory(const HeroData& hero) {
  const InventoryData& inventory = hero.inventory;
  for (const SaveType part : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                              SaveType::invtAcc, SaveType::invtUse, SaveType::statStone}) {
    std::vector<std::vector<int32_t>> arrays = inventory.ToServerData(part).value_or(std::vector<std::vector<int32_t>>{});
    std::sort(arrays.begin(), arrays.end());
    std::string line;
    for (const auto& array : arrays) {
      line += line.empty() ? "" : " ";
      line += "[";
      for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(array[i]);
      }
      line += "]";
    }
    std::printf("inventory %s: %s\n", platform::EnumToString(*InventoryData::SaveTypeToItemType(part)).c_str(),
                line.empty() ? "-" : line.c_str());
  }
  std::string worn;
  for (const EquipSlot slot : HeroEquipData::Slots) {
    worn += worn.empty() ? "" : " ";
    worn += platform::EnumToString(slot) + "=" + std::to_string(hero.equip.Get(slot));
  }
  std::printf("worn: %s\n", worn.c_str());
  std::printf("quick slots: Usable1=%d Usable2=%d stones: %s\n", hero.equip.Get(EquipSlot::Usable1),
              hero.equip.Get(EquipSlot::Usable2), hero.equip.StoneSaveFormString().c_str());
  std::string charms;
  for (const auto& [option, value] : inventory.CharmStat()) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s=%g", charms.empty() ? "" : " ", platform::EnumToString(option).c_str(),
                  static_cast<double>(value));
    charms += text;
  }
  std::printf("charm totals: %s\n", charms.empty() ? "-" : charms.c_str());
}

void RunScriptedPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  using ZELRA::Data::MissionType;
  std::printf("play: the hero stands on map %d at level %d\n", hero.progress.Current() ? hero.progress.Current()->no : 0,
              hero.level);

  bool missionsChanged = false;
  bool guideChanged = false;
  for (int i = 0; i < kKills; ++i) {
    missionsChanged = hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::mob_kill, 1) || missionsChanged;
    guideChanged =
        hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Kill_Monster, kKilledMonster, 1) ||
        guideChanged;
    if (MapClearData* map = hero.progress.Current()) map->AddKillCount();
  }
  if (guideChanged) NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
  std::printf("play: %d kills reported (missions changed %s, guide quests changed %s)\n", kKills,
              missionsChanged ? "yes" : "no", guideChanged ? "yes" : "no");

  std::set<int32_t> items, pets, titles;
  std::map<GoodsType, AddWealthInfo> wealth;
  if (const auto records = user.SupplyItem(kFirstClearDrop, 1, items, pets, titles, wealth, "first clear")) {
    for (const LogGoodsData& record : *records)
      std::printf("play: granted %s %s -> %s\n", record.code.c_str(), record.prevQty.c_str(), record.nowQty.c_str());
  }

  // Enough for three levels and a little more.
  const uint64_t runExp = hero.GetLevelUpExp(3, false) + 50;
  const int32_t before = hero.level;
  const int32_t gained = hero.AddExp(runExp);
  std::printf("play: %llu experience, level %d -> %d (%d gained)\n", static_cast<unsigned long long>(runExp), before,
              hero.level, gained);

  if (hero.progress.Current() != nullptr) {
    hero.progress.ClearMap();
    const int32_t next = hero.progress.GetLastOpenMap();
    const int32_t taken = hero.progress.SetCurrentMap(next);
    hero.lastMap = taken;
    NetworkManager::Instance()->AddSaveDataType({UserSheetType::recordMap, UserSheetType::lastMap});
    std::printf("play: map cleared, entered map %d\n", taken);
  }

  std::printf("play: missions daily 1 = %lld, repeat 1 = %lld, level-ups = %lld\n",
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Daily, 1)),
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Repeat, 1)),
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Repeat, 2)));
  if (HeroGuideQuestInfo* guide = hero.guideQuestInfo.GetGuideQuestInfo(1)) {
    const HeroGuideQuestProgressInfo* step = guide->GetProgressInfo();
    std::printf("play: guide step %d progress %d\n", guide->currentGuideQuestId, step ? step->progressValue : -1);
  }
  std::printf("play: map record %s\n", hero.progress.ToServerData().c_str());
  std::printf("asgmt=%s\n", Json(hero.missionInfo.ToServerData()).c_str());
  std::printf("guideQuest=%s\n", Json(hero.guideQuestInfo.ToServerData()).c_str());
  std::printf("clearLev=%s\n", Json(hero.modeProgress.ToServerData()).c_str());

  RunSkillPlay(user);
  RunScriptedPlayAssets(user);
  RunScriptedPlayProgress(user);
  RunGrowthPlay(user);
  RunItemDetailPlay(user);
  RunScriptedPlayRecords(user);
  RunBulkPromotionPlay(user);
  RunBuffPlay(user);
}

// The demo has no login to set the server clock; the buff clock then starts from its 0, which
// keeps every buff's time left as it would be.
void StartBuffClock() { BuffController::IntializeTime(NetworkManager::ServerTime()); }

std::string BuffTimeReport(const UserData& user) {
  std::string lines;
  for (const auto& [no, data] : user.CurrentHero()->buffs) {
    if (data.Type() != BuffType::Item) continue;
    char line[128];
    std::snprintf(line, sizeof line, "buff at the end: item buff %d has %" PRId64 " s left after %.1f s of unscaled time\n", no,
                  BuffController::GetRemainSeconds(data), static_cast<double>(platform::Time::unscaledTime()));
    lines += line;
  }
  return lines;
}

void RunUIHelpersPlay(UserData& user) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  UI::UIManager* ui = UI::UIManager::Instance();
  if (ui->newMarkEvent == nullptr) return;
  // The badges as the bars hold them: the store the HUD listens on, then the dots on screen.
  ReportBadges(*ui->newMarkEvent);
  ReportHudDots(*ui);
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_EQUIP, {true, false});
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, {false, true});
}

}  // namespace demo
