#pragma once
// The two integrity texts that every row check key mixes in. The data build and the game share
// them: one default pair, replaceable as a whole (tests do). They are never written to a log.
#include <string>
#include <string_view>

class TableIntegrity {
 public:
  static constexpr size_t E_LENGTH = 16;
  static constexpr size_t TABLE_KEY_LENGTH = 24;

  static const std::string& e();
  static const std::string& TABLE_KEY();

  // Replaces both texts; false (nothing changed) unless they have their fixed lengths.
  static bool Set(std::string_view e, std::string_view tableKey);
  // Back to the default pair.
  static void Reset();
};
