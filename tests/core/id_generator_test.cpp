#include "core/id_generator.h"

#include <gtest/gtest.h>

#include "core/reference_counter.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Lets a test claim ids of its own choosing, as string-keyed tables do.
class ClaimingGenerator : public IDGenerator {
 public:
  using IDGenerator::RegistUseIDTable;
};

TEST(IDGenerator, IssuesRisingIdsAndReusesFreedOnesOnlyAfterClear) {
  IDGenerator gen;
  EXPECT_EQ(gen.GenerateNewID(), 1);
  EXPECT_EQ(gen.GenerateNewID(), 2);
  EXPECT_EQ(gen.GenerateNewID(), 3);
  EXPECT_TRUE(gen.Remove(2));
  EXPECT_FALSE(gen.Remove(2));
  EXPECT_FALSE(gen.IsUsedId(2));
  EXPECT_EQ(gen.GenerateNewID(), 4);
  EXPECT_EQ(gen.Count(), 3);
  gen.Clear();
  EXPECT_EQ(gen.Count(), 0);
  EXPECT_FALSE(gen.IsUsedId(1));
  EXPECT_EQ(gen.GenerateNewID(), 1);
}

TEST(IDGenerator, ClaimedIdBecomesTheLastEvenWhenAlreadyInUse) {
  ClaimingGenerator gen;
  EXPECT_TRUE(gen.RegistUseIDTable(10));
  EXPECT_EQ(gen.GenerateNewID(), 11);
  EXPECT_TRUE(gen.RegistUseIDTable(12));
  EXPECT_TRUE(gen.RegistUseIDTable(5));
  EXPECT_EQ(gen.GenerateNewID(), 6);
  // A refused claim still moves the counter, and the scan steps over ids in use.
  EXPECT_FALSE(gen.RegistUseIDTable(10));
  EXPECT_EQ(gen.GenerateNewID(), 13);
  EXPECT_EQ(gen.Count(), 6);
}

TEST(IDGenerator, WrapsAtTheTopToTheLowestFreeId) {
  ClaimingGenerator gen;
  gen.RegistUseIDTable(1);
  gen.RegistUseIDTable(2);
  gen.RegistUseIDTable(4);
  gen.RegistUseIDTable(IDGenerator::MaxID);
  platform::LogCapture capture;
  EXPECT_EQ(gen.GenerateNewID(), 3);
  EXPECT_EQ(gen.GenerateNewID(), 5);
  EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST(IDGenerator, TopIdIsIssuedBeforeWrapping) {
  ClaimingGenerator gen;
  gen.RegistUseIDTable(IDGenerator::MaxID - 1);
  EXPECT_EQ(gen.GenerateNewID(), IDGenerator::MaxID);
  EXPECT_EQ(gen.GenerateNewID(), 1);
}

TEST(ReferenceCounter, HoldsUntilEveryTicketIsBack) {
  ReferenceCounter lock;
  EXPECT_FALSE(lock.HasCount());
  const int a = lock.Add();
  const int b = lock.Add();
  EXPECT_NE(a, b);
  EXPECT_TRUE(lock.Contains(a));
  EXPECT_EQ(lock.Count(), 2);
  EXPECT_TRUE(lock.Remove(a));
  EXPECT_FALSE(lock.Remove(a));
  EXPECT_TRUE(lock.HasCount());
  EXPECT_FALSE(lock.Contains(a));
  EXPECT_TRUE(lock.Remove(b));
  EXPECT_FALSE(lock.HasCount());
  lock.Add();
  lock.Add();
  lock.Clear();
  EXPECT_EQ(lock.Count(), 0);
  EXPECT_EQ(lock.Add(), 1);
}

}  // namespace
