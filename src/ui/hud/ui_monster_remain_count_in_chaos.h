#pragma once
// The Chaos tower run's HUD: the kill bar and the monsters left before the boss, hidden with their
// group once the boss stands. The kill record is read at each refresh, not cached.
//
// Parts by path, beside the shared ones: "ProgressRoot" (the group), "ProgressRoot/RemainCount"
// (label).
#include <string>

#include "ui/hud/ui_monster_remain_count_in_mode.h"

class ChaosDungeon;

class UIMonsterRemainCountInChaos : public UIMonsterRemainCountInMode {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCountInChaos";

  UIMonsterRemainCountInChaos() = default;
  UIMonsterRemainCountInChaos(const UIMonsterRemainCountInChaos& other) = default;

  void OnCreate(GameScene* scene) override;
  void Refresh() override;

  void OnSpawnMonster(Character* character) override { OnSpawnCharacter(character); }
  // A boss hides the progress group.
  void OnSpawnCharacter(Character* character);
  void OnDeathMonster(Character* character) override;
  void RereshRemainCountText();

  ChaosDungeon* ChaosWorld() const;

  platform::Label* remainCountLabel = nullptr;
  platform::SceneNode* progressRoot = nullptr;

 protected:
  MapType Mode() const override { return MapType::Chaos; }
  bool IsModeWorld(const World* candidate) const override;
  std::string GiveupSubTextName() const override;
};
