#include "battle/combat/action_data_json.h"

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using platform::Vector3;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A float as the shortest decimal that reads back as the same float ("0.1", not the double's
// "0.10000000149011612"), so the text stays as short as the value.
double FloatValue(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double widened = value;
  std::from_chars(text, written.ptr, widened);
  return widened;
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return Json{{"x", FloatValue(value.x)}, {"y", FloatValue(value.y)}, {"z", FloatValue(value.z)}};
  } else if constexpr (kIsOptional<T>) {
    return value ? Write(*value) : Json(nullptr);
  } else if constexpr (std::is_pointer_v<T>) {
    return nullptr;
  } else {
    return Json(value);
  }
}

template <class T>
void Read(const Json& j, T& value) {
  if constexpr (std::is_same_v<T, float>) {
    value = static_cast<float>(j.get<double>());
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_same_v<T, Vector3>) {
    for (const auto& [name, axis] : {std::pair{"x", &Vector3::x}, std::pair{"y", &Vector3::y}, std::pair{"z", &Vector3::z}}) {
      auto it = j.find(name);
      if (it != j.end() && !it->is_null()) value.*axis = static_cast<float>(it->template get<double>());
    }
  } else if constexpr (kIsOptional<T>) {
    typename T::value_type inner{};
    Read(j, inner);
    value = std::move(inner);
  } else if constexpr (std::is_pointer_v<T>) {
    // Not read.
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    value = j.get<T>();
  } else {
    from_json(j, value);
  }
}

struct Writer {
  Json& j;
  template <class T>
  void operator()(const char* name, const T& field) {
    j[name] = Write(field);
  }
};

struct Reader {
  const Json& j;
  template <class T>
  void operator()(const char* name, T& field) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) Read(*it, field);
  }
};

// Each record's members, in declaration order, once for both directions.
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, MoveData>
void Describe(V&& v, R& r) {
  v("dirction", r.dirction);
  v("isMove", r.isMove);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, MoveToTargetPositionData>
void Describe(V&& v, R& r) {
  v("position", r.position);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, KnockbackData>
void Describe(V&& v, R& r) {
  v("power", r.power);
  v("ccLockId", r.ccLockId);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, SkillActionData>
void Describe(V&& v, R& r) {
  v("skillNo", r.skillNo);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, DashData>
void Describe(V&& v, R& r) {
  v("targetID", r.targetID);
  v("skillNo", r.skillNo);
  v("skillLevel", r.skillLevel);
  v("jumpHeight", r.jumpHeight);
  v("jumpCurve", r.jumpCurve);
  v("hitData", r.hitData);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, RotateData>
void Describe(V&& v, R& r) {
  v("skillNo", r.skillNo);
  v("weaponFxName", r.weaponFxName);
  v("hitData", r.hitData);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, ProjectileHitData::Damage>
void Describe(V&& v, R& r) {
  v("finalDamage", r.finalDamage);
  v("damageBase", r.damageBase);
  v("criticalDamageRate", r.criticalDamageRate);
  v("criticalRate", r.criticalRate);
  v("isCritical", r.isCritical);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, ProjectileHitData::HitResult>
void Describe(V&& v, R& r) {
  v("type", r.type);
  v("isHit", r.isHit);
  v("damage", r.damage);
  v("mpBarrierDamage", r.mpBarrierDamage);
  v("recoveryHP", r.recoveryHP);
  v("recovertyMP", r.recovertyMP);
  v("isBlocking", r.isBlocking);
  v("blockingDamage", r.blockingDamage);
}
template <class V, class R>
  requires std::is_same_v<std::remove_const_t<R>, ProjectileHitData>
void Describe(V&& v, R& r) {
  v("ownerID", r.ownerID);
  v("ownerCharacterType", r.ownerCharacterType);
  v("ownerLevel", r.ownerLevel);
  v("ownerPartyID", r.ownerPartyID);
  v("direction", r.direction);
  v("ownerPosition", r.ownerPosition);
  v("startPosition", r.startPosition);
  v("moveDirection", r.moveDirection);
  v("penetration", r.penetration);
  v("physicalDamage", r.physicalDamage);
  v("spellDamage", r.spellDamage);
  v("targetID", r.targetID);
  v("splashDistance", r.splashDistance);
  v("knockbackPower", r.knockbackPower);
  v("retargetingRange", r.retargetingRange);
  v("absorbHpValue", r.absorbHpValue);
  v("absorbHpResult", r.absorbHpResult);
  v("absorbHpRate", r.absorbHpRate);
  v("absorbMpValue", r.absorbMpValue);
  v("absorbMpResult", r.absorbMpResult);
  v("absorbMpRate", r.absorbMpRate);
  v("absorbHpByDamage", r.absorbHpByDamage);
  v("bossDamageBonus", r.bossDamageBonus);
  v("skillNo", r.skillNo);
  v("hitEffectImg", r.hitEffectImg);
  v("applyBuffNo", r.applyBuffNo);
  v("applyBuffLevel", r.applyBuffLevel);
  v("applyBuffIsHostile", r.applyBuffIsHostile);
  v("targetHpDamage", r.targetHpDamage);
  v("targetMaxHpDamage", r.targetMaxHpDamage);
  v("skillDamageType", r.skillDamageType);
  v("result", r.result);
}

template <class R>
void WriteRecord(Json& j, const R& r) {
  j = Json::object();
  Describe(Writer{j}, r);
}

template <class R>
void ReadRecord(const Json& j, R& r) {
  if (!j.is_object()) throw Json::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
  Describe(Reader{j}, r);
}

}  // namespace

void to_json(Json& j, const ActionDataEmpty&) { j = Json::object(); }
void to_json(Json& j, const MoveData& r) { WriteRecord(j, r); }
void to_json(Json& j, const MoveToTargetPositionData& r) { WriteRecord(j, r); }
void to_json(Json& j, const KnockbackData& r) { WriteRecord(j, r); }
void to_json(Json& j, const SkillActionData& r) { WriteRecord(j, r); }
void to_json(Json& j, const DashData& r) { WriteRecord(j, r); }
void to_json(Json& j, const RotateData& r) { WriteRecord(j, r); }
void to_json(Json& j, const ProjectileHitData& r) { WriteRecord(j, r); }
void to_json(Json& j, const ProjectileHitData::Damage& r) { WriteRecord(j, r); }
void to_json(Json& j, const ProjectileHitData::HitResult& r) { WriteRecord(j, r); }

void from_json(const Json& j, ActionDataEmpty&) {
  if (!j.is_object()) throw Json::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
}
void from_json(const Json& j, MoveData& r) { ReadRecord(j, r); }
void from_json(const Json& j, MoveToTargetPositionData& r) { ReadRecord(j, r); }
void from_json(const Json& j, KnockbackData& r) { ReadRecord(j, r); }
void from_json(const Json& j, SkillActionData& r) { ReadRecord(j, r); }
void from_json(const Json& j, DashData& r) { ReadRecord(j, r); }
void from_json(const Json& j, RotateData& r) { ReadRecord(j, r); }
void from_json(const Json& j, ProjectileHitData& r) { ReadRecord(j, r); }
void from_json(const Json& j, ProjectileHitData::Damage& r) { ReadRecord(j, r); }
void from_json(const Json& j, ProjectileHitData::HitResult& r) { ReadRecord(j, r); }
