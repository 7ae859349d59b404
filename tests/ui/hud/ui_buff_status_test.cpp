// The buff strip made from its template part over the hero of a loaded sample field map: the row
// follows the hero's running buffs, the icons count their seconds down and show the buff's tooltip.
#include "ui/hud/ui_buff_status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/player/character_data.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "test_paths.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/ui_buff_icon.h"

namespace {

using namespace battle_scene_test;

constexpr int kSpeed = 43, kExp = 44, kPower = 45, kRebirth = 20007, kOnline = 30001, kHeal = 40002;

class UIBuffStatusTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    BuffController::IntializeTime(1'800'000'000);
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    ASSERT_NE(MyHero(), nullptr);
    MyHero()->Data->buffs.clear();
    std::string error;
    prefab = platform::ReadTemplateFile(test_paths::SourceDir() + "/content/templates/part/buff_status.json", error);
    ASSERT_NE(prefab, nullptr) << error;
    platform::SceneNode* made = platform::Instantiate(*prefab, engine->CreateNode("HeroPanel"));
    strip = made != nullptr ? made->GetComponent<UIBuffStatus>() : nullptr;
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->pool, nullptr);
  }
  void TearDown() override {
    BattleSceneTest::TearDown();
    BuffController::ResetTime();
  }

  // A buff in the hero's saved set with that many seconds left.
  static void Give(CharacterData* data, int no, double seconds) {
    BuffData buff;
    buff.no = no;
    buff.level = 1;
    buff.startTime = BuffController::GetNowTicks();
    buff.endTime = buff.startTime + std::llround(seconds * static_cast<double>(BuffController::TICKS_PER_SECOND));
    data->buffs.insert_or_assign(no, buff);
  }
  void Give(int no, double seconds) { Give(MyHero()->Data, no, seconds); }
  platform::Vector2Int Payload(int no) const { return {MyHero()->RuntimeID(), no}; }

  // The row on screen, left to right: buff number and label.
  std::vector<std::pair<int, std::string>> Row() const {
    std::vector<std::pair<int, std::string>> row;
    for (size_t i = 0; i < strip->iconRoot->childCount(); ++i) {
      const platform::SceneNode* child = strip->iconRoot->GetChild(i);
      if (!child->activeSelf()) continue;
      const auto* icon = child->GetComponent<UIBuffIcon>();
      if (icon != nullptr) row.emplace_back(icon->Data.no, icon->remainTimeLabel->text());
    }
    return row;
  }
  using Row_t = std::vector<std::pair<int, std::string>>;

  std::unique_ptr<platform::SceneNode> prefab;
  UIBuffStatus* strip = nullptr;
};

TEST_F(UIBuffStatusTest, ARefreshShowsTheRunningBuffsInTheSetsOrderAndLaterOnesAtTheEnd) {
  Give(kExp, 125);
  Give(kSpeed, 0);  // expired
  Give(kOnline, 0);
  MyHero()->Data->buffs[kOnline].endTime = BuffController::GetNowTicks() + BuffStatus::ONLINE_BUFF_TICKS;
  strip->Refresh(MyHero());
  EXPECT_EQ(Row(), (Row_t{{kExp, "02:05s"}, {kOnline, ""}}));
  // The picture comes from the battle atlas.
  const UIBuffIcon* first = strip->ActiveIcons().begin()->second;
  ASSERT_NE(first->icon->sprite(), nullptr);
  EXPECT_TRUE(first->icon->node()->activeSelf());

  Give(kPower, 9);
  strip->OnBuffStartEvent(Payload(kPower));
  strip->OnBuffStartEvent(Payload(kPower));  // repeated: no second icon
  EXPECT_EQ(Row(), (Row_t{{kExp, "02:05s"}, {kOnline, ""}, {kPower, "09s"}}));

  // An end for a buff not shown, and events of another character, change nothing.
  strip->OnBuffEndEvent(Payload(kSpeed));
  Give(kHeal, 5);
  strip->OnBuffStartEvent({MyHero()->RuntimeID() + 1, kHeal});
  strip->OnBuffEndEvent({MyHero()->RuntimeID() + 1, kExp});
  EXPECT_EQ(strip->ActiveIcons().size(), 3u);

  strip->OnBuffEndEvent(Payload(kExp));
  EXPECT_EQ(Row(), (Row_t{{kOnline, ""}, {kPower, "09s"}}));
  // A fresh refresh rebuilds the row from the set.
  strip->Refresh(MyHero());
  EXPECT_EQ(Row(), (Row_t{{kExp, "02:05s"}, {kOnline, ""}, {kPower, "09s"}, {kHeal, "05s"}}));
  strip->Refresh(nullptr);
  EXPECT_TRUE(Row().empty());
  EXPECT_EQ(strip->pool->Count(), 5);
}

TEST_F(UIBuffStatusTest, AStartForABuffTheOwnerDoesNotHoldOrOfNoKnownTypeShowsNothing) {
  strip->Refresh(MyHero());
  log.Clear();
  strip->OnBuffStartEvent(Payload(kSpeed));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "해당 버프 정보를 찾을 수 없습니다. buffNo: 43"));
  Give(99999, 30);  // no row: Unknown
  strip->OnBuffStartEvent(Payload(99999));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "buffType[Unknown] is undefined"));
  EXPECT_TRUE(strip->ActiveIcons().empty());
}

TEST_F(UIBuffStatusTest, TheTwoSwitchesChooseTheKindsShown) {
  struct Case {
    bool item, skill;
    Row_t row;
  };
  const Case cases[] = {
      {true, false, {{kSpeed, "30s"}, {kOnline, ""}}},
      {false, true, {{kRebirth, "05s"}}},
      {true, true, {{kSpeed, "30s"}, {kRebirth, "05s"}, {kOnline, ""}}},
  };
  Give(kSpeed, 30);
  Give(kRebirth, 5);
  Give(kOnline, 40);
  for (const Case& c : cases) {
    strip->showItemBuff = c.item;
    strip->showSkillBuff = c.skill;
    strip->Refresh(MyHero());
    EXPECT_EQ(Row(), c.row) << c.item << c.skill;
  }
}

TEST_F(UIBuffStatusTest, SixBuffsGrowThePoolPastItsFivePreparedIcons) {
  EXPECT_EQ(strip->pool->Count(), UIBuffStatus::BUFF_SIZE);
  for (int no : {kSpeed, kExp, kPower, kRebirth, kOnline, kHeal}) Give(no, 60);
  strip->Refresh(MyHero());
  EXPECT_EQ(Row().size(), 6u);
  EXPECT_EQ(strip->pool->Count(), 0);
  strip->Refresh(MyHero());
  EXPECT_EQ(Row().size(), 6u);
  strip->Refresh(nullptr);
  // The sixth icon stays in the grown pool.
  EXPECT_EQ(strip->pool->Count(), 6);
  Give(kSpeed, 10);
  strip->Refresh(MyHero());
  // An icon taken again shows only its new buff.
  const UIBuffIcon* icon = strip->ActiveIcons().begin()->second;
  EXPECT_EQ(icon->Data.no, kSpeed);
  EXPECT_EQ(icon->remainTimeLabel->text(), "10s");
}

TEST_F(UIBuffStatusTest, TheLabelIsRewrittenOnlyWhenTheWholeSecondsChange) {
  Give(kPower, 2.1);
  strip->Refresh(MyHero());
  UIBuffIcon* icon = strip->ActiveIcons().begin()->second;
  EXPECT_EQ(icon->remainTimeLabel->text(), "02s");
  EXPECT_EQ(icon->lastRemainTime, 2);
  // A mark in the label survives the frames of the same second.
  icon->remainTimeLabel->SetText("mark");
  Frames(3, 0.02f);
  strip->OnUpdate(0.06f);
  EXPECT_EQ(icon->remainTimeLabel->text(), "mark");
  Frames(6, 0.02f);  // 1.98 s left
  strip->OnUpdate(0.12f);
  EXPECT_EQ(icon->remainTimeLabel->text(), "01s");
  Frames(100, 0.02f);  // the time is up: the compact text of zero seconds is empty
  strip->OnUpdate(2.0f);
  EXPECT_EQ(icon->remainTimeLabel->text(), "");
  EXPECT_EQ(icon->lastRemainTime, 0);
  EXPECT_EQ(strip->ActiveIcons().size(), 1u);
  // A repeated buff moves its end time: the icon follows the set.
  Give(kPower, 7.5);
  strip->OnBuffStartEvent(Payload(kPower));
  strip->OnUpdate(0.0f);
  EXPECT_EQ(icon->remainTimeLabel->text(), "07s");
}

TEST_F(UIBuffStatusTest, ATapShowsTheBuffsTooltipAndAnOnlineBuffHasNoTimeLine) {
  Give(kSpeed, 75);
  Give(kOnline, 60);
  strip->Refresh(MyHero());
  const auto tap = [&](int no) -> std::pair<std::string, std::string> {
    strip->ActiveIcons().find(no)->second->GetComponent<platform::Button>()->Click();
    UIToolTip* tip = UI::UIManager::Instance()->GetActiveWidget<UIToolTip>();
    if (tip == nullptr) return {};
    return {tip->titleLabel->text(), tip->contentLabel->text()};
  };
  // The buff's name and description as the string manager gives them (their keys while no text
  // table is loaded), then the time left.
  using Tip = std::pair<std::string, std::string>;
  StringManager* strings = StringManager::Instance();
  EXPECT_EQ(tap(kSpeed), (Tip{"[" + strings->GetText("buff_name_43") + "]", strings->GetText("buff_desc_43") + "\n01:15"}));
  EXPECT_EQ(tap(kOnline), (Tip{"[" + strings->GetText("buff_name_30001") + "]", strings->GetText("buff_desc_30001") + "\n"}));
}

}  // namespace
