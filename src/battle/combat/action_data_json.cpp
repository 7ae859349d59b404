/*
 * Converts action records to and from JSON, either through nlohmann values or directly between
 * text and record. One Describe overload per record lists its members, and the writers, the reader
 * and the table builder all walk that list, so a new member is added in one place. For direct
 * reading, WireLexer turns text into events and RecordSax writes them into the record through the
 * tables from Members. Both ways of reading ignore unknown keys and keep a member's value when its
 * key is absent or null. On bad input from_json throws, while ReadActionDataJson returns false.
 */
#include "battle/combat/action_data_json.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <system_error>
#include <vector>
#include <string_view>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/json_text.h"
#include "platform/asset_json_text.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::Vector3;

// False for every type except the std::optional specialisation below; the if constexpr chains use
// it to pick out optionals.
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A float as the shortest decimal that reads back as the same float ("0.1", not the double's
// "0.10000000149011612"), so the text stays as short as the value.
double FloatValue(float value) {
  // The float 0.1f is printed as "0.1" and parsed again as the double nearest to 0.1, which prints
  // as "0.1" too.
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
    // An address means nothing to the receiver, so a pointer such as jumpCurve goes out as null,
    // and the reader leaves its own pointer alone.
    return nullptr;
  } else {
    // Plain numbers and strings convert directly; nested records reach their to_json overloads
    // here.
    return Json(value);
  }
}

// J is either the ordered or the plain nlohmann type. A value of the wrong kind makes get throw,
// and the exception passes through to the caller.
template <class J, class T>
void Read(const J& j, T& value) {
  if constexpr (std::is_same_v<T, float>) {
    value = static_cast<float>(j.template get<double>());
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(j.template get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_same_v<T, Vector3>) {
    for (const auto& [name, axis] : {std::pair{"x", &Vector3::x}, std::pair{"y", &Vector3::y}, std::pair{"z", &Vector3::z}}) {
      auto it = j.find(name);
      if (it != j.end() && !it->is_null()) value.*axis = static_cast<float>(it->template get<double>());
    }
  } else if constexpr (kIsOptional<T>) {
    // Read into a fresh value, so members absent from the JSON take their defaults and not what
    // the optional held before. If the read throws, the optional is unchanged.
    typename T::value_type inner{};
    Read(j, inner);
    value = std::move(inner);
  } else if constexpr (std::is_pointer_v<T>) {
    // Not read.
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    value = j.template get<T>();
  } else {
    // Nested records, such as the hit data of a dash, go back through from_json for the same JSON
    // type.
    from_json(j, value);
  }
}

struct Writer {
  Json& j;
  template <class T>
  void operator()(const char* name, const T& field) {
    // The ordered JSON type keeps keys in the order they are inserted, so the order of the
    // Describe calls is the order in the output.
    j[name] = Write(field);
  }
};

template <class J>
struct Reader {
  const J& j;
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
// The constraint strips const, so one body serves the writers, which pass a const record, and the
// readers, which pass one they can change.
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
  // Listed although its value is never carried: the key is written with null, and both readers
  // pass over it.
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
  // Keys are compared letter for letter, so the spelling here has to stay the same on both ends of
  // the wire.
  v("recovertyMP", r.recovertyMP);
  v("isBlocking", r.isBlocking);
  v("blockingDamage", r.blockingDamage);
}
// The longest list. The order matters for speed as well: Frame::Find hits at its first comparison
// when keys arrive in this order.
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
  // Replaces whatever j held and makes sure that the result is an object before members are added.
  j = Json::object();
  Describe(Writer{j}, r);
}

template <class J, class R>
void ReadRecord(const J& j, R& r) {
  // Without this check a number or an array would pass as a record with all its members absent,
  // because find on a value that is not an object finds nothing.
  if (!j.is_object()) throw J::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
  Describe(Reader<J>{j}, r);
}

// The wire text written straight into a string, as nlohmann's compact dump writes the same values.
void AppendNumber(std::string& out, double value) {
  // JSON has no infinity or NaN. The null written for them makes a reader keep the value its
  // member already has.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  const std::string_view digits(text, static_cast<size_t>(written.ptr - text));
  out += digits;
  // A whole value such as 5 is printed as "5" and becomes "5.0", so it still reads as a
  // floating-point number; "1e+20" already shows that and stays as it is.
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// A separate overload, so that to_chars picks the shortest digits for a float: 0.1f gives "0.1",
// while widening it to double first would give "0.10000000149011612".
void AppendNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  const std::string_view digits(text, static_cast<size_t>(written.ptr - text));
  out += digits;
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Declared ahead because TextWriter calls it for each member, while its own last branch goes back
// through AppendRecord and TextWriter for nested records.
template <class T>
void AppendValue(std::string& out, const T& value);

struct TextWriter {
  std::string& out;
  bool first = true;
  template <class T>
  void operator()(const char* name, const T& field) {
    // The first flag puts a comma before each member but the first. Names are copied without
    // escaping, so the names in Describe must not contain quotes, backslashes or control
    // characters.
    out += first ? "\"" : ",\"";
    first = false;
    out += name;
    out += "\":";
    AppendValue(out, field);
  }
};

template <class R>
void AppendRecord(std::string& out, const R& r) {
  out += '{';
  Describe(TextWriter{out}, r);
  out += '}';
}

template <class T>
void AppendValue(std::string& out, const T& value) {
  // Tested before the integers, because std::is_integral_v holds for bool as well.
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    AppendNumber(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    // The longest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    core::AppendJsonString(out, value);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    out += "{\"x\":";
    AppendNumber(out, value.x);
    out += ",\"y\":";
    AppendNumber(out, value.y);
    out += ",\"z\":";
    AppendNumber(out, value.z);
    out += '}';
  } else if constexpr (kIsOptional<T>) {
    if (value)
      AppendValue(out, *value);
    else
      out += "null";
  } else if constexpr (std::is_pointer_v<T>) {
    out += "null";
  } else {
    AppendRecord(out, value);
  }
}

}  // namespace

// nlohmann finds these overloads by argument type when a record is turned into an ordered JSON
// value, and Write relies on them for nested records.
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

// There is nothing to read, but the value still has to be an object, as for the other records.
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

std::string ActionDataJson(const ActionDataEmpty&) { return "{}"; }
std::string ActionDataJson(const MoveData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const MoveToTargetPositionData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const KnockbackData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const SkillActionData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const DashData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const RotateData& r) { std::string out; AppendRecord(out, r); return out; }
std::string ActionDataJson(const ProjectileHitData& r) {
  std::string out;
  // Room for the long member list up front, so that the string seldom has to grow while it is
  // filled.
  out.reserve(1024);
  AppendRecord(out, r);
  return out;
}

using PlainJson = nlohmann::json;
// The plain nlohmann type is a different type from the ordered one, so it needs its own overloads;
// both sets share the ReadRecord template.
void from_json(const PlainJson& j, ActionDataEmpty&) {
  if (!j.is_object()) throw PlainJson::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
}
void from_json(const PlainJson& j, MoveData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, MoveToTargetPositionData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, KnockbackData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, SkillActionData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, DashData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, RotateData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, ProjectileHitData& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, ProjectileHitData::Damage& r) { ReadRecord(j, r); }
void from_json(const PlainJson& j, ProjectileHitData::HitResult& r) { ReadRecord(j, r); }

// ---- the wire reader: a record filled straight from the parser's events, without a document

namespace {

// The member a key names: how each kind of JSON value is written into it. A missing function means
// the value is of the wrong kind for the member.
struct Frame;
// The setters are plain functions that get the member's address as an argument, so a slot can be
// copied freely and one table serves all records of a type.
struct Slot {
  // Null in the shared tables; Frame::Find fills it in for the record being read.
  void* field = nullptr;
  bool skip = true;  // an unknown member (or one never read): any value is passed over
  void (*setInt)(void*, int64_t) = nullptr;
  void (*setDouble)(void*, double) = nullptr;
  void (*setBool)(void*, bool) = nullptr;
  void (*setString)(void*, std::string&) = nullptr;
  // Opens a nested object: the record frame it fills.
  bool (*open)(void*, Frame&) = nullptr;
};

struct Member {
  std::string_view name;
  // Distance in bytes from the start of the record to the member.
  std::ptrdiff_t offset = 0;
  Slot slot;
};

struct Frame {
  char* object = nullptr;
  const std::vector<Member>* members = nullptr;
  // Members mostly come in declaration order: the search starts after the last one found.
  size_t next = 0;

  // In a DashData, finding skillNo at index 1 sets next to 2, so a following skillLevel matches at
  // the first comparison. The search wraps round, so keys in any order are found, and a repeated
  // key is found again and overwrites the earlier value. An empty table never enters the loop, so
  // the modulo never sees a count of 0.
  Slot Find(std::string_view key) {
    const size_t count = members->size();
    for (size_t i = 0; i < count; ++i) {
      const size_t at = (next + i) % count;
      const Member& member = (*members)[at];
      if (member.name != key) continue;
      next = at + 1;
      Slot slot = member.slot;
      slot.field = object + member.offset;
      return slot;
    }
    // An unknown key gets a default slot, whose skip flag lets any value pass, and the search
    // position stays where it was.
    return Slot{};
  }
};

// Declared ahead because the two depend on each other: the slot of a nested record refers to its
// Members table, and Members builds its table from slots.
template <class R>
const std::vector<Member>& Members();

// Chooses the setters from the member's type alone; the field's value is not read. Setters left
// null are how RecordSax later refuses a value of the wrong kind.
template <class T>
Slot MakeSlot(T& field) {
  Slot slot;
  slot.field = &field;
  slot.skip = false;
  // Tested before the arithmetic types, which include bool, so a bool member accepts true and
  // false but no number.
  if constexpr (std::is_same_v<T, bool>) {
    slot.setBool = [](void* p, bool v) { *static_cast<bool*>(p) = v; };
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Both number setters are needed, since the text decides which event comes: a float member may
    // receive 3, and an int member may receive 2.7, which the cast cuts to 2.
    slot.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    slot.setDouble = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
  } else if constexpr (std::is_enum_v<T>) {
    slot.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<std::underlying_type_t<T>>(v)); };
    slot.setDouble = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(static_cast<std::underlying_type_t<T>>(v)); };
  } else if constexpr (std::is_same_v<T, std::string>) {
    slot.setString = [](void* p, std::string& v) { *static_cast<std::string*>(p) = std::move(v); };
  } else if constexpr (kIsOptional<T>) {
    using U = typename T::value_type;
    if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
      slot.setInt = [](void* p, int64_t v) {
        auto& o = *static_cast<T*>(p);
        // The optional has to hold a value before its inner setter can write through a pointer to
        // it.
        o.emplace();
        MakeSlot(*o).setInt(&*o, v);
      };
      slot.setDouble = [](void* p, double v) {
        auto& o = *static_cast<T*>(p);
        o.emplace();
        MakeSlot(*o).setDouble(&*o, v);
      };
    } else {
      slot.open = [](void* p, Frame& frame) {
        auto& o = *static_cast<T*>(p);
        // Not emplace(): clang 14 takes a record nested in a class with member initialisers
        // (ProjectileHitData::HitResult) as not default-constructible, and refuses it.
        o = U{};
        return MakeSlot(*o).open(&*o, frame);
      };
    }
  } else if constexpr (std::is_pointer_v<T>) {
    // Values of any kind are passed over, so a pointer can never be set from text.
    slot.skip = true;
  } else {
    // The new frame points at the nested record inside its parent, so its members are written in
    // place. The nested table is fetched when the object opens, not while the parent's table is
    // built.
    slot.open = [](void* p, Frame& frame) {
      frame = {static_cast<char*>(p), &Members<T>(), 0};
      return true;
    };
  }
  return slot;
}

// Each record's members once: the name, the place in the record and how values are written in.
struct TableBuilder {
  const char* base;
  std::vector<Member>& out;
  template <class T>
  void operator()(const char* name, T& field) {
    Slot slot = MakeSlot(field);
    // The address belongs to the probe, which is gone once the table is built; only the offset may
    // be kept.
    slot.field = nullptr;
    out.push_back({name, reinterpret_cast<const char*>(&field) - base, slot});
  }
};

template <class R>
const std::vector<Member>& Members() {
  // Built once per record type, on first use, and shared by all later reads. The probe serves only
  // to measure where the members lie.
  static const std::vector<Member> table = [] {
    std::vector<Member> out;
    R probe{};
    TableBuilder builder{reinterpret_cast<const char*>(&probe), out};
    // Vector3 has no Describe overload, so its axes are listed here. ActionDataEmpty gets an empty
    // table, which makes every key in it an unknown one.
    if constexpr (std::is_same_v<R, Vector3>) {
      builder("x", probe.x);
      builder("y", probe.y);
      builder("z", probe.z);
    } else if constexpr (!std::is_same_v<R, ActionDataEmpty>) {
      Describe(builder, probe);
    }
    return out;
  }();
  return table;
}

// Receives parser events under the method names of nlohmann's SAX interface and writes them into a
// record. frames_ is the stack of open records, slot_ is the member that the next value belongs
// to, and skipDepth_ counts the open brackets inside a value being passed over. A method that
// returns false stops the reading.
class RecordSax {
 public:
  using Json = nlohmann::json;
  RecordSax(void* record, const std::vector<Member>* members) : root_{static_cast<char*>(record), members, 0} {}

  bool null() { return Scalar(); }
  // Reads as: inside the record, and either skipping or written by a setter. The comma gives true
  // once the setter has run; a null setter gives false.
  bool boolean(bool v) { return Scalar() && (skipping() || (slot_.setBool != nullptr && (slot_.setBool(slot_.field, v), true))); }
  bool number_integer(Json::number_integer_t v) { return Integer(static_cast<int64_t>(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Integer(static_cast<int64_t>(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t&) {
    return Scalar() && (skipping() || (slot_.setDouble != nullptr && (slot_.setDouble(slot_.field, v), true)));
  }
  bool string(Json::string_t& v) {
    return Scalar() && (skipping() || (slot_.setString != nullptr && (slot_.setString(slot_.field, v), true)));
  }
  // JSON text has no binary values.
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) {
    // The order of these tests matters. Inside a skipped value only the depth grows; the first
    // object of all is the record itself; an object under a skipped member starts the counting;
    // any other has to open a nested record or is refused.
    if (skipDepth_ > 0) return ++skipDepth_, true;
    if (frames_.empty()) return frames_.push_back(root_), true;
    if (slot_.skip) return skipDepth_ = 1, true;
    Frame frame;
    if (slot_.open == nullptr || !slot_.open(slot_.field, frame)) return false;
    frames_.push_back(frame);
    return true;
  }
  bool key(std::string_view name) {
    // Keys inside a skipped value belong to no record, so they must not move slot_ or the frame's
    // search position.
    if (skipDepth_ == 0) slot_ = frames_.back().Find(name);
    return true;
  }
  bool end_object() {
    // For an unknown member holding {"a":[{}]} the depth goes 1, 2, 3 and back to 0, after which
    // keys count again.
    if (skipDepth_ > 0) return --skipDepth_, true;
    frames_.pop_back();
    slot_ = Slot{};
    return true;
  }
  bool start_array(std::size_t) {
    if (skipDepth_ > 0) return ++skipDepth_, true;
    // No slot can take an array, so one is accepted only where its value is passed over.
    if (frames_.empty() || !slot_.skip) return false;
    return skipDepth_ = 1, true;
  }
  // An array is entered only while skipping, so closing one always lowers the depth.
  bool end_array() { return --skipDepth_, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool skipping() const { return skipDepth_ > 0 || slot_.skip; }
  // A value outside an object is no record; a null leaves its member as it was.
  bool Scalar() const { return !frames_.empty(); }
  bool Integer(int64_t v) {
    return Scalar() && (skipping() || (slot_.setInt != nullptr && (slot_.setInt(slot_.field, v), true)));
  }

  Frame root_;
  std::vector<Frame> frames_;
  Slot slot_;
  int skipDepth_ = 0;
};

// A strict JSON reader (RFC 8259) that hands its events to the record reader: numbers through
// from_chars, no document built. nlohmann's own parser spends most of a tick on the same text.
class WireLexer {
 public:
  // Keeps pointers into the text and a reference to the reader, so both must outlive the lexer.
  // The text needs no terminating zero, since reads are checked against end_.
  WireLexer(std::string_view text, RecordSax& sax) : p_(text.data()), end_(text.data() + text.size()), sax_(sax) {}

  bool Run() {
    if (!Value(0)) return false;
    // Only blanks may follow the value, so "{} 1" is refused.
    Blank();
    return p_ == end_;
  }

 private:
  // Bounds the recursion from Value through Object or Array and back, so deeply nested text ends
  // in false instead of using up the stack.
  static constexpr int MAX_DEPTH = 64;

  void Blank() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  // Compares just the word's length; in "truex" the leftover x is refused by the caller, which
  // expects a comma, a closing bracket or the end.
  bool Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }
  bool Value(int depth) {
    Blank();
    if (p_ == end_ || depth > MAX_DEPTH) return false;
    switch (*p_) {
      case '{': return Object(depth + 1);
      case '[': return Array(depth + 1);
      case '"': {
        std::string text;
        return String(text) && sax_.string(text);
      }
      case 't': return Literal("true") && sax_.boolean(true);
      case 'f': return Literal("false") && sax_.boolean(false);
      case 'n': return Literal("null") && sax_.null();
      // Number refuses whatever does not start with a digit or a minus, so stray characters end
      // here.
      default: return Number();
    }
  }
  bool Object(int depth) {
    ++p_;
    if (!sax_.start_object(0)) return false;
    Blank();
    // The empty object is handled apart because the loop below demands a key each time round. For
    // the same reason a comma before the closing brace is refused.
    if (p_ < end_ && *p_ == '}') return ++p_, sax_.end_object();
    for (;;) {
      Blank();
      if (p_ == end_ || *p_ != '"' || !Key()) return false;
      Blank();
      if (p_ == end_ || *p_++ != ':') return false;
      if (!Value(depth)) return false;
      Blank();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != '}') return false;
      ++p_;
      return sax_.end_object();
    }
  }
  bool Array(int depth) {
    ++p_;
    if (!sax_.start_array(0)) return false;
    Blank();
    if (p_ < end_ && *p_ == ']') return ++p_, sax_.end_array();
    for (;;) {
      // After a comma another value must follow: in "[1,]" the bracket reaches Number, which
      // refuses it.
      if (!Value(depth)) return false;
      Blank();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != ']') return false;
      ++p_;
      return sax_.end_array();
    }
  }
  // Reads exactly four hex digits, high digit first: "00e9" gives 233.
  bool Hex4(uint32_t& unit) {
    if (end_ - p_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = platform::HexValue(*p_++);
      if (digit < 0) return false;
      unit = unit * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }
  // A member name: a view of the text itself when it has no escapes.
  bool Key() {
    const char* start = p_ + 1;
    const char* q = start;
    while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
    if (q < end_ && *q == '"') {
      p_ = q + 1;
      return sax_.key(std::string_view(start, static_cast<size_t>(q - start)));
    }
    // An escape, a control character or the end of the text stopped the scan. p_ is still on the
    // opening quote, so String reads the name again from its start, decoding escapes or refusing
    // it.
    std::string name;
    return String(name) && sax_.key(name);
  }
  // Expects p_ on the opening quote and leaves it after the closing one. Runs without escapes are
  // appended in one piece. The cast to unsigned char keeps bytes above 0x7F from comparing as
  // negative and so being taken for control characters.
  bool String(std::string& out) {
    ++p_;
    for (;;) {
      const char* start = p_;
      while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
      out.append(start, p_);
      if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return false;
      if (*p_ == '"') {
        ++p_;
        return true;
      }
      ++p_;
      if (p_ == end_) return false;
      switch (*p_++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t unit = 0;
          if (!Hex4(unit)) return false;
          // The second half of a surrogate pair may not stand alone.
          if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one code point,
            // which is then written as UTF-8.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          }
          platform::AppendUtf8(out, unit);
          break;
        }
        default: return false;
      }
    }
  }
  bool Number() {
    // The JSON grammar first: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    const char* start = p_;
    const char* q = p_;
    bool integral = true;
    if (q < end_ && *q == '-') ++q;
    if (q == end_ || !std::isdigit(static_cast<unsigned char>(*q))) return false;
    if (*q == '0') {
      // Nothing may follow a leading zero but a fraction or an exponent: "01" ends after the 0,
      // and the caller refuses the 1.
      ++q;
    } else {
      while (q < end_ && std::isdigit(static_cast<unsigned char>(*q))) ++q;
    }
    if (q < end_ && *q == '.') {
      integral = false;
      ++q;
      if (q == end_ || !std::isdigit(static_cast<unsigned char>(*q))) return false;
      while (q < end_ && std::isdigit(static_cast<unsigned char>(*q))) ++q;
    }
    if (q < end_ && (*q == 'e' || *q == 'E')) {
      integral = false;
      ++q;
      if (q < end_ && (*q == '+' || *q == '-')) ++q;
      if (q == end_ || !std::isdigit(static_cast<unsigned char>(*q))) return false;
      while (q < end_ && std::isdigit(static_cast<unsigned char>(*q))) ++q;
    }
    p_ = q;
    // "5" is sent as an integer, "5.0" and "5e0" as doubles; numeric members accept both.
    if (integral) {
      int64_t value = 0;
      const auto read = std::from_chars(start, q, value);
      // Beyond 64 bits the number is read as a double, as nlohmann does.
      if (read.ec == std::errc() && read.ptr == q) return sax_.number_integer(value);
    }
    double value = 0;
    const auto read = std::from_chars(start, q, value);
    if (read.ptr != q) return false;
    return sax_.number_float(value, empty_);
  }

  const char* p_;
  const char* end_;
  RecordSax& sax_;
  // Stands in for the number's source text that number_float takes and RecordSax ignores, so no
  // string is made per number.
  const std::string empty_;
};

template <class R>
bool ReadText(std::string_view text, R& r) {
  // The record is filled in place while the text is parsed, so members read before an error keep
  // their new values. A caller that needs the old record after a failure has to read into a
  // separate one.
  RecordSax sax(&r, &Members<R>());
  return WireLexer(text, sax).Run();
}

}  // namespace

bool ReadActionDataJson(std::string_view text, ActionDataEmpty& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, MoveData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, MoveToTargetPositionData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, KnockbackData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, SkillActionData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, DashData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, RotateData& r) { return ReadText(text, r); }
bool ReadActionDataJson(std::string_view text, ProjectileHitData& r) { return ReadText(text, r); }
