#pragma once
// Component types that templates name: each registered name makes its component on a node and
// reads its properties from the template's JSON.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/data_asset.h"
#include "platform/enum_names.h"
#include "platform/math_types.h"
#include "platform/scene_node.h"

namespace platform {

class ComponentTypes {
 public:
  using Factory = std::function<Component*(SceneNode& node, const AssetJson& properties)>;

  // Adds or replaces a type. `read` fills the new component from its properties and may throw
  // AssetFormatError.
  template <class T>
    requires std::derived_from<T, Component>
  static void Register(std::string typeName, std::function<void(T&, const AssetJson&)> read = nullptr) {
    RegisterFactory(std::move(typeName), [read = std::move(read)](SceneNode& node, const AssetJson& properties) -> Component* {
      T* component = node.AddComponent<T>();
      if (read) read(*component, properties);
      return component;
    });
  }
  static bool Has(std::string_view typeName);
  // Registered names, sorted.
  static std::vector<std::string> Names();

  // Adds the named component to the node and reads its properties; the member "enabled" (a bool)
  // switches it off. Throws AssetFormatError for an unknown name or a property of the wrong shape.
  static Component* Add(SceneNode& node, std::string_view typeName, const AssetJson& properties);

 private:
  static void RegisterFactory(std::string typeName, Factory factory);
};

// Reads an optional property of a component's or node's JSON object into `value`; true when it was
// there. Throws AssetFormatError when it has the wrong shape. Vectors and colours are arrays
// ([x, y], [x, y, z], [r, g, b] or [r, g, b, a]); a curve is [[time, value], ...].
bool ReadProperty(const AssetJson& object, std::string_view key, bool& value);
bool ReadProperty(const AssetJson& object, std::string_view key, int& value);
bool ReadProperty(const AssetJson& object, std::string_view key, float& value);
bool ReadProperty(const AssetJson& object, std::string_view key, std::string& value);
bool ReadProperty(const AssetJson& object, std::string_view key, std::vector<std::string>& value);
bool ReadProperty(const AssetJson& object, std::string_view key, Vector2& value);
bool ReadProperty(const AssetJson& object, std::string_view key, Vector3& value);
bool ReadProperty(const AssetJson& object, std::string_view key, Color& value);
bool ReadProperty(const AssetJson& object, std::string_view key, AnimationCurve& value);

// An optional enum property given by its value's name; an unknown name throws AssetFormatError.
template <class E>
void ReadEnumName(const AssetJson& object, std::string_view key, E& value) {
  std::string text;
  if (!ReadProperty(object, key, text)) return;
  if (!TryParseEnumName(text, value)) throw AssetFormatError(std::string(key) + ": unknown name \"" + text + "\"");
}

}  // namespace platform
