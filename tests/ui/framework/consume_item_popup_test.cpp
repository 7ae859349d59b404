// The item spend confirmation and its item rows, and the goods description window, through their
// sample templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "platform/log.h"
#include "ui/framework/goods_detail_window.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/framework/ui_consume_item.h"
#include "ui/framework/ui_reward_icon.h"

namespace {

using Spend = SpendListItemInfo::Spend;
using Format = UIWealthCost::ValueFormatType;

// These numbers match the keys item_name_20001 and item_name_30501 that the fixture installs,
// which is where the rows get their names.
constexpr int32_t kPotion = 20001;
constexpr int32_t kSword = 30501;

// One call of the callback, with the map it was given. A no carries a null map.
struct Answer {
  bool confirmed;
  std::shared_ptr<Spend> spend;
};

// Serves both the item confirmation and the goods window, so a test names the template it wants.
// The sample tables and texts are loaded for each test before its body runs.
class SpendWindowTest : public ui_test::PopupTest {
 protected:
  SpendWindowTest() {
    // Show asks the current scene: a scene manager that never boots holds the fixture's scene.
    platform::SceneNode* holder = engine->CreateNode("GameSceneManager");
    // Kept inactive until the component is disabled; the activation then comes before the first
    // use of Instance().
    holder->SetActive(false);
    holder->AddComponent<GameSceneManager>()->SetEnabled(false);
    holder->SetActive(true);
    GameSceneManager::Instance()->SetCurrentScene(scene);
    LoadSampleTables();
    InstallTexts({{"item_name_20001", "Small Potion"}, {"item_name_30501", "Sword"}, {"gold", "Gold"},
                  {"gem", "Gem"}, {"shop_gold_tooltip", "Gold buys things."}});
  }

  void WithTemplate(const std::string& className) {
    AddBuiltIn(resources->GetPrefabAddress(className), "/templates/" + resources->GetPrefabAddress(className) + ".json");
  }

  // Fills the map in the order of the list, which the row order depends on. Zero amounts are kept
  // as entries.
  static std::shared_ptr<Spend> Items(std::initializer_list<std::pair<const int32_t, int64_t>> entries) {
    auto spend = std::make_shared<Spend>();
    for (const auto& [no, amount] : entries) (*spend)[no] = amount;
    return spend;
  }

  // The callback writes into answers by reference, so the vector must live as long as an answer
  // can still come. After ten frames without an end to the loading the wait gives up, and null is
  // returned if no popup is active.
  UIConsumeConfirmPopupWithItem* ShowAndWait(std::shared_ptr<Spend> spend, std::vector<Answer>& answers) {
    UIConsumeConfirmPopupWithItem::Show(SpendListItemInfo("Use?", std::move(spend)), [&answers](bool ok, std::shared_ptr<Spend> map) {
      answers.push_back({ok, std::move(map)});
    });
    for (int i = 0; i < 10 && UIConsumeConfirmPopupWithItem::IsLoading(); ++i) Pass();
    return manager->GetActiveWidget<UIConsumeConfirmPopupWithItem>();
  }

  // Item rows are told apart by their name label, so a row reads "Sword:3". Only visible rows are
  // listed.
  static std::vector<std::string> ShownRows(const UIConsumeConfirmPopupWithItem& popup) {
    std::vector<std::string> rows;
    for (const UIConsumeItem* row : popup.listUiWealthCost)
      if (Shown(row)) rows.push_back(Text(row->nameLabel) + ":" + Text(row->countLabel));
    return rows;
  }

  // Reward data that stands for goods, the one kind the goods window accepts.
  static Item::RewardItemData Goods(GoodsType goods, int64_t count) {
    Item::RewardItemData reward;
    reward.Refresh(goods, count);
    return reward;
  }

  platform::LogCapture logs;
};

TEST_F(SpendWindowTest, ItemRowsShowAmountsOfOneOrMoreInOrderAndConfirmGivesTheCallersMap) {
  WithTemplate("UIConsumeConfirmPopupWithItem");
  std::vector<Answer> answers;
  // The sword goes in first although its number is higher, so a list sorted by number would fail
  // the check below. The entry between the two has no installed name, but with amount 0 it must
  // not reach a row.
  auto spend = Items({{kSword, 3}, {kPotion + 1, 0}, {kPotion, 12500}});
  UIConsumeConfirmPopupWithItem* popup = ShowAndWait(spend, answers);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->listUiWealthCost.size(), 4u);
  EXPECT_EQ(Text(popup->txtMessage), "Use?");
  // The map's order without a gap for the zero, the amounts in units.
  const std::vector<std::string> expected{"Sword:3", "Small Potion:" + StringManager::Instance()->GetDigitStringWithUnit(12500, 2)};
  EXPECT_EQ(ShownRows(*popup), expected);
  const UIConsumeItem* first = popup->listUiWealthCost[0];
  ASSERT_NE(first->icon, nullptr);
  ASSERT_NE(first->icon->Data(), nullptr);
  // The icon holds the plain number and count of the item, apart from the formatted label.
  EXPECT_EQ(first->icon->Data()->no, kSword);
  EXPECT_EQ(first->icon->Data()->count, 3);

  popup->OnBtnConfirm();
  Pass();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].confirmed);
  // Equal shared pointers mean the caller's own map came back, still with its zero entry.
  EXPECT_EQ(answers[0].spend, spend);
  EXPECT_EQ(answers[0].spend->size(), 3u);
  EXPECT_FALSE(manager->isActiveWidget<UIConsumeConfirmPopupWithItem>());
}

TEST_F(SpendWindowTest, ARowReusesItsRewardAndWritesEachFormat) {
  WithTemplate("UIConsumeConfirmPopupWithItem");
  std::vector<Answer> answers;
  UIConsumeConfirmPopupWithItem* popup = ShowAndWait(Items({{kPotion, 1}}), answers);
  ASSERT_NE(popup, nullptr);
  UIConsumeItem* row = popup->listUiWealthCost[0];
  ASSERT_TRUE(row->itemData.has_value());
  const Item::RewardItemData* made = &*row->itemData;
  struct Case {
    Format format;
    std::string text;
  };
  for (const Case& c : {Case{Format::Normal, "1234567"}, Case{Format::Comma, "1,234,567"},
                        Case{Format::Unit, StringManager::Instance()->GetDigitStringWithUnit(1234567, 2)}}) {
    // The row was opened with one potion. Each pass gives it the sword with another format, so the
    // name and the amount must both replace what was there.
    row->Refresh(kSword, 1234567, c.format);
    EXPECT_EQ(Text(row->countLabel), c.text);
  }
  EXPECT_EQ(&*row->itemData, made);
  EXPECT_EQ(Text(row->nameLabel), "Sword");
}

TEST_F(SpendWindowTest, TheItemPopupAnswersNoOnceForTheBackKeyTooManyEntriesAndAFailedCreation) {
  // No template anywhere: the creation fails, answers no and leaves the next Show free.
  const std::string folder = platform::Assets::ContentFolder();
  // The content folder is shared by the whole process. It is set back before the first ASSERT,
  // because a fatal failure leaves the test at once and would pass the wrong folder on to later
  // tests.
  platform::Assets::SetContentFolder(built + "/no such folder");
  std::vector<Answer> failed;
  EXPECT_EQ(ShowAndWait(Items({{kPotion, 1}}), failed), nullptr);
  platform::Assets::SetContentFolder(folder);
  // A flag left set would make the next Show, a few lines below, be ignored.
  EXPECT_FALSE(UIConsumeConfirmPopupWithItem::IsLoading());
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_FALSE(failed[0].confirmed);

  WithTemplate("UIConsumeConfirmPopupWithItem");
  std::vector<Answer> back;
  ASSERT_NE(ShowAndWait(Items({{kPotion, 1}}), back), nullptr);
  manager->OnEscapeKeyDown();
  Pass();
  // The popup has already closed by this second press, which must not add an answer.
  manager->OnEscapeKeyDown();
  Pass();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_FALSE(back[0].confirmed);
  EXPECT_EQ(back[0].spend, nullptr);

  // Five entries for four rows, zeros counted.
  std::vector<Answer> many;
  // Only two of the five entries have an amount and they would fit into four rows. The popup still
  // refuses, since it counts entries and not the rows it would show.
  ShowAndWait(Items({{1, 0}, {2, 0}, {3, 0}, {kPotion, 1}, {kSword, 1}}), many);
  Pass();
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "소비하는 재화의 개수가 UI가 표현 할 수 있는 개수보다 많습니다."));
  ASSERT_EQ(many.size(), 1u);
  EXPECT_FALSE(many[0].confirmed);
  EXPECT_FALSE(manager->isActiveWidget<UIConsumeConfirmPopupWithItem>());
}

// Both calls come before any frame, so the second one finds the creation of the first under way.
// It is dropped without a callback, and the message "a" shows whose data the popup kept.
TEST_F(SpendWindowTest, TwoShowsInAFrameOpenOneItemPopup) {
  WithTemplate("UIConsumeConfirmPopupWithItem");
  std::vector<Answer> first;
  std::vector<Answer> second;
  UIConsumeConfirmPopupWithItem::Show(SpendListItemInfo("a", Items({{kPotion, 1}})),
                                      [&](bool ok, std::shared_ptr<Spend> m) { first.push_back({ok, m}); });
  UIConsumeConfirmPopupWithItem::Show(SpendListItemInfo("b", Items({{kPotion, 2}})),
                                      [&](bool ok, std::shared_ptr<Spend> m) { second.push_back({ok, m}); });
  for (int i = 0; i < 10 && UIConsumeConfirmPopupWithItem::IsLoading(); ++i) Pass();
  int popups = 0;
  // Counts by type over the root, since asking for the active widget could not reveal a second
  // popup.
  for (UI::UIWidget* widget : manager->GetActiveWidgets(ui_test::Root::Main))
    popups += dynamic_cast<UIConsumeConfirmPopupWithItem*>(widget) != nullptr ? 1 : 0;
  EXPECT_EQ(popups, 1);
  UIConsumeConfirmPopupWithItem* popup = manager->GetActiveWidget<UIConsumeConfirmPopupWithItem>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->txtMessage), "a");
  popup->OnClickClose();
  Pass();
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
}

TEST_F(SpendWindowTest, TheGoodsWindowLoadsItsTemplateAndShowsNameCountAndDescription) {
  WithTemplate("GoodsDetailWIndow");
  // The loaded state is static and can remain from an earlier test, so it is reset before the
  // first Show.
  GoodsDetailWIndow::ResetLoaded();
  // Unlike the popups, this Show returns a routine that the scene has to start, and its handle
  // tells when the work is over.
  platform::RoutineHandle show = scene->StartRoutine(GoodsDetailWIndow::Show(Goods(GoodsType::Gold, 1234567)));
  for (int i = 0; i < 10 && show.IsRunning(); ++i) Pass();
  // The flag is still set after the routine has ended, so it does not tell when the window is
  // ready. Wait on the handle instead.
  EXPECT_TRUE(GoodsDetailWIndow::IsLoading());
  GoodsDetailWIndow* window = manager->GetActiveWidget<GoodsDetailWIndow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->nameLabel), "Gold");
  EXPECT_EQ(Text(window->countLabel), "1,234,567");
  EXPECT_EQ(Text(window->descriptionLabel), "Gold buys things.");
  ASSERT_NE(window->icon, nullptr);
  ASSERT_NE(window->icon->Data(), nullptr);
  EXPECT_EQ(window->icon->Data()->subType, static_cast<int32_t>(GoodsType::Gold));
  // The table keeps the text key for the goods, not the translated description. Showing Gem later
  // adds a second entry and leaves this one in place.
  EXPECT_EQ(window->descriptionTable.at(GoodsType::Gold), "shop_gold_tooltip");

  // An open window is refreshed, not opened twice.
  show = scene->StartRoutine(GoodsDetailWIndow::Show(Goods(GoodsType::Gem, 5)));
  for (int i = 0; i < 10 && show.IsRunning(); ++i) Pass();
  EXPECT_EQ(manager->GetActiveWidget<GoodsDetailWIndow>(), window);
  // The root is counted too, since an equal pointer alone would not rule out a second window.
  EXPECT_EQ(Open(ui_test::Root::Main).size(), 1u);
  EXPECT_EQ(Text(window->nameLabel), "Gem");
  EXPECT_EQ(window->descriptionTable.size(), 2u);
}

TEST_F(SpendWindowTest, TheGoodsWindowRefusesOtherDataAndGoodsWithoutANameKeyHaveNoDescription) {
  WithTemplate("GoodsDetailWIndow");
  GoodsDetailWIndow* window = manager->CreateWindow<GoodsDetailWIndow, Item::RewardItemData>(Goods(GoodsType::Gold, 7));
  ASSERT_NE(window, nullptr);
  int closeHooks = 0;
  window->SetOnClose([&] { ++closeHooks; });
  Item::RewardItemData sword;
  // The data has the type the window expects but describes an item, so the refusal rests on the
  // contents and not on the type inside std::any.
  sword.Refresh<Item::ItemInfo>(kSword, 1, false);
  window->Refresh(std::any(sword));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "parameter error! data is not goods"));
  // Refused data closes the window and runs the close hook once.
  EXPECT_EQ(closeHooks, 1);
  // Nothing filled: the gold stays.
  EXPECT_EQ(Text(window->countLabel), "7");

  // Goods without a name key give an empty text, and the failed lookup leaves no entry in the
  // table.
  EXPECT_EQ(window->GetGoodsDescription(GoodsType::None), "");
  EXPECT_FALSE(window->descriptionTable.contains(GoodsType::None));
}

}  // namespace
