#pragma once
// The name plates the world overlay keeps over the characters on screen: the base plate with its
// name, buff strip, chat bubble and the hit labels rising from it, and one kind per character
// type. Plates are pooled; a plate is refreshed only when it is taken from its pool.
//
// Parts by path (each optional): "Name" (rich-text name), "NameLegacy" (plain name, used instead
// when present), "BuffStatus" (UIBuffStatus), "BubblePosition"; monster plates "HpBar" (UIHpBar) and
// "Difficulty" (image); creature plates "HpBar"; hero plates "Title" (label); NPC plates "JobName"
// (label) and "ChatBubble" (UINpcChatBubble). Template field of hero plates: "statRefreshEvent".
#include <cstdint>
#include <string>
#include <vector>

#include "battle/characters/character_type.h"
#include "battle/combat/projectile_hit_data.h"
#include "core/object_pool.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class UIBuffStatus;
class UIChatBubble;
class UIHitLabel;
class UIHpBar;
class UINpcChatBubble;
class UIRecoveryLabel;

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UIFloatingStatus : public platform::Component, public IPoolItem {
 public:
  UIFloatingStatus() = default;
  // A copy keeps the template's configuration only.
  UIFloatingStatus(const UIFloatingStatus& other) : platform::Component(other), IPoolItem(other) {}

  // Heights of successive numbers on one plate, and their copy for a scaled label size.
  static inline std::vector<float> damageYOffsetsDefault{-40.0f, 0.0f, 40.0f};
  static inline std::vector<float> damageYOffsetsCustom{-40.0f, 0.0f, 40.0f};
  static inline float damgeYOffsetCustomScale = -1.0f;

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override { Clear(); }
  void OnPoolDestroy() override {}
  virtual void Refresh(Character* target);
  virtual void RefreshName();
  virtual std::string GetNameString() const;
  virtual void Clear();
  virtual void OnHitShowLabel(const ProjectileHitData& hitData, UIHitLabel* label);
  virtual void OnHitShowBlockLabel(const ProjectileHitData& hitData, UIHitLabel* label);
  virtual void OnHitShowCriticalLabel(const ProjectileHitData& hitData, UIHitLabel* label);
  virtual bool OnHitChangeStatus(const ProjectileHitData& hitData);
  virtual float GetNewDamageLabelYOffset();

  // Once per UI update: the plate follows its screen point and moves its labels with it.
  void SetPosition(platform::Vector3 screenPoint, float deltaTime);
  void OnRecoveryHP(int64_t amount, UIRecoveryLabel* label);
  void OnRecoveryMP(int64_t amount, UIRecoveryLabel* label);
  void OnBuffStartEvent(platform::Vector2Int pair);
  void OnBuffEndEvent(platform::Vector2Int pair);
  void OnChatBubble(UIChatBubble* bubble);
  void SetNameColor(platform::Color color);

  Character* GetCharacter() const { return character.Get(); }
  // The name label that shows the name.
  platform::Label* NameLabel() const { return useLegercyNameLabel ? nameLabelLegercy : nameLabel; }
  const std::vector<UIHitLabel*>& DamageLabels() const { return damageLabels; }

  CharacterType TargetType = CharacterType::None;
  platform::Label* nameLabel = nullptr;
  platform::Label* nameLabelLegercy = nullptr;
  bool useLegercyNameLabel = false;
  UIBuffStatus* buffStatus = nullptr;
  platform::SceneNode* bubblePosition = nullptr;
  UIChatBubble* chatBubble = nullptr;

 protected:
  void Awake() override { Link(); }
  virtual void Link();
  // Places a played label on the plate and keeps it.
  void Adopt(UIHitLabel* label);

  platform::ObjectRef<Character> character;
  std::vector<UIHitLabel*> damageLabels;
  bool linked_ = false;
};

class UIMonsterFloatingStatus : public UIFloatingStatus {
 public:
  void Refresh(Character* target) override;
  bool OnHitChangeStatus(const ProjectileHitData& hitData) override;
  // -1: the level of the player's hero.
  void RefreshNameColor(int heroLevel);

  platform::Image* imgDifficulty = nullptr;
  UIHpBar* hpBar = nullptr;

 protected:
  void Link() override;
};

class UICreatureFloatingStatus : public UIFloatingStatus {
 public:
  void Refresh(Character* target) override;
  bool OnHitChangeStatus(const ProjectileHitData& hitData) override;

  UIHpBar* hpBar = nullptr;

 protected:
  void Link() override;
};

class UIHeroFloatingStatus : public UIFloatingStatus {
 public:
  UIHeroFloatingStatus() = default;
  UIHeroFloatingStatus(const UIHeroFloatingStatus& other)
      : UIFloatingStatus(other), statRefreshEventKey(other.statRefreshEventKey) {}

  void Refresh(Character* target) override;
  std::string GetNameString() const override;
  void Clear() override;
  void OnStatRefresh(Character* changed);
  void RefreshTitle();

  std::string statRefreshEventKey;
  platform::Label* titleLabel = nullptr;

 protected:
  void Link() override;

 private:
  UI::HudChannels channels;
};

class UINPCFloatingStatus : public UIFloatingStatus {
 public:
  void Refresh(Character* target) override;
  std::string GetNameString() const override;
  void Clear() override;
  // A random talk line of the NPC in its bubble, with one of its sounds.
  void ShowChatMessage();

  platform::Label* jobNameLabel = nullptr;
  UINpcChatBubble* uiChatBubble = nullptr;

 protected:
  void Link() override;
  // The talk bubble counts down on the engine's frame time.
  void Update() override;
};

class UIFloatingStatusPool : public ComponentPool<UIFloatingStatus> {};
