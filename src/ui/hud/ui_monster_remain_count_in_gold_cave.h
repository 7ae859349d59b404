#pragma once
// The Gold Cave run's HUD: the kill bar, the live monsters, the kills (rewritten only when the count
// changed) and the gold picked up in this run.
//
// Parts by path, beside the shared ones: "CurrentSpawnCount", "TotalKillCount", "TotalGoldCount"
// (labels). Template field: "goldGetEvent" (the drop pick-up channel, the drop's runtime id).
#include <cstdint>
#include <string>

#include "ui/hud/ui_monster_remain_count_in_mode.h"

namespace ZELRA::GoldCave {
class GoldCaveDungeon;
}

class UIMonsterRemainCountInGoldCave : public UIMonsterRemainCountInMode {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCountInGoldCave";

  UIMonsterRemainCountInGoldCave() = default;
  UIMonsterRemainCountInGoldCave(const UIMonsterRemainCountInGoldCave& other)
      : UIMonsterRemainCountInMode(other), goldGetEventKey(other.goldGetEventKey) {}

  void OnCreate(GameScene* scene) override;
  void OnChangeScene(GameScene* scene) override;
  void Refresh() override;

  void OnDeathMonster(Character* character) override;
  void OnGoldGet(int dropId);
  void RereshTotalKillCountText() override;
  void RefreshTotalGoldCountText();

  ZELRA::GoldCave::GoldCaveDungeon* GoldCaveWorld() const;
  int32_t DisplayKillCount() const { return displayKillCount; }
  int64_t DisplayGold() const { return displayGold; }

  std::string goldGetEventKey;
  platform::Label* totalGoldCountLabel = nullptr;

 protected:
  MapType Mode() const override { return MapType::GoldCave; }
  bool IsModeWorld(const World* candidate) const override;

 private:
  // The kill count last written; -1 for none.
  int32_t displayKillCount = -1;
  int64_t displayGold = 0;
};
