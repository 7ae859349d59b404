#pragma once
// Lock times by key on the game clock: a key is locked until its lock time has passed.
#include <unordered_map>

// The game clock that cooldowns run on, in seconds.
class CooltimeClock {
 public:
  static float Now();
};

template <class T>
class CooltimeData {
 public:
  // Game-clock time in seconds up to which each key is locked; a key never set reads as 0.
  std::unordered_map<T, float> lockTimes;

  static float Now() { return CooltimeClock::Now(); }

  float GetLockTime(const T& key) const {
    const auto found = lockTimes.find(key);
    return found == lockTimes.end() ? 0.0f : found->second;
  }

  void SetLockTime(const T& key, float lockTime) { lockTimes[key] = lockTime; }

  // The indexer: reading gives the lock time, writing stores it.
  class LockTimeRef {
   public:
    operator float() const { return owner_.GetLockTime(key_); }
    LockTimeRef& operator=(float lockTime) {
      owner_.SetLockTime(key_, lockTime);
      return *this;
    }

   private:
    friend class CooltimeData;
    LockTimeRef(CooltimeData& owner, const T& key) : owner_(owner), key_(key) {}
    CooltimeData& owner_;
    T key_;
  };

  float operator[](const T& key) const { return GetLockTime(key); }
  LockTimeRef operator[](const T& key) { return LockTimeRef(*this, key); }

  bool IsUseableTime(const T& key) const { return GetLockTime(key) < Now(); }

  // 0 for a key never locked (without reading the clock); otherwise the time left, never below 0.
  float GetRmainTime(const T& key) const {
    const float lockTime = GetLockTime(key);
    if (lockTime == 0.0f) return 0.0f;
    const float remain = lockTime - Now();
    return remain < 0.0f ? 0.0f : remain;
  }

  void Clear() { lockTimes.clear(); }
};
