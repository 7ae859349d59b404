#pragma once
// Class names for log lines. A type that carries `static constexpr const char* ClassName` uses it;
// any other type uses its unqualified C++ name.
#include <string>
#include <typeinfo>

namespace core {

// Unqualified name of a demangled type ("game::CharacterPool" -> "CharacterPool").
std::string TypeNameOf(const std::type_info& type);

template <class T>
concept HasClassName = requires {
  { T::ClassName } -> std::convertible_to<const char*>;
};

template <class T>
std::string TypeName() {
  if constexpr (HasClassName<T>)
    return T::ClassName;
  else
    return TypeNameOf(typeid(T));
}

}  // namespace core
