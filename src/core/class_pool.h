#pragma once
// Recycles plain objects. The pool owns every object it made; callers borrow them through raw
// pointers and give them back with Release, which clears the caller's pointer.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"

// A plain object that a ClassPool can recycle.
class IReusableClass {
 public:
  virtual ~IReusableClass() = default;
  // Back to the pristine state.
  virtual void Reset() = 0;
  // The pool size the object's class wants.
  virtual int PoolSize() const = 0;
};

template <class T>
class ClassPool {
 public:
  static constexpr int INFINITY_LIMIT = -1;

  virtual ~ClassPool() = default;

  // The first call creates the pool; its notLimit decides the limit for the pool's whole life.
  static T* Get(bool notLimit) {
    if (!instance) {
      instance.reset(new ClassPool());
      std::unique_ptr<T> first = instance->CreateNew();
      instance->Init(first->PoolSize(), notLimit);
      instance->stack.push_back(std::move(first));
    }
    return instance->Pop();
  }

  static void Release(T*& item) {
    if (!instance) {
      item = nullptr;
      LogUtil::LogError("ClassPool<" + core::TypeName<T>() + "> instance is null");
      return;
    }
    instance->Push(item);
  }

  // The pool of T, or nullptr before the first Get.
  static ClassPool* Instance() { return instance.get(); }

  T* Pop() {
    std::unique_ptr<T> item;
    if (!stack.empty()) {
      item = std::move(stack.back());
      stack.pop_back();
    } else {
      item = CreateNew();
      UpdateSize(static_cast<int>(activeList.size() + stack.size() + 1));
    }
    T* raw = item.get();
    activeList.push_back(std::move(item));
    return raw;
  }

  void Push(T*& item) {
    if (item == nullptr) {
      LogUtil::LogWarning(PoolName() + ".Push() item is null");
      return;
    }
    item->Reset();
    if (std::unique_ptr<T> owned = Take(activeList, item)) {
      if (limit == INFINITY_LIMIT || static_cast<int>(stack.size()) < limit) {
        stack.push_back(std::move(owned));
      } else {
        LogUtil::LogWarning("limit over. limit :" + std::to_string(limit) + " stackCount: " +
                            std::to_string(stack.size()) + " type : " + PoolName());
      }
    } else {
      LogUtil::LogError("is not ClassPool data : " + core::TypeName<T>());
      // An object forgotten by Clear is only kept alive for its borrower; once returned it goes.
      Take(forgotten, item);
    }
    item = nullptr;
  }

  // Takes every handed-out object back, last first, until the stack is full.
  void Clear() {
    while (!activeList.empty()) {
      if (limit != INFINITY_LIMIT && static_cast<int>(stack.size()) >= limit) {
        // Borrowers may still hold these, so they stay alive but are no longer the pool's to lend.
        for (auto& item : activeList) forgotten.push_back(std::move(item));
        activeList.clear();
        break;
      }
      std::unique_ptr<T> item = std::move(activeList.back());
      activeList.pop_back();
      item->Reset();
      stack.push_back(std::move(item));
    }
  }

  int Size() const { return size; }

 protected:
  ClassPool() = default;

  virtual std::unique_ptr<T> CreateNew() { return std::make_unique<T>(); }

 private:
  void Init(int poolSize, bool notLimit) {
    const size_t capacity = poolSize > 0 ? static_cast<size_t>(poolSize) : 0;
    stack.reserve(capacity);
    activeList.reserve(capacity);
    size = poolSize;
    limit = notLimit ? INFINITY_LIMIT : poolSize;
  }

  void UpdateSize(int newSize) {
    if (newSize > size) {
      LogUtil::Log("increase stackSize : " + std::to_string(size) + " => " + std::to_string(newSize) +
                   " type : " + PoolName());
      size = newSize;
    }
  }

  static std::string PoolName() { return "ClassPool<" + core::TypeName<T>() + ">"; }

  static std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    return owned;
  }

  static inline std::unique_ptr<ClassPool> instance;

  std::vector<std::unique_ptr<T>> stack;
  std::vector<std::unique_ptr<T>> activeList;
  std::vector<std::unique_ptr<T>> forgotten;
  int size = 0;
  int limit = INFINITY_LIMIT;
};
