#pragma once
// The Cow ranch run's HUD: the kill bar, the live monsters, the kills and the experience of the run.
//
// Parts by path, beside the shared ones: "CurrentSpawnCount", "TotalKillCount" (labels), "TotalExp"
// (the group, with its UILayoutSorter) and "TotalExp/Count" (label).
#include <cstdint>
#include <string>

#include "ui/hud/ui_monster_remain_count_in_mode.h"

class CowDungeon;
class UILayoutSorter;

class UIMonsterRemainCountInCow : public UIMonsterRemainCountInMode {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCountInCow";

  UIMonsterRemainCountInCow() = default;
  UIMonsterRemainCountInCow(const UIMonsterRemainCountInCow& other) = default;

  void OnCreate(GameScene* scene) override;
  void Refresh() override;

  void OnDeathMonster(Character* character) override;
  void RefreshTotalExpCountText();
  // With thousands commas; totals past the 32-bit range are shown whole, not wrapped.
  static std::string ExpText(uint64_t totalExp);

  CowDungeon* CowWorld() const;

  platform::Label* totalExpCountLabel = nullptr;
  UILayoutSorter* totalExpLayoutSorter = nullptr;

 protected:
  MapType Mode() const override { return MapType::Cow; }
  bool IsModeWorld(const World* candidate) const override;
};
