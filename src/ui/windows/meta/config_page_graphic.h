#pragma once
// The options window's graphic page: camera size, damage numbers, skill effects, enhancement
// animation, skill cool-down display and the field action camera. Each control is the child node
// named as its field.
#include "platform/component.h"

class ConfigSlider;
class ConfigToggleButton;
class ConfigToggleGroup;

class ConfigPageGraphic : public platform::Component {
 public:
  static constexpr const char* ClassName = "ConfigPageGraphic";

  ConfigPageGraphic() = default;
  ConfigPageGraphic(const ConfigPageGraphic& other) : platform::Component(other) {}

  // Reloads every control from the options.
  void Refresh();

  ConfigSlider* cameraOrthographicSize = nullptr;
  ConfigToggleButton* demageText = nullptr;
  ConfigToggleGroup* skillEffect = nullptr;
  ConfigToggleButton* enhanceAni = nullptr;
  ConfigToggleButton* simplySkillCool = nullptr;
  ConfigToggleButton* fieldActionCam = nullptr;
  ConfigSlider* damageTextSize = nullptr;
  ConfigToggleButton* demageTestSimple = nullptr;

 protected:
  void Awake() override { Load(); }

 private:
  void Load();
  bool loaded_ = false;
};
