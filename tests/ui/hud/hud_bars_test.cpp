// The top bar and its hero panel on a loaded sample field map: the gauges, the goods counters and
// their count, the rank and combat-power labels, the wealth responses and the goods strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/language_manager.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/character_exp_table.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/server_responses.h"
#include "platform/audio/audio_source.h"
#include "platform/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_stat_description.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/inventory/ui_wealth_frame.h"
#include "ui/windows/meta/rank_type.h"

namespace {

using namespace battle_scene_test;

// The load of the field map opens the top bar, and the tests reach its parts through bar and
// panel. Many of them change the hero's data or stats first and then call a handler or raise a
// channel, since the widgets read the values when they are told of a change.
class HudBarsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    bar = UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>();
    ASSERT_NE(bar, nullptr);
    panel = bar->battleTopWidget;
    ASSERT_NE(panel, nullptr);
  }
  HeroData& Data() { return *user->CurrentHero(); }
  // Frames of simulated time, the label of the counter after each.
  std::vector<std::string> CountFrames(const UIWealth* counter, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
      Frames(1);
      texts.push_back(counter->countLabel->text());
    }
    return texts;
  }

  CommonTopWidget* bar = nullptr;
  BattleTopWidget* panel = nullptr;
};

// The panel hangs under one of two anchors of the bar, and SetActiveBattleWidget moves it between
// them. Going back to the open one also refreshes its labels.
TEST_F(HudBarsTest, TheBarShowsTheHeroOnItsOpenAnchorWithEveryPart) {
  EXPECT_EQ(panel->node()->parent(), bar->battleTopShowRoot);
  EXPECT_EQ(panel->HeroID(), MyHero()->RuntimeID());
  EXPECT_EQ(bar->rankLabel->text(), "-") << "no combat rank yet";
  EXPECT_EQ(bar->goldLabel->countLabel->text(),
            StringManager::Instance()->GetDigitStringWithUnit(Data().wealth.Get(GoodsType::Gold), 1));
  EXPECT_EQ(bar->combat, MyHero()->RuntimeStat()->Combat);
  EXPECT_EQ(panel->levelLabel->text(),
            StringManager::Instance()->GetText("ui_text_format_level", false, {std::to_string(Data().level)}));
  EXPECT_EQ(panel->nameLabel->text(), Data().name);
  ASSERT_NE(panel->hpBar, nullptr);
  EXPECT_DOUBLE_EQ(panel->hpBar->HpMax, Data().RuntimeStat.Get(StatType::MaxHP));
  ASSERT_NE(panel->mpBar, nullptr);
  // The mana bar takes whole numbers, so the expected maximum is cut to an int before the
  // comparison.
  EXPECT_DOUBLE_EQ(panel->mpBar->MaxValue, static_cast<int32_t>(Data().RuntimeStat.Get(StatType::MaxMP)));

  // A bottom window moves the panel to the other anchor; back on the open one it is refreshed.
  bar->SetActiveBattleWidget(false);
  EXPECT_EQ(panel->node()->parent(), bar->battleTopHideRoot);
  // Blanked by hand, so that a text found after the return can only come from a refresh.
  panel->levelLabel->SetText("");
  bar->SetActiveBattleWidget(true);
  EXPECT_EQ(panel->node()->parent(), bar->battleTopShowRoot);
  EXPECT_EQ(panel->node()->localPosition(), platform::Vector3{});
  EXPECT_FALSE(panel->levelLabel->text().empty());

  // The gold and gem buttons of the template reach the bar.
  for (const char* path : {"Gold/Button", "Gem/Button"}) {
    auto* button = UI::FindPart<platform::Button>(bar->node(), path);
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(button->Click());
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "OnClickGoldButton"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "OnClickGemButton"));
}

// With a barrier the outer fill covers HP and barrier together, and the HP takes its share of that
// fill: for 500 HP, 300 barrier and a maximum of 1000 the outer is 800 / 1000 = 0.8 and the inner
// 500 / 800 = 0.625. Without one the outer is empty and the HP is measured against the maximum,
// 1234 / 5000 = 0.2468.
TEST_F(HudBarsTest, TheBarrierGaugeLaysOutTheHpInsideTheBarrierFill) {
  UIHpBarWithBarrier* hp = panel->hpBar;
  ASSERT_NE(hp->barrierBar, nullptr);
  ASSERT_NE(hp->hpBar, nullptr);
  ASSERT_NE(hp->label, nullptr);
  // Large gauges write a percentage instead of the amounts. In the third row the HP is below this
  // threshold and only the maximum beyond it, so the HP alone does not decide. The 0.25375 in the
  // last row is written for a threshold of 100,000: 101,500 / 400,000.
  const int64_t unitThreshold = ConstantDataTable::EnableUnitNumber();
  struct Case {
    int64_t hp, barrier, max;
    float barrierShare, hpShare;
    std::string label;
  };
  for (const Case& c : {Case{500, 300, 1000, 0.8f, 0.625f, "500 / 1,000(300)"},
                        Case{1234, 0, 5000, 0.0f, 0.2468f, "1,234 / 5,000"},
                        Case{unitThreshold / 2, 0, unitThreshold * 2, 0.0f, 0.25f, "25.0 %"},
                        Case{unitThreshold, 1500, unitThreshold * 4, 0.25375f, 1.0f * unitThreshold / (unitThreshold + 1500),
                             "25.0 %(1500)"}}) {
    SCOPED_TRACE(c.label);
    hp->Initialize(c.hp, c.barrier, c.max);
    EXPECT_FLOAT_EQ(hp->barrierBar->value(), c.barrierShare);
    EXPECT_FLOAT_EQ(hp->hpBar->value(), c.hpShare);
    EXPECT_EQ(hp->label->text(), c.label);
    EXPECT_DOUBLE_EQ(hp->BarrierMax, static_cast<double>(c.barrier));
  }
  // Set keeps the maximum.
  hp->Set(250.0, 0.0);
  EXPECT_DOUBLE_EQ(hp->HpMax, unitThreshold * 4.0);
}

TEST_F(HudBarsTest, TheGaugesWriteTheirLabels) {
  UIExpBar* exp = panel->expBar;
  ASSERT_NE(exp, nullptr);
  // In double arithmetic 0.57 * 100 comes out just under 57, so simply cutting off that product
  // would write 56 %.
  for (const auto& [current, text] : {std::pair{57, "57 %"}, std::pair{53, "53 %"}, std::pair{0, "0 %"}}) {
    exp->Initialize(current, 100);
    EXPECT_EQ(exp->label->text(), text);
  }
  // The label cuts to a whole percent, 99 and not 100, while the slider keeps the fraction.
  exp->Set(99.9);
  EXPECT_EQ(exp->label->text(), "99 %");
  EXPECT_FLOAT_EQ(exp->slider->value(), 0.999f);

  UIMpBar* mp = panel->mpBar;
  mp->Initialize(1234, 56789);
  EXPECT_EQ(mp->label->text(), "1,234 / 56,789");
  mp->Set(42.9);
  EXPECT_EQ(mp->label->text(), "42 / 56,789");
}

// The text gets two amounts, the experience the hero has and what the row of the next level asks
// for. At the top level there is no next level to read, so the current amount is used twice.
TEST_F(HudBarsTest, TheExperienceTooltipShowsTheNextLevelsNeed) {
  // The panel's exp bar pops the tooltip at its own transform.
  Data().exp = 7;
  panel->expBar->OnClick();
  Frames(1);
  UIToolTip* tooltip = UI::UIManager::Instance()->GetActiveWidget<UIToolTip>();
  ASSERT_NE(tooltip, nullptr);
  const CharacterExpInfo* next = TableManager::Instance()->Get<CharacterExpInfo>(Data().level + 1);
  ASSERT_NE(next, nullptr);
  StringManager* strings = StringManager::Instance();
  EXPECT_EQ(tooltip->titleLabel->text(), strings->GetText("next_exp_title"));
  EXPECT_EQ(tooltip->contentLabel->text(),
            strings->GetText("next_exp", false,
                             {strings->GetDigitStringWithUnit(int64_t{7}, 2),
                              strings->GetDigitStringWithUnit(static_cast<int64_t>(next->exp), 2)}));

  // At the top level the current experience stands for both.
  Data().level = TableManager::Instance()->GetTable<CharacterExpTable>()->MaxLevel();
  Data().exp = 5;
  panel->expBar->OnClick();
  Frames(1);
  const std::string five = strings->GetDigitStringWithUnit(int64_t{5}, 2);
  EXPECT_EQ(tooltip->contentLabel->text(), strings->GetText("next_exp", false, {five, five}));
}

// A count has a target, held by Current, and a label that runs towards it for half a second. A new
// target replaces a running count and starts from the previous target.
TEST_F(HudBarsTest, ACounterCountsOverHalfASecondAndIgnoresTheAmountItHas) {
  UIWealth* gold = bar->goldLabel;
  ASSERT_NE(gold->countLabel, nullptr);
  gold->Set(1000, false);
  EXPECT_EQ(gold->countLabel->text(), "1,000");
  const int32_t before = gold->ActionId();
  gold->Set(1000, true);
  EXPECT_EQ(gold->ActionId(), before) << "the amount already set starts nothing";

  gold->OnChanage(2000);
  // Three frames are 0.05 s of the half second, so the label is still between both ends.
  const std::vector<std::string> first = CountFrames(gold, 3);
  EXPECT_NE(first.back(), "1,000");
  EXPECT_NE(first.back(), "2,000");
  EXPECT_GT(gold->node()->localScale().x, 1.0f) << "the pulse";
  // The second count starts from the amount last set, not from the amount on screen, and the first
  // never writes its end.
  gold->OnChanage(3000);
  // The label had only got part of the way from 1,000 and jumps to 2,000 here.
  EXPECT_EQ(gold->countLabel->text(), "2,000");
  // 40 frames are about 0.67 s, enough for the second count to end. If the first were still
  // running, its final 2,000 would turn up among these texts.
  const std::vector<std::string> second = CountFrames(gold, 40);
  EXPECT_EQ(std::count(second.begin(), second.end(), "2,000"), 0);
  // A comparison of strings; it follows the amounts because both have four digits and a comma in
  // the same place.
  EXPECT_GT(second.front(), "2,000");
  EXPECT_EQ(second.back(), "3,000");
  EXPECT_FLOAT_EQ(gold->node()->localScale().x, 1.0f);
  EXPECT_EQ(gold->Current(), 3000);
}

// The tooltip's text is set at once, but the size fitter comes on only after 0.05 s; four frames
// at 60 a second are about 0.067 s.
TEST_F(HudBarsTest, ACounterTooltipShowsTheExactAmountForTheTooltipTime) {
  UIWealth* gem = bar->gemLabel;
  ASSERT_NE(gem->txtTooltip, nullptr);
  EXPECT_FALSE(gem->txtTooltip->node()->activeSelf()) << "hidden when first loaded";
  gem->Set(1234567, false);
  gem->ShowToolTip();
  EXPECT_EQ(gem->txtTooltip->text(), "[" + StringManager::Instance()->GetText("gem") + "]\n1,234,567");
  EXPECT_FALSE(gem->sizeFitter->enabled());
  Frames(4);  // past 0.05 s
  EXPECT_TRUE(gem->sizeFitter->enabled());
  EXPECT_TRUE(gem->imgFrameTooltip->enabled());
  // A second tap restarts the time.
  const int tooltipFrames = static_cast<int>(ConstantDataTable::TooltipTime() * 60.0f);
  Frames(tooltipFrames - 10);
  gem->ShowToolTip();
  Frames(20);
  EXPECT_TRUE(gem->txtTooltip->node()->activeSelf());
  Frames(tooltipFrames);
  EXPECT_FALSE(gem->txtTooltip->node()->activeSelf());
  EXPECT_FALSE(gem->imgFrameTooltip->enabled());

  // A counter without goods never shows one.
  gem->goodsType = GoodsType::None;
  gem->ShowToolTip();
  EXPECT_FALSE(gem->txtTooltip->node()->activeSelf());
}

// The rank arrives in two ways: the server's response goes through the scene and ends up both in
// the hero's data and on the bar, while OnGetRank takes a pair of ranking type and rank. A rank of
// 0 is shown as a dash.
TEST_F(HudBarsTest, TheRankLabelShowsTheOwnCombatRank) {
  EXPECT_EQ(bar->rankLabel->text(), "-");
  Game::Network::Server::RankResponse response;
  // The field is optional and must hold a value before the rank can be written through it.
  response.self = Game::Network::Server::RankResponse::RankUser{};
  response.self->rank = 12345;
  Scene()->OnResponseGetRank(NetworkRequestResult::Success, &response);
  EXPECT_EQ(bar->rankLabel->text(), "12,345");
  EXPECT_EQ(Data().rankInfo.combatRank, 12345);
  bar->OnGetRank(platform::Vector2Int{static_cast<int>(RankType::level), 7});
  EXPECT_EQ(bar->rankLabel->text(), "12,345") << "another ranking changes nothing";
  bar->OnGetRank(platform::Vector2Int{static_cast<int>(RankType::combat), 0});
  EXPECT_EQ(bar->rankLabel->text(), "-");
}

TEST_F(HudBarsTest, APaidRebirthOfTheOwnHeroRefreshesTheBarAndThePanel) {
  // Changes the bars are not told of: only a refresh shows them.
  Data().rankInfo.combatRank = 12345;
  Data().name = "Reborn";
  ASSERT_EQ(bar->rankLabel->text(), "-");
  ASSERT_NE(panel->nameLabel->text(), "Reborn");
  // The hero is at 0 HP and owns exactly the price in gems, so the rebirth below can be paid.
  MyHero()->Data->RuntimeStat.Set(StatType::HP, 0);
  Data().wealth.Set(GoodsType::Gem, ConstantDataTable::RebirthGemPrice());
  Scene()->OnClickPaidRebirth();
  Frames(2);
  ASSERT_EQ(MyHero()->Data->RuntimeStat.Get(StatType::HP), MyHero()->Data->RuntimeStat.Get(StatType::MaxHP))
      << "the paid rebirth brought the hero back";
  EXPECT_EQ(bar->rankLabel->text(), "12,345");
  EXPECT_EQ(panel->nameLabel->text(), "Reborn");
  EXPECT_EQ(panel->HeroID(), MyHero()->RuntimeID());
  EXPECT_DOUBLE_EQ(panel->hpBar->HpMax, Data().RuntimeStat.Get(StatType::MaxHP));
}

// The power is compared with the last one shown, so a refresh without a change keeps the label. A
// language change writes it again all the same, since the text itself may differ.
TEST_F(HudBarsTest, TheCombatPowerIsWrittenOnAChangeAndOnALanguageChange) {
  platform::Label* power = bar->combatpowerLabel;
  ASSERT_NE(power, nullptr);
  CharacterRuntimeStat* stat = MyHero()->RuntimeStat();
  power->SetText("stale");
  bar->RefreshCombatPower();
  EXPECT_EQ(power->text(), "stale") << "an unchanged power is not rewritten";
  bar->goldLabel->countLabel->SetText("stale");
  // The sample texts, and the language manager that tells the widgets of a switch.
  UseSampleEnglishTexts([this] { engine->CreateNode("LanguageManager")->AddComponent<LanguageManager>(); });
  EXPECT_EQ(power->text(), StringManager::Instance()->GetDigitStringWithUnit(stat->Combat, 2));
  EXPECT_EQ(bar->goldLabel->countLabel->text(),
            StringManager::Instance()->GetDigitStringWithUnit(bar->goldLabel->Current(), 1))
      << "the counters rewrite their amount too";

  // The bar is not told of this write; the handler on the next line makes it read the new value.
  stat->Combat = 123456789;
  bar->OnCharacterRefreshStat(MyHero());
  EXPECT_EQ(bar->combat, 123456789);
  EXPECT_EQ(power->text(), StringManager::Instance()->GetDigitStringWithUnit(int64_t{123456789}, 2));
}

TEST_F(HudBarsTest, GemsAndGoldMoveTheirCountersAndOnlyAGemGainSounds) {
  struct Case {
    const char* what;
    GoodsType goods;
    int64_t delta;
    bool sound;
  };
  for (const Case& c : {Case{"a gem gain", GoodsType::Gem, 50, true}, Case{"a gem loss", GoodsType::Gem, -30, false},
                        Case{"gold", GoodsType::Gold, 100, false}}) {
    SCOPED_TRACE(c.what);
    UIWealth* counter = c.goods == GoodsType::Gem ? static_cast<UIWealth*>(bar->gemLabel) : bar->goldLabel;
    const int64_t remain = counter->Current() + c.delta;
    // Clears the clips of the previous row; the sound of the gem gain would otherwise count for
    // the loss after it.
    platform::AudioMixer::ClearRecord();
    // The event carries both the change and the new total. Current is expected to hold the total
    // right away, without waiting for the label to count there.
    UI::UIManager::SendWealthChangeEvent(c.goods, c.delta, remain);
    EXPECT_EQ(counter->Current(), remain);
    EXPECT_EQ(!platform::AudioMixer::StartedClips().empty(), c.sound);
  }
}

// A cell belongs to a place in the list, so None in the middle hides the second cell and Dice
// stays in the third instead of moving up.
TEST_F(HudBarsTest, TheGoodsStripShowsTheListedGoodsAndFollowsTheirChanges) {
  UIWealthFrame* strip = bar->uiWealthFrame;
  ASSERT_NE(strip, nullptr);
  // Set before the strip is shown, so that the cell has an amount to show from the start.
  Data().wealth[GoodsType::BreakStone] = 1500;
  const GoodsType goods[] = {GoodsType::BreakStone, GoodsType::None, GoodsType::Dice};
  bar->ShowUIWealthExpansion(goods);
  EXPECT_TRUE(strip->node()->activeSelf());
  ASSERT_EQ(strip->listUiWealthCost.size(), 3u);
  const std::vector<UIWealthCost*>& cells = strip->listUiWealthCost;
  EXPECT_TRUE(cells[0]->node()->activeSelf());
  EXPECT_FALSE(cells[1]->node()->activeSelf()) << "None leaves its cell hidden";
  EXPECT_TRUE(cells[2]->node()->activeSelf());
  EXPECT_EQ(cells[0]->countLabel->text(), "1,500");

  // The test does not touch the wealth itself here; the new amount is the 2,000 carried by the
  // event.
  UI::UIManager::SendWealthChangeEvent(GoodsType::BreakStone, 500, 2000);
  EXPECT_EQ(cells[0]->countLabel->text(), "2,000");
  EXPECT_EQ(cells[2]->wealth, GoodsType::Dice);

  // A tap on a cell fills the strip's tooltip left of the cell.
  cells[0]->OnBtnSelect();
  ASSERT_NE(strip->txtTooltip, nullptr);
  EXPECT_TRUE(strip->txtTooltip->node()->activeSelf());
  EXPECT_EQ(strip->txtTooltip->text(),
            "[" + StringManager::Instance()->GetText(Wealth::GetWealthTypeString(GoodsType::BreakStone)) + "]\n2,000");
  EXPECT_FLOAT_EQ(strip->imgFrameTooltip->node()->localPosition().x, cells[0]->node()->localPosition().x - 10.0f);
  EXPECT_FALSE(strip->imgFrameTooltip->enabled());
  Frames(4);
  EXPECT_TRUE(strip->imgFrameTooltip->enabled());
  Frames(static_cast<int>(ConstantDataTable::TooltipTime() * 60.0f) + 2);
  EXPECT_FALSE(strip->txtTooltip->node()->activeSelf());
  strip->ShowToolTip(platform::Vector3{}, "");
  EXPECT_FALSE(strip->txtTooltip->node()->activeSelf()) << "an empty text shows nothing";

  bar->HideUIWealthExpansion();
  EXPECT_FALSE(strip->node()->activeSelf());
}

// The HP and MP handlers take the character's id in x and the hit handler takes it as the target;
// another character's id changes nothing. The values shown are read from the stats, not from the
// event.
TEST_F(HudBarsTest, ThePanelFollowsOnlyTheShownHeroesChanges) {
  UIHpBarWithBarrier* hp = panel->hpBar;
  CharacterRuntimeStat& stat = Data().RuntimeStat;
  stat.Set(StatType::HP, 40.0);
  stat.Set(StatType::MPBarrier, 0.0);
  // An id 1000 higher stands for another character. The stats already hold 40, so a handler that
  // skipped the check would show it.
  panel->OnChangeHP(platform::Vector2Int{MyHero()->RuntimeID() + 1000, 40});
  EXPECT_NE(hp->CurrentHp, 40.0) << "another character's change";
  panel->OnChangeHP(platform::Vector2Int{MyHero()->RuntimeID(), 40});
  EXPECT_DOUBLE_EQ(hp->CurrentHp, 40.0);

  stat.Set(StatType::HP, 30.0);
  ProjectileHitData hit;
  hit.targetID = MyHero()->RuntimeID();
  hit.result = ProjectileHitData::HitResult{};
  // A hit flag alone does not move the gauge, it takes damage as well. The bar keeps 40 although
  // the stats say 30, until the damage is set.
  hit.result->isHit = true;
  panel->OnProjectileHitHero(hit);
  EXPECT_DOUBLE_EQ(hp->CurrentHp, 40.0) << "a hit without damage";
  hit.result->damage = 10;
  panel->OnProjectileHitHero(hit);
  EXPECT_DOUBLE_EQ(hp->CurrentHp, 30.0);

  stat.Set(StatType::MP, 12.0);
  // The -3 is not what the bar shows: it takes the 12 from the stats.
  panel->OnChanageMP(platform::Vector2Int{MyHero()->RuntimeID(), -3});
  EXPECT_DOUBLE_EQ(panel->mpBar->CurrentValue, 12.0);
}

// Here the channels are raised instead of calling the handlers, so the wiring from the template to
// the widgets is covered too.
TEST_F(HudBarsTest, TheTemplatesChannelsReachTheBarAndThePanelForTheShownHeroOnly) {
  // The level-up channel of the scene: the panel and the bar refresh for the shown hero's data.
  Data().level += 1;
  panel->levelLabel->SetText("");
  bar->combatpowerLabel->SetText("");
  // RefreshCombatPower skips an unchanged value, so the remembered one is made to differ;
  // otherwise the blanked label would stay empty.
  bar->combat = -1;
  BattleScene::LevelUpChannel()->Raise(MyHero());
  StringManager* strings = StringManager::Instance();
  EXPECT_EQ(panel->levelLabel->text(), strings->GetText("ui_text_format_level", false, {std::to_string(Data().level)}));
  EXPECT_FALSE(bar->combatpowerLabel->text().empty());

  // A hit on another character leaves the gauge; one on the hero with damage moves it.
  Data().RuntimeStat.Set(StatType::HP, 77.0);
  ProjectileHitData hit;
  hit.targetID = MyHero()->RuntimeID() + 1000;
  hit.result = ProjectileHitData::HitResult{};
  hit.result->isHit = true;
  hit.result->damage = 5;
  BattleScene::HitHeroChannel()->Raise(hit);
  EXPECT_NE(panel->hpBar->CurrentHp, 77.0);
  hit.targetID = MyHero()->RuntimeID();
  BattleScene::HitHeroChannel()->Raise(hit);
  EXPECT_DOUBLE_EQ(panel->hpBar->CurrentHp, 77.0);

  // The bar reports its height, rounded up, when its rectangle changes.
  auto* rect = bar->node()->GetComponent<platform::RectTransform>();
  ASSERT_NE(rect, nullptr);
  rect->SetSizeDelta(platform::Vector2{rect->sizeDelta().x, 52.4f});
  Frames(2);
  EXPECT_EQ(CommonTopWidget::Height, 53);
  // Height is static and outlives the bar, so a fixed value is put back for later tests.
  CommonTopWidget::Height = 46;
}

TEST_F(HudBarsTest, StatRowsWriteTheirDisplayTypes) {
  platform::SceneNode* node = engine->CreateNode("row");
  node->AddComponent<platform::Label>();
  auto* row = node->AddComponent<UIStatDescription>();
  ASSERT_NE(row->label, nullptr);
  CharacterRuntimeStat& stat = Data().RuntimeStat;
  stat.Set(StatType::MaxHP, 1234567.0);
  stat.Set(StatType::MaxMP, 4321.0);
  // TotalDamage adds the physical and the spell damage: 100 + 23 = 123.
  stat.Set(StatType::PhysicalDamage, 100.0);
  stat.Set(StatType::SpellDamage, 23.0);
  stat.Combat = 98765;
  StringManager* strings = StringManager::Instance();
  using T = UIStatDescription::StatDisplayType;
  struct Case {
    T type;
    std::string text;
  };
  // MaxHP and TotalDamage are expected in the unit format, MaxMP and Combat in full with commas.
  for (const Case& c : {Case{T::MaxHP, "MAXHP:" + strings->GetDigitStringWithUnit(int64_t{1234567}, 2)},
                        Case{T::MaxMP, "MAXMP:4,321"}, Case{T::Combat, strings->GetText("combat") + ":98,765"},
                        Case{T::TotalDamage, strings->GetText("index_dam", false, {strings->GetDigitStringWithUnit(int64_t{123}, 2)})}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    row->statType = c.type;
    row->Refresh(&Data());
    EXPECT_EQ(row->label->text(), c.text);
  }
  EXPECT_TRUE(UIStatDescription::DisplayUnit(T::TotalDamage));
  EXPECT_FALSE(UIStatDescription::DisplayUnit(T::MaxMP));
  // The numbers behind the enum are fixed here, so a type added later must not shift them.
  EXPECT_EQ(static_cast<int32_t>(T::AvoidRate), 0x4000000B);
  EXPECT_EQ(static_cast<int32_t>(T::TotalDefence), 0x68000008);

  // Against the current stats: a differing value, then an equal one with an additive part.
  CharacterRuntimeStat current;
  // A full copy, so the two sets differ only in what is changed below. 4,321 against 5,000 gives
  // one colour; with equal amounts the additive 10 gives the other.
  stat.CopyTo(current);
  row->statType = T::MaxMP;
  current.Set(StatType::MaxMP, 5000.0);
  row->Refresh(&Data(), current);
  EXPECT_FLOAT_EQ(row->label->color().g, 0xCF / 255.0f);
  current.Set(StatType::MaxMP, 4321.0);
  current.add.Set(StatType::MaxMP, 10.0);
  row->Refresh(&Data(), current);
  EXPECT_FLOAT_EQ(row->label->color().r, 0x2A / 255.0f);
}

}  // namespace
