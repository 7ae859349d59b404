#pragma once
// Data assets as JSON: objects list their serialised fields, and objects that keep a second form of
// their state get a before-serialise call just before their fields are written and an
// after-deserialise call just after their fields are read, nested members included.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using AssetJson = nlohmann::ordered_json;

// Objects whose serialised fields mirror live state that is kept in another form.
class ISerializationCallbackReceiver {
 public:
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;

 protected:
  ~ISerializationCallbackReceiver() = default;
};

// One serialised field: its name in the asset and the member it is stored in.
template <class Owner, class Member>
struct AssetField {
  std::string_view name;
  Member Owner::*member;
};

template <class Owner, class Member>
constexpr AssetField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

// A type is written as a JSON object when it lists its fields, in order, with a static
// AssetFields() returning a tuple of Field(...). It is a template on its own class,
//   template <class Self = Row>
//   static constexpr auto AssetFields() { return std::make_tuple(Field("id", &Self::id), ...); }
// so that the tuple is built only in the units that read or write the type: a plain function's
// deduced return type is worked out in every unit that includes its header.
template <class T>
concept AssetObject = requires { T::AssetFields(); };

// A data asset that could not be read or written; what() names the asset's address.
class DataAssetError : public std::runtime_error {
 public:
  DataAssetError(std::string address, const std::string& reason);
  const std::string& address() const { return address_; }

 private:
  std::string address_;
};

// A value of the wrong JSON shape for its field.
class AssetFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] void ThrowShape(std::string_view expected, const AssetJson& found);
AssetJson FloatToJson(double value);
double FloatFromJson(const AssetJson& json);
int64_t SignedFromJson(const AssetJson& json, int64_t min, int64_t max);
uint64_t UnsignedFromJson(const AssetJson& json, uint64_t max);

// A finite double beyond float's range has no float; saturate instead of converting.
inline float NarrowToFloat(double d) {
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
    return d > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  return static_cast<float>(d);
}

template <class Tuple, class Fn>
void ForEachField(const Tuple& fields, Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, fields);
}

}  // namespace detail

template <class T>
AssetJson ToAssetJson(T& value);
template <class T>
void FromAssetJson(const AssetJson& json, T& value);

// Writes a value as JSON. Non-const: before-serialise steps update the objects they run on.
template <class T>
AssetJson ToAssetJson(T& value) {
  using V = std::remove_cv_t<T>;
  if constexpr (AssetObject<V>) {
    if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, V>) value.OnBeforeSerialize();
    AssetJson out = AssetJson::object();
    detail::ForEachField(V::AssetFields(), [&](const auto& field) {
      out[std::string(field.name)] = ToAssetJson(value.*(field.member));
    });
    return out;
  } else if constexpr (std::is_same_v<V, bool>) {
    return AssetJson(value);
  } else if constexpr (std::is_enum_v<V>) {
    return AssetJson(static_cast<std::underlying_type_t<V>>(value));
  } else if constexpr (std::is_integral_v<V>) {
    return AssetJson(value);
  } else if constexpr (std::is_floating_point_v<V>) {
    return detail::FloatToJson(static_cast<double>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return AssetJson(value);
  } else if constexpr (detail::IsVector<V>::value) {
    AssetJson out = AssetJson::array();
    for (auto& element : value) out.push_back(ToAssetJson(element));
    return out;
  } else {
    static_assert(sizeof(V) == 0, "type has no data-asset form: give it AssetFields()");
  }
}

// Reads a value from JSON. Fields absent from an object keep their current values.
// Throws AssetFormatError on a value of the wrong shape; after-deserialise steps may throw too.
template <class T>
void FromAssetJson(const AssetJson& json, T& value) {
  using V = std::remove_cv_t<T>;
  if constexpr (AssetObject<V>) {
    if (!json.is_object()) detail::ThrowShape("an object", json);
    detail::ForEachField(V::AssetFields(), [&](const auto& field) {
      const auto it = json.find(field.name);
      if (it == json.end()) return;
      try {
        FromAssetJson(*it, value.*(field.member));
      } catch (const AssetFormatError& e) {
        throw AssetFormatError(std::string(field.name) + ": " + e.what());
      }
    });
    if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, V>) value.OnAfterDeserialize();
  } else if constexpr (std::is_same_v<V, bool>) {
    if (!json.is_boolean()) detail::ThrowShape("a boolean", json);
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> raw{};
    FromAssetJson(json, raw);
    value = static_cast<V>(raw);
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    value = static_cast<V>(detail::SignedFromJson(json, std::numeric_limits<V>::min(),
                                                  std::numeric_limits<V>::max()));
  } else if constexpr (std::is_integral_v<V>) {
    value = static_cast<V>(detail::UnsignedFromJson(json, std::numeric_limits<V>::max()));
  } else if constexpr (std::is_same_v<V, float>) {
    value = detail::NarrowToFloat(detail::FloatFromJson(json));
  } else if constexpr (std::is_same_v<V, double>) {
    value = detail::FloatFromJson(json);
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!json.is_string()) detail::ThrowShape("a string", json);
    value = json.get<std::string>();
  } else if constexpr (detail::IsVector<V>::value) {
    if (!json.is_array()) detail::ThrowShape("an array", json);
    V out;
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      try {
        FromAssetJson(json[i], out.emplace_back());
      } catch (const AssetFormatError& e) {
        throw AssetFormatError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    value = std::move(out);
  } else {
    static_assert(sizeof(V) == 0, "type has no data-asset form: give it AssetFields()");
  }
}

// The asset's text: compact JSON.
template <class T>
std::string WriteDataAsset(T& value) {
  return ToAssetJson(value).dump();
}

AssetJson ParseAssetText(std::string_view text);

// Reads the asset at `address` into value. Any failure (bad JSON, a field of the wrong shape, an
// after-deserialise step that throws) becomes a DataAssetError naming the address, with the cause
// nested (std::rethrow_if_nested reaches it).
template <class T>
void ReadDataAsset(std::string_view address, std::string_view text, T& value) {
  try {
    FromAssetJson(ParseAssetText(text), value);
  } catch (const std::exception& e) {
    std::throw_with_nested(DataAssetError(std::string(address), e.what()));
  }
}

}  // namespace platform
