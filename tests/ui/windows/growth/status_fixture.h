#pragma once
// The status window over the sample content on the field map, opened as the player opens it (the
// bottom bar's Status toggle), with the hero's stat points set by the case.
#include <string>

#include "battle/world/battle_scene_fixture.h"
#include "model/stats/stat_type.h"

class StatusWindow;
class StatusContentGrowth;
class UIStatAddButton;
class UICharacterStat;
namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform

namespace status_test {

class StatusTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;

  static HeroData& hero();
  static StatusWindow* Window();
  static platform::Toggle* StatusToggle();
  // Taps the bar's Status toggle and runs frames until the window shows.
  StatusWindow* Open();
  static StatusContentGrowth* Growth(StatusWindow* window);
  // Opens the window on the growth page.
  StatusContentGrowth* OpenGrowth() { return Growth(Open()); }
  static UIStatAddButton* AddButton(StatusContentGrowth* page, StatType stat);
  // The level and spent Strength that leave `free` points (5 points a level).
  static void SetFreePoints(int64_t free);
  // A tap on the stat's add button: down, then up in the next frame.
  void Tap(StatusContentGrowth* page, StatType stat);
  // Picks the multiplier toggle 0..3 as a tap does.
  static void PickRatio(StatusContentGrowth* page, int index);
  void RunUntilSaved(size_t count);
  // A case's change of the window template's JSON before it becomes the built-in prefab.
  virtual void EditWindowTemplate(nlohmann::ordered_json& json) { (void)json; }
  static std::string Text(const platform::Label* label);
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
};

}  // namespace status_test
