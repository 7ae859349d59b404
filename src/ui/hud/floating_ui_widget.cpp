/*
 * Turns battle events into pooled overlay elements that follow characters on screen. Spawn and
 * death events change just the sorted set of tracked ids and a queue of ids to hide; OnUpdate then
 * compares that set with the plates shown, takes plates from the pool of the character's type,
 * moves them and gives them back. Hit, recovery, buff and chat events act at once, but through a
 * plate that is already shown, so they pass without effect for a character off screen. Goods
 * labels and shortcut buttons keep their own lists, which OnUpdate advances after the plates.
 * OnCreate has to run first, since it finds the parent nodes, builds the pools and binds the
 * channels.
 */
#include "ui/hud/floating_ui_widget.h"

#include <algorithm>

#include "battle/world/battle_state.h"
#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "platform/camera_rig.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_character_director.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_goods_get_label.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_npc_shortcut_button.h"
#include "ui/hud/ui_recovery_label.h"

namespace {

using HitType = ProjectileHitData::HitResult::Type;

// Neither type can be deduced from the arguments, so callers name both: the concrete pool class
// and the item class it holds.
template <class TPool, class T>
TPool* MakePool(platform::SceneNode* parent, const platform::SceneNode* prefab, const char* name, int size, bool grows) {
  // A missing template costs only its own kind of element: the pool stays null, and the code that
  // pops from it tests for that.
  if (prefab == nullptr) {
    LogUtil::LogError(core::Format("FloatingUIWidget: no template for {0}", name));
    return nullptr;
  }
  TPool* pool = ComponentPool<T>::template CreateComponentPool<TPool>(parent, prefab, name);
  if (pool != nullptr) pool->Initialize(size, true, grows);
  return pool;
}

// A pool placed on the template, its items made from its child "Template".
template <class TPool>
TPool* TemplatePool(platform::SceneNode* root, const char* path, int size) {
  platform::SceneNode* poolNode = root->Find(path);
  TPool* pool = poolNode != nullptr ? poolNode->GetComponent<TPool>() : nullptr;
  if (pool == nullptr) {
    LogUtil::LogError(core::Format("FloatingUIWidget: no pool at {0}", path));
    return nullptr;
  }
  // A prefab already set on the pool wins; the child is looked up only when there is none.
  if (pool->prefab == nullptr) pool->prefab = poolNode->Find("Template");
  pool->Initialize(size, true, true);
  return pool;
}

// The first plate whose id is not below id (of the list as it is given, changeable or not).
template <class List>
auto StatusFrom(List& list, int id) {
  // With plates 3, 7 and 9, id 7 gives its own entry but id 8 gives the entry of 9, and id 10
  // gives the end. Callers must therefore compare the id before using the entry. For an id not in
  // the list the result is also the place where inserting keeps the order.
  return std::lower_bound(list.begin(), list.end(), id, [](const auto& entry, int key) { return entry.first < key; });
}

// Adds or drops an id of the sorted tracked ids.
void Track(std::vector<int>& ids, int id) {
  // With ids 3 and 9, adding 7 gives 3, 7, 9, and adding 7 again changes nothing. Refresh relies
  // on this when it announces characters that are already tracked.
  const auto at = std::lower_bound(ids.begin(), ids.end(), id);
  if (at == ids.end() || *at != id) ids.insert(at, id);
}
void Untrack(std::vector<int>& ids, int id) {
  // An id that was not tracked is passed over, so a death without an earlier spawn does no harm.
  const auto at = std::lower_bound(ids.begin(), ids.end(), id);
  if (at != ids.end() && *at == id) ids.erase(at);
}

HeroData* PlayerHeroData() { return GameContext::GetCurrentHeroData(); }

}  // namespace

// Runs its search once. Without a node it leaves partsFound false, so a later call can still do
// the work.
void FloatingUIWidget::FindParts() {
  if (partsFound || node() == nullptr) return;
  partsFound = true;
  platform::SceneNode* own = node();
  auto find = [own](platform::SceneNode*& field, const char* path) {
    // A parent that is already set is kept and not searched for.
    if (field == nullptr) field = own->Find(path);
    if (field == nullptr) {
      LogUtil::LogError(core::Format("FloatingUIWidget: missing part {0}", path));
      field = own;
    }
  };
  find(statusRoot, "StatusRoot");
  find(damageLabelRoot, "DamageLabelRoot");
  find(shortcurtRoot, "ShortcutRoot");
  find(goodsGetLabelRoot, "GoodsGetLabelRoot");
  if (bossDirector == nullptr)
    if (platform::SceneNode* director = own->Find("BossDirector")) bossDirector = director->GetComponent<UICharacterDirector>();
}

void FloatingUIWidget::CreatePools() {
  platform::SceneNode* own = node();
  // The names are looked up below "Templates", so "MissLabel" becomes "Templates/MissLabel".
  auto prefab = [own](const char* name) -> const platform::SceneNode* { return own->Find(std::string("Templates/") + name); };
  damageLabelPool = MakePool<UIHitLabelPool, UIHitLabel>(own, prefab("DamageLabel"), "DamageLabelPool", 20, true);
  missLabelPool = MakePool<UIHitLabelPool, UIHitLabel>(own, prefab("MissLabel"), "MissLabelPool", 10, true);
  recoveryPool = MakePool<UIHitLabelPool, UIHitLabel>(own, prefab("RecoveryLabel"), "RecoveryLabelPool", 5, true);
  blockPool = MakePool<UIHitLabelPool, UIHitLabel>(own, prefab("BlockLabel"), "BlockLabelPool", 3, true);
  criticalPool = TemplatePool<UIHitLabelPool>(own, "CriticalPool", 10);
  goodsGetLabelPool = TemplatePool<UIGoodsGetLabelPool>(own, "GoodsGetLabelPool", 25);
  monsterStatusPool =
      MakePool<UIFloatingStatusPool, UIFloatingStatus>(own, prefab("MonsterStatus"), "MonsterStatusPool", 30, true);
  // The hero and NPC pools are set up with the grow flag off, at 10 and 5 plates. OnUpdate accepts
  // a null from Pop and tries the character again in the next step.
  heroStatusPool = MakePool<UIFloatingStatusPool, UIFloatingStatus>(own, prefab("HeroStatus"), "PlayerStatusPool", 10, false);
  npcStatusPool = MakePool<UIFloatingStatusPool, UIFloatingStatus>(own, prefab("NpcStatus"), "NpcStatusPool", 5, false);
  npcShortcutPool = MakePool<UINpcShortcutButtonPool, UINpcShortcutButton>(own, prefab("NpcShortcutButton"),
                                                                           "NpcShortcutButtonPool", 2, true);
  creatureStatusPool =
      MakePool<UIFloatingStatusPool, UIFloatingStatus>(own, prefab("CreatureStatus"), "CreatureStatusPool", 5, true);
  chatBubblePool = MakePool<UIChatBubblePool, UIChatBubble>(own, prefab("ChatBubble"), "ChatBubblePool", 10, true);
  poolTable.clear();
  auto add = [this](CharacterType type, UIFloatingStatusPool* pool) {
    // Null pools stay out of the table, so PoolOf answers null for their type and OnClose can call
    // each entry without a test.
    if (pool != nullptr) poolTable[type] = pool;
  };
  add(CharacterType::Monster, monsterStatusPool);
  add(CharacterType::Hero, heroStatusPool);
  add(CharacterType::Npc, npcStatusPool);
  add(CharacterType::Creature, creatureStatusPool);
  // Two types share one pool here, so the table can hold the same pool under two keys.
  add(CharacterType::Alter, creatureStatusPool);
}

void FloatingUIWidget::BindChannels() {
  // Keeps a second call from binding the handlers twice, which would show each number double.
  if (!channels.empty()) return;
  platform::SceneNode* own = node();
  // The callbacks hold this reference instead of a bare pointer and do nothing when it no longer
  // yields a widget.
  const platform::ObjectRef<FloatingUIWidget> self(this);
  // The three helpers differ in the payload their channel carries: a character, a pair of integers
  // or a hit. The member function passed in must take that same type.
  auto character = [&](const std::string& key, const char* name, void (FloatingUIWidget::*handler)(Character*)) {
    channels.Listen<Character*>(own, key, name, [self, handler](Character* c) {
      if (FloatingUIWidget* widget = self.Get()) (widget->*handler)(c);
    });
  };
  auto pair = [&](const std::string& key, const char* name, void (FloatingUIWidget::*handler)(platform::Vector2Int)) {
    channels.Listen<platform::Vector2Int>(own, key, name, [self, handler](platform::Vector2Int p) {
      if (FloatingUIWidget* widget = self.Get()) (widget->*handler)(p);
    });
  };
  auto hit = [&](const std::string& key, const char* name, void (FloatingUIWidget::*handler)(ProjectileHitData)) {
    channels.Listen<ProjectileHitData>(own, key, name, [self, handler](ProjectileHitData h) {
      if (FloatingUIWidget* widget = self.Get()) (widget->*handler)(h);
    });
  };
  // Several spawn channels lead to one handler; a character announced on two of them is still
  // tracked once.
  for (const std::string& key : spawnEventKeys) character(key, "spawn_listener", &FloatingUIWidget::OnSpawnCharacter);
  character(deathEventKey, "death_listener", &FloatingUIWidget::OnDeathCharacter);
  character(levelUpEventKey, "level_up_listener", &FloatingUIWidget::OnHeroLevelUp);
  hit(monsterHitEventKey, "monster_hit_listener", &FloatingUIWidget::OnMonsterHitEvent);
  hit(heroHitEventKey, "hero_hit_listener", &FloatingUIWidget::OnHeroHitEvent);
  pair(hpChangeEventKey, "hp_change_listener", &FloatingUIWidget::OnRecoveryHP);
  pair(mpChangeEventKey, "mp_change_listener", &FloatingUIWidget::OnRecoveryMP);
  pair(buffStartEventKey, "buff_start_listener", &FloatingUIWidget::OnBuffStartEvent);
  pair(buffEndEventKey, "buff_end_listener", &FloatingUIWidget::OnBuffEndEvent);
  channels.Listen<int>(own, dropGetEventKey, "drop_get_listener", [self](int id) {
    if (FloatingUIWidget* widget = self.Get()) widget->OnGetDropObj(id);
  });
  character(shortcutOnEventKey, "shortcut_on_listener", &FloatingUIWidget::OnShortcutOn);
  character(shortcutOffEventKey, "shortcut_off_listener", &FloatingUIWidget::OnShortcutOff);
}

// The channels are bound last, so that an event finds the parent nodes, the pools and the recovery
// setting ready.
void FloatingUIWidget::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  FindParts();
  worldCam = platform::ObjectRef<platform::Camera>(GameContext::MainCam());
  CreatePools();
  RefreshUseRecoveryLabel();
  BindChannels();
}

// The camera and the recovery setting depend on the scene and its map and are taken anew; the
// pools and channel bindings stay as they are.
void FloatingUIWidget::OnChangeScene(GameScene* scene) {
  UIFloatingWdget::OnChangeScene(scene);
  worldCam = platform::ObjectRef<platform::Camera>(GameContext::MainCam());
  RefreshUseRecoveryLabel();
}

void FloatingUIWidget::RefreshUseRecoveryLabel() {
  const World* world = World::CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  // Without a world or map data the recovery numbers stay on; a town map is the one case that
  // turns them off.
  useRecoveryLabel = map == nullptr || map->type != MapType::Town;
}

// Catches up on characters that spawned before the channels were bound, by sending each through
// the spawn handler.
void FloatingUIWidget::Refresh() {
  UIFloatingWdget::Refresh();
  if (World::CurrentWorld() != nullptr && CharacterManager::HasInstance())
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) OnSpawnCharacter(c);
  if (bossDirector != nullptr) bossDirector->Refresh(nullptr);
}

// Makes no plate itself: it records the id, and OnUpdate makes the plate once the character's
// anchor is on screen. A boss also gets its status widget and the director here.
void FloatingUIWidget::OnSpawnCharacter(Character* character) {
  if (character == nullptr) return;
  switch (character->Type()) {
    case CharacterType::Npc:
    case CharacterType::Hero:
    case CharacterType::Creature:
    case CharacterType::Alter:
      Track(activeCharacterSet, character->RuntimeID());
      return;
    case CharacterType::Monster:
      break;
    default:
      // Other types are not tracked and so get no plate.
      return;
  }
  Track(activeCharacterSet, character->RuntimeID());
  const auto* monster = dynamic_cast<const MonsterData*>(character->Data);
  // A monster without monster data, or one that is no boss, keeps its tracking from above and
  // needs nothing more.
  if (monster == nullptr || !monster->IsBoss()) return;
  // The flag governs the status widget alone; the director below is refreshed for a boss either
  // way.
  if (monster->IsEnableUIBossStatus()) {
    UIBossStatus::BossUIData data;
    data.runtimeId = character->RuntimeID();
    data.level = monster->level;
    data.name = monster->name;
    data.combat = monster->RuntimeStat.Combat;
    // The figure comes from the MaxHP stat, not from the hit points left at this moment.
    data.hp = MathHelper::FloorToLong(monster->RuntimeStat.Get(StatType::MaxHP));
    CreateWidgetAsync<UIBossStatus, UIBossStatus::BossUIData>(data, nullptr);
  }
  if (bossDirector != nullptr) {
    bossDirector->Refresh(character);
    AddContainer(bossDirector);
  }
}

void FloatingUIWidget::OnDeathCharacter(Character* character) {
  if (character == nullptr) return;
  switch (character->Type()) {
    case CharacterType::Npc:
    case CharacterType::Monster:
    case CharacterType::Hero:
    case CharacterType::Creature:
    case CharacterType::Alter:
      break;
    default:
      return;
  }
  const int id = character->RuntimeID();
  // Both steps are needed. Untracking keeps the next walk from making a new plate, and the queue
  // has OnUpdate take down the one shown. Until then GetStatus still finds the plate, so a hit
  // reported just after the death can show its number. An id that spawns again before the step
  // loses its old plate there and gets a fresh one a step later.
  Untrack(activeCharacterSet, id);
  hideStatusQueue.push_back(id);
}

void FloatingUIWidget::OnHeroLevelUp(Character* character) {
  const UserData* user = SceneUserData();
  // Compares the data objects by identity, so the level-up of any hero but the user's current one
  // ends here.
  if (character == nullptr || user == nullptr || character->Data == nullptr ||
      character->Data != static_cast<const CharacterData*>(user->CurrentHero()))
    return;
  // Monster plates colour their names by the hero's level, so those on screen are redone with the
  // new one; other plates fail the cast and are left alone.
  for (const auto& [id, plate] : activeStatus)
    if (auto* monsterPlate = dynamic_cast<UIMonsterFloatingStatus*>(plate)) monsterPlate->RefreshNameColor(character->Data->level);
}

// Null means that no plate is shown, not that the character is gone: a tracked character off
// screen gives null too.
UIFloatingStatus* FloatingUIWidget::GetStatus(int runtimeId) const {
  const auto it = StatusFrom(activeStatus, runtimeId);
  return it != activeStatus.end() && it->first == runtimeId ? it->second : nullptr;
}

bool FloatingUIWidget::IsTracked(int runtimeId) const {
  return std::binary_search(activeCharacterSet.begin(), activeCharacterSet.end(), runtimeId);
}

UIFloatingStatusPool* FloatingUIWidget::PoolOf(CharacterType type) const {
  const auto it = poolTable.find(type);
  return it != poolTable.end() ? it->second : nullptr;
}

void FloatingUIWidget::OnHitEvent(const ProjectileHitData& hitData) {
  // In sleep mode the whole event is dropped, the plate's status change included.
  if (BattleState::IsSleepMode || !hitData.result) return;
  UIFloatingStatus* plate = GetStatus(hitData.targetID);
  if (plate == nullptr) return;
  const HeroData* hero = PlayerHeroData();
  // The option turns off the numbers only; the status change at the end runs with or without them.
  if (hero != nullptr && hero->optionInfo.EnableDamageText()) {
    const auto& result = *hitData.result;
    // One hit can take several labels. A blocked HitCritical takes one each from the damage, block
    // and critical pools, while a plain Miss takes one from the miss pool. A result type not named
    // here leaves the pool null and shows no number.
    UIHitLabelPool* pool = nullptr;
    if (result.type == HitType::Hit || result.type == HitType::HitCritical || result.type == HitType::HitReflect)
      pool = damageLabelPool;
    else if (result.type == HitType::Miss)
      pool = missLabelPool;
    if (pool != nullptr) plate->OnHitShowLabel(hitData, pool->Pop(damageLabelRoot));
    if (result.isBlocking && blockPool != nullptr) plate->OnHitShowBlockLabel(hitData, blockPool->Pop(damageLabelRoot));
    if (result.type == HitType::HitCritical && criticalPool != nullptr)
      plate->OnHitShowCriticalLabel(hitData, criticalPool->Pop(damageLabelRoot));
  }
  plate->OnHitChangeStatus(hitData);
}

void FloatingUIWidget::OnRecovery(platform::Vector2Int pair, bool hp) {
  // The pair holds the runtime id in x and the change in y. So (12, 50) shows 50 at the plate of
  // character 12, while (12, -50) or (12, 0) ends here.
  if (BattleState::IsSleepMode || !useRecoveryLabel || pair.y <= 0 || recoveryPool == nullptr) return;
  UIFloatingStatus* plate = GetStatus(pair.x);
  // Tested before the pop, so that no label is taken for a character without a plate.
  if (plate == nullptr) return;
  UIHitLabel* popped = recoveryPool->Pop(damageLabelRoot);
  auto* label = dynamic_cast<UIRecoveryLabel*>(popped);
  if (label == nullptr) {
    // A label of another kind cannot be handed to the plate, so it is closed here instead of being
    // left open with no owner.
    if (popped != nullptr) popped->Close();
    return;
  }
  if (hp)
    plate->OnRecoveryHP(pair.y, label);
  else
    plate->OnRecoveryMP(pair.y, label);
}

void FloatingUIWidget::OnRecoveryHP(platform::Vector2Int pair) { OnRecovery(pair, true); }
void FloatingUIWidget::OnRecoveryMP(platform::Vector2Int pair) { OnRecovery(pair, false); }

void FloatingUIWidget::OnBuffStartEvent(platform::Vector2Int pair) {
  // The id in x picks the plate, which gets the whole pair. A buff that starts while its character
  // has no plate is not stored here for later.
  if (UIFloatingStatus* plate = GetStatus(pair.x)) plate->OnBuffStartEvent(pair);
}

void FloatingUIWidget::OnBuffEndEvent(platform::Vector2Int pair) {
  if (UIFloatingStatus* plate = GetStatus(pair.x)) plate->OnBuffEndEvent(pair);
}

void FloatingUIWidget::OnGetDropObj(int runtimeId) {
  if (!DropObjectManager::HasInstance() || goodsGetLabelPool == nullptr) return;
  DropObject* drop = DropObjectManager::Instance()->Get(runtimeId);
  // The drop must still be registered when the event arrives, as its position, kind and amount are
  // read from it.
  if (drop == nullptr || drop->GetGoodsType() == GoodsType::None) return;
  const platform::Vector3 world = drop->GetLabelPosition();
  const platform::Vector3 point = WorldPositionToUIPosition(world);
  // The screen position serves this test only; the label itself is given the world position.
  // Testing before the pop saves taking a label for a drop out of view.
  if (!UI::UIManager::HasInstance() || !UI::UIManager::Instance()->ContainsUIPosition({point.x, point.y})) return;
  UIGoodsGetLabel* label = goodsGetLabelPool->Pop(goodsGetLabelRoot);
  if (label == nullptr) return;
  label->Play(world, drop->GetGoodsType(), drop->Amount);
  // From here OnUpdate drives the label and returns it to its pool when it has finished.
  activeGoodsGetLabels.push_back(label);
}

void FloatingUIWidget::OnShortcutOn(Character* npc) {
  // An NPC has at most one button, so a repeated "on" for the same id is ignored.
  if (npc == nullptr || npcShortcutPool == nullptr || activeShortcuts.contains(npc->RuntimeID())) return;
  UINpcShortcutButton* button = npcShortcutPool->Pop(shortcurtRoot);
  if (button == nullptr) return;
  const platform::ObjectRef<FloatingUIWidget> self(this);
  // The button keeps this function to place itself, so it goes through the reference and answers
  // the origin once the widget is gone.
  button->Refresh(npc, [self](platform::Vector3 world) {
    const FloatingUIWidget* widget = self.Get();
    return widget != nullptr ? widget->WorldPositionToUIPosition(world) : platform::Vector3{};
  });
  activeShortcuts[npc->RuntimeID()] = button;
}

void FloatingUIWidget::OnShortcutOff(Character* npc) {
  if (npc == nullptr) return;
  const auto it = activeShortcuts.find(npc->RuntimeID());
  // An "off" without a button shown, or a second one, changes nothing.
  if (it == activeShortcuts.end()) return;
  if (npcShortcutPool != nullptr) npcShortcutPool->Push(it->second);
  activeShortcuts.erase(it);
}

void FloatingUIWidget::OnChatMessage(const std::string& nickname, const std::string& message) {
  if (nickname.empty() || chatBubblePool == nullptr) return;
  for (const auto& [id, plate] : activeStatus) {
    // Only hero plates count, so a monster or NPC of the same name gets no bubble.
    if (plate == nullptr || plate->TargetType != CharacterType::Hero) continue;
    const Character* hero = plate->GetCharacter();
    if (hero == nullptr || hero->Data == nullptr || hero->Data->name != nickname) continue;
    UIChatBubble* bubble = chatBubblePool->Pop(statusRoot);
    if (bubble == nullptr) return;
    // The plate closes the bubble it carries first, which goes back to the pool.
    plate->OnChatBubble(bubble);
    bubble->Refresh(message);
    return;
  }
}

const platform::Camera* FloatingUIWidget::ViewCamera() const {
  const platform::Camera* camera = worldCam.Get();
  // The camera kept from the last scene can be gone, so the main camera is asked for then.
  return camera != nullptr ? camera : GameContext::MainCam();
}

platform::Vector3 FloatingUIWidget::WorldPositionToUIPosition(platform::Vector3 world) const {
  return ToUIPosition(ViewCamera(), world);
}

platform::Vector3 FloatingUIWidget::ToUIPosition(const platform::Camera* camera, platform::Vector3 world) {
  // No camera gives the origin, which OnUpdate uses as a case of its own.
  if (camera == nullptr) return {};
  platform::Vector3 point = camera->WorldToScreenPoint(world);
  point.z = 0.0f;
  return point;
}

// Works in three stages: the walk over the tracked ids makes and moves plates and queues those to
// hide, the queue is then emptied, and last the buttons and goods labels advance. A true from the
// base class is passed on and skips all three.
bool FloatingUIWidget::OnUpdate(float deltaTime) {
  if (UIFloatingWdget::OnUpdate(deltaTime)) return true;
  const UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
  CharacterManager* characters = CharacterManager::HasInstance() ? CharacterManager::Instance() : nullptr;
  // One camera for every plate of the step: the search for the main camera is not repeated for each.
  const platform::Camera* camera = ViewCamera();
  // The registry's live characters come in id order, as the tracked ids and the plates do, so the
  // walk meets each in turn instead of searching for it; an id not among them (a character joining
  // this step, or gone) is asked of the registry.
  liveCharacters.clear();
  if (characters != nullptr)
    characters->ForEachLive<Character>([this](Character* c) { liveCharacters.emplace_back(c->RuntimeID(), c); });
  // Both positions only move forward, which works because all three lists ascend by id. With
  // tracked 3, 7, 9, live 3, 9 and a plate for 9: at 7 the live position already stands on 9, so
  // the registry is asked about 7; at 9 both the character and the plate match.
  size_t live = 0;
  size_t cursor = 0;
  bool originAsked = false;
  bool originOnScreen = false;
  // The three lists' bounds in locals: the queries of the walk (the registry, the anchor, the camera,
  // the screen) change none of them, but a plate's own code may, so they are read again after it.
  const int* ids = nullptr;
  size_t idCount = 0;
  const std::pair<int, Character*>* lives = nullptr;
  size_t liveCount = 0;
  const std::pair<int, UIFloatingStatus*>* status = nullptr;
  size_t statusCount = 0;
  // A vector that grows may move its storage and one that is cleared has a new count, so the
  // pointers and counts are good only until a plate's code has run.
  auto readLists = [&] {
    ids = activeCharacterSet.data();
    idCount = activeCharacterSet.size();
    lives = liveCharacters.data();
    liveCount = liveCharacters.size();
    status = activeStatus.data();
    statusCount = activeStatus.size();
  };
  readLists();
  for (size_t k = 0; k < idCount; ++k) {
    const int id = ids[k];
    while (live < liveCount && lives[live].first < id) ++live;
    Character* character = nullptr;
    if (live < liveCount && lives[live].first == id)
      character = lives[live].second;
    else if (characters != nullptr)
      character = characters->Get<Character>(id, true);
    if (character == nullptr) {
      // The id stays tracked; only a death event or OnClose takes it out. It is asked for again in
      // each step and gets a plate if the registry returns it later.
      hideStatusQueue.push_back(id);
      continue;
    }
    // Without a camera every point maps to the origin, so the anchor's world position is not read,
    // and the origin's answer is asked once until a plate's own code runs.
    platform::Vector3 point;
    bool onScreen = false;
    if (camera != nullptr) {
      point = ToUIPosition(camera, character->GetStatusBarWorldPosition());
      // Without a UI manager nothing counts as on screen, so the plates shown are queued to be
      // hidden.
      onScreen = ui != nullptr && ui->ContainsUIPosition({point.x, point.y});
    } else {
      if (!originAsked) originOnScreen = ui != nullptr && ui->ContainsUIPosition({point.x, point.y});
      originAsked = true;
      onScreen = originOnScreen;
    }
    while (cursor < statusCount && status[cursor].first < id) ++cursor;
    const bool shown = cursor < statusCount && status[cursor].first == id;
    if (onScreen) {
      if (!shown) {
        UIFloatingStatusPool* pool = PoolOf(character->Type());
        if (pool == nullptr) {
          LogUtil::LogError(core::Format("Not defined pool type : {0}", platform::EnumToString(character->Type())));
          return false;
        }
        UIFloatingStatus* plate = pool->Pop(statusRoot);
        originAsked = false;
        readLists();
        // The pool had no plate to give; the id stays tracked, so the next step tries again.
        if (plate == nullptr) continue;
        plate->Refresh(character);
        originAsked = false;
        // Searched again: the new plate's set-up may have touched the list.
        const auto placed = activeStatus.insert(StatusFrom(activeStatus, id), {id, plate});
        // Points the walk at the new plate. With plates 3 and 9 and id 7, the plate goes in at
        // index 1 and 9 moves to index 2, which the next id reaches by stepping on.
        cursor = static_cast<size_t>(placed - activeStatus.begin());
      }
      // Reads the list itself, since the insert above may have moved its storage. New plates and
      // those already shown are both placed here.
      activeStatus[cursor].second->SetPosition(point, deltaTime);
      originAsked = false;
      readLists();
    } else if (shown) {
      // Queued, not erased, because removing an entry now would shift the list under the walk.
      // Since the id stays tracked, the character gets a plate again when it returns to view.
      hideStatusQueue.push_back(id);
    }
  }
  while (!hideStatusQueue.empty()) {
    const int id = hideStatusQueue.front();
    hideStatusQueue.pop_front();
    const auto shown = StatusFrom(activeStatus, id);
    // An id may be queued without a plate, as for a death off screen, or more than once; such
    // entries are passed over.
    if (shown == activeStatus.end() || shown->first != id) continue;
    // The type is read from the plate, because the character may already be gone from the
    // registry.
    if (UIFloatingStatusPool* pool = PoolOf(shown->second->TargetType)) pool->Push(shown->second);
    activeStatus.erase(shown);
  }
  for (const auto& [id, button] : activeShortcuts) button->UpdatePosition();
  // Runs from the back, so an erase moves only labels already handled: with three labels, erasing
  // index 1 shifts the one from index 2, which has had its turn. An empty list ends at once
  // without the unsigned index wrapping into the loop.
  for (size_t i = activeGoodsGetLabels.size(); i-- > 0;) {
    UIGoodsGetLabel* label = activeGoodsGetLabels[i];
    // True means the label has finished, so it goes back to its pool and leaves the list.
    if (label->OnUpdate()) {
      if (goodsGetLabelPool != nullptr) goodsGetLabelPool->Push(label);
      activeGoodsGetLabels.erase(activeGoodsGetLabels.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return false;
}

void FloatingUIWidget::OnClose() {
  // The tracked ids are dropped too, so plates come back only after new spawn events or a Refresh.
  activeCharacterSet.clear();
  liveCharacters.clear();
  hideStatusQueue.clear();
  // The labels are handed back before the list is cleared, since the list is how they are found
  // here.
  for (UIGoodsGetLabel* label : activeGoodsGetLabels)
    if (goodsGetLabelPool != nullptr) goodsGetLabelPool->Push(label);
  activeGoodsGetLabels.clear();
  for (const auto& [id, button] : activeShortcuts)
    if (npcShortcutPool != nullptr) npcShortcutPool->Push(button);
  activeShortcuts.clear();
  // The plates are not pushed back one by one; the list lets go of them and the pools in the table
  // are cleared next.
  activeStatus.clear();
  for (const auto& [type, pool] : poolTable) pool->Clear();
  UIFloatingWdget::OnClose();
}
