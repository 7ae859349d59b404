/*
 * Checks lazy creation of a singleton: HasInstance only reports, while Instance creates the object
 * on its first call and hands out the same pointer afterwards. A constructor that throws gives a
 * null result and a logged error instead of an exception. Each test works on its own singleton
 * type, since an instance made in one would break another's expectation that none exists yet.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::LogLevel;

struct CountedService : Singleton<CountedService> {
  static inline int constructed = 0;
  int initialized = 0;
  CountedService() { ++constructed; }
  void Initialize() override { ++initialized; }
};

TEST(Singleton, CreatesOnFirstUseAndKeepsTheSameObject) {
  EXPECT_FALSE(CountedService::HasInstance());
  CountedService* first = CountedService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(CountedService::HasInstance());
  EXPECT_EQ(CountedService::Instance(), first);
  EXPECT_EQ(CountedService::constructed, 1);
  // Initialize is the owner's call, not the accessor's.
  EXPECT_EQ(first->initialized, 0);
  static_cast<Singleton<CountedService>*>(first)->Initialize();
  EXPECT_EQ(first->initialized, 1);
}

struct FlakyService : Singleton<FlakyService> {
  static constexpr const char* ClassName = "FlakyService";
  // Stays switched on until the test clears it, so the first creation throws and a later one
  // succeeds.
  static inline bool fail = true;
  FlakyService() {
    if (fail) throw std::runtime_error("not ready");
  }
};

TEST(Singleton, FailedConstructionLogsAndTheNextCallTriesAgain) {
  platform::LogCapture capture;
  EXPECT_EQ(FlakyService::Instance(), nullptr);
  EXPECT_FALSE(FlakyService::HasInstance());
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"create instance fail : FlakyService msg : not ready"});
  FlakyService::fail = false;
  FlakyService* made = FlakyService::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(FlakyService::Instance(), made);
  // Still 1: the capture spans both attempts, and the successful one adds no error.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Singleton, PlainSingletonIsCreatedOnceOnFirstUse) {
  EXPECT_FALSE(Singleton<>::HasInstance());
  Singleton<>* one = Singleton<>::Instance();
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(Singleton<>::HasInstance());
  EXPECT_EQ(Singleton<>::Instance(), one);
}

}  // namespace
