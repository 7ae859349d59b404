#pragma once
// The options window's game page: volumes, potion thresholds, chat time, power saving, automatic
// resurrection and boss targeting. Each control is the child node named as its field.
#include "platform/component.h"

class ConfigSlider;
class ConfigToggleButton;
class ConfigToggleGroup;

class ConfigPageGame : public platform::Component {
 public:
  static constexpr const char* ClassName = "ConfigPageGame";

  ConfigPageGame() = default;
  ConfigPageGame(const ConfigPageGame& other) : platform::Component(other) {}

  // Reloads every control from the options.
  void Refresh();

  ConfigSlider* bgmVolume = nullptr;
  ConfigSlider* sfxVolume = nullptr;
  ConfigSlider* autoHpPotion = nullptr;
  ConfigSlider* autoMpPotion = nullptr;
  ConfigToggleButton* chattingTime = nullptr;
  ConfigToggleGroup* autoPowerSaving = nullptr;
  ConfigToggleGroup* autoResurrection = nullptr;
  ConfigToggleButton* autoBossTarget = nullptr;

 protected:
  void Awake() override { Load(); }

 private:
  void Load();
  bool loaded_ = false;
};
