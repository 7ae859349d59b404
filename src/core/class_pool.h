#pragma once
// Recycles plain objects. Pooled objects are shared: the pool holds the idle and handed-out ones,
// and every holder of a handle keeps its object alive, so an object the pool drops (past the limit,
// or forgotten by Clear) lives on until its last holder lets go. Release resets the object, gives
// it back and clears the caller's handle.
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
  static std::shared_ptr<T> Get(bool notLimit) {
    if (!instance) {
      instance.reset(new ClassPool());
      std::shared_ptr<T> first = instance->CreateNew();
      instance->Init(first->PoolSize(), notLimit);
      instance->stack.push_back(std::move(first));
    }
    return instance->Pop();
  }

  static void Release(std::shared_ptr<T>& item) {
    if (!instance) {
      item.reset();
      LogUtil::LogError("ClassPool<" + core::TypeName<T>() + "> instance is null");
      return;
    }
    instance->Push(item);
  }

  // The pool of T, or nullptr before the first Get.
  static ClassPool* Instance() { return instance.get(); }

  std::shared_ptr<T> Pop() {
    std::shared_ptr<T> item;
    if (!stack.empty()) {
      item = std::move(stack.back());
      stack.pop_back();
    } else {
      item = CreateNew();
      UpdateSize(static_cast<int>(activeList.size() + stack.size() + 1));
    }
    activeList.push_back(item);
    return item;
  }

  void Push(std::shared_ptr<T>& item) {
    if (item == nullptr) {
      LogUtil::LogWarning(PoolName() + ".Push() item is null");
      return;
    }
    item->Reset();
    auto it = std::find(activeList.begin(), activeList.end(), item);
    if (it != activeList.end()) {
      activeList.erase(it);
      if (limit == INFINITY_LIMIT || static_cast<int>(stack.size()) < limit) {
        stack.push_back(item);
      } else {
        // Dropped from the pool; other holders may still have it, so it goes with the last of them.
        LogUtil::LogWarning("limit over. limit :" + std::to_string(limit) + " stackCount: " +
                            std::to_string(stack.size()) + " type : " + PoolName());
      }
    } else {
      LogUtil::LogError("is not ClassPool data : " + core::TypeName<T>());
    }
    item.reset();
  }

  // Takes every handed-out object back, last first, until the stack is full; the pool forgets the
  // rest without a reset, and they stay with their holders.
  void Clear() {
    while (!activeList.empty()) {
      if (limit != INFINITY_LIMIT && static_cast<int>(stack.size()) >= limit) {
        activeList.clear();
        break;
      }
      std::shared_ptr<T> item = std::move(activeList.back());
      activeList.pop_back();
      item->Reset();
      stack.push_back(std::move(item));
    }
  }

  int Size() const { return size; }

 protected:
  ClassPool() = default;

  virtual std::shared_ptr<T> CreateNew() { return std::make_shared<T>(); }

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

  static inline std::unique_ptr<ClassPool> instance;

  std::vector<std::shared_ptr<T>> stack;
  std::vector<std::shared_ptr<T>> activeList;
  int size = 0;
  int limit = INFINITY_LIMIT;
};
