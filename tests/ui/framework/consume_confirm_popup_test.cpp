// The spend confirmation and its cost rows through the sample template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/constant_data.h"
#include "platform/log.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_wealth_cost.h"

namespace {

using Spend = SpendListInfo::Spend;
using Format = UIWealthCost::ValueFormatType;

// One call of the confirmation callback. The tests count these entries to show how often the
// callback ran, and read spend to tell a confirmed map from the null that comes with a no.
struct Answer {
  bool confirmed;
  std::shared_ptr<Spend> spend;
};

// Registers what Show needs, opens the popup and runs frames until its creation has ended. The
// template is left to the single test, because one of them needs the creation to fail.
class ConsumeConfirmPopupTest : public ui_test::PopupTest {
 protected:
  ConsumeConfirmPopupTest() {
    // Show asks the current scene: a scene manager that never boots holds the fixture's scene.
    platform::SceneNode* holder = engine->CreateNode("GameSceneManager");
    // The node is inactive while the component is added, so SetEnabled(false) comes before the
    // activation. Instance() is asked for only after the node is active.
    holder->SetActive(false);
    holder->AddComponent<GameSceneManager>()->SetEnabled(false);
    holder->SetActive(true);
    GameSceneManager::Instance()->SetCurrentScene(scene);
    InstallTexts({{"cash", "Cash"}, {"gem", "Gem"}, {"gold", "Gold"}});
  }

  // The address is both the registered key and the path of the .json below /templates/. Call it
  // before Show, otherwise the creation fails and answers no.
  void WithTemplate() {
    AddBuiltIn(resources->GetPrefabAddress("UIConsumeConfirmPopup"),
               "/templates/" + resources->GetPrefabAddress("UIConsumeConfirmPopup") + ".json");
  }

  // Hands out a shared map so that a test can keep its pointer and compare it with the one in the
  // answer. A goods listed twice keeps its later amount.
  static std::shared_ptr<Spend> Costs(std::initializer_list<std::pair<const GoodsType, int64_t>> entries) {
    auto spend = std::make_shared<Spend>();
    for (const auto& [goods, amount] : entries) (*spend)[goods] = amount;
    return spend;
  }

  // Records the answers through a reference, so the vector has to outlive any answer the popup
  // still gives. The wait ends after ten frames at the latest, which turns a stuck creation into a
  // failed check instead of a hang. The result is null when no popup opened.
  UIConsumeConfirmPopup* ShowAndWait(std::shared_ptr<Spend> spend, std::vector<Answer>& answers) {
    UIConsumeConfirmPopup::Show(SpendListInfo("Spend?", std::move(spend)),
                                [&answers](bool ok, std::shared_ptr<Spend> map) { answers.push_back({ok, std::move(map)}); });
    for (int i = 0; i < 10 && UIConsumeConfirmPopup::IsLoading(); ++i) Pass();
    return manager->GetActiveWidget<UIConsumeConfirmPopup>();
  }

  platform::LogCapture logs;

  // Writes a visible row as goods number and amount, so Gem 500 reads "2:500". Hidden rows are
  // left out.
  static std::vector<std::string> ShownRows(const UIConsumeConfirmPopup& popup) {
    std::vector<std::string> rows;
    for (const UIWealthCost* row : popup.listUiWealthCost)
      if (Shown(row)) rows.push_back(std::to_string(static_cast<int>(row->wealth)) + ":" + Text(row->countLabel));
    return rows;
  }
};

TEST_F(ConsumeConfirmPopupTest, OnlyAmountsOfOneOrMoreGetRowsAndTheConfirmGivesTheCallersVeryMap) {
  WithTemplate();
  std::vector<Answer> answers;
  // Gold with 0 is put first on purpose: the first row must then go to Gem, not stay blank for
  // Gold.
  auto spend = Costs({{GoodsType::Gold, 0}, {GoodsType::Gem, 500}, {GoodsType::Dice, 7}});
  UIConsumeConfirmPopup* popup = ShowAndWait(spend, answers);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->listUiWealthCost.size(), 4u);
  EXPECT_EQ(Text(popup->txtMessage), "Spend?");
  // In the map's order, without a gap for the zero.
  EXPECT_EQ(ShownRows(*popup), (std::vector<std::string>{"2:500", "40:7"}));
  // Opening alone gives no answer; one comes only after a button.
  EXPECT_TRUE(answers.empty());

  popup->OnBtnConfirm();
  Pass();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].confirmed);
  // Comparing shared pointers compares addresses, so a copy with equal contents would fail here.
  // The three entries below show that the zero Gold is only kept out of the rows, not taken out of
  // the map.
  EXPECT_EQ(answers[0].spend, spend);
  EXPECT_EQ(answers[0].spend->size(), 3u);
  EXPECT_FALSE(manager->isActiveWidget<UIConsumeConfirmPopup>());
}

TEST_F(ConsumeConfirmPopupTest, TheBackKeyAnswersNoOnceAndTheParkedPopupIsReused) {
  WithTemplate();
  std::vector<Answer> answers;
  UIConsumeConfirmPopup* popup = ShowAndWait(Costs({{GoodsType::Gem, 500}}), answers);
  ASSERT_NE(popup, nullptr);
  manager->OnEscapeKeyDown();
  Pass();
  // The second press comes a frame after the first has closed the popup. The single entry in
  // answers shows that the callback is not run again.
  manager->OnEscapeKeyDown();
  Pass();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].confirmed);
  EXPECT_EQ(answers[0].spend, nullptr);

  std::vector<Answer> again;
  // The same address means that the closed popup was taken up again with new data. The row check
  // then proves that the Gem 500 of the first use is gone.
  EXPECT_EQ(ShowAndWait(Costs({{GoodsType::Gold, 7}}), again), popup);
  EXPECT_EQ(ShownRows(*popup), (std::vector<std::string>{"1:7"}));
}

// No frame runs between the two calls, so the first creation is still pending when the second Show
// arrives. The second caller gets no callback at all, not even a no, so code that waits for an
// answer must not rely on one here.
TEST_F(ConsumeConfirmPopupTest, ASecondShowDuringTheCreationIsIgnored) {
  WithTemplate();
  std::vector<Answer> first;
  std::vector<Answer> second;
  UIConsumeConfirmPopup::Show(SpendListInfo("a", Costs({{GoodsType::Gem, 1}})),
                              [&](bool ok, std::shared_ptr<Spend> m) { first.push_back({ok, m}); });
  UIConsumeConfirmPopup::Show(SpendListInfo("b", Costs({{GoodsType::Gem, 2}})),
                              [&](bool ok, std::shared_ptr<Spend> m) { second.push_back({ok, m}); });
  for (int i = 0; i < 10 && UIConsumeConfirmPopup::IsLoading(); ++i) Pass();
  int popups = 0;
  // GetActiveWidget returns a single popup even if two were open, so the widgets of the root are
  // counted instead.
  for (UI::UIWidget* widget : manager->GetActiveWidgets(ui_test::Root::Main))
    popups += dynamic_cast<UIConsumeConfirmPopup*>(widget) != nullptr ? 1 : 0;
  EXPECT_EQ(popups, 1);
  UIConsumeConfirmPopup* popup = manager->GetActiveWidget<UIConsumeConfirmPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->txtMessage), "a");
  popup->OnClickClose();
  Pass();
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
}

// Five entries meet the template's four rows. Gem is 0 and would need no row, so the four others
// would fit: the limit is checked against the size of the map, not against the rows in use.
TEST_F(ConsumeConfirmPopupTest, MoreEntriesThanRowsLogAndAnswerNoWhenTheCloseIsCarriedOut) {
  WithTemplate();
  std::vector<Answer> answers;
  ShowAndWait(Costs({{GoodsType::Gold, 1}, {GoodsType::Gem, 0}, {GoodsType::Dice, 3}, {GoodsType::Mileage, 4}, {GoodsType::SGem, 5}}),
              answers);
  // The error is logged while the popup is being filled, but the no comes with the close, so one
  // more frame is run before the answer is read.
  Pass();
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "소비하는 재화의 개수가 UI가 표현 할 수 있는 개수보다 많습니다."));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].confirmed);
  EXPECT_EQ(answers[0].spend, nullptr);
  EXPECT_FALSE(manager->isActiveWidget<UIConsumeConfirmPopup>());
}

// Without a template the creation fails, yet the caller still gets one no. The loading flag has to
// be cleared as well, or the next Show would be ignored like a second Show during a creation.
TEST_F(ConsumeConfirmPopupTest, AFailedCreationAnswersNoAndLeavesTheNextShowFree) {
  std::vector<Answer> answers;
  EXPECT_EQ(ShowAndWait(Costs({{GoodsType::Gem, 5}}), answers), nullptr);
  EXPECT_FALSE(UIConsumeConfirmPopup::IsLoading());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].confirmed);

  WithTemplate();
  std::vector<Answer> later;
  EXPECT_NE(ShowAndWait(Costs({{GoodsType::Gem, 5}}), later), nullptr);
}

// The cost rows, taken from an opened popup.
class WealthCostTest : public ConsumeConfirmPopupTest {
 protected:
  WealthCostTest() {
    LoadSampleTables();
    WithTemplate();
    std::vector<Answer> answers;
    // An empty map still opens the popup, which leaves the first row free for the tests to fill.
    popup = ShowAndWait(Costs({}), answers);
    // A fatal ASSERT cannot be used in a constructor, so a failure is only recorded here and row
    // stays null. That is why the tests check row first.
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr) row = popup->listUiWealthCost.at(0);
    // An empty list hides every row; this one is shown as a caller's row would be.
    if (row != nullptr) row->node()->SetActive(true);
  }
  UIConsumeConfirmPopup* popup = nullptr;
  // The first row of the opened popup, or null when the opening failed.
  UIWealthCost* row = nullptr;
};

TEST_F(WealthCostTest, TheAmountTextDependsOnTheGoodsAndTheFormat) {
  ASSERT_NE(row, nullptr);
  struct Case {
    GoodsType goods;
    int64_t value;
    Format format;
    std::string text;
  };
  // One row goes through the cases in turn, so the order matters: AD and Free hide the amount
  // label, and Cash right after them must show it again. Cash puts its name before the amount,
  // Gold writes the number alone.
  for (const Case& c : {Case{GoodsType::AD, 5, Format::Comma, ""}, Case{GoodsType::Free, 5, Format::Comma, ""},
                        Case{GoodsType::Cash, 1200, Format::Comma, "Cash 1,200"},
                        Case{GoodsType::Gold, 1234567, Format::Normal, "1234567"},
                        Case{GoodsType::Gold, 1234567, Format::Comma, "1,234,567"}}) {
    SCOPED_TRACE(static_cast<int>(c.goods));
    row->Refresh(c.goods, c.value, nullptr, c.format);
    EXPECT_EQ(row->strValue, c.text);
    EXPECT_EQ(Shown(row->countLabel), !c.text.empty());
    // Whether goods have a sprite depends on the resources, so the icon is checked against its own
    // sprite: without one it must be hidden.
    EXPECT_EQ(Shown(row->icon), row->icon->sprite() != nullptr);
  }
  row->SetEmpty();
  EXPECT_EQ(row->wealth, GoodsType::None);
  EXPECT_FALSE(Shown(row->icon));
  EXPECT_EQ(Text(row->countLabel), "");
}

TEST_F(WealthCostTest, SelectAndTooltipIgnoreARowWithoutGoodsAndOtherwiseNameTheGoods) {
  ASSERT_NE(row, nullptr);
  std::vector<std::string> selected;
  auto onSelect = [&](platform::Vector3, const std::string& text) { selected.push_back(text); };
  row->Refresh(GoodsType::Gem, 500, onSelect, Format::Comma);
  // The callback was set by the Refresh above, so it is the missing goods that must stop the
  // select and the tooltip.
  row->SetEmpty();
  row->OnBtnSelect();
  row->ShowToolTip();
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(Shown(row->txtTooltip));

  row->Refresh(GoodsType::Gem, 500, onSelect, Format::Comma);
  row->OnBtnSelect();
  EXPECT_EQ(selected, (std::vector<std::string>{"[Gem]\n500"}));
}

// Take a tooltip time of 3 seconds. The second show comes at 1.125, the first check at 3.625 and
// the last at 4.625. The first show would have hidden the text at 3, the second does so at 4.125,
// so the tooltip is visible at the first check only if showing it again restarts the time.
TEST_F(WealthCostTest, ATooltipShownTwiceHidesOnlyTheTooltipTimeAfterTheSecond) {
  ASSERT_NE(row, nullptr);
  const float tooltipTime = ConstantDataTable::TooltipTime();
  ASSERT_GT(tooltipTime, 1.0f);
  row->Refresh(GoodsType::Gem, 500, nullptr, Format::Comma);
  row->ShowToolTip();
  EXPECT_EQ(Text(row->txtTooltip), "[Gem]\n500");
  EXPECT_TRUE(Shown(row->txtTooltip));
  // The text is visible at once, while its frame and size fitter are switched on a little later.
  EXPECT_FALSE(row->imgFrameTooltip->enabled());
  Run(0.125f);
  EXPECT_TRUE(row->imgFrameTooltip->enabled());
  EXPECT_TRUE(row->sizeFitterTooltip->enabled());

  Run(1.0f);
  row->ShowToolTip();
  Run(tooltipTime - 0.5f);
  EXPECT_TRUE(Shown(row->txtTooltip));
  Run(1.0f);
  EXPECT_FALSE(Shown(row->txtTooltip));
  EXPECT_FALSE(row->imgFrameTooltip->enabled());
  EXPECT_EQ(Text(row->txtTooltip), "");
}

TEST_F(ConsumeConfirmPopupTest, ARowWithALayoutIsLaidOutInTheFrameItsAmountChanged) {
  platform::SceneNode* rowNode = engine->CreateNode("Row");
  // The row is put together while inactive, so UIWealthCost wakes when the layout group and the
  // children are in place and can find the group.
  rowNode->SetActive(false);
  rowNode->AddComponent<platform::RectTransform>()->SetSizeDelta({300.0f, 56.0f});
  auto* layout = rowNode->AddComponent<platform::HorizontalLayoutGroup>();
  layout->spacing = 10.0f;
  engine->CreateNode("Spacer", rowNode)->AddComponent<platform::RectTransform>()->SetSizeDelta({40.0f, 40.0f});
  platform::SceneNode* count = engine->CreateNode("Count", rowNode);
  count->AddComponent<platform::RectTransform>()->SetSizeDelta({100.0f, 40.0f});
  count->AddComponent<platform::Label>();
  auto* row = rowNode->AddComponent<UIWealthCost>();
  rowNode->SetActive(true);
  ASSERT_EQ(row->layoutGroup, layout);
  Pass();
  // The group laid itself out as it woke; a stale place shows whether the refresh lays it out again.
  auto* countRect = count->GetComponent<platform::RectTransform>();
  EXPECT_FALSE(layout->IsRebuildPending());
  // Moves the count to a place the group would not give it. Without a new layout it would stay at
  // x 0 and the comparison with before would fail.
  countRect->SetAnchoredPosition({0.0f, 0.0f});
  const float before = countRect->anchoredPosition().x;

  row->Refresh(GoodsType::Gold, 5, nullptr, Format::Comma);
  // Refresh only marks the layout; the places change in the frame that follows.
  EXPECT_TRUE(layout->IsRebuildPending());
  Pass();
  EXPECT_FALSE(layout->IsRebuildPending());
  // The count now follows the spacer.
  EXPECT_NE(countRect->anchoredPosition().x, before);
  // Child 0 is the spacer, created before the count.
  EXPECT_GT(countRect->anchoredPosition().x, rowNode->GetChild(0)->GetComponent<platform::RectTransform>()->anchoredPosition().x);
}

}  // namespace
