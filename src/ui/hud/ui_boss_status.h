#pragma once
// The boss's name, level, combat power and layered HP bar, shown while a boss lives. Opened with a
// BossUIData; hits on the boss move the bar to its HP, and once the boss dies or is not found the bar
// drains to 0 and the status closes, parked for the next boss.
//
// Parts by path: "Name", "Combat" (labels), "HpBar" (a UIMultiColorHpBar). Template fields:
// "hitEvent" (the channel of hits on monsters), "deathEvent" (the character-death channel).
#include <any>
#include <cstdint>
#include <string>

#include "battle/combat/projectile_hit_data.h"
#include "platform/object.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class Monster;
class UIMultiColorHpBar;

namespace platform {
class Label;
}

class UIBossStatus : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "UIBossStatus";

  // What opens the status.
  struct BossUIData {
    int runtimeId = 0;
    int level = 0;
    // Text key of the boss's name.
    std::string name;
    int64_t combat = 0;
    // Maximum HP, its fraction dropped.
    int64_t hp = 0;
  };

  UIBossStatus() = default;
  UIBossStatus(const UIBossStatus& other)
      : UIFloatingWdget(other), hitEventKey(other.hitEventKey), deathEventKey(other.deathEventKey) {}

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  using UIFloatingWdget::Refresh;
  // Takes a BossUIData only; anything else just forgets the boss.
  void Refresh(const std::any& uiData) override;
  void OnClose() override;
  bool OnUpdate(float deltaTime) override;

  void OnHitMonster(const ProjectileHitData& hit);
  void OnDeath(Character* character);

  Monster* Boss() const { return boss.Get(); }

  std::string hitEventKey;
  std::string deathEventKey;

  platform::Label* bossNameLabel = nullptr;
  platform::Label* battleCombatLabel = nullptr;
  UIMultiColorHpBar* hpBar = nullptr;

 private:
  platform::ObjectRef<Monster> boss;
  UI::HudChannels channels;
};
