#pragma once
// Counts holders by ticket: each holder keeps the id it was given and hands it back, so a lock
// taken by two holders stays taken until both have returned theirs.
#include "core/id_generator.h"

class ReferenceCounter {
 public:
  int Add() { return idGenerator.GenerateNewID(); }
  bool Remove(int id) { return idGenerator.Remove(id); }
  bool Contains(int id) const { return idGenerator.IsUsedId(id); }
  int Count() const { return idGenerator.Count(); }
  bool HasCount() const { return Count() > 0; }
  void Clear() { idGenerator.Clear(); }

 private:
  IDGenerator idGenerator;
};
