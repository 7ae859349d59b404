// The offline reward over the sample saved player and the sample content: what the time away pays,
// the expectations of drop groups in single precision, the grant, the save and the popup.
#include "ui/windows/dungeon/offline_reward_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/plain_game_scene.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_status.h"
#include "model/items/drop_table.h"
#include "model/player/user_data_fixture.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/template_asset.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"

namespace {

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using Rewards = std::vector<std::pair<int32_t, int64_t>>;

Rewards Listed(const std::vector<Item::RewardItemData>& rewards) {
  Rewards listed;
  for (const auto& reward : rewards) listed.emplace_back(reward.no, reward.count);
  return listed;
}

Rewards Listed(const OfflineRewardPopup::RewardMap& rewards) {
  Rewards listed;
  for (const auto& [no, reward] : rewards) listed.emplace_back(no, reward.count);
  return listed;
}

class OfflineRewardTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    OfflineRewardPopup::Reset();
    user->LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
    user->info.offlineTime = user_data_test::kSampleNoon - 3600;
    network = NetworkManager::Instance();
    network->setUserData(user);
    network->InitializeCombatStat();
    // The cloud save answers at once, or with the error of the test.
    network->cloudSave = [this](nlohmann::ordered_json document, NetworkManager::CloudSaveCompleted completed) {
      ++saves;
      lastSave = std::move(document);
      completed(saveError);
    };
  }
  void TearDown() override {
    OfflineRewardPopup::Reset();
    BuffController::ResetTime();
  }

  // The time away paid out; the callback's answer (none when it was not called).
  std::optional<bool> Pay(int64_t away) {
    user->offlineSeconds = away;
    std::optional<bool> answer;
    OfflineRewardPopup::RewardProcess(user, network->GetLastStat(), [&answer](bool ok) { answer = ok; });
    Frames(2);
    return answer;
  }

  NetworkManager* network = nullptr;
  int saves = 0;
  std::optional<nlohmann::ordered_json> lastSave;
  std::optional<std::string> saveError;
};

TEST_F(OfflineRewardTest, BelowThreeMinutesNothingIsPaidButTheTimeIsConsumed) {
  user->offlineNewItemSeconds = 5000;
  platform::LogCapture logs;
  EXPECT_EQ(Pay(179), std::optional<bool>(true));
  EXPECT_EQ(user->offlineSeconds, 0);
  EXPECT_EQ(user->offlineNewItemSeconds, 0);
  EXPECT_FALSE(OfflineRewardPopup::Data().has_value());
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "OfflineReward::오프라인 보상 시간 미달로 보상 없음"));
}

// The sample player's viability holds map 101: slimes (experience 10) with the king slime (1000)
// as boss; three monsters spawn every 6 s and one boss every 600 s.
TEST_F(OfflineRewardTest, TheTimeAwayPaysTheExpectedDropsOfTheMapItsViabilityHolds) {
  struct Case {
    int64_t away;
    int64_t paid;
    Rewards normal;
    Rewards boss;
  };
  const int32_t exp = 10023;  // the item row of goods Exp
  const std::vector<Case> cases = {
      // 90 monsters, no boss: weighted rows below 1 pay nothing.
      {180, 180, {{10001, 1350}, {10003, 6}, {10013, 6}, {10022, 2}, {10004, 1}, {10014, 1}, {exp, 900}}, {}},
      // 1800 monsters and 6 bosses; a fixed-amount row (maximum 0) expects its minimum.
      {3600,
       3600,
       {{10001, 27000}, {10003, 135}, {10013, 135}, {10022, 54}, {22001, 14}, {22002, 10}, {22003, 7}, {22004, 3},
        {10004, 36}, {10014, 36}, {10026, 18}, {exp, 18000}},
       {{10001, 90}, {10003, 2}, {10013, 2}, {10022, 1}, {22001, 2}, {22002, 1}, {22003, 1}, {exp, 6000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    OfflineRewardPopup::Reset();
    saves = 0;
    const int64_t goldBefore = hero().wealth.gold;
    EXPECT_EQ(Pay(c.away), std::optional<bool>(true));
    // Both lists are paid: item 10001 is gold.
    int64_t gold = 0;
    for (const auto& [no, count] : c.normal) gold += no == 10001 ? count : 0;
    for (const auto& [no, count] : c.boss) gold += no == 10001 ? count : 0;
    EXPECT_EQ(hero().wealth.gold, goldBefore + gold);
    ASSERT_TRUE(OfflineRewardPopup::Data().has_value());
    const OfflineRewardPopup::UIData& data = *OfflineRewardPopup::Data();
    EXPECT_EQ(data.battleMapNo, 101);
    EXPECT_EQ(data.offlineBattleTime, c.paid);
    EXPECT_EQ(data.lastSaveTime, user_data_test::kSampleNoon - 3600);
    EXPECT_EQ(Listed(data.rewards), c.normal);
    EXPECT_EQ(Listed(data.bossRewards), c.boss);
    EXPECT_EQ(saves, 1);
  }
}

TEST_F(OfflineRewardTest, TwentyHoursPayFourteenAndTheExperienceIsGranted) {
  const uint64_t expBefore = hero().exp;
  const int32_t levelBefore = hero().level;
  EXPECT_EQ(Pay(20 * 3600), std::optional<bool>(true));
  ASSERT_TRUE(OfflineRewardPopup::Data().has_value());
  const OfflineRewardPopup::UIData& data = *OfflineRewardPopup::Data();
  EXPECT_EQ(data.offlineBattleTime, 50400);
  // 25200 monsters at 10 and 84 bosses at 1000, each list's experience last.
  EXPECT_EQ(Listed(data.rewards).front(), (std::pair<int32_t, int64_t>{10001, 378000}));
  EXPECT_EQ(Listed(data.rewards).back(), (std::pair<int32_t, int64_t>{10023, 252000}));
  EXPECT_EQ(Listed(data.bossRewards).back(), (std::pair<int32_t, int64_t>{10023, 84000}));
  // The 336000 points carry the sample hero from its level and experience to these.
  EXPECT_EQ(levelBefore, 42);
  EXPECT_EQ(expBefore, 18250u);
  EXPECT_EQ(hero().level, 52);
  EXPECT_EQ(hero().exp, 23140u);
}

// The login's order: the server time and the buff clock, then the saved document, then the combat
// power with the buffs running. The sample's power buff (1500 s left) raises damage, which barely
// moves this hero's combat power; here its first bonus is MaxHP +500 instead (+100 combat power).
TEST_F(OfflineRewardTest, TheStatsAfterTheRewardCountTheBuffsRunningAtTheServerTime) {
  network->UpdateServerTime(user_data_test::kSampleNoon);
  BuffController::IntializeTime(user_data_test::kSampleNoon);
  user->LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
  ASSERT_TRUE(hero().buffs.contains(45));
  const BuffInfo* power = TableManager::Instance()->Get<BuffInfo>(45);
  ASSERT_NE(power, nullptr);
  ASSERT_FALSE(power->Conditions().empty());
  auto* bonus = const_cast<BuffConditionInfo*>(power->Conditions().front());
  ASSERT_EQ(bonus->type, BuffConditionType::StatBonus);
  bonus->subType = BuffConditionSubType::MaxHP;
  bonus->value = 500;
  hero().RuntimeStat.Refresh(&hero(), nullptr);
  const int64_t plain = hero().RuntimeStat.Combat;
  network->InitializeCombatStat();
  const int64_t buffed = network->GetLastStat()->Combat;
  ASSERT_GT(buffed, plain);

  // A save already on its way holds the reward's save back, so that the reward's marks can be read.
  std::vector<NetworkManager::CloudSaveCompleted> held;
  network->cloudSave = [&](nlohmann::ordered_json document, NetworkManager::CloudSaveCompleted completed) {
    lastSave = std::move(document);
    held.push_back(std::move(completed));
  };
  const SaveType sheetPart[] = {SaveType::userSheet};
  network->RequestSaveData(true, nullptr, sheetPart);
  ASSERT_EQ(held.size(), 1u);

  const int32_t levelBefore = hero().level;
  user->offlineSeconds = 180;
  std::optional<bool> answer;
  OfflineRewardPopup::RewardProcess(user, network->GetLastStat(), [&answer](bool ok) { answer = ok; });
  ASSERT_EQ(hero().level, levelBefore) << "a level gained would change the combat power anyway";
  EXPECT_EQ(hero().RuntimeStat.Combat, buffed);
  EXPECT_TRUE(network->SaveUserSheetTypeList().Contains(UserSheetType::exp));
  EXPECT_FALSE(network->SaveUserSheetTypeList().Contains(UserSheetType::combatPower)) << "it did not change";

  // The reward's own save writes the buffed combat power.
  held[0](std::nullopt);
  Frames(2);
  ASSERT_EQ(held.size(), 2u);
  held[1](std::nullopt);
  Frames(2);
  EXPECT_EQ(answer, std::optional<bool>(true));
  ASSERT_TRUE(lastSave.has_value());
  EXPECT_EQ((*lastSave)["data"]["userSheet"]["combatPower"], std::to_string(buffed));
}

TEST_F(OfflineRewardTest, AFailedSaveAnswersFalse) {
  saveError = "cloud save down";
  platform::LogCapture logs;
  EXPECT_EQ(Pay(3600), std::optional<bool>(false));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "offline reward save faile!!"));
  EXPECT_FALSE(OfflineRewardPopup::HasPendingCallback());
}

TEST_F(OfflineRewardTest, OnFinishRewardWithoutACallbackDoesNothing) {
  platform::LogCapture logs;
  OfflineRewardPopup::OnFinishReward(true);
  EXPECT_FALSE(logs.Contains(platform::LogLevel::Info, "OnFinishReward called"));
}

// Rows of a group made by hand (over items of the sample content): each row is floored on its own
// before the rows of one item merge.
TEST_F(OfflineRewardTest, EachRowIsFlooredBeforeRowsOfOneItemMerge) {
  const DropInfo always{1, 1, 10003, 10000, 2, 4};  // expects 3
  const DropInfo weighted{2, 1, 10003, 50, 1, 0};   // half of the weight, expects 1
  const DropInfo other{3, 1, 10013, 50, 6, 0};      // the other half, expects 6
  DropGroup group(1);
  group.Add(&always);
  group.Add(&weighted);
  group.Add(&other);
  struct Case {
    int32_t spawns;
    float rate;
    Rewards expected;
  };
  const std::vector<Case> cases = {
      {10, 1.0f, {{10003, 30 + 5}, {10013, 30}}},
      {10, 0.5f, {{10003, 15 + 2}, {10013, 15}}},  // a slot of 5000 halves every row
      {1, 0.2f, {{10013, 0}}},                     // 0.6 expected of 10013: nothing, row by row
      {10, 2.0f, {{10003, 30 + 5}, {10013, 30}}},  // above 1 counts as 1
      {10, 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    OfflineRewardPopup::RewardMap rewards;
    OfflineRewardPopup::GetReward(rewards, group, c.spawns, c.rate);
    Rewards expected;
    for (const auto& entry : c.expected)
      if (entry.second >= 1) expected.push_back(entry);
    EXPECT_EQ(Listed(rewards), expected);
  }
  // The same 0.6 twice, each floored: nothing.
  OfflineRewardPopup::RewardMap twice;
  OfflineRewardPopup::GetReward(twice, group, 1, 0.2f);
  OfflineRewardPopup::GetReward(twice, group, 1, 0.2f);
  EXPECT_TRUE(twice.empty());
}

class OfflineRewardPopupWindowTest : public OfflineRewardTest {
 protected:
  void SetUp() override {
    OfflineRewardTest::SetUp();
    RegisterContentTypes();
    ResourceManager* resources = ResourceManager::Instance();
    ResourceManager::ClearBuiltInPrefabs();
    std::string error;
    auto prefab = platform::ReadTemplateFile(
        table_test::BuiltContentFolder() + "/templates/prefab/window/battle/offline_reward_popup.json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress("OfflineRewardPopup"), std::move(prefab));
    auto tooltip = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/prefab/widget/tooltip.json", error);
    ASSERT_NE(tooltip, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress("UIToolTip"), std::move(tooltip));
    uiRoot = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "UIRoot", "components": [{"type": "Canvas"},
        {"type": "UIManager", "widgetRoots": [{"name": "Main", "type": 5, "root": "Main"}]}],
        "children": [{"name": "Main"}]})"));
    platform::Instantiate(*uiRoot, nullptr);
    scene = engine->CreateNode("Battle")->AddComponent<PlainGameScene>(GameScene::SceneType::Battle);
  }
  void TearDown() override {
    platform::LocalizationSettings::SetInstance(nullptr);
    ResourceManager::ClearBuiltInPrefabs();
    OfflineRewardTest::TearDown();
  }

  OfflineRewardPopup* Shown() { return UIManager::Instance()->GetActiveWidget<OfflineRewardPopup>(); }

  std::unique_ptr<platform::SceneNode> uiRoot;
  PlainGameScene* scene = nullptr;
};

TEST_F(OfflineRewardPopupWindowTest, ThePopupShowsOncePerRewardAndClosesWithoutOne) {
  OfflineRewardPopup::CheckShow(scene);
  Frames(3);
  EXPECT_EQ(Shown(), nullptr) << "nothing waits to be shown";

  ASSERT_EQ(Pay(20 * 3600), std::optional<bool>(true));
  OfflineRewardPopup::CheckShow(scene);
  Frames(6);
  OfflineRewardPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->offlineTimeLabel->text(), StringManager::Instance()->GetText("off_time", false, {"14:00"}));
  popup->OnClickClose();
  UIManager::Instance()->OnUpdate(0.0f);
  Frames(2);
  EXPECT_FALSE(OfflineRewardPopup::Data().has_value()) << "shown once";
  OfflineRewardPopup::CheckShow(scene);
  Frames(3);
  EXPECT_EQ(Shown(), nullptr);

  // Opened by hand without a reward, it closes at once.
  UIManager::Instance()->CreateWidget<OfflineRewardPopup>(scene);
  UIManager::Instance()->OnUpdate(0.0f);
  Frames(1);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(OfflineRewardPopupWindowTest, TheTwoListsShowTheRewardsInOrderOnReusedIcons) {
  ASSERT_EQ(Pay(20 * 3600), std::optional<bool>(true));
  ASSERT_TRUE(OfflineRewardPopup::Data().has_value());
  const OfflineRewardPopup::UIData data = *OfflineRewardPopup::Data();
  ASSERT_FALSE(data.rewards.empty());
  OfflineRewardPopup::CheckShow(scene);
  Frames(6);
  OfflineRewardPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  struct Case {
    UI::RewardItemScroll* list;
    const std::vector<Item::RewardItemData>* rewards;
  };
  for (const Case& c : {Case{popup->normalRewardScroll, &data.rewards}, Case{popup->bossRewardScroll, &data.bossRewards}}) {
    ASSERT_NE(c.list, nullptr);
    ASSERT_NE(c.list->Data(), nullptr);
    EXPECT_EQ(c.list->Data()->size(), c.rewards->size());
    // One line of the list is in view.
    const size_t visible = std::min(c.rewards->size(), static_cast<size_t>(c.list->ColumnCount()));
    ASSERT_EQ(c.list->ActiveCount(), visible);
    for (int32_t index : c.list->ActiveIndexes()) {
      const UIRewardIcon* icon = c.list->ActiveItem(index);
      ASSERT_NE(icon->Data(), nullptr);
      EXPECT_EQ(icon->Data()->no, (*c.rewards)[static_cast<size_t>(index)].no);
      EXPECT_EQ(icon->Data()->count, (*c.rewards)[static_cast<size_t>(index)].count);
    }
  }
  // A new reward process leaves the shown rows alone.
  OfflineRewardPopup::Reset();
  EXPECT_EQ(popup->normalRewardScroll->Data()->size(), data.rewards.size());
}

TEST_F(OfflineRewardPopupWindowTest, TheInfoButtonPopsTheExplanationUnderThePivotForTheTooltipTime) {
  ASSERT_EQ(Pay(3600), std::optional<bool>(true));
  OfflineRewardPopup::CheckShow(scene);
  Frames(6);
  OfflineRewardPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->tooltipPivot, nullptr);
  auto* info = UI::FindPart<platform::Button>(popup->node(), "btnInfo");
  ASSERT_NE(info, nullptr);
  // The sample texts, in English.
  auto localization = platform::LocalizationSettings::FromContentFolder(table_test::BuiltContentFolder());
  ASSERT_NE(localization, nullptr);
  localization->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
  platform::LocalizationSettings::SetInstance(std::move(localization));
  platform::LocalizationSettings::Instance().InitializationOperation();
  platform::LocalizationSettings::Instance().SetSelectedLocale(platform::LocalizationSettings::Instance().GetLocale("en"));
  Frames(1);
  const std::string text = StringManager::Instance()->GetText("offline_tooltip");
  EXPECT_EQ(text, "Rewards are gathered while you are away.");

  EXPECT_TRUE(info->Click());
  UIToolTip* tooltip = UIManager::Instance()->GetActiveWidget<UIToolTip>();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->titleLabel->text(), "");
  EXPECT_EQ(tooltip->contentLabel->text(), text);
  // Its root sits the pivot's height below the pivot.
  const platform::SceneNode* pivot = popup->tooltipPivot;
  const float h = pivot->GetComponent<platform::RectTransform>()->rect().height;
  ASSERT_GT(h, 0.0f);
  const platform::Vector3 expected = pivot->TransformPoint({0.0f, -h, 0.0f});
  const platform::Vector3 placed = tooltip->root->node()->position();
  EXPECT_FLOAT_EQ(placed.x, expected.x);
  EXPECT_FLOAT_EQ(placed.y, expected.y);
  EXPECT_FLOAT_EQ(tooltip->RemainTime(), 3.0f) << "the sample tooltip time";

  // A second tap keeps the one tooltip and restarts its time; it closes once the time is out.
  UIManager* manager = UIManager::Instance();
  manager->OnUpdate(1.0f);
  EXPECT_FLOAT_EQ(tooltip->RemainTime(), 2.0f);
  EXPECT_TRUE(info->Click());
  EXPECT_EQ(manager->GetActiveWidget<UIToolTip>(), tooltip);
  EXPECT_FLOAT_EQ(tooltip->RemainTime(), 3.0f);
  manager->OnUpdate(2.5f);
  EXPECT_EQ(manager->GetActiveWidget<UIToolTip>(), tooltip);
  manager->OnUpdate(0.5f);
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->GetActiveWidget<UIToolTip>(), nullptr);
  EXPECT_EQ(tooltip->contentLabel->text(), "") << "parked empty";
}

}  // namespace
