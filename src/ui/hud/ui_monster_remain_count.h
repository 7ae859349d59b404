#pragma once
// The kill counter of a Field map: the kills left before the boss can be summoned, the summon
// button, and the two automatic switches (summon the boss when the count is reached, move on to the
// next map after a clear). Summoning raises the summon channel and closes the counter; the field
// world opens it again once the boss has died.
//
// Parts by path: "RemainCount" (label), "Progress" (slider), "BtnSpawnBoss" (the summon button),
// "AutoBossEffect", "ToggleAutoSpawn" (optional; a toggle with its ToggleObject look),
// "ToggleAutoStage". Template fields: "onClickSpawnBoss" (the summon channel), "deathEvent" (the
// character-death channel).
#include <string>

#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class FieldMapInfo;
class HeroData;
class MapClearData;

namespace platform {
class Label;
class SceneNode;
class Slider;
class Toggle;
}  // namespace platform
namespace UI {
class ToggleObject;
}

class UIMonsterRemainCount : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "UIMonsterRemainCount";
  // The share of the count from which the automatic summon shows its effect.
  static constexpr float AUTO_EFFECT_PROGRESS = 0.7f;

  UIMonsterRemainCount() = default;
  UIMonsterRemainCount(const UIMonsterRemainCount& other)
      : UIFloatingWdget(other), onClickSpawnBossKey(other.onClickSpawnBossKey), deathEventKey(other.deathEventKey) {}

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  void OnClose() override;

  void RereshRemainCountText();
  void RefreshAutoMoveNext();
  void OnDeathMonster(Character* character);
  void BossSpawnCmd();
  void OnClickSpawnBoss();
  void OnToggleAutoSpawn(bool isActive);
  void OnToggleAutoStage(bool isActive);

  bool IsCheckSpawnButton() const { return isCheckSpawnButton; }
  bool IsAutoSpawn() const { return isAutoSpawn; }
  const FieldMapInfo* MapData() const { return mapData; }

  std::string onClickSpawnBossKey;
  std::string deathEventKey;

  platform::Label* remainCountLabel = nullptr;
  platform::Slider* progressBar = nullptr;
  platform::SceneNode* spawnBossButtonObj = nullptr;
  platform::SceneNode* autoBossEffect = nullptr;
  platform::Toggle* autoSpawnToggle = nullptr;
  platform::Toggle* autoStageToggle = nullptr;
  UI::ToggleObject* autoSpawnToggleObj = nullptr;

 private:
  HeroData* Hero() const;
  // Kills over the kills needed, within 0..1.
  float Progress() const;
  int KillCount() const;
  int BossSummon() const;
  void SetSpawnButton(bool show);

  UI::HudChannels channels;
  GameEvent<>* onClickSpawnBoss = nullptr;
  const FieldMapInfo* mapData = nullptr;
  MapClearData* mapClearData = nullptr;
  bool isCheckSpawnButton = false;
  bool isAutoSpawn = true;
};
