#pragma once
// What the five run HUDs of the dungeon modes share: the start countdown and the time left by the
// world's status, the kill bar, the give-up dialog with its game log, and the world's own stage-clear
// and stage-over channels, which close the HUD and the dialog. Each mode's HUD adds its counters.
//
// Parts by path: "Progress" (slider), "StartCountDown" with its label "StartCountDown/Text",
// "RemainTime" with its label "RemainTime/Text", "BtnGiveup" (bound to OnClickGiveup in the
// template); the HUDs that count them add "CurrentSpawnCount" (live monsters) and "TotalKillCount". Template fields: "spawnEvent" and "deathEvent" (character
// channels); the stage's end comes from the current world's own channels, keyed per world.
#include <cstdint>
#include <string>

#include "battle/world/map_type.h"
#include "model/items/goods_type.h"
#include "platform/object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class HeroData;
class MapInfo;
class ModeClearData;
class ModeWorld;
class World;

namespace platform {
class Label;
class SceneNode;
class Slider;
}  // namespace platform

class UIMonsterRemainCountInMode : public UI::UIFloatingWdget {
 public:
  // Seconds left below which the time left shows red.
  static constexpr int64_t RED_BELOW_SECONDS = 10;

  UIMonsterRemainCountInMode() = default;
  UIMonsterRemainCountInMode(const UIMonsterRemainCountInMode& other)
      : UIFloatingWdget(other), spawnEventKey(other.spawnEventKey), deathEventKey(other.deathEventKey) {}

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  void OnClose() override;
  bool OnUpdate(float deltaTime) override;

  // Asks to give the run up: the back key on a mode map and the give-up button.
  virtual void OnClickGiveup();
  void OnConfirmGiveup(UICommonPopup::Response response);
  // True while no give-up dialog is open.
  bool CheckGiveupCondition() const { return giveupPopup.Get() == nullptr; }
  UICommonPopup* GiveupPopup() const { return giveupPopup.Get(); }

  // The live monsters.
  virtual void OnSpawnMonster(Character* character);
  // A monster's death: the bar (with its change notice), the kills and the live monsters.
  virtual void OnDeathMonster(Character* character);
  virtual void OnStageClear(int isFirstClear);
  virtual void OnStageOver();

  void RefreshCountDown();
  void RefreshCurrentMonsterCount();
  // Rewritten at each call; the Gold Cave keeps the count it wrote.
  virtual void RereshTotalKillCountText();

  // The open run HUD of any mode, else none.
  static UIMonsterRemainCountInMode* Active();
  // Closes the open run HUD of any mode and its give-up dialog; nothing when none is open.
  static void CloseActive();

  // The world this HUD reads, while it is a world of the HUD's mode.
  ModeWorld* CurrentModeWorld() const { return world.Get(); }
  const MapInfo* MapData() const { return mapData; }

  std::string spawnEventKey;
  std::string deathEventKey;

  platform::Slider* progressBar = nullptr;
  platform::Label* startCountDownLabel = nullptr;
  platform::SceneNode* startCountDownObj = nullptr;
  platform::Label* remainTimeCountDownLabel = nullptr;
  platform::SceneNode* remainTimeObj = nullptr;
  platform::Label* currentSpawnCountLabel = nullptr;
  platform::Label* totalKillCountLabel = nullptr;

 protected:
  virtual MapType Mode() const = 0;
  virtual bool IsModeWorld(const World* candidate) const = 0;
  // Dokkebe: the run may not be given up after a kill.
  virtual bool RefusesGiveup() const { return false; }
  // The {0} of the give-up log's sub-text: the difficulty's text (Chaos names the map).
  virtual std::string GiveupSubTextName() const;
  virtual bool IsRemainTimeRed(int64_t remainSeconds) const { return remainSeconds < RED_BELOW_SECONDS; }
  // Once per frame, before the base update: the countdown, and the live monsters where shown.
  virtual void RefreshEachFrame() {
    RefreshCountDown();
    RefreshCurrentMonsterCount();
  }
  // The bar without its notice, the live monsters, the kills and the countdown.
  void RefreshCounters();
  // While Playing, after the time left is written (the Dragon's phase bar).
  virtual void OnPlayingCountDown() {}
  // The HUD's own close when the stage ends; silent when the result window's opener closed it first.
  virtual void CloseOnStageEnd() {
    if (IsActive()) Close();
  }

  // The live-monster and kill labels, for the HUDs that show them.
  void FindCounterParts();
  HeroData* Hero() const;
  int32_t KillCount() const;
  // Kills over monster_max, within 0..1.
  float KillProgress() const;
  void SetProgress(float value, bool notify);
  void CloseGiveupPopup();

  UI::HudChannels channels;
  platform::ObjectRef<ModeWorld> world;
  const MapInfo* mapData = nullptr;
  ModeClearData* mapClearData = nullptr;
  platform::ObjectRef<UICommonPopup> giveupPopup;

 private:
  // Listens to the stage channels of the world taken at the last refresh.
  void BindStageChannels(ModeWorld* current);

  GameEventListener<int>* stageClearListener = nullptr;
  GameEventListener<>* stageOverListener = nullptr;
};
