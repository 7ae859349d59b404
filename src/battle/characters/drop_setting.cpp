/*
 * Holds the tuning values of a drop's motion and computes the launch speed and the pickup rise
 * from them. The rise is read from two curves, each falling back to a built-in smooth step when
 * the asset gives no keys. ReadAsset and WriteAssetText use the same property names, so a field
 * added to one belongs in the other as well.
 */
#include "battle/characters/drop_setting.h"

#include <algorithm>

#include "platform/component_types.h"
#include "platform/random.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

platform::AssetJson VectorJson(platform::Vector2 v) { return platform::AssetJson::array({v.x, v.y}); }

}  // namespace

float DropSetting::Curve::Evaluate(float time) const {
  // Keyed curves receive the time unclamped; the limit to 0..1 applies only to the built-in curve.
  if (keys) return keys->Evaluate(time);
  const float t = Clamp01(time);
  // Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5.
  return t * t * (3.0f - 2.0f * t);
}

const DropSetting& DropSetting::Default() {
  // One constant instance shared by the drops without settings, created on first use.
  static const DropSetting setting;
  return setting;
}

// The two components are drawn independently, each between its own minimum and maximum.
platform::Vector2 DropSetting::GetStartMoveVector() const {
  const float x = platform::Random::Range(spawnPowerMin.x, spawnPowerMax.x);
  const float y = platform::Random::Range(spawnPowerMin.y, spawnPowerMax.y);
  return {x, y};
}

platform::Vector2 DropSetting::GetGetPosition(platform::Vector2 start, platform::Vector2 end, float e,
                                              float& alpha) const {
  // With a timeScale of 2, a duration of 1 and e at 0.25, u is 0.5, so the built-in curves give
  // the midpoint and an alpha of 0.5. A zero duration goes straight to the end of the curves.
  const float u = getDuration != 0.0f ? timeScale * e / getDuration : 1.0f;
  alpha = 1.0f - Clamp01(getAlphaCurve.Evaluate(u));
  return start + (end - start) * Clamp01(getPositionCurve.Evaluate(u));
}

void DropSetting::ReadAsset(const platform::AssetJson& json) {
  using platform::ReadProperty;
  ReadProperty(json, "timeScale", timeScale);
  ReadProperty(json, "gravity", gravity);
  ReadProperty(json, "spawnPowerMin", spawnPowerMin);
  ReadProperty(json, "spawnPowerMax", spawnPowerMax);
  ReadProperty(json, "bounciness", bounciness);
  ReadProperty(json, "friction", friction);
  ReadProperty(json, "getPosition", getPosition);
  ReadProperty(json, "getDuration", getDuration);
  platform::AnimationCurve curve;
  // Keys are replaced only if the property was read; otherwise the curve stays as it was.
  if (ReadProperty(json, "getPositionCurve", curve)) getPositionCurve.keys = curve;
  if (ReadProperty(json, "getAlphaCurve", curve)) getAlphaCurve.keys = curve;
  ReadProperty(json, "followStartSpeed", followStartSpeed);
  ReadProperty(json, "followSpeedAcc", followSpeedAcc);
}

std::string DropSetting::WriteAssetText() {
  platform::AssetJson json = platform::AssetJson::object();
  json["timeScale"] = timeScale;
  json["gravity"] = VectorJson(gravity);
  json["spawnPowerMin"] = VectorJson(spawnPowerMin);
  json["spawnPowerMax"] = VectorJson(spawnPowerMax);
  json["bounciness"] = bounciness;
  json["friction"] = friction;
  json["getPosition"] = VectorJson(getPosition);
  json["getDuration"] = getDuration;
  // A curve without keys is left out, so that reading the text into fresh settings keeps the
  // built-in curve.
  if (getPositionCurve.keys) json["getPositionCurve"] = getPositionCurve.keys->ToJson();
  if (getAlphaCurve.keys) json["getAlphaCurve"] = getAlphaCurve.keys->ToJson();
  json["followStartSpeed"] = followStartSpeed;
  json["followSpeedAcc"] = followSpeedAcc;
  return json.dump();
}
