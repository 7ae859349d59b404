/*
 * Checks the game-wide helpers of ZELRAStatics, the hero's option list and the return to the title
 * after a fatal condition. Much of what is tested is static state that outlives a single test,
 * such as the resurrection count, the application version and the review counters, so cases reset
 * what they touch. The return to the title leaves a reason that is never cleared, and therefore
 * runs in a child process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "app/scenes/title_scene.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "model/player/zelra_statics.h"
#include "model/items/item_type.h"
#include "model/player/hero_data.h"
#include "platform/services/application.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/services/review_service.h"
#include "test_paths.h"
#include "ui/framework/ui_manager.h"

namespace {

using ConfigType = HeroConfigData::ConfigType;
using ZELRA::ZELRAStatics;

// Reads the remaining count before each attempt to add one, so the two lists show the state before
// and the answer of the same step.
TEST(AppStaticsTest, TheOptionBoundsTheAutomaticResurrections) {
  HeroData hero;
  hero.optionInfo.Set(ConfigType::AutoResurrection, 2.0f);
  std::vector<int> remain;
  std::vector<bool> added;
  for (int i = 0; i < 3; ++i) {
    remain.push_back(ZELRAStatics::GetRemainResurrectionCount(&hero));
    added.push_back(ZELRAStatics::AddResurrectionCount(&hero));
  }
  // With the option at 2, the first two attempts are granted and the third is refused.
  EXPECT_EQ(remain, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(added, (std::vector<bool>{true, true, false}));
  // The refused third attempt did not raise the count; it would read 3 otherwise.
  EXPECT_EQ(ZELRAStatics::GetAutoRebirthCount(), 2);
  EXPECT_EQ(ZELRAStatics::GetRemainResurrectionCount(&hero), 0);

  // Setting the option starts the count again, as a new battle scene does.
  hero.optionInfo.Set(ConfigType::AutoResurrection, 1.5f);
  EXPECT_EQ(ZELRAStatics::GetAutoRebirthCount(), 0);
  // A fractional option counts by its whole part: 1.5 allows one resurrection.
  EXPECT_EQ(ZELRAStatics::GetRemainResurrectionCount(&hero), 1);
  EXPECT_TRUE(ZELRAStatics::AddResurrectionCount(&hero));
  EXPECT_FALSE(ZELRAStatics::AddResurrectionCount(&hero));  // 1.5 < 2
  // The count is shared by all heroes, so it is put back to 0 before the next hero is checked.
  ZELRAStatics::ResetResurrctionCount();

  HeroData unset;  // the option reads 0 until written
  EXPECT_EQ(ZELRAStatics::GetRemainResurrectionCount(&unset), 0);
  // An option of 0 refuses the very first attempt and leaves the count untouched.
  EXPECT_FALSE(ZELRAStatics::AddResurrectionCount(&unset));
  EXPECT_EQ(ZELRAStatics::GetAutoRebirthCount(), 0);
}

TEST(AppStaticsTest, WritingAnOptionGrowsTheListWithFillers) {
  HeroConfigData options;
  // Reading an unset option gives that option's own default, not one common value.
  EXPECT_EQ(options[ConfigType::AutoHpPotion], 0.75f);  // unset values
  EXPECT_EQ(options[ConfigType::CameraOrthographicSize], 500.0f);
  EXPECT_EQ(options.GetAutoResurrectionCount(), 0);
  options.Set(ConfigType::SkillEffect, 2.0f);
  options.Set(ConfigType::CameraOrthographicSize, 700.0f);
  // Index 3 holds the 2 written for SkillEffect and index 7 the 700 written for
  // CameraOrthographicSize. The other six entries were never written and are fillers: 1, except
  // for the 0 at index 6.
  EXPECT_EQ(options.listConfig, (std::vector<float>{1, 1, 1, 2, 1, 1, 0, 700}));
  options.Set(ConfigType::None, 3.0f);  // no entry: refused
  // Still eight entries, so the refused write neither added nor removed one.
  EXPECT_EQ(options.listConfig.size(), 8u);
  HeroConfigData copy;
  options.CopyTo(copy);
  EXPECT_EQ(copy.listConfig, options.listConfig);
}

TEST(AppStaticsTest, SubTypeListsAreTheKindsValuesAscending) {
  using V = std::vector<int32_t>;
  // The lists are compared in full, so a new sub type of one of these kinds has to be added here
  // too.
  EXPECT_EQ(ZELRAStatics::GetListSubType(ItemType::Armor), (V{0, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(ZELRAStatics::GetListSubType(ItemType::Goods), V{0});
  EXPECT_EQ(ZELRAStatics::GetListSubType(ItemType::Boot), (V{0, 29}));
  // Unlike the other lists here, the one for stones has no 0.
  EXPECT_EQ(ZELRAStatics::GetListSubType(ItemType::Stone), (V{39, 40, 41}));
  EXPECT_EQ(ZELRAStatics::GetListSubType(ItemType::SubWeapon), (V{0, 1, 2, 3, 4, 8, 9, 12, 13, 14, 15, 16, 17}));
  // Cached: the same list every time.
  EXPECT_EQ(&ZELRAStatics::GetListSubType(ItemType::Armor), &ZELRAStatics::GetListSubType(ItemType::Armor));
}

TEST(AppStaticsTest, SlotNamesAreTheNamesOfTheItemTypesWornThere) {
  // Slots that take the same kind of item share one name, whatever their number.
  EXPECT_EQ(ZELRAStatics::ToTextName(EquipSlot::Accessory2), ZELRAStatics::ToTextName(EquipSlot::Accessory1));
  EXPECT_EQ(ZELRAStatics::ToTextName(EquipSlot::Stone6), ZELRAStatics::ToTextName(EquipSlot::Usable1));
  // The unequal pairs guard against a lookup that gives every slot the same text.
  EXPECT_NE(ZELRAStatics::ToTextName(EquipSlot::Weapon), ZELRAStatics::ToTextName(EquipSlot::SubWeapon));
  EXPECT_NE(ZELRAStatics::ToTextName(EquipSlot::Boot), ZELRAStatics::ToTextName(EquipSlot::Usable2));
}

TEST(AppStaticsTest, TheVersionLabelAndTheStorePage) {
  platform::Application::SetVersion("2.3.4");
  EXPECT_EQ(ZELRAStatics::GetAppVersion(), "ver.2.3.4");
  // The version is process-wide, so the default is put back for later tests.
  platform::Application::SetVersion(platform::Application::kDefaultVersion);

  platform::Application::ClearOpenedUrls();
  // Called before a link is set, to get the built-in market address; the second call has to use
  // the link. This order matters because the link is kept once set.
  ZELRAStatics::GoStore();
  ZELRAStatics::SetStoreLink("https://store.example/app");
  ZELRAStatics::GoStore();
  EXPECT_EQ(platform::Application::openedUrls(),
            (std::vector<std::string>{"market://details?id=com.example.rpg", "https://store.example/app"}));
}

TEST(AppStaticsTest, AReviewFlowIsLaunchedOnlyWhenTheRequestIsGranted) {
  // Starts the counters from 0, so the numbers below belong to this test alone.
  platform::ReviewService::Reset();
  ZELRAStatics::show_review();
  EXPECT_EQ(platform::ReviewService::requestCount(), 1);
  EXPECT_EQ(platform::ReviewService::launchCount(), 1);
  EXPECT_EQ(platform::ReviewService::lastLaunchedFlowId(), 1);

  // From here the request itself fails: it is still counted, but the launch count has to stay at
  // 1.
  platform::ReviewService::SetRequestAnswer(platform::ReviewErrorCode::ErrorRequestingFlow);
  ZELRAStatics::show_review();
  EXPECT_EQ(platform::ReviewService::requestCount(), 2);
  EXPECT_EQ(platform::ReviewService::launchCount(), 1);
  platform::ReviewService::Reset();
}

// The game from its title scene up to the main scene; then a fatal condition stores its reason and
// returns to the title. Returns what went wrong, empty when all went as the player should see it.
std::string ReturnToTheTitleWithAReason() {
  // A reason left from earlier would stop the first launch at the title, so the run gives up at
  // once.
  if (ZELRAStatics::GetRestartInfo()) return "a reason was pending before the run";
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::Assets::SetContentFolder(test_paths::BuildDir() + "/content");
  GameScenes::Register(engine);
  engine.LoadSceneAsync(GameScenes::TITLE);
  auto runUntil = [&](const std::function<bool()>& done) {
    // Runs at most 900 frames, which is 15 seconds of game time at 60 per second. The condition is
    // asked once more after the loop, so a state reached in the last frame still counts.
    for (int i = 0; i < 900 && !done(); ++i) engine.RunFrame(1.0f / 60.0f);
    return done();
  };
  if (!runUntil([] { return GameSceneManager::HasInstance() && GameSceneManager::Instance()->CurrentScene(); }))
    return "the first launch did not reach the main scene";
  // The title scene's own notice.
  auto notice = [&engine]() -> UISystemNoticePopup* {
    auto* title = engine.FindObjectOfType<ZELRA::UI::TitleScene>(true);
    // Gives the popup only while it is enabled, so null covers a missing title scene, a missing
    // popup and a hidden one alike.
    return title != nullptr && title->noticePopup != nullptr && title->noticePopup->Enable() ? title->noticePopup : nullptr;
  };
  if (notice() != nullptr) return "a notice was up before the return";

  // Stored before GoTitle, so the reason is already there when the title scene starts again.
  ZELRAStatics::SetRestartInfo({"Ban", "Your account is banned"});
  GameSceneManager::GoTitle();
  if (!runUntil([&notice] { return notice() != nullptr; })) return "no notice after the return";
  // Two more seconds of frames give a launch that wrongly goes on the time to show itself in the
  // checks below.
  for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);

  // From here problems are gathered instead of returned, so one run reports them all; only a
  // vanished notice ends it early, since its labels could not be read.
  std::string wrong;
  UISystemNoticePopup* shown = notice();
  if (shown == nullptr) return "the notice went away";
  if (shown->TitleLabel()->text() != "Ban" || shown->MessageLabel()->text() != "Your account is banned")
    wrong += "the notice shows \"" + shown->TitleLabel()->text() + " / " + shown->MessageLabel()->text() + "\"; ";
  // The player must have no way to dismiss the notice, so both buttons have to be hidden.
  if (shown->OkButton()->node()->activeSelf() || shown->CancelButton()->node()->activeSelf())
    wrong += "the notice has a button; ";
  // The launch stops on the notice: the game proper is not brought up again.
  if (engine.activeSceneName() != GameScenes::TITLE) wrong += "the active scene is " + engine.activeSceneName() + "; ";
  if (engine.FindLoadedScene(GameScenes::LOADING) != nullptr) wrong += "the loading scene was added again; ";
  if (GameSceneManager::HasInstance() && GameSceneManager::Instance()->CurrentScene() != nullptr)
    wrong += "a scene is driven; ";
  // The reason stays for the rest of the process.
  const auto& info = ZELRAStatics::GetRestartInfo();
  // Showing the notice must not use up the stored reason.
  if (!info || info->title != "Ban" || info->message != "Your account is banned") wrong += "the reason changed; ";
  return wrong;
}

TEST(AppStaticsDeathTest, AReturnToTheTitleShowsTheStoredReasonAndStopsThere) {
  // In a child process: nothing clears the reason, and the other tests of this binary need none.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's exit code carries the result: 0 when the returned text is empty, 1 otherwise. The
  // text goes to stderr because the parent process cannot see the child's string.
  EXPECT_EXIT(
      {
        const std::string wrong = ReturnToTheTitleWithAReason();
        std::fprintf(stderr, "%s\n", wrong.c_str());
        std::exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
