#pragma once
// The single pool of string builders that composed texts borrow, so that building a text
// does not allocate in the common case. Main thread only; no locks.
#include <memory>
#include <string>
#include <vector>

namespace core {

// A builder is a std::string whose capacity the pool reserves once and keeps across uses.
using StringBuilder = std::string;

class StringBuilderPool {
 public:
  static constexpr int LENGTH = 1000;
  static constexpr int POOL_COUNT = 5;

  // Takes an idle builder; creates one (with a warning) when none is idle.
  static StringBuilder* Pop();
  static StringBuilder* PopShort() { return Pop(); }
  static StringBuilder* PopLong() { return Pop(); }
  // Empties a builder handed out by Pop and takes it back. A builder the pool did not hand out
  // (or one already returned) is refused with an error log, so two users never share one.
  static void Push(StringBuilder* builder);
  // The builder's text; the builder goes back to the pool.
  static std::string GetStringNPush(StringBuilder* builder);
  // Idle builders.
  static int Count();
  // Builders handed out and not yet returned.
  static int ActiveCount();

 private:
  StringBuilderPool(int builderLength, int poolCount);
  static StringBuilderPool& instance();

  int builderLength;
  // The pool owns every builder it ever created; users hold raw pointers while borrowing.
  std::vector<std::unique_ptr<StringBuilder>> stack;
  std::vector<std::unique_ptr<StringBuilder>> activeList;
};

}  // namespace core
