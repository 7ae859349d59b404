#pragma once
// A downcast for the per-step paths: an object that is exactly a T (the usual case there) is cast
// without the search of the class tree that dynamic_cast makes; any other object goes through
// dynamic_cast, so the answer is always the same as dynamic_cast's.
#include <typeinfo>

namespace core {

template <class T, class B>
T* ExactOrDynamicCast(B* object) {
  if (object == nullptr) return nullptr;
  if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}

}  // namespace core
