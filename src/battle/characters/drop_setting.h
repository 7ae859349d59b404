#pragma once
// The motion of a drop object: its spawn velocity, gravity, bounces and friction, the rise and fade
// after a pickup and the pull toward a pet. A data asset that the drop templates name by address;
// a new one (and every field an asset leaves out) has the defaults below.
#include <optional>

#include "platform/animation_curve.h"
#include "platform/asset.h"
#include "platform/math_types.h"

class DropSetting : public platform::Asset {
 public:
  static constexpr const char* TYPE_NAME = "DropSetting";
  static constexpr const char* ADDRESS = "game_data/drop_setting";

  // A curve over [0, 1]: the keys an asset gives, or without keys an ease-in-out from (0, 0) to
  // (1, 1) (zero slope at both ends).
  struct Curve {
    std::optional<platform::AnimationCurve> keys;
    float Evaluate(float time) const;
  };

  float timeScale = 1.0f;
  platform::Vector2 gravity{0.0f, -100.0f};
  platform::Vector2 spawnPowerMin{-40.0f, 120.0f};
  platform::Vector2 spawnPowerMax{40.0f, 130.0f};
  float bounciness = 0.2f;
  float friction = 0.4f;
  platform::Vector2 getPosition{0.0f, 80.0f};
  float getDuration = 1.0f;
  Curve getPositionCurve;
  Curve getAlphaCurve;
  float followStartSpeed = 100.0f;
  float followSpeedAcc = 500.0f;

  // The settings of a drop whose template names none (or one that is not loaded).
  static const DropSetting& Default();

  // A start velocity inside the rectangle [spawnPowerMin, spawnPowerMax].
  platform::Vector2 GetStartMoveVector() const;
  float GetFollowStartSpeed() const { return followStartSpeed; }
  // The end of the rise that starts at `start`.
  platform::Vector2 GetGetEndPosition(platform::Vector2 start) const { return start + getPosition; }
  // Where the rise is and how opaque the drop is after e seconds of it (e unscaled).
  platform::Vector2 GetGetPosition(platform::Vector2 start, platform::Vector2 end, float e, float& alpha) const;

  // Members by field name; vectors as [x, y], curves as [[time, value], ...].
  void ReadAsset(const platform::AssetJson& json) override;
  std::string WriteAssetText() override;
};
