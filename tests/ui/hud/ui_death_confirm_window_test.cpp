// The death window on a loaded sample field map, opened as the field opens it when the hero's death
// has finished: the countdown before the paid rebirth, the automatic rebirths of the hero's option,
// one request per opening, the back key, and what the rebirth save's answer does to the window.
#include "ui/hud/ui_death_confirm_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/player/zelra_statics.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/map_info.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/constant_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/stats/stat_type.h"
#include "platform/localization.h"
#include "platform/ui/label.h"

namespace {

using namespace battle_scene_test;

class UIDeathConfirmWindowTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    hero = user->CurrentHero();
    hero->wealth.Set(GoodsType::Gem, 1000);
    price = ConstantDataTable::RebirthGemPrice();
    ASSERT_GT(price, 0);
    // The sample's English texts, so that the rebirths-left line shows its number.
    UseSampleEnglishTexts();
    ASSERT_EQ(RemainText(3), "Auto rebirth 3");
    // The cloud save answers a frame later, as the platform's services do.
    net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
      saved.push_back(std::move(saveData));
      pending.push_back([completed, error = saveError] { completed(error); });
    };
  }
  // The next frame, with the saves asked so far answered, and one more for what follows.
  void Answer() {
    Frames(1);
    for (auto& answer : std::exchange(pending, {})) answer();
    Frames(1);
  }
  void TearDown() override {
    if (!keptWait.empty()) WaitRow()->init("resurrection_wait_time", "int", keptWait);
    BattleSceneTest::TearDown();
  }
  static ConstantData* WaitRow() {
    return const_cast<ConstantData*>(ConstantDataTable::Table()->GetValue("resurrection_wait_time"));
  }
  void SetWait(int seconds) {
    ASSERT_NE(WaitRow(), nullptr);
    if (keptWait.empty()) keptWait = WaitRow()->value_string();
    WaitRow()->init("resurrection_wait_time", "int", std::to_string(seconds));
  }
  void SetAutoRebirths(int count) { hero->optionInfo.Set(HeroConfigData::ConfigType::AutoResurrection, static_cast<float>(count)); }
  // The hero's death finishing on the field.
  UIDeathConfirmWindow* Die() {
    MyHero()->Data->RuntimeStat.Set(StatType::HP, 0);
    Field()->OnDeathFinishMyHero(MyHero());
    return Window();
  }
  static UIDeathConfirmWindow* Window() {
    UIDeathConfirmWindow* window = UI::UIManager::Instance()->GetActiveWidget<UIDeathConfirmWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  // Frames until the window's wait has run out.
  void RunOutTheWait(UIDeathConfirmWindow* window) {
    for (int i = 0; i < 2000 && window->Cooltime() > 0.0f; ++i) Frames(1);
  }
  std::string RemainText(int remain) const {
    return StringManager::Instance()->GetText("rebirth_number", false, {std::to_string(remain)});
  }

  HeroData* hero = nullptr;
  int64_t price = 0;
  std::string keptWait;
  std::vector<std::function<void()>> pending;
};

TEST_F(UIDeathConfirmWindowTest, TheWaitCountsDownThenThePaidButtonAsksOnce) {
  SetWait(5);
  SetAutoRebirths(0);
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  UIDeathConfirmWindow* window = Die();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->costLabel->text(), "- " + std::to_string(price));
  EXPECT_EQ(window->txtRemainAutoRebirthCount->text(), RemainText(0));
  EXPECT_TRUE(window->txtRemainAutoRebirthCount->node()->activeSelf());

  std::vector<std::string> shown{window->cooltimeLabel->text()};
  while (window->Cooltime() > 0.0f) {
    EXPECT_TRUE(window->cooltimeLockObj->activeSelf());
    window->OnClickPaidRebirth();
    ASSERT_FALSE(window->PaiedRebirthLock()) << "no request while the wait runs";
    Frames(1);
    if (shown.back() != window->cooltimeLabel->text()) shown.push_back(window->cooltimeLabel->text());
  }
  EXPECT_FALSE(window->cooltimeLockObj->activeSelf()) << "the lock goes in the tick the wait runs out";
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
            (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_FALSE(window->PaiedRebirthLock()) << "no automatic rebirth with the option at 0";
  EXPECT_EQ(ZELRA::ZELRAStatics::GetAutoRebirthCount(), 0);

  // The back key leaves it open; two quick presses spend the price once.
  UI::UIManager::Instance()->OnEscapeKeyDown();
  Frames(1);
  EXPECT_EQ(Window(), window);
  const size_t savesBefore = saved.size();
  window->OnClickPaidRebirth();
  window->OnClickPaidRebirth();
  EXPECT_TRUE(window->PaiedRebirthLock());
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price);
  Answer();
  EXPECT_EQ(saved.size(), savesBefore + 1);
  EXPECT_EQ(Window(), nullptr) << "a successful rebirth save closes the window";
  EXPECT_GT(MyHero()->Data->RuntimeStat.Get(StatType::HP), 0.0);
}

TEST_F(UIDeathConfirmWindowTest, AutomaticRebirthsRunAsTheWaitEndsWhileTheOptionAllows) {
  SetWait(0);
  SetAutoRebirths(3);
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  ASSERT_EQ(ZELRA::ZELRAStatics::GetAutoRebirthCount(), 0);
  // With no wait the automatic rebirth asks as the window opens.
  UIDeathConfirmWindow* window = Die();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtRemainAutoRebirthCount->text(), RemainText(2)) << "counted after its own rebirth";
  EXPECT_TRUE(window->PaiedRebirthLock());
  EXPECT_EQ(ZELRA::ZELRAStatics::GetAutoRebirthCount(), 1);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price);
  Answer();
  ASSERT_EQ(Window(), nullptr);

  SetWait(2);
  window = Die();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtRemainAutoRebirthCount->text(), RemainText(2));
  EXPECT_FALSE(window->PaiedRebirthLock());
  RunOutTheWait(window);
  EXPECT_TRUE(window->PaiedRebirthLock());
  EXPECT_EQ(ZELRA::ZELRAStatics::GetAutoRebirthCount(), 2);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - 2 * price);
  Answer();
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(UIDeathConfirmWindowTest, ShortGemsOnTheAutomaticPathLeaveTheWindowReady) {
  SetWait(0);
  SetAutoRebirths(1);
  hero->wealth.Set(GoodsType::Gem, price - 1);
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UIDeathConfirmWindow* window = Die();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->PaiedRebirthLock());
  EXPECT_EQ(ZELRA::ZELRAStatics::GetAutoRebirthCount(), 1) << "the counter has gone up all the same";
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), price - 1);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), StringManager::Instance()->GetText("not_enough_gem"));
}

// A rebirth that cannot be saved does not happen: the gems come back, the toast says so, and the
// paid button works again, so a retry pays once; the town button stays the other way out.
TEST_F(UIDeathConfirmWindowTest, AFailedSaveGivesTheGemsBackAndTheWindowAsksAgain) {
  SetWait(0);
  SetAutoRebirths(0);
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  const std::string failed = StringManager::Instance()->GetText(TextKey::ERROR_REQUEST_FAIL_FORMAT, false, {"save"});
  UIDeathConfirmWindow* window = Die();
  ASSERT_NE(window, nullptr);
  saveError = "down";
  window->OnClickPaidRebirth();
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price);
  Answer();
  EXPECT_EQ(Window(), window);
  EXPECT_FALSE(window->PaiedRebirthLock());
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000);
  EXPECT_EQ(MyHero()->Data->RuntimeStat.Get(StatType::HP), 0.0);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), failed);

  saveError.reset();
  const size_t savesBefore = saved.size();
  window->OnClickPaidRebirth();
  Answer();
  EXPECT_EQ(saved.size(), savesBefore + 1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price) << "paid once";
  EXPECT_GT(MyHero()->Data->RuntimeStat.Get(StatType::HP), 0.0);

  window = Die();
  ASSERT_NE(window, nullptr);
  saveError = "down";
  window->OnClickPaidRebirth();
  Answer();
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price);
  window->OnClickTownRebirth();
  EXPECT_EQ(BattleScene::loadMapType, MapType::Town);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Field()->CurrentMapData()->type, MapType::Town);
  EXPECT_EQ(Window(), nullptr) << "the scene change closes it";
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 1000 - price);
}

}  // namespace
