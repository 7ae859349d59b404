#pragma once
// The sample content's tables loaded the way the game loads them, and the server clock, for the
// hero's progress parts.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/table_test_support.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"

namespace progress_test {

// 2024-03-11 12:00 UTC, well away from a day's turn.
constexpr int64_t kNoon = 1710158400;
constexpr int64_t kDay = 86400;

class ProgressTablesTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    SetServerTime(kNoon);
  }
  static void SetServerTime(int64_t seconds) { NetworkManager::Instance()->UpdateServerTime(seconds); }
};

}  // namespace progress_test
