/*
 * Carries events and map changes between the run-wide channels, the loaded world and the next
 * load. Awake binds the channels once, and most handlers pass their event on to the world if there
 * is one. Warps, mode entries and town rebirths write their target into static fields and then
 * reload the battle scene, whose Load reads them. A warp or mode entry sets isWarp, which blocks
 * another until Load clears it. The paid rebirth is split in two: the click takes the gems and
 * asks for a save, and the save's answer either revives the hero or returns the price.
 */
#include "app/scenes/battle_scene.h"

#include <memory>
#include <utility>

#include "resources/resource_manager.h"
#include "app/scenes/battle_scene_support.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/input_manager.h"
#include "model/player/zelra_statics.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "net/server_responses.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/time.h"
#include "platform/ui/screen.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/meta/rank_type.h"

namespace {

constexpr const char* kRebirthLogTitle = "캐릭터";
// MapLogText fills {0} with the map type's name and {1} with the map id.
constexpr const char* kPaidRebirthSub = "부활({0}-{1})";
constexpr const char* kTownRebirthSub = "마을로 부활({0}-{1})";
constexpr const char* kAutoResurrectionSetting = "자동부활 설정값";
constexpr const char* kAutoResurrectionCount = "자동부활 횟수";

// Gives null when there is no network manager, so callers test the result and skip their saves and
// logs.
NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

}  // namespace

using battle_scene_support::CurrentHeroData;
using battle_scene_support::Listen;
using battle_scene_support::ListenVoid;

BattleScene::BattleScene() = default;
// Only the bases are copied. The world, the flags and the pending rank request start from their
// defaults, so a copy does not inherit a set eventsBound and can bind its own listeners.
BattleScene::BattleScene(const BattleScene& other) : GameScene(other), IBattleScene(other) {}
BattleScene::~BattleScene() = default;

void BattleScene::ResetStatics() {
  // -1 makes the next Load choose the map itself: the hero's last field map, or the town's id when
  // there is no hero data.
  loadMapId = -1;
  isLoadWarp = false;
  warpDirection = WarpDirection::Down;
  isFirstLoad = true;
  // The map type and the sleep flag are references into BattleState, so they are left to its own
  // reset.
  BattleState::ResetStatics();
}

void BattleScene::Awake() {
  GameScene::Awake();
  BindSceneEvents();
}

namespace {

// The static inside belongs to the instantiation, so the key counts only on the first call for a
// given C. Death start, death finish and level up carry the same payload: asked for as plain
// GameEventCharacter they would share one channel, and a level-up would reach the death handlers
// too.
template <class C>
C* SceneChannel(const char* key) {
  static C* channel = [key] {
    auto* made = new C();  // lives for the whole run, as the channel assets do
    made->key = key;
    made->name = key;
    made->OnEnable();
    return made;
  }();
  return channel;
}

// One channel type per event, so that each SceneChannel instantiation is its own.
class DeathStartEvent : public GameEventCharacter {};
class DeathFinishEvent : public GameEventCharacter {};
class LevelUpEvent : public GameEventCharacter {};
class HitHeroEvent : public GameEventProjectile {};
class HitMonsterEvent : public GameEventProjectile {};
class BuffEndEvent : public GameEventVector2Int {};
class PetChangeEvent : public GameEventPet {};
class SpawnBossEvent : public GameEvent<> {};
class PaidRebirthEvent : public GameEvent<> {};
class TownRebirthEvent : public GameEvent<> {};

}  // namespace

// Each channel is made by the first call, whether that comes from a listener or from a raiser, so
// neither side has to exist before the other.
GameEventCharacter* BattleScene::DeathStartChannel() { return SceneChannel<DeathStartEvent>(DEATH_START_EVENT); }
GameEventCharacter* BattleScene::DeathFinishChannel() { return SceneChannel<DeathFinishEvent>(DEATH_FINISH_EVENT); }
GameEventProjectile* BattleScene::HitHeroChannel() { return SceneChannel<HitHeroEvent>(HIT_HERO_EVENT); }
GameEventProjectile* BattleScene::HitMonsterChannel() { return SceneChannel<HitMonsterEvent>(HIT_MONSTER_EVENT); }
GameEventCharacter* BattleScene::LevelUpChannel() { return SceneChannel<LevelUpEvent>(LEVEL_UP_EVENT); }
GameEventVector2Int* BattleScene::BuffEndChannel() { return SceneChannel<BuffEndEvent>(BUFF_END_EVENT); }
GameEventPet* BattleScene::PetChangeChannel() { return SceneChannel<PetChangeEvent>(PET_CHANGE_EVENT); }
GameEvent<>* BattleScene::SpawnBossChannel() { return SceneChannel<SpawnBossEvent>(SPAWN_BOSS_EVENT); }
GameEvent<>* BattleScene::PaidRebirthChannel() { return SceneChannel<PaidRebirthEvent>(PAID_REBIRTH_EVENT); }
GameEvent<>* BattleScene::TownRebirthChannel() { return SceneChannel<TownRebirthEvent>(TOWN_REBIRTH_EVENT); }

void BattleScene::BindSceneEvents() {
  platform::SceneNode* own = node();
  // Without a node the flag stays unset, so a later call can still bind. Once it is set, a second
  // call does nothing; otherwise each event would be handled twice.
  if (own == nullptr || eventsBound) return;
  eventsBound = true;
  // The handlers hold a bare this while the channels live for the whole run, so the listeners must
  // not outlast the scene. That is why each one is registered through the scene's own node.
  Listen<Character*>(own, "OnCharacterDeathStart", DeathStartChannel(), [this](Character* c) { OnCharacterDeathStart(c); });
  Listen<Character*>(own, "OnCharacterDeathFinish", DeathFinishChannel(), [this](Character* c) { OnCharacterDeathFinish(c); });
  Listen<ProjectileHitData>(own, "OnHitHero", HitHeroChannel(), [this](ProjectileHitData hit) { OnHitHero(hit); });
  Listen<ProjectileHitData>(own, "OnHitMonster", HitMonsterChannel(), [this](ProjectileHitData hit) { OnHitMonster(hit); });
  Listen<Character*>(own, "OnLevelUp", LevelUpChannel(), [this](Character* c) { OnLevelUp(c); });
  Listen<platform::Vector2Int>(own, "OnBuffEnd", BuffEndChannel(), [this](platform::Vector2Int data) { OnBuffEnd(data); });
  Listen<PetEventData>(own, "OnPetChanage", PetChangeChannel(), [this](PetEventData data) { OnPetChanage(data); });
  ListenVoid(own, "OnClickSpawnBoss", SpawnBossChannel(), [this] { OnClickSpawnBoss(); });
  ListenVoid(own, "OnClickPaidRebirth", PaidRebirthChannel(), [this] { OnClickPaidRebirth(); });
  ListenVoid(own, "OnClickTownRebirth", TownRebirthChannel(), [this] { OnClickTownRebirth(); });
}

platform::Routine BattleScene::OnFinish() {
  // Teardown waits for a pending server answer, because its callback may still need the world and
  // the windows that are taken down next.
  while (UI::ServerWaitWindow::IsShow()) {
    LogUtil::Log("wait game server response");
    co_await platform::WaitForSeconds{MAXIMUM_UPDATE_TIME};
  }
  if (World* current = world.Get()) current->OnFinishScene();
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->CloseAll(false);
  // Instance() makes a manager that does not exist yet, as Load relies on, so HasInstance is asked
  // first to keep teardown from creating one.
  DropObjectManager* drops = DropObjectManager::HasInstance() ? DropObjectManager::Instance() : nullptr;
  ProjectileManager* projectiles = ProjectileManager::HasInstance() ? ProjectileManager::Instance() : nullptr;
  Game::Effect::EffectManager* effects =
      Game::Effect::EffectManager::HasInstance() ? Game::Effect::EffectManager::Instance() : nullptr;
  if (drops != nullptr) drops->Pause();
  if (projectiles != nullptr) projectiles->Pause();
  if (effects != nullptr) effects->Pause();
  // The frame between Pause and Clear keeps objects from being removed in the same frame in which
  // they were stopped.
  co_await platform::NextFrame{};
  if (drops != nullptr) drops->Clear();
  if (projectiles != nullptr) projectiles->Clear();
  if (effects != nullptr) effects->Clear();
  platform::Routine base = GameScene::OnFinish();
  co_await std::move(base);
}

// --- map changes ---

void BattleScene::ReloadScene() {
  // Load reads its target from the static fields, so callers must have set them before this call.
  if (GameSceneManager* manager = GameSceneManager::Instance())
    manager->LoadScene(SceneType::Battle, true, true, true);
}

void BattleScene::OnWarp(int mapNo) {
  // isWarp is cleared only at the start of Load, so the first accepted change wins and later
  // requests are dropped until then.
  if (!IsLoadingComplete || isWarp) return;
  UserData* user = userData != nullptr ? userData : GameSceneManager::GetCurrentUserData();
  const float now = platform::Time::time();
  if (user != nullptr) {
    // The deadline lives in the user data and so outlasts the reload; Load sets it again when it
    // ends. With warpTime at 100, a warp at 99.9 is refused and one at exactly 100 passes. A
    // refusal leaves the load target untouched.
    if (user->warpTime > now) return;
    user->warpTime = now + UserData::WARP_COOLTIME;
  }
  isWarp = true;
  loadMapId = mapNo;
  loadMapType = MapType::Field;
  isLoadWarp = true;
  warpDirection = WarpDirection::Down;
  const World* current = world.Get();
  const MapInfo* row = current != nullptr ? current->CurrentMapData() : nullptr;
  // On a field map with prev_map 4 and next_map 6, a warp to 6 arrives Down, to 4 Up, and to 20
  // Down by default. Leaving the town or a mode always arrives Down, since only field rows are
  // compared.
  if (row != nullptr && row->type == MapType::Field) {
    if (mapNo == row->next_map)
      warpDirection = WarpDirection::Down;
    else if (mapNo == row->prev_map)
      warpDirection = WarpDirection::Up;
  }
  ReloadScene();
}

bool BattleScene::EnterMode(MapType mapType, int mapId) {
  if (!IsLoadingComplete || isWarp) return false;
  // The row is checked before isWarp is set. Refusing after that point would leave the scene
  // blocked, as nothing but Load clears the flag.
  if (!TableManager::HasInstance() || TableManager::Instance()->GetMapInfo(mapType, mapId) == nullptr) return false;
  isWarp = true;
  loadMapId = mapId;
  loadMapType = mapType;
  isLoadWarp = false;
  warpDirection = WarpDirection::Down;

  HeroData* heroData = CurrentHeroData(*this);
  using ZELRA::Data::GuideQuestType;
  // Stays empty for modes other than these three, which are entered without a guide-quest event.
  std::optional<GuideQuestType> quest;
  if (mapType == MapType::Chaos) quest = GuideQuestType::Go_Chaos;
  if (mapType == MapType::Cow) quest = GuideQuestType::Go_Cow;
  if (mapType == MapType::Dokkebe) quest = GuideQuestType::Go_Dokkebe;
  if (quest && heroData != nullptr && heroData->guideQuestInfo.OnGuideQuestEvent(*quest, 0, 1))
    if (NetworkManager* net = Network()) net->AddSaveDataType({SaveType::guideQuest});

  // Reached only for an accepted entry, so a refused one does not reset the hero's cooldowns.
  if (CooltimeManager::HasInstance()) CooltimeManager::Instance()->ClearSkillCooltimeAll(CharacterManager::MyCharacter.Get());
  ReloadScene();
  return true;
}

void BattleScene::ExitMode() {
  if (loadMapType == MapType::Field) return;
  HeroData* heroData = CurrentHeroData(*this);
  if (heroData == nullptr) return;
  heroData->RuntimeStat.RecoveryAll();
  // OnWarp sets the map type back to Field, so lastMap has to be a field map number. Its own
  // checks still apply and can refuse the change.
  OnWarp(heroData->lastMap);
}

void BattleScene::OnGiveUpMode(MapType mapType) {
  // A give-up that names another mode than the loaded one is ignored.
  if (mapType != loadMapType) return;
  // The give-up is logged already: the warp cool-down of the mode's own load must not keep the
  // player in the run it gave up.
  UserData* user = userData != nullptr ? userData : GameSceneManager::GetCurrentUserData();
  // With 0 here, OnWarp's test warpTime > now is false for any clock value from 0 up. The user is
  // looked up the same way as in OnWarp, so both work on the same deadline.
  if (user != nullptr) user->warpTime = 0.0f;
  ExitMode();
}

bool BattleScene::OnPressEscapeKey() {
  // With no world the key is passed on, even when the load target is a mode.
  if (world.Get() == nullptr) return false;
  switch (loadMapType) {
    case MapType::Chaos:
    case MapType::Cow:
    case MapType::Dokkebe:
    case MapType::GoldCave:
    case MapType::Dragon:
      // The key asks the run's HUD to give up; it is taken even when no HUD is open.
      if (UIMonsterRemainCountInMode* hud = UIMonsterRemainCountInMode::Active()) hud->OnClickGiveup();
      return true;
    default:
      return false;
  }
}

void BattleScene::OnClickSpawnBoss() {
  if (World* current = world.Get()) current->OnSpawnBoss();
}

bool BattleScene::IsOpenableBagWindowCondition() const {
  const World* current = world.Get();
  // The world is asked, not loadMapType, because that field already names the next map once a
  // change has begun.
  const MapInfo* row = current != nullptr ? current->CurrentMapData() : nullptr;
  return row != nullptr && (row->type == MapType::Town || row->type == MapType::Field);
}

// --- character events ---

void BattleScene::OnCharacterDeathStart(Character* character) {
  World* current = world.Get();
  if (current == nullptr || character == nullptr) return;
  if (character->Type() == CharacterType::Monster) {
    // The cast gives null when Data is not a MonsterData, and the world is then called with that
    // null.
    current->OnDeathStartMonster(character, dynamic_cast<MonsterData*>(character->Data));
  } else if (character == CharacterManager::MyCharacter.Get()) {
    // Characters that are neither monsters nor the player's own hero fall through, so their deaths
    // do not reach the world from here.
    current->OnDeathStartMyHero(character);
  }
}

void BattleScene::OnCharacterDeathFinish(Character* character) {
  World* current = world.Get();
  if (current == nullptr || character == nullptr) return;
  if (character->Type() == CharacterType::Monster) {
    current->OnDeathFinishMonster(character, dynamic_cast<MonsterData*>(character->Data));
  } else if (character == CharacterManager::MyCharacter.Get()) {
    current->OnDeathFinishMyHero(character);
  }
}

void BattleScene::OnHitHero(const ProjectileHitData& hitData) {
  // The channels outlast the scene, and LoadWorld empties the reference while a template loads, so
  // an event can find no world; it is then dropped. The handlers below follow the same rule.
  if (World* current = world.Get()) current->OnHitHero(hitData);
}

void BattleScene::OnHitMonster(const ProjectileHitData& hitData) {
  if (World* current = world.Get()) current->OnHitMonster(hitData);
}

void BattleScene::OnLevelUp(Character* character) {
  if (World* current = world.Get()) current->OnLevelUp(character);
}

void BattleScene::OnPetChanage(const PetEventData& eventData) {
  if (World* current = world.Get()) current->OnPetChanage(eventData.userId, eventData.petNo);
}

void BattleScene::OnBuffEnd(platform::Vector2Int eventData) {
  if (World* current = world.Get()) current->OnBuffEnd(eventData);
}

// --- rebirths ---

std::string BattleScene::MapLogText(const char* format) {
  // Uses the static load target at the moment of the call, so it must run before that target is
  // changed. If the type's name is "Field" and the id is 12, the paid text becomes 부활(Field-12).
  return core::Format(format, platform::EnumToString(loadMapType), loadMapId);
}

void BattleScene::AddResurrectionRecords(const HeroData& hero, std::vector<LogGoodsData>& records) {
  const int32_t setting = hero.optionInfo.GetAutoResurrectionCount();
  // Records hold the amount before, the change and the amount after. Nothing is spent here, so a
  // setting of 3 with 1 used gives (3, 0, 3) and (1, 0, 1), while a setting of 0 gives the first
  // record only.
  records.emplace_back(kAutoResurrectionSetting, setting, 0, setting);
  if (setting > 0) {
    const int32_t used = ZELRA::ZELRAStatics::GetAutoRebirthCount();
    records.emplace_back(kAutoResurrectionCount, used, 0, used);
  }
}

// Only takes the price and requests the save; the hero is revived in OnCompleteRebirthSave.
void BattleScene::OnClickPaidRebirth() {
  HeroData* heroData = CurrentHeroData(*this);
  if (heroData == nullptr) return;
  const int64_t price = ConstantDataTable::RebirthGemPrice();
  if (!heroData->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::Pop(GoodsType::Gem, "not_enough_gem");
    return;
  }
  const int64_t before = heroData->wealth.Get(GoodsType::Gem);
  const int64_t after = heroData->wealth.Consume(GoodsType::Gem, price);
  // With 500 gems and a price of 100, any result other than 400 stops here, before a save or a log
  // is requested.
  if (after != before - price) {
    // The purse refused the price (one below 0) and took nothing: no rebirth for it.
    LogUtil::LogError(core::Format("the purse refused the rebirth price : {0}", price));
    return;
  }
  NetworkManager* net = Network();
  std::vector<LogGoodsData> records;
  records.emplace_back(LogDefine::Log_Goods(GoodsType::Gem), before, -price, after);
  if (net != nullptr) {
    net->AddSaveDataType({UserSheetType::cashFree});
    // The answer may come after the scene is gone. The reference then gives null and the answer is
    // ignored, where a captured this would dangle.
    const platform::ObjectRef<BattleScene> self(this);
    net->RequestSaveData(
        true,
        [self](NetworkRequestResult result, const std::string& response) {
          if (BattleScene* scene = self.Get()) scene->OnCompleteRebirthSave(result, response);
        },
        {});
  }
  AddResurrectionRecords(*heroData, records);
  if (net != nullptr) {
    const int64_t now = NetworkManager::ServerTime();
    net->RequestGameLog(kRebirthLogTitle, records, now, now, MapLogText(kPaidRebirthSub));
  }
}

void BattleScene::OnCompleteRebirthSave(NetworkRequestResult result, const std::string& response) {
  (void)response;
  HeroData* heroData = CurrentHeroData(*this);
  UIDeathConfirmWindow* window = nullptr;
  if (UI::UIManager::HasInstance())
    if (UIDeathConfirmWindow* open = UI::UIManager::Instance()->GetActiveWidget<UIDeathConfirmWindow>();
        open != nullptr && open->IsActive())
      window = open;
  // Read again from the table, not carried with the request, so the refund matches the charge only
  // while the price stays the same in between.
  const int64_t price = ConstantDataTable::RebirthGemPrice();
  if (result != NetworkRequestResult::Success) {
    // No rebirth without its save: the price goes back, and the window may ask again.
    if (heroData != nullptr) heroData->wealth.Add(GoodsType::Gem, price);
    if (window != nullptr) window->OnPaidRebirthSaveFailed();
    return;
  }
  if (window != nullptr) window->Close();
  if (World* current = world.Get(); current != nullptr && heroData != nullptr) current->Rebirth(heroData);
  // Sent only after a successful save. The balance is read now, not kept from the click, so gems
  // gained while waiting are included.
  if (heroData != nullptr) UI::UIManager::SendWealthChangeEvent(GoodsType::Gem, -price, heroData->wealth.Get(GoodsType::Gem));
}

void BattleScene::OnClickTownRebirth() {
  HeroData* heroData = CurrentHeroData(*this);
  std::vector<LogGoodsData> records;
  // Without hero data the log still goes out with no records, and the reload to the town still
  // happens.
  if (heroData != nullptr) {
    AddResurrectionRecords(*heroData, records);
    const int32_t setting = heroData->optionInfo.GetAutoResurrectionCount();
    // The gem balance is logged, with a change of 0, only when automatic rebirths were still left:
    // a setting of 3 with 1 used adds it, 3 with 3 used or a setting of 0 does not.
    if (setting > 0 && ZELRA::ZELRAStatics::GetAutoRebirthCount() < setting) {
      const int64_t gems = heroData->wealth.Get(GoodsType::Gem);
      records.emplace_back(LogDefine::Log_Goods(GoodsType::Gem), gems, 0, gems);
    }
  }
  if (NetworkManager* net = Network()) {
    const int64_t now = NetworkManager::ServerTime();
    // The text has to be built before the target is overwritten below, or the log would name the
    // town and not the map where the hero died.
    net->RequestGameLog(kRebirthLogTitle, records, now, now, MapLogText(kTownRebirthSub));
  }
  // Sets the target directly and not through OnWarp, so the warp cool-down cannot hold the hero
  // back from the town.
  loadMapId = FieldMapTable::TownMapID;
  loadMapType = MapType::Town;
  ReloadScene();
}

void BattleScene::OnResponseGetRank(NetworkRequestResult result, const Game::Network::Server::RankResponse* response) {
  // The spinner is closed before the result is looked at, so a failed request does not leave it on
  // screen.
  UI::ServerWaitWindow::Close(reqWaitGetRank);
  reqWaitGetRank = -1;
  // A successful answer may still lack an entry for the player; the bar then keeps what it shows.
  if (result != NetworkRequestResult::Success || response == nullptr || !response->self) return;
  // x carries the rank type and y the rank, so rank 17 arrives as (combat, 17). The bar is held by
  // reference and may be gone by the time the answer comes.
  if (CommonTopWidget* bar = commonTop.Get())
    bar->OnGetRank(platform::Vector2Int{static_cast<int>(RankType::combat), static_cast<int>(response->self->rank)});
}
