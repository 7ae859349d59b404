#pragma once
// A damage number over a plate, coloured by the hit's kind and by whether a hero was hit, full size
// for a critical hit and three quarters for any other.
//
// Template properties: "label" (the path of its UIDamageFont), "defaultColor" and "heroColor" (each
// {"normal", "critical", "reflect", "block"} colours).
#include <cstdint>
#include <string>

#include "battle/characters/character_type.h"
#include "battle/combat/projectile_hit_data.h"
#include "platform/color.h"
#include "ui/hud/ui_hit_label.h"

class UIDamageFont;

struct ColorSet {
  platform::Color normal = platform::Color::white();
  platform::Color critical = platform::Color::white();
  platform::Color reflect = platform::Color::white();
  platform::Color block = platform::Color::white();
};

class UIDamageLabel : public UIHitLabel {
 public:
  using HitResult = ProjectileHitData::HitResult;

  UIDamageLabel() = default;
  UIDamageLabel(const UIDamageLabel& other);

  void Play(CharacterType targetType, int64_t damage, const HitResult& hitResult, float yOffset);
  // The colour of a result from a set: block first, then critical, reflect, normal.
  static platform::Color PickColor(const ColorSet& set, const HitResult& hitResult);

  void OnCreat() override;
  void OnPushLabel() override;

  std::string labelPath;
  UIDamageFont* label = nullptr;
  ColorSet defaultColor;
  ColorSet heroColor;
};
