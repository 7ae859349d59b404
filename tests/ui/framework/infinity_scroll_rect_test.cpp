/*
 * Runs the list components inside a small scroll view and checks which entries get an item, where
 * the items sit and how large the content becomes. In nearly every test BuildView makes the view
 * first, AddList puts a list on it, and Refresh hands over the entries through a pointer to a
 * vector. After that the scroll offset, the viewport size or the data changes, and ActiveIndexes,
 * ActiveItem and ContentSize show the result. The fixture's items counters, captured logs, scroll
 * and viewNode are shared by a test's steps, so several checks compare against a value read just
 * before the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/draw_list.h"
#include "ui/framework/scroll_list_fixture.h"

namespace scroll_test {
namespace {

using platform::LogLevel;
using platform::Vector2;
using platform::Vector3;

// Entry i holds the value i, so an item's shown value equals its index in the tests that use this.
// The count must not be negative, because the cast to size_t would turn it into a huge length.
std::vector<int> Range(int count) {
  std::vector<int> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) v[static_cast<size_t>(i)] = i;
  return v;
}

using InfinityScrollRectTest = ScrollListTest;

// Items 100 x 100 with spacing 10 (pitch 110): a 322-wide viewport holds 3 columns after the inset.
TEST_F(InfinityScrollRectTest, AnEmptyOrNullListHasNoItemsAndAContentOfNoLength) {
  struct Case {
    bool horizontal;
    bool null;
    Vector2 size;
  };
  // Across the scroll direction the size still comes from the cell count: 3 x 110 = 330, or 2 x
  // 110 = 220. Along it, a horizontal list takes one spacing off its lines, so no lines give 0 x
  // 110 - 10 = -10, while a vertical list takes nothing off and gives 0.
  for (const Case& c : {Case{false, true, {330.0f, 0.0f}}, Case{false, false, {330.0f, 0.0f}},
                        Case{true, true, {-10.0f, 220.0f}}, Case{true, false, {-10.0f, 220.0f}}}) {
    SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << " null " << c.null);
    BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
    auto* list = AddList<TestScrollList>([&](TestScrollList& l) { l.isHorizontal = c.horizontal; });
    const std::vector<int> empty;
    list->Refresh(c.null ? nullptr : &empty);
    EXPECT_EQ(list->ActiveCount(), 0u);
    EXPECT_EQ(ContentSize(), c.size);
    // Takes this round's view down, list included, before the next round builds its own.
    platform::Destroy(viewNode);
    Frames(1);
  }
}

TEST_F(InfinityScrollRectTest, SevenEntriesInThreeColumnsMakeThreeLinesAndTheVisibleItemsFromTheHighestDown) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  // The inset leaves 320 x 220. Three cells and two gaps are exactly 320 wide, and two cells with
  // one gap are 210 high, so a third row does not fit.
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->RowCount(), 2);
  EXPECT_EQ(list->ItemTerm(), (Vector2{110.0f, 110.0f}));
  // The pivot at the centre moves the first cell half a cell in; the grid fills the width exactly.
  EXPECT_EQ(list->StartPosition(), (Vector3{50.0f, -50.0f, 0.0f}));

  const std::vector<int> data = {10, 11, 12, 13, 14, 15, 16};
  // Drops whatever was recorded during set-up, so the order checked below belongs to this Refresh
  // alone.
  items.refreshed.clear();
  list->Refresh(&data);
  // Seven entries in threes need three lines, the last holding one entry. Both sides are 3 x 110,
  // so a vertical list counts the gap after its last line as well.
  EXPECT_EQ(ContentSize(), (Vector2{330.0f, 330.0f}));
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(items.refreshed, (std::vector<int>{15, 14, 13, 12, 11, 10}));
  // Cell (1, 1) with the 1-unit inset.
  EXPECT_EQ(list->ActiveItem(4)->node()->localPosition(), (Vector3{161.0f, -161.0f, 0.0f}));
  // Index 4 is column 1 of row 1, and its entry is 10 + 4.
  EXPECT_EQ(list->ActiveItem(4)->shown, 14);
  EXPECT_EQ(list->redrawn.front(), (std::pair<int, int>{5, 15}));
}

TEST_F(InfinityScrollRectTest, ScrollingOnePitchReleasesTheTopLineBeforeTakingTheNewOneFromThePool) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  const std::vector<int> data = Range(12);
  list->Refresh(&data);
  // The item objects are remembered by address, so the test can tell reuse from new items after
  // the scroll.
  std::vector<TestItem*> topLine = {list->ActiveItem(0), list->ActiveItem(1), list->ActiveItem(2)};
  TestItem* kept = list->ActiveItem(4);
  const int keptRefreshes = kept->refreshes;
  const int popsBefore = items.pops;
  const int createdBefore = items.creations;

  scroll->SetOffset({0.0f, 110.0f});
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
  // Three pops with no creation is only possible if the top line went back to the pool first.
  // Taking the new line before releasing the old one would have found no free items and made more.
  EXPECT_EQ(items.pops - popsBefore, 3);
  EXPECT_EQ(items.creations, createdBefore);
  for (int index : {6, 7, 8})
    EXPECT_NE(std::find(topLine.begin(), topLine.end(), list->ActiveItem(index)), topLine.end()) << index;
  // Items that stay are not refreshed again by a scroll; a data change refreshes them in place.
  EXPECT_EQ(kept->refreshes, keptRefreshes);
  list->RefreshByDataChange();
  EXPECT_EQ(kept->refreshes, keptRefreshes + 1);
}

TEST_F(InfinityScrollRectTest, AHorizontalListFillsColumnsOfRowCountCells) {
  BuildView({222.0f, 222.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* list = AddList<TestScrollList>([](TestScrollList& l) { l.isHorizontal = true; });
  const std::vector<int> data = Range(7);
  list->Refresh(&data);
  // Seven entries in columns of two make four columns. Here the gap after the last column is taken
  // off, giving 430, unlike the length of a vertical list.
  EXPECT_EQ(ContentSize(), (Vector2{4 * 110.0f - 10.0f, 220.0f}));
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1, 2, 3}));
  // Centred across: the two rows are 210 high in 220.
  EXPECT_EQ(list->ActiveItem(3)->node()->localPosition(), (Vector3{111.0f, -116.0f, 0.0f}));
  // A horizontal list moves forward with a negative x offset. One pitch hides the first column,
  // entries 0 and 1, and brings in the third, entries 4 and 5.
  scroll->SetOffset({-110.0f, 0.0f});
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{2, 3, 4, 5}));
  // Entries run down a column before moving to the next: 5 / 2 gives column 2 and the remainder
  // gives row 1. OffsetToIndex goes back with 2 x 2 + 1.
  EXPECT_EQ(list->IndexToOffset(5), (platform::Vector2Int{2, 1}));
  EXPECT_EQ(list->OffsetToIndex(2, 1), 5);
}

TEST_F(InfinityScrollRectTest, AutomaticSizeFitsAFixedCountOrAtLeastTheLeastCount) {
  {
    // 600 / (4 x 200 + 10 x 3) and exactly 4 columns.
    BuildView({602.0f, 402.0f}, {200.0f, 100.0f});
    auto* list = AddList<TestScrollList>([](TestScrollList& l) {
      l.useAutoSize = true;
      l.fixedCount = 4;
    });
    // The divisor counts the three gaps together with the four items, so the scale is slightly
    // below 600 / 800 = 0.75.
    const float s = 600.0f / 830.0f;
    EXPECT_NEAR(s, 0.7229f, 1e-4f);
    EXPECT_EQ(list->ItemPrefabScale(), (Vector3{s, s, s}));
    EXPECT_EQ(list->ColumnCount(), 4);
    EXPECT_EQ(list->CellSize(), (Vector2{200.0f * s, 100.0f * s}));
    const std::vector<int> data = Range(3);
    list->Refresh(&data);
    EXPECT_EQ(list->ActiveItem(0)->node()->localScale(), (Vector3{s, s, s}));
    platform::Destroy(viewNode);
    Frames(1);
  }
  {
    // Room for 5 of the least 3: no scaling; narrowed to room for 2, the cells shrink so 3 fit.
    BuildView({542.0f, 222.0f}, {100.0f, 100.0f});
    auto* list = AddList<TestScrollList>([](TestScrollList& l) {
      l.useAutoSize = true;
      l.minimuCount = 3;
    });
    EXPECT_EQ(list->ItemPrefabScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(list->ColumnCount(), 5);
    // The usable width becomes 210, which holds two cells of 100 and one gap. That is below the
    // least count of 3, so the scale is worked out for three cells and two gaps: 210 / 320.
    ResizeViewport({212.0f, 222.0f});
    list->OnViewPortSizeChange();
    const float s = 210.0f / 320.0f;
    EXPECT_EQ(list->ItemPrefabScale(), (Vector3{s, s, s}));
    EXPECT_EQ(list->ColumnCount(), 3);
    // A fixed count set later wins.
    list->ChangeFixedCount(2);
    EXPECT_EQ(list->ColumnCount(), 2);
  }
}

TEST_F(InfinityScrollRectTest, TheViewportsWatcherRedrawsTheListAFrameAfterItsSizeChanged) {
  BuildView({0.0f, 0.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  // The set-up adds the watcher to the viewport, which had none.
  const size_t watchers = viewNode->GetComponentsInChildren<UI::UIRectChangeDetector>(true).size();
  EXPECT_EQ(watchers, 1u);
  const std::vector<int> data = Range(5);
  list->Refresh(&data);
  EXPECT_EQ(list->ActiveCount(), 0u);
  Frames(1);

  ResizeViewport({322.0f, 222.0f});
  // OnViewPortSizeChange is not called by hand here, unlike in the other resize tests, so the new
  // layout can only come from the watcher. The list also has to remember the entries it was given
  // while it had no size.
  Frames(2);
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ContentSize(), (Vector2{330.0f, 220.0f}));

  // The list gone first, the watcher's next report reaches nothing.
  platform::Destroy(list);
  Frames(1);
  ResizeViewport({542.0f, 222.0f});
  // There is nothing to compare afterwards. The test passes if these frames run without the
  // watcher touching the destroyed list.
  Frames(2);
}

TEST_F(InfinityScrollRectTest, FocusMovesByARealShareOfALineUnclampedAndStopsTheGlide) {
  BuildView({212.0f, 442.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  ASSERT_EQ(list->ColumnCount(), 2);
  ASSERT_EQ(list->RowCount(), 4);
  const std::vector<int> data = Range(40);
  list->Refresh(&data);
  scroll->SetVelocity({0.0f, 500.0f});
  list->SetFocusByIndex(5, false);
  EXPECT_FLOAT_EQ(ContentOffset().y, (2.5f - 2.0f) * 110.0f);
  EXPECT_EQ(scroll->velocity(), (Vector2{0.0f, 0.0f}));
  list->SetFocusByIndex(0, false);
  EXPECT_FLOAT_EQ(ContentOffset().y, -2.0f * 110.0f);
}

TEST_F(InfinityScrollRectTest, AViewportOfTwoOrLessKeepsTheCountsAndTheStart) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>([](TestScrollList& l) { l.useAutoSize = true; });
  const Vector3 start = list->StartPosition();
  // The inset takes 2 units off each direction, so one side has nothing left in each of these
  // sizes. The list then keeps its last good layout and does not log the too-small error that a
  // 52-unit viewport causes.
  for (Vector2 size : {Vector2{322.0f, 2.0f}, Vector2{1.0f, 222.0f}}) {
    ResizeViewport(size);
    list->OnViewPortSizeChange();
    EXPECT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->StartPosition(), start);
  }
  EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

TEST_F(InfinityScrollRectTest, ARefreshBeforeTheViewportIsKnownShowsNothingUntilTheViewportChanges) {
  BuildView({0.0f, 0.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  EXPECT_EQ(list->ColumnCount(), 0);
  list->SetFocusByIndex(3, false);
  // The message says that rowCount or columnCount is 0 and asks for SetFocusByIndex to be called
  // after the viewport size is set.
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "rowCount가 0 이거나 columnCount가 0 입니다. viewPort 사이즈가 제대로 설정된 "
                                               "이후에SetFocusByIndex 를 호출해 주세요. row:0 column:0"));
  const std::vector<int> data = Range(5);
  list->Refresh(&data);
  EXPECT_EQ(list->ActiveCount(), 0u);
  EXPECT_EQ(ContentSize(), (Vector2{0.0f, 0.0f}));
  // This is the total so far, covering both the SetFocusByIndex call and the Refresh.
  EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);

  ResizeViewport({322.0f, 222.0f});
  list->OnViewPortSizeChange();
  EXPECT_EQ(list->ColumnCount(), 3);
  // The entries passed before the viewport had a size are shown now, without a second Refresh.
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ContentSize(), (Vector2{330.0f, 220.0f}));
}

TEST_F(InfinityScrollRectTest, ATooNarrowViewportLogsAndUsesOneCell) {
  BuildView({52.0f, 52.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  // 50 usable units hold no cell of 100, so the count would be 0. The list raises it to 1, which
  // keeps later divisions by the count valid.
  EXPECT_EQ(list->ColumnCount(), 1);
  EXPECT_EQ(list->RowCount(), 1);
  // The two messages say that the viewport's width and height are too small and should be at least
  // 110, which is one pitch.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "viewport 가로 크기가 너무 작습니다. 110 이상으로 늘려주세요."));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "viewport 세로 크기가 너무 작습니다. 110 이상으로 늘려주세요."));
}

TEST_F(InfinityScrollRectTest, AClickReachesTheListsListenersWithTheItem) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  std::vector<int> clicked;
  list->onClick.AddListener([&](TestItem* item) { clicked.push_back(item->shown); });
  const std::vector<int> data = {7, 8, 9};
  list->Refresh(&data);
  list->ActiveItem(1)->OnClick();
  EXPECT_EQ(clicked, (std::vector<int>{8}));
}

TEST_F(InfinityScrollRectTest, WithoutAScrollViewOrAnyWayToMakeItemsTheListSwitchesItselfOff) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>([](TestScrollList& l) { l.itemPrefab = nullptr; });
  EXPECT_FALSE(list->enabled());
  // The message says that no item can be created and that either a pool or an itemPrefab must be
  // given.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "UIItem을 생성할 수 없습니다. pool 이나 itemPrefab중 하나는 지정하여야합니다."));
  const std::vector<int> data = Range(3);
  // A Refresh on the switched-off list must still be harmless and show nothing.
  list->Refresh(&data);
  EXPECT_EQ(list->ActiveCount(), 0u);

  platform::SceneNode* bare = engine->CreateNode("bare");
  auto* lone = bare->AddComponent<TestScrollList>();
  EXPECT_FALSE(lone->enabled());
  // The message says that the list must sit on the same object as a ScrollRect component.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "ScrollRect 컴포넌트와 같은 오브젝트에 있어야 합니다."));
}

TEST_F(InfinityScrollRectTest, ADragScrollsTheListThroughTheScrollView) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  auto* list = AddList<TestScrollList>();
  const std::vector<int> data = Range(30);
  list->Refresh(&data);
  scroll->BeginDragAt({0.0f, 0.0f});
  scroll->DragTo({0.0f, 330.0f});
  scroll->EndDragAt({0.0f, 330.0f});
  // An upward drag of 330 is three pitches, so three lines of three are passed and the view starts
  // at entry 9.
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{9, 10, 11, 12, 13, 14}));
}

// The 322 x 222 viewport is centred on the 1280 x 720 screen: its top-left corner is (479, 471).
TEST_F(InfinityScrollRectTest, AScrolledCellIsDrawnAndTappedWhereTheScrollMovedIt) {
  BuildView({322.0f, 222.0f}, {100.0f, 100.0f});
  MakeTappable();
  auto* list = AddList<TestScrollList>();
  const std::vector<int> data = Range(30);
  list->Refresh(&data);
  // Cells have their centre pivot at (51 + 110 column, -51 - 110 row) from the content's corner.
  const auto cellRect = [&](int index) { return platform::DrawList::ScreenRect(*list->ActiveItem(index)->node()->GetComponent<platform::RectTransform>()); };
  // Cell 0 has its centre at (479 + 51, 471 - 51) = (530, 420). The rectangle starts 50 below and
  // to the left of that, since it is given by its lower-left corner.
  EXPECT_EQ(cellRect(0), (platform::Rect{480.0f, 370.0f, 100.0f, 100.0f}));

  scroll->BeginDragAt({0.0f, 0.0f});
  scroll->DragTo({0.0f, 330.0f});
  scroll->EndDragAt({0.0f, 330.0f});
  // Ends any glide left over from the drag, so the positions checked below stay put.
  scroll->StopMovement();
  ASSERT_NE(list->ActiveItem(9), nullptr);
  EXPECT_EQ(cellRect(9), (platform::Rect{480.0f, 370.0f, 100.0f, 100.0f}));
  EXPECT_EQ(TapAt({530.0f, 420.0f}), list->ActiveItem(9)->node());
  // Entry 13 is column 1 of row 4, the second visible row: one pitch to the right of and one below
  // (530, 420).
  EXPECT_EQ(TapAt({640.0f, 310.0f}), list->ActiveItem(13)->node());

  // Focus by index moves what is drawn too: index 21 (row 7) half a viewport (one row) down.
  list->SetFocusByIndex(21, false);
  ASSERT_FLOAT_EQ(ContentOffset().y, 6.0f * 110.0f);
  ASSERT_NE(list->ActiveItem(21), nullptr);
  EXPECT_EQ(cellRect(21), (platform::Rect{480.0f, 370.0f - 110.0f, 100.0f, 100.0f}));
  EXPECT_EQ(TapAt({530.0f, 310.0f}), list->ActiveItem(21)->node());
}

using InfinityScrollIrregularRectTest = ScrollListTest;

TEST_F(InfinityScrollIrregularRectTest, ItemsStackByTheirOwnHeightsAndASizeChangeSumsThem) {
  BuildView({102.0f, 152.0f}, {100.0f, 100.0f}, {0.0f, 0.0f});
  auto* list = AddList<TestIrregularList>();
  ASSERT_EQ(list->ColumnCount(), 1);
  const std::vector<int> data = {100, 200, 50};
  list->Refresh(&data);
  EXPECT_EQ(list->GetItemPosition({0, 0}), (Vector3{1.0f, -1.0f, 0.0f}));
  EXPECT_EQ(list->GetItemPosition({0, 1}), (Vector3{1.0f, -111.0f, 0.0f}));
  // Each line starts after the heights before it plus one gap for each: 1 + 100 + 10 = 111, then
  // 111 + 200 + 10 = 321.
  EXPECT_EQ(list->GetItemPosition({0, 2}), (Vector3{1.0f, -321.0f, 0.0f}));
  // Lines are measured from the top less the template's height under its pivot.
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(list->ActiveItem(1)->node()->localPosition(), (Vector3{1.0f, -111.0f, 0.0f}));
  // Sizes are measured once per data item until something changes.
  const int measured = list->measured;
  list->RefreshByDataChange();
  EXPECT_EQ(list->measured, measured);

  // An item reporting a new size makes the list measure again and set the content length from the
  // sum, 350 plus two gaps. There is no gap after the last item.
  list->ActiveItem(0)->ReportSizeChange();
  EXPECT_EQ(ContentSize().y, 100.0f + 200.0f + 50.0f + 2 * 10.0f);
  EXPECT_EQ(ContentSize().x, 110.0f);
  EXPECT_GT(list->measured, measured);

  scroll->SetOffset({0.0f, 150.0f});
  // The first item ends at 100, so an offset of 150 has passed it, while the second runs from 110
  // to 310 and stays.
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace scroll_test
