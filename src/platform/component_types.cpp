/*
 * Keeps a table from type names to factories and turns template JSON into components and typed
 * values. Add looks up the factory, lets it build and fill the component, then applies the enabled
 * flag. The ReadProperty overloads share one contract: a missing key returns false and leaves the
 * value alone, while a wrong shape throws. Errors gain context on the way out, from array index to
 * key to component type.
 */
#include "platform/component_types.h"

#include <map>

namespace platform {
namespace {

// A function-local static is built on first use, so registration also works from other files'
// static initialisers. The transparent std::less<> lets a string_view be looked up without making
// a string.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Types() {
  static std::map<std::string, ComponentTypes::Factory, std::less<>> types;
  return types;
}

// Returns nullptr both for a missing key and for JSON that is not an object, so callers treat the
// two alike. The pointer refers into the given object and lasts no longer than it.
const AssetJson* Find(const AssetJson& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

template <class T>
bool ReadPlain(const AssetJson& object, std::string_view key, T& value) {
  const AssetJson* found = Find(object, key);
  if (found == nullptr) return false;
  try {
    FromAssetJson(*found, value);
  } catch (const AssetFormatError& e) {
    throw AssetFormatError(std::string(key) + ": " + e.what());
  }
  return true;
}

// An array of `least` to `most` numbers.
std::vector<float> Numbers(const AssetJson& json, std::string_view key, size_t least, size_t most) {
  if (!json.is_array() || json.size() < least || json.size() > most)
    throw AssetFormatError(std::string(key) + ": expected an array of " + std::to_string(least) + " to " +
                           std::to_string(most) + " numbers, found " + json.dump());
  std::vector<float> out(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    try {
      FromAssetJson(json[i], out[i]);
    } catch (const AssetFormatError& e) {
      // For a bad second element of "size" the text starts with "size[1]: ", and Add puts the type
      // name and a dot before it.
      throw AssetFormatError(std::string(key) + "[" + std::to_string(i) + "]: " + e.what());
    }
  }
  return out;
}

}  // namespace

void ComponentTypes::RegisterFactory(std::string typeName, Factory factory) { Types()[std::move(typeName)] = std::move(factory); }

bool ComponentTypes::Has(std::string_view typeName) { return Types().find(typeName) != Types().end(); }

std::vector<std::string> ComponentTypes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Types()) names.push_back(name);
  return names;
}

Component* ComponentTypes::Add(SceneNode& node, std::string_view typeName, const AssetJson& properties) {
  const auto it = Types().find(typeName);
  if (it == Types().end()) throw AssetFormatError("unknown component type \"" + std::string(typeName) + "\"");
  Component* component = nullptr;
  try {
    component = it->second(node, properties);
    bool enabled = true;
    // Read after the factory has run, so this flag has the last word over whatever the factory
    // set. Without the member the component stays as the factory left it.
    if (ReadProperty(properties, "enabled", enabled)) component->SetEnabled(enabled);
  } catch (const AssetFormatError& e) {
    throw AssetFormatError(std::string(typeName) + "." + e.what());
  }
  return component;
}

bool ReadProperty(const AssetJson& object, std::string_view key, bool& value) { return ReadPlain(object, key, value); }
bool ReadProperty(const AssetJson& object, std::string_view key, int& value) { return ReadPlain(object, key, value); }
bool ReadProperty(const AssetJson& object, std::string_view key, float& value) { return ReadPlain(object, key, value); }
bool ReadProperty(const AssetJson& object, std::string_view key, std::string& value) { return ReadPlain(object, key, value); }
bool ReadProperty(const AssetJson& object, std::string_view key, std::vector<std::string>& value) {
  return ReadPlain(object, key, value);
}

bool ReadProperty(const AssetJson& object, std::string_view key, Vector2& value) {
  const AssetJson* found = Find(object, key);
  if (found == nullptr) return false;
  const std::vector<float> n = Numbers(*found, key, 2, 2);
  value = Vector2(n[0], n[1]);
  return true;
}

bool ReadProperty(const AssetJson& object, std::string_view key, Vector3& value) {
  const AssetJson* found = Find(object, key);
  if (found == nullptr) return false;
  const std::vector<float> n = Numbers(*found, key, 2, 3);
  // Two numbers are enough: [3, 4] gives (3, 4, 0).
  value = Vector3(n[0], n[1], n.size() > 2 ? n[2] : 0.0f);
  return true;
}

bool ReadProperty(const AssetJson& object, std::string_view key, Color& value) {
  const AssetJson* found = Find(object, key);
  if (found == nullptr) return false;
  const std::vector<float> n = Numbers(*found, key, 3, 4);
  // Alpha defaults to opaque: [1, 0, 0] gives (1, 0, 0, 1).
  value = Color(n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f);
  return true;
}

bool ReadProperty(const AssetJson& object, std::string_view key, AnimationCurve& value) {
  const AssetJson* found = Find(object, key);
  if (found == nullptr) return false;
  try {
    value = AnimationCurve::FromJson(*found);
  } catch (const AssetFormatError& e) {
    throw AssetFormatError(std::string(key) + ": " + e.what());
  }
  return true;
}

}  // namespace platform
