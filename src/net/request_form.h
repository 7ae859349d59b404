#pragma once
// The body of a game-server request: text keys to JSON values in insertion order, kept in a class
// pool between uses. Numbers stay numbers, texts strings, lists arrays, records objects.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/class_pool.h"

class RequestForm : public IReusableClass {
 public:
  using Value = nlohmann::ordered_json;

  static constexpr int kPoolSize = 5;

  // A form from the pool (made when the pool is empty); give it back with Release. Every queued
  // request holds its form until it is answered, so a burst of requests has more than kPoolSize out
  // at once: the pool starts at kPoolSize and keeps every form given back.
  static std::shared_ptr<RequestForm> Get() { return ClassPool<RequestForm>::Get(true); }
  // Resets the form, parks it and clears the caller's handle.
  static void Release(std::shared_ptr<RequestForm>& form) { ClassPool<RequestForm>::Release(form); }

  // Replaces the value of a key in place, or appends the key.
  void Set(std::string_view key, Value value);
  // Puts the key first (moving it there when present).
  void SetFirst(std::string_view key, Value value);
  // Sets the key only when the form has none of that name; true when it was added.
  bool Add(std::string_view key, Value value);
  // Sets every member of a JSON object, in its order (moved out of an rvalue).
  void AddAll(const Value& object);
  void AddAll(Value&& object);
  bool ContainsKey(std::string_view key) const;
  // nullptr when the key is missing.
  const Value* Find(std::string_view key) const;
  bool Remove(std::string_view key);
  size_t Count() const { return entries_.size(); }
  const std::vector<std::pair<std::string, Value>>& Entries() const { return entries_; }

  // The form as one JSON object, entries in order; `skipKey` is left out (for logs).
  Value ToJson(std::string_view skipKey = {}) const;
  // The same written as compact JSON text, without copying the values.
  std::string Dump(std::string_view skipKey = {}) const;

  // Set by the game-log post whose "record" list came from the shared list pool.
  bool usingRecordPool = false;

  void Reset() override;
  int PoolSize() const override { return kPoolSize; }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};
