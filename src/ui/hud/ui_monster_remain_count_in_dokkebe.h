#pragma once
// The Dokkebe cave run's HUD: the kill bar, the live monsters and the kills. A run with a kill may
// not be given up: the press is refused with a toast, and an Ok given after a kill does nothing.
//
// Parts by path, beside the shared ones: "CurrentSpawnCount", "TotalKillCount" (labels).
#include "ui/hud/ui_monster_remain_count_in_mode.h"

namespace ZELRA::Dokkebe {
class DokkebeDungeon;
}

class UIMonsterRemainCountInDokkebe : public UIMonsterRemainCountInMode {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCountInDokkebe";

  UIMonsterRemainCountInDokkebe() = default;
  UIMonsterRemainCountInDokkebe(const UIMonsterRemainCountInDokkebe& other) = default;

  void OnCreate(GameScene* scene) override;
  void Refresh() override;

  ZELRA::Dokkebe::DokkebeDungeon* DokkebeWorld() const;

 protected:
  MapType Mode() const override { return MapType::Dokkebe; }
  bool IsModeWorld(const World* candidate) const override;
  // The hero's current mode record has a kill.
  bool RefusesGiveup() const override;
};
