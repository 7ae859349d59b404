#pragma once
// The overlay of the battle view: a name plate over each tracked character whose status anchor is
// on screen, the hit and recovery numbers rising from the plates, the goods labels over collected
// drops and a shortcut button over an NPC the hero stands near. Everything it shows is pooled.
//
// Parts by path: "StatusRoot", "DamageLabelRoot", "ShortcutRoot", "GoodsGetLabelRoot" (the four
// parents; the damage root shares the status root's frame), "Templates/DamageLabel", "MissLabel",
// "RecoveryLabel", "BlockLabel", "MonsterStatus", "HeroStatus", "NpcStatus", "CreatureStatus",
// "NpcShortcutButton", "ChatBubble" (under "Templates", which stays off), "CriticalPool" (a
// UIHitLabelPool over its child "Template"), "GoodsGetLabelPool" (a UIGoodsGetLabelPool over its
// child "Template") and "BossDirector" (UICharacterDirector). Template fields: the keys of the
// channels it listens to, "spawnEvents" (a list), "deathEvent", "levelUpEvent", "monsterHitEvent",
// "heroHitEvent", "hpChangeEvent", "mpChangeEvent", "buffStartEvent", "buffEndEvent",
// "dropGetEvent", "shortcutOnEvent", "shortcutOffEvent".
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/characters/character_type.h"
#include "battle/combat/projectile_hit_data.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class UICharacterDirector;
class UIChatBubblePool;
class UIFloatingStatus;
class UIFloatingStatusPool;
class UIGoodsGetLabel;
class UIGoodsGetLabelPool;
class UIHitLabelPool;
class UINpcShortcutButton;
class UINpcShortcutButtonPool;

namespace platform {
class Camera;
class SceneNode;
}  // namespace platform

class FloatingUIWidget : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "FloatingUIWidget";

  FloatingUIWidget() = default;
  FloatingUIWidget(const FloatingUIWidget& other)
      : UIFloatingWdget(other),
        spawnEventKeys(other.spawnEventKeys),
        deathEventKey(other.deathEventKey),
        levelUpEventKey(other.levelUpEventKey),
        monsterHitEventKey(other.monsterHitEventKey),
        heroHitEventKey(other.heroHitEventKey),
        hpChangeEventKey(other.hpChangeEventKey),
        mpChangeEventKey(other.mpChangeEventKey),
        buffStartEventKey(other.buffStartEventKey),
        buffEndEventKey(other.buffEndEventKey),
        dropGetEventKey(other.dropGetEventKey),
        shortcutOnEventKey(other.shortcutOnEventKey),
        shortcutOffEventKey(other.shortcutOffEventKey) {}

  void OnCreate(GameScene* scene) override;
  void OnChangeScene(GameScene* scene) override;
  using UIFloatingWdget::Refresh;
  void Refresh() override;
  void OnClose() override;
  bool OnUpdate(float deltaTime) override;

  void OnSpawnCharacter(Character* character);
  void OnDeathCharacter(Character* character);
  void OnHeroLevelUp(Character* character);
  void OnMonsterHitEvent(ProjectileHitData hitData) { OnHitEvent(hitData); }
  void OnHeroHitEvent(ProjectileHitData hitData) { OnHitEvent(hitData); }
  void OnHitEvent(const ProjectileHitData& hitData);
  void OnRecoveryHP(platform::Vector2Int pair);
  void OnRecoveryMP(platform::Vector2Int pair);
  void OnBuffStartEvent(platform::Vector2Int pair);
  void OnBuffEndEvent(platform::Vector2Int pair);
  void OnGetDropObj(int runtimeId);
  void OnShortcutOn(Character* npc);
  void OnShortcutOff(Character* npc);
  // The chat's hook for a player's room line: a bubble with the text over the shown hero of that
  // name (hero names are unique), which its plate closes after three seconds. Off screen: none.
  void OnChatMessage(const std::string& nickname, const std::string& message);
  platform::Vector3 WorldPositionToUIPosition(platform::Vector3 world) const;
  // The camera the plates are placed by: the widget's own, else the main one.
  const platform::Camera* ViewCamera() const;
  static platform::Vector3 ToUIPosition(const platform::Camera* camera, platform::Vector3 world);

  // The plates now shown, by runtime id, ascending.
  using StatusList = std::vector<std::pair<int, UIFloatingStatus*>>;

  // The plate now shown for a runtime id, or none.
  UIFloatingStatus* GetStatus(int runtimeId) const;
  const StatusList& ActiveStatus() const { return activeStatus; }
  const std::map<int, UINpcShortcutButton*>& ActiveShortcuts() const { return activeShortcuts; }
  const std::vector<UIGoodsGetLabel*>& ActiveGoodsGetLabels() const { return activeGoodsGetLabels; }
  bool IsTracked(int runtimeId) const;
  bool UseRecoveryLabel() const { return useRecoveryLabel; }
  UIFloatingStatusPool* PoolOf(CharacterType type) const;

  std::vector<std::string> spawnEventKeys;
  std::string deathEventKey, levelUpEventKey, monsterHitEventKey, heroHitEventKey, hpChangeEventKey,
      mpChangeEventKey, buffStartEventKey, buffEndEventKey, dropGetEventKey, shortcutOnEventKey, shortcutOffEventKey;

  platform::SceneNode* statusRoot = nullptr;
  platform::SceneNode* damageLabelRoot = nullptr;
  platform::SceneNode* shortcurtRoot = nullptr;
  platform::SceneNode* goodsGetLabelRoot = nullptr;
  UICharacterDirector* bossDirector = nullptr;

  UIHitLabelPool* damageLabelPool = nullptr;
  UIHitLabelPool* missLabelPool = nullptr;
  UIHitLabelPool* recoveryPool = nullptr;
  UIHitLabelPool* blockPool = nullptr;
  UIHitLabelPool* criticalPool = nullptr;
  UIGoodsGetLabelPool* goodsGetLabelPool = nullptr;
  UIFloatingStatusPool* monsterStatusPool = nullptr;
  UIFloatingStatusPool* heroStatusPool = nullptr;
  UIFloatingStatusPool* npcStatusPool = nullptr;
  UIFloatingStatusPool* creatureStatusPool = nullptr;
  UINpcShortcutButtonPool* npcShortcutPool = nullptr;
  UIChatBubblePool* chatBubblePool = nullptr;

 private:
  void FindParts();
  void CreatePools();
  void BindChannels();
  void RefreshUseRecoveryLabel();
  void OnRecovery(platform::Vector2Int pair, bool hp);

  platform::ObjectRef<platform::Camera> worldCam;
  std::unordered_map<CharacterType, UIFloatingStatusPool*> poolTable;
  // Both sorted by id, so that the step walks them side by side instead of searching one per id.
  std::vector<int> activeCharacterSet;
  StatusList activeStatus;
  // The step's registered characters by id, taken once at its start for the walk above.
  std::vector<std::pair<int, Character*>> liveCharacters;
  std::deque<int> hideStatusQueue;
  std::map<int, UINpcShortcutButton*> activeShortcuts;
  std::vector<UIGoodsGetLabel*> activeGoodsGetLabels;
  bool useRecoveryLabel = true;
  bool partsFound = false;
  UI::HudChannels channels;
};
