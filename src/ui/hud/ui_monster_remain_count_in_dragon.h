#pragma once
// The Dragon lair run's HUD: the phase, the score and the phase bar, which fills over the phase in
// real time and takes its colour from the phase. The time left turns red only in the last phase.
//
// Parts by path, beside the shared ones: "Phase" (label), "Score" (the group, with its
// UILayoutSorter), "Score/Text" (label), "Progress/Fill" (the bar's image). Template fields:
// "progressStartColor", "progressEndColor".
#include <cstdint>

#include "platform/color.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"

class UILayoutSorter;

namespace platform {
class Image;
}
namespace ZELRA::Dragon {
class DragonDungeon;
}

class UIMonsterRemainCountInDragon : public UIMonsterRemainCountInMode {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCountInDragon";

  UIMonsterRemainCountInDragon() = default;
  UIMonsterRemainCountInDragon(const UIMonsterRemainCountInDragon& other)
      : UIMonsterRemainCountInMode(other),
        progressStartColor(other.progressStartColor),
        progressEndColor(other.progressEndColor) {}

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  void OnClose() override;

  // The lair's hooks.
  void OnPhaseUp();
  void OnUpdateScore();
  void OnSpawnMonster(Character* character) override { (void)character; }
  void OnDeathMonster(Character* character) override { (void)character; }

  void RefreshPhaseText();
  void RefreshScoreText();

  ZELRA::Dragon::DragonDungeon* DragonWorld() const;
  int64_t PhaseStartTimeTick() const { return phaseStartTimeTick; }
  int64_t PhaseEndTimeTick() const { return phaseEndTimeTick; }

  platform::Label* phaseLabel = nullptr;
  platform::Label* scoreLabel = nullptr;
  UILayoutSorter* scoreSorter = nullptr;
  platform::Image* progressImg = nullptr;
  platform::Color progressStartColor{1.0f, 1.0f, 0.0f, 1.0f};
  platform::Color progressEndColor{218.0f / 255.0f, 0.0f, 0.0f, 1.0f};

 protected:
  MapType Mode() const override { return MapType::Dragon; }
  bool IsModeWorld(const World* candidate) const override;
  // Red in the last phase only, whatever the seconds left.
  bool IsRemainTimeRed(int64_t remainSeconds) const override;
  // The share of the phase passed, in real time.
  void OnPlayingCountDown() override;
  void CloseOnStageEnd() override {
    if (IsActive()) Close();
  }

 private:
  void TakePhaseTicks();
  void Unhook();

  int64_t phaseStartTimeTick = 0;
  int64_t phaseEndTimeTick = 0;
};
