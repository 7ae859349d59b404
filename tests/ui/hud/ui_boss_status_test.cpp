// The boss status over a boss standing on a loaded sample field map: its labels, the layered bar
// of a 1000-HP boss layer by layer, a hit that drains it in a straight line, the boss's death and a
// boss that is not there, and a bar without a maximum.
#include "ui/hud/ui_boss_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/monster_data.h"
#include "core/string_manager.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/stats/stat_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_multi_color_hp_bar.h"

namespace {

using namespace battle_scene_test;
using platform::Color;
using platform::LogLevel;

// The bar's colours are compared exactly. kBlank has zero alpha and stands for no layer at all.
constexpr Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kBlank{0, 0, 0, 0};

// Loads a field map, summons its boss and opens the UIBossStatus on it by runtime ID. The tests
// then change the boss's HP, raise hit events or start its death, and follow how the status passes
// the new HP to its UIMultiColorHpBar. The bar keeps two values: Current jumps to the target at
// once, while AnimatedValue drains towards it over the frames. When the boss is dead or missing,
// the status closes only after that drain has ended.
class UIBossStatusTest : public BattleSceneTest {
 protected:
  // A field map with its boss standing at 1000 HP, the counter's automatic summon off.
  void SetUp() override {
    BattleSceneTest::SetUp();
    // Set before the load, so the option is already in force when the map starts and the only
    // summon is the one asked for below.
    user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoSpawnBoss, 0.0f);
    BattleScene* scene = LoadMap(MapType::Field, kField);
    ASSERT_NE(scene, nullptr);
    scene->OnClickSpawnBoss();
    // The summoned boss may take some frames to appear, so the live monsters are searched up to
    // 120 times. A frame runs only after a search that found nothing, which leaves the boss no
    // older than needed.
    for (int i = 0; i < 120 && boss == nullptr; ++i) {
      for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
        if (auto* data = dynamic_cast<MonsterData*>(c->Data); data != nullptr && data->IsBoss() && c->IsLive()) boss = c;
      if (boss == nullptr) Frames(1);
    }
    ASSERT_NE(boss, nullptr);
    // A fixed HP makes the expected numbers independent of the monster's own stats. It has to be
    // in place before a test opens the status.
    boss->Data->RuntimeStat.Set(StatType::HP, 1000.0);
  }
  // Opened as a spawning boss opens it: created asynchronously with its record.
  UIBossStatus* Open(int runtimeId, int level = 12) {
    UIBossStatus* opened = nullptr;
    // Kept apart from the pointer, so a callback that delivers null ends the wait too. Callers
    // check the result for null.
    bool done = false;
    UI::UIManager::Instance()->CreateWidgetAsync<UIBossStatus, UIBossStatus::BossUIData>(
        UIBossStatus::BossUIData{runtimeId, level, "map_name_101", 1234, 1000},
        [&](UIBossStatus* status) {
          opened = status;
          done = true;
        },
        Scene());
    for (int i = 0; i < 30 && !done; ++i) Frames(1);
    return opened;
  }
  static bool IsOpen(const UIBossStatus* status) {
    // The pointers are compared first, so status is dereferenced only while the manager still
    // lists it as the active widget.
    return UI::UIManager::Instance()->GetActiveWidget<UIBossStatus>() == status && status->IsActive();
  }
  // Raises the hit event alone, with an empty result, and takes no HP away. A test that wants a
  // drain lowers the boss's HP first; the event then makes the status read it.
  void Hit(int targetId) {
    ProjectileHitData hit;
    hit.targetID = targetId;
    hit.result = ProjectileHitData::HitResult{};
    BattleScene::HitMonsterChannel()->Raise(hit);
  }

  Character* boss = nullptr;
};

TEST_F(UIBossStatusTest, ShowsTheBossAtFullHpAndFollowsIt) {
  UIBossStatus* status = Open(boss->RuntimeID());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Boss(), boss);
  StringManager* texts = StringManager::Instance();
  EXPECT_EQ(status->bossNameLabel->text(), texts->GetText("nlevel", false, {"12"}) + "\n" + texts->GetText("map_name_101"));
  EXPECT_EQ(status->battleCombatLabel->text(), texts->GetText("combat") + " : 1,234");
  EXPECT_EQ(status->hpBar->countLabel->text(), "x10");
  EXPECT_EQ(status->hpBar->maxLabel->text(), "1,000");

  // Level 0 shows the name alone.
  status = UI::UIManager::Instance()->GetOrCreateWidget<UIBossStatus>(
      UIBossStatus::BossUIData{boss->RuntimeID(), 0, "map_name_101", 5, 1000});
  EXPECT_EQ(status->bossNameLabel->text(), texts->GetText("map_name_101"));
}

// One HP value with what the bar must show for it. The count is the number of whole layers and the
// fill is the rest: 250 HP in layers of 100 gives x2 and 50 / 100 = 0.5. On an exact multiple the
// colours stay those of the layer just used up, so 1000 counts x10 but shows the same pair as 950.
struct LayerCase {
  int64_t hp;
  std::string count;
  float fill;
  Color top, below;
};

TEST_F(UIBossStatusTest, TheBarStacksTenLayersOfAHundred) {
  UIBossStatus* status = Open(boss->RuntimeID());
  ASSERT_NE(status, nullptr);
  UIMultiColorHpBar* bar = status->hpBar;
  // The layer size is a tenth of the maximum: 1000 / 10 = 100.
  EXPECT_EQ(bar->Term(), 100);
  const std::vector<LayerCase> cases = {
      {1000, "x10", 0.0f, kRed, kGreen},  // an empty top slider over layer colour 8 in full
      {950, "x9", 0.5f, kRed, kGreen},    // half of colour 9 over colour 8
      {250, "x2", 0.5f, kGreen, Color{0, 0, 1, 1}},
      {100, "x1", 0.0f, kWhite, kBlank},
      {50, "x0", 0.5f, kWhite, kBlank},   // half a white layer over nothing
      {0, "x0", 0.0f, kBlank, kBlank},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.hp);
    // With true the bar takes the value at once; the checks below run without a frame in between.
    bar->Set(c.hp, true);
    EXPECT_EQ(bar->countLabel->text(), c.count);
    EXPECT_FLOAT_EQ(bar->hpSlider->value(), c.fill);
    EXPECT_EQ(bar->hpFillFg->color(), c.top);
    EXPECT_EQ(bar->hpFillBg->color(), c.below);
  }
  // Layers above ten repeat the colours.
  EXPECT_EQ(bar->GetColor(10), kWhite);
  // The index below the lowest layer is blank, which is why 50 HP has nothing behind its white
  // layer.
  EXPECT_EQ(bar->GetColor(-1), kBlank);
}

TEST_F(UIBossStatusTest, AHitDrainsTheBarInAStraightLineWithoutPassingTheTarget) {
  UIBossStatus* status = Open(boss->RuntimeID());
  ASSERT_NE(status, nullptr);
  UIMultiColorHpBar* bar = status->hpBar;
  boss->Data->RuntimeStat.Set(StatType::HP, 700.0);
  // An ID other than the boss's must be ignored, although the boss's HP has already dropped.
  Hit(boss->RuntimeID() + 1000);
  EXPECT_FALSE(bar->IsPlaying()) << "a hit on another monster";
  Hit(boss->RuntimeID());
  EXPECT_TRUE(bar->IsPlaying());
  EXPECT_EQ(bar->Current(), 700);

  std::vector<int64_t> shown;
  // The cap of 20 frames keeps a bar that never settles from hanging the test.
  for (int i = 0; i < 20 && bar->IsPlaying(); ++i) {
    Frames(1);
    shown.push_back(bar->AnimatedValue());
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 700);
  EXPECT_LE(shown.size(), 13u) << "done within 0.2 s";
  // 300 HP at 1500 HP a second takes 0.2 s, or 12 frames of 1/60 s; one frame either way allows
  // for rounding. The first frame takes off 1500 / 60 = 25 HP, hence the 975 below.
  EXPECT_GE(shown.size(), 11u);
  EXPECT_NEAR(static_cast<double>(shown.front()), 975.0, 1.0) << "1500 HP a second, cut to a whole number";
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
  for (const int64_t value : shown) EXPECT_GE(value, 700);
  EXPECT_TRUE(IsOpen(status)) << "the boss lives";
}

TEST_F(UIBossStatusTest, TheBossDeathDrainsToZeroAndCloses) {
  UIBossStatus* status = Open(boss->RuntimeID());
  ASSERT_NE(status, nullptr);
  boss->FinalAttackerID = MyHero()->RuntimeID();
  boss->OnStartDeathAction();
  // The status lets go of the boss within the death call itself, before another frame runs, and
  // the bar's target is zero from then on.
  EXPECT_EQ(status->Boss(), nullptr);
  EXPECT_EQ(status->hpBar->Current(), 0);
  Frames(3);
  EXPECT_TRUE(IsOpen(status)) << "the bar is still draining";
  // The boss's first clear slows the game down; the bar runs on the slowed UI time.
  int frames = 0;
  // Waits for the close instead of a fixed number of frames, because the slowed time stretches the
  // drain.
  while (IsOpen(status) && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(IsOpen(status));
  EXPECT_EQ(status->hpBar->AnimatedValue(), 0);
}

TEST_F(UIBossStatusTest, ABossThatIsNotThereDrainsAndCloses) {
  UIBossStatus* status = Open(boss->RuntimeID() + 1000);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Boss(), nullptr);
  EXPECT_TRUE(status->hpBar->IsPlaying());
  // 16 frames are about 0.27 s, enough for a 0.2 s drain at normal speed and the close after it.
  Frames(16);
  EXPECT_FALSE(IsOpen(status));
}

TEST_F(UIBossStatusTest, ABarWithoutAMaximumLogsAndCountsElevenLayers) {
  UIBossStatus* status = Open(boss->RuntimeID());
  ASSERT_NE(status, nullptr);
  UIMultiColorHpBar* bar = status->hpBar;
  // A zero maximum must not end up as a zero layer size. The bar falls back to 11 for both the
  // maximum and the term, so 0 HP still divides cleanly into x0 with a blank top layer.
  bar->Init(0, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "max is zero!! current: 0 max: 0"));
  EXPECT_EQ(bar->maxLabel->text(), "11");
  EXPECT_EQ(bar->Term(), 11);
  EXPECT_EQ(bar->countLabel->text(), "x0");
  EXPECT_EQ(bar->hpFillFg->color(), kBlank);
}

}  // namespace
