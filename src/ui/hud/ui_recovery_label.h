#pragma once
// An HP or MP recovery number over a plate.
//
// Template properties: "label" (the path of its UIDamageFont), "hpColor", "mpColor".
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "ui/hud/ui_hit_label.h"

class UIDamageFont;

class UIRecoveryLabel : public UIHitLabel {
 public:
  // 0x2EDB00 and 0x0028D7.
  static constexpr platform::Color DEFAULT_HP_COLOR{46.0f / 255.0f, 219.0f / 255.0f, 0.0f, 1.0f};
  static constexpr platform::Color DEFAULT_MP_COLOR{0.0f, 40.0f / 255.0f, 215.0f / 255.0f, 1.0f};

  UIRecoveryLabel() = default;
  UIRecoveryLabel(const UIRecoveryLabel& other);

  void PlayHP(int64_t amount, float yOffset) { Play(amount, hpColor, yOffset); }
  void PlayMP(int64_t amount, float yOffset) { Play(amount, mpColor, yOffset); }

  void OnCreat() override;
  void OnPushLabel() override;

  std::string labelPath;
  UIDamageFont* label = nullptr;
  platform::Color hpColor = DEFAULT_HP_COLOR;
  platform::Color mpColor = DEFAULT_MP_COLOR;

 private:
  void FindLabel();
  void Play(int64_t amount, platform::Color color, float yOffset);
};
