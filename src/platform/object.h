#pragma once
// Identity and liveness of engine objects (nodes and components). Every object carries a shared
// token that flips when the object is freed, so non-owning holders can ask whether it is gone.
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

struct LifeToken {
  bool destroyed = false;
};

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Unique over the process, never reused.
  int64_t instanceId() const { return instanceId_; }
  std::shared_ptr<const LifeToken> lifeToken() const { return token_; }

 protected:
  Object();
  // A copy is a new object: fresh identity and token.
  Object(const Object&);

 private:
  int64_t instanceId_;
  std::shared_ptr<LifeToken> token_;
};

// A non-owning handle that knows whether its object has been destroyed. T may be an interface that
// an engine object implements.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) : ptr_(object) {
    if (object == nullptr) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      token_ = static_cast<const Object*>(object)->lifeToken();
    } else {
      const Object* base = dynamic_cast<const Object*>(object);
      if (base != nullptr) token_ = base->lifeToken();
      else ptr_ = nullptr;
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  ObjectRef(const ObjectRef<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  // Set to an object that has not been destroyed.
  bool IsAlive() const { return token_ != nullptr && !token_->destroyed; }
  // Set to an object that has since been destroyed.
  bool IsDestroyed() const { return token_ != nullptr && token_->destroyed; }
  bool IsSet() const { return token_ != nullptr; }
  explicit operator bool() const { return IsAlive(); }

  // nullptr once the object is destroyed.
  T* Get() const { return IsAlive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
  friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class ObjectRef;

  T* ptr_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

}  // namespace platform
