/*
 * Tests weighted picking from a prepared table of running rate sums. Refresh and RefreshSameRate
 * rebuild the table, and GetRandomIndex draws from 0 up to and including the total and returns the
 * first index whose sum reaches the draw, or -1 when there is nothing to pick. Because the draw
 * comes from the shared platform::Random state, the tests seed it before checking picks.
 */
#include "core/random_index_generator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace {

// Replays each seed's raw draw Range(0, total + 1) and checks the index the generator gives for
// it; returns how many seeds fell on each draw value, so a test can see every value was reached.
std::vector<int> CheckDraws(const RandomIndexGenerator& generator, const std::function<int(int)>& expectedIndex) {
  // The total has to stay small: with 4000 seeds, a table summing to 40 gets roughly 100 hits per
  // draw value, enough for the check that none was missed.
  const int total = static_cast<int>(generator.RateSum());
  std::vector<int> hits(static_cast<size_t>(total) + 1, 0);
  for (uint64_t seed = 1; seed <= 4000; ++seed) {
    platform::Random::InitState(seed);
    const int draw = platform::Random::Range(0, total + 1);
    platform::Random::InitState(seed);
    EXPECT_EQ(generator.GetRandomIndex(), expectedIndex(draw)) << "draw " << draw;
    ++hits[static_cast<size_t>(draw)];
  }
  for (size_t d = 0; d < hits.size(); ++d) EXPECT_GT(hits[d], 0) << "draw " << d << " never seen";
  return hits;
}

// The 21 draws from 0 to 20 split 11 to 10 between two equal rates, because index 0 takes both 0
// and its own boundary 10.
TEST(RandomIndexGenerator, DrawIncludesTheTotalAndBoundariesFallLow) {
  const RandomIndexGenerator generator(std::vector<int>{10, 10});
  EXPECT_EQ(generator.RateSumTable(), (std::vector<int64_t>{10, 20}));
  CheckDraws(generator, [](int draw) { return draw <= 10 ? 0 : 1; });
}

TEST(RandomIndexGenerator, ZeroRates) {
  // A zero first rate still takes the draw 0.
  const RandomIndexGenerator first(std::vector<int>{0, 5});
  CheckDraws(first, [](int draw) { return draw == 0 ? 0 : 1; });
  // A zero rate in the middle shares its boundary with the index before it and is never picked.
  const RandomIndexGenerator middle(std::vector<int>{5, 0, 5});
  // The sums are 5, 5 and 10: draw 5 stops at index 0, and draw 6 is already past both fives and
  // goes to index 2.
  CheckDraws(middle, [](int draw) { return draw <= 5 ? 0 : 2; });
}

TEST(RandomIndexGenerator, SameRateTable) {
  RandomIndexGenerator generator(0);
  generator.RefreshSameRate(4);
  EXPECT_EQ(generator.RateSum(), 40);
  EXPECT_EQ(generator.RateSumTable(), (std::vector<int64_t>{10, 20, 30, 40}));
  // Each entry has rate 10, so draw 20 gives (20 - 1) / 10 = 1 and draw 21 gives 2.
  CheckDraws(generator, [](int draw) { return draw <= 10 ? 0 : (draw - 1) / 10; });
  generator.RefreshSameRate(0);
  EXPECT_TRUE(generator.RateSumTable().empty());
  generator.RefreshSameRate(-3);
  EXPECT_EQ(generator.GetRandomIndex(), -1);
}

TEST(RandomIndexGenerator, NoPickWithoutRatesOrTotal) {
  RandomIndexGenerator generator(8);
  EXPECT_EQ(generator.GetRandomIndex(), -1);
  // Zero rates still fill the table with three entries, so the -1 comes from the zero total and
  // not from an empty table.
  generator.Refresh(std::vector<int>{0, 0, 0});
  EXPECT_EQ(generator.RateSumTable().size(), 3u);
  EXPECT_EQ(generator.GetRandomIndex(), -1);
  generator.Refresh(std::span<const int>{});
  EXPECT_EQ(generator.GetRandomIndex(), -1);
  EXPECT_EQ(generator.RateSum(), 0);
}

struct Row {
  std::string name;
  int rate;
};

TEST(RandomIndexGenerator, RefreshFromItemsKeepsTheTableCapacity) {
  const std::vector<Row> rows{{"a", 3}, {"b", 0}, {"c", 7}};
  RandomIndexGenerator generator(16);
  generator.Refresh(rows, [](const Row& row) { return row.rate; });
  EXPECT_EQ(generator.RateSumTable(), (std::vector<int64_t>{3, 3, 10}));
  const size_t capacity = generator.RateSumTable().capacity();
  EXPECT_GE(capacity, 16u);

  generator.Refresh(std::vector<int>{1, 2});
  EXPECT_EQ(generator.RateSumTable(), (std::vector<int64_t>{1, 3}));
  EXPECT_EQ(generator.RateSumTable().capacity(), capacity);

  // A missing rate function leaves the table empty.
  generator.Refresh(rows, std::function<int(const Row&)>());
  EXPECT_TRUE(generator.RateSumTable().empty());
  // A null function pointer must be handled like the empty std::function above, without being
  // called.
  int (*none)(const Row&) = nullptr;
  generator.Refresh(rows, none);
  EXPECT_EQ(generator.GetRandomIndex(), -1);
}

TEST(RandomIndexGenerator, TotalsBeyondIntDoNotOverflow) {
  // The total 4294967295 needs 64 bits. Indexes 0 and 1 should each get about 200 of the 400
  // picks. Index 2 owns just the one draw equal to the total, so its count is not checked.
  const RandomIndexGenerator generator(std::vector<int>{2147483647, 2147483647, 1});
  EXPECT_EQ(generator.RateSum(), 4294967295);
  int seen[3] = {0, 0, 0};
  platform::Random::InitState(11);
  for (int i = 0; i < 400; ++i) {
    const int index = generator.GetRandomIndex();
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 2);
    ++seen[index];
  }
  EXPECT_GT(seen[0], 100);
  EXPECT_GT(seen[1], 100);
}

}  // namespace
