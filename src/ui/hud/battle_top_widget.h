#pragma once
// The hero panel of the top bar: name, level, the HP gauge with the MP barrier, the MP and
// experience gauges and the buff strip of the player's hero. Every character channel is shared by
// all characters, so each response first checks that the event concerns the shown hero.
//
// The template's parts: the portrait "HeroImage" (UICharacterImage), "Name" and "Level" (labels),
// "HpBar" (UIHpBarWithBarrier), "MpBar" (UIMpBar), "ExpBar" (UIExpBar), the buff strip
// "BuffStatus". Its fields name the channel keys.
#include <cstdint>
#include <string>

#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "ui/framework/ui_container.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class Hero;
class HeroData;
class UICharacterImage;
class UIBuffStatus;
class UIExpBar;
class UIHpBarWithBarrier;
class UIMpBar;
struct ProjectileHitData;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class BattleTopWidget : public UI::UIContainer {
 public:
  static constexpr const char* ClassName = "BattleTopWidget";

  BattleTopWidget() = default;
  BattleTopWidget(const BattleTopWidget& other);
  ~BattleTopWidget() override;

  // In nine steps: cleared, the data kept, the hero, its id, the portrait, the three gauges, the
  // level and name, the buff strip. Stops after step 1 without data, after step 2 without a hero.
  void Refresh(HeroData* data);
  // Empties the level and name labels.
  void Clear();
  bool OnUpdate(float deltaTime) override;

  // Responses of the template's channels.
  void OnRebirth();
  void OnLevelUpHero(Character* character);
  void OnExpGetHero(Character* character);
  void OnProjectileHitHero(const ProjectileHitData& hit);
  void OnChangeHP(platform::Vector2Int change);
  void OnChanageMP(platform::Vector2Int change);
  void OnCharacterRefreshStat(Character* character);
  // The hero's buff channels, (runtime id, buff number), handed to the strip.
  void OnBuffStartEvent(platform::Vector2Int payload);
  void OnBuffEndEvent(platform::Vector2Int payload);

  HeroData* ShownHeroData() const { return heroData; }
  int32_t HeroID() const { return heroID; }

  // The portrait, when the template has one.
  UICharacterImage* heroImg = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* levelLabel = nullptr;
  UIHpBarWithBarrier* hpBar = nullptr;
  UIMpBar* mpBar = nullptr;
  UIExpBar* expBar = nullptr;
  // The buff strip, when the template has one.
  UIBuffStatus* buffStatus = nullptr;

  // Template values: the keys of the channels the panel listens to.
  std::string rebirthEventKey;
  std::string levelUpEventKey;
  std::string expGetEventKey;
  std::string hitEventKey;
  std::string hpChangeEventKey;
  std::string mpChangeEventKey;
  std::string statRefreshEventKey;
  std::string buffStartEventKey;
  std::string buffEndEventKey;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsShownHero(int runtimeId) const;
  void RefreshHpBar();

  HeroData* heroData = nullptr;
  int32_t heroID = 0;
  platform::ObjectRef<Hero> hero;
  UI::HudChannels channels;
};
