/*
 * Feeds small sets of placed entries to a scrolling map list and checks which cells get items,
 * where these lie and how large the content becomes. Refresh moves the bounding box of the data to
 * cell (0, 0) and sizes the content from it; the scroll offset then decides which filled cells are
 * active. The view has to be built before the list is added, and the list refreshed before its
 * cells are read. The map and the scroll view work on the same content, so a test can move either
 * one and read the result from the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/draw_list.h"
#include "ui/framework/scroll_list_fixture.h"

namespace scroll_test {
namespace {

using platform::LogLevel;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;

using InfinityScrollMapTest = ScrollListTest;

// Cells 100 x 100 with spacing 10 (pitch 110), pivot at the bottom-left corner.
const std::vector<MapEntry> kTwoCells = {{{-2, 5}, "a"}, {{3, 7}, "b"}};

// The smallest column is -2 and the smallest row 5, so "a" moves from (-2, 5) to (0, 0) and "b"
// from (3, 7) to (5, 2). TotalCount gives the last cell index, not a number of cells: (5, 2) means
// 6 columns and 3 rows, hence 660 x 330.
TEST_F(InfinityScrollMapTest, TheDatasBoundingBoxStartsAtCellZeroAndEmptyCellsGetNoItems) {
  BuildView({1000.0f, 1000.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  EXPECT_EQ(map->TotalCount(), (Vector2Int{5, 2}));
  EXPECT_EQ(ContentSize(), (Vector2{6 * 110.0f, 3 * 110.0f}));
  EXPECT_EQ(map->ActiveCells(), (std::vector<Vector2Int>{{0, 0}, {5, 2}}));
  EXPECT_EQ(map->ActiveItem({5, 2})->shown, "b");
  EXPECT_EQ(map->ActiveItem({5, 2})->node()->localPosition(), (Vector3{551.0f, -221.0f, 0.0f}));
  EXPECT_EQ(map->ActiveItem({0, 0})->node()->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(InfinityScrollMapTest, ScrollingShowsOnlyTheCellsInViewThatHoldData) {
  BuildView({300.0f, 300.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  // Two whole pitches of 110 fit into 300.
  EXPECT_EQ(map->ColumnCount(), 2);
  EXPECT_EQ(map->RowCount(), 2);
  scroll->SetOffset({0.0f, 0.0f});
  EXPECT_EQ(map->ActiveCells(), (std::vector<Vector2Int>{{0, 0}}));
  // The content is 660 x 330 in a 300 x 300 view, so x can move by 360 and y by 30. This offset is
  // the far bottom-right corner.
  scroll->SetOffset({-360.0f, 30.0f});
  EXPECT_EQ(map->ActiveCells(), (std::vector<Vector2Int>{{5, 2}}));
}

TEST_F(InfinityScrollMapTest, ZoomingDoublesTheContentAndKeepsTheNormalisedPosition) {
  BuildView({300.0f, 300.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  scroll->SetNormalizedPosition({0.5f, 0.5f});
  map->SetZoomScale(2.0f);
  EXPECT_EQ(map->ZoomScale(), 2.0f);
  EXPECT_EQ(ContentSize(), (Vector2{2 * 660.0f, 2 * 330.0f}));
  EXPECT_NEAR(map->NormalizedPosition().x, 0.5f, 1e-6f);
  EXPECT_NEAR(map->NormalizedPosition().y, 0.5f, 1e-6f);
  for (Vector2Int cell : map->ActiveCells())
    EXPECT_EQ(map->ActiveItem(cell)->node()->localScale(), (Vector3{2.0f, 2.0f, 1.0f}));
}

TEST_F(InfinityScrollMapTest, FocusCentresACellWhereTheContentAllowsAndUsesZeroAlongAnAxisWithoutRange) {
  BuildView({300.0f, 300.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  // Centring the last cell would need more than the 360 the content can move, so the focus stops
  // at the edge. Normalised y runs from 1 at the top to 0 at the bottom.
  map->SetFocus({5, 2});
  EXPECT_EQ(map->NormalizedPosition(), (Vector2{1.0f, 0.0f}));
  EXPECT_NE(map->ActiveItem({5, 2}), nullptr);
  map->SetFocus({0, 0});
  EXPECT_EQ(map->NormalizedPosition(), (Vector2{0.0f, 1.0f}));

  // The whole map fits: no division by the empty range.
  ResizeViewport({1000.0f, 1000.0f});
  map->Refresh(kTwoCells);
  map->SetFocus({5, 2});
  EXPECT_EQ(ContentOffset(), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(map->ActiveCells().size(), 2u);
}

TEST_F(InfinityScrollMapTest, ATooNarrowViewportLogsAndLeavesTheMapWithoutItems) {
  // A width of 50 is less than one pitch of 110, so not even one column fits.
  BuildView({50.0f, 1000.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "viewport 가로 크기가 너무 작습니다. 110 이상으로 늘려주세요."));
  EXPECT_TRUE(map->ActiveCells().empty());
}

TEST_F(InfinityScrollMapTest, AnEmptyListGivesAnEmptyContentAndTwoItemsAtOneCellKeepTheLater) {
  BuildView({300.0f, 300.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  map->Refresh(std::vector<MapEntry>{});
  EXPECT_TRUE(map->ActiveCells().empty());
  // Without entries there is no bounding box; the size must drop to zero without an error.
  EXPECT_EQ(ContentSize(), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(logs.Count(LogLevel::Error), 0u);

  // The box of a single cell starts at that cell, so (1, 1) becomes (0, 0). The double entry costs
  // one warning.
  const std::vector<MapEntry> twice = {{{1, 1}, "first"}, {{1, 1}, "second"}};
  map->Refresh(twice);
  ASSERT_EQ(map->ActiveCells(), (std::vector<Vector2Int>{{0, 0}}));
  EXPECT_EQ(map->ActiveItem({0, 0})->shown, "second");
  EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
}

// The 300 x 300 viewport is centred on the 1280 x 720 screen: its top-left corner is (490, 510).
TEST_F(InfinityScrollMapTest, ACellIsDrawnAndTappedAtItsPlaceInTheScrolledContent) {
  BuildView({300.0f, 300.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  MakeTappable();
  auto* map = AddList<TestMapList>();
  map->Refresh(kTwoCells);
  scroll->SetOffset({-360.0f, 30.0f});
  MapItem* b = map->ActiveItem({5, 2});
  ASSERT_NE(b, nullptr);
  // Cell (5, 2) has its bottom-left pivot at (551, -221) in the content, moved by the offset.
  const platform::Rect drawn = platform::DrawList::ScreenRect(*b->node()->GetComponent<platform::RectTransform>());
  // This gives x 681 and y 319, so the tap at the middle goes to (731, 369).
  EXPECT_EQ(drawn, (platform::Rect{490.0f + 551.0f - 360.0f, 510.0f - 221.0f + 30.0f, 100.0f, 100.0f}));
  EXPECT_EQ(TapAt({drawn.x + 50.0f, drawn.y + 50.0f}), b->node());
}

TEST_F(InfinityScrollMapTest, AClickReachesTheMapsListeners) {
  BuildView({1000.0f, 1000.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* map = AddList<TestMapList>();
  std::vector<std::string> clicked;
  // The listener sits on the map and is told which item was clicked.
  map->onClick.AddListener([&](MapItem* item) { clicked.push_back(item->shown); });
  map->Refresh(kTwoCells);
  map->ActiveItem({0, 0})->OnClick();
  EXPECT_EQ(clicked, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace scroll_test
