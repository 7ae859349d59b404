// The floating numbers: the number text and its unit letters, the bitmap row drawn from the sample
// font, the shared size and format options, and the hit, recovery and goods labels of the sample
// templates in their pools.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/scenes/battle_scene.h"
#include "model/player/hero_config_data.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_sequence_handler.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/hud/floating_numbers_fixture.h"
#include "ui/hud/ui_damage_font.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_goods_get_label.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_recovery_label.h"

namespace {

using hud_test::FloatingNumbersTest;
using HitResult = ProjectileHitData::HitResult;

// With the alphabet on, a number of four or more digits keeps its leading group and two digits of
// the next one, and the letter counts the groups left behind. For 1234567 the groups are 1, 234
// and 567, so two follow the first and the text is "1.23B".
TEST(DamageFontText, GroupsOfThreeDigitsTakeUnitLettersOnlyWithTheAlphabet) {
  struct Case {
    int64_t value;
    bool useAlphabet;
    const char* text;
  };
  // The decimals are cut, not rounded: 1999 gives "1.99A". Negative values are written in full
  // even with the alphabet on, which also covers the smallest 64-bit value, whose positive
  // counterpart does not fit the type.
  const Case cases[] = {
      {0, true, "0"},
      {0, false, "0"},
      {999, true, "999"},
      {1000, true, "1.00A"},
      {1005, true, "1.00A"},
      {1999, true, "1.99A"},
      {1000000, true, "1.00B"},
      {1234567, true, "1.23B"},
      {12345678901, true, "12.34C"},
      {1234567, false, "1234567"},
      {-1234567, true, "-1234567"},
      {std::numeric_limits<int64_t>::max(), true, "9.22F"},
      {std::numeric_limits<int64_t>::min(), true, "-9223372036854775808"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIDamageFont::GetDigitStringWithUnit(c.value, c.useAlphabet), c.text) << c.value << " " << c.useAlphabet;
}

TEST(DamageFontText, UnitLettersCountInBaseTwentySixPastZ) {
  // There is no letter for zero, so each place runs from 1 to 26: 27 is 1 x 26 + 1, "AA", while 52
  // is 1 x 26 + 26, "AZ", and 53 starts "BA".
  const std::pair<int, const char*> cases[] = {{0, ""},    {1, "A"},   {26, "Z"},  {27, "AA"},
                                                {28, "AB"}, {52, "AZ"}, {53, "BA"}, {78, "BZ"}};
  for (const auto& [index, letters] : cases) EXPECT_EQ(UIDamageFont::GetUnitString(index), letters) << index;

  // The capture must exist before the call to see its warning. A negative index gives an empty
  // text and does not fail in any other way.
  platform::LogCapture capture;
  EXPECT_EQ(UIDamageFont::GetUnitString(-1), "");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "unitIndex 는 음수가 될 수 없습니다."));
}

TEST(HitLabelSettings, TheSizeOptionIsClampedAndTheFormatRoundsHalvesToEven) {
  // The option is a percentage: 60 becomes 0.6. The result is held between 0.1 and 1, so 5 is
  // raised to 0.1 and 250 is lowered to 1.
  const std::pair<float, float> sizes[] = {{5.0f, 0.1f}, {60.0f, 0.6f}, {250.0f, 1.0f}, {100.0f, 1.0f}, {10.0f, 0.1f}};
  for (const auto& [option, scale] : sizes) {
    UIHitLabel::SetScale(option);
    EXPECT_FLOAT_EQ(UIHitLabel::SettingScale.x, scale) << option;
    EXPECT_FLOAT_EQ(UIHitLabel::SettingScale.z, scale) << option;
  }
  // A half goes to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2.
  const std::pair<float, int> formats[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {0.6f, 1}, {1.0f, 1}};
  for (const auto& [option, type] : formats) {
    UIHitLabel::SetDisplayType(option);
    EXPECT_EQ(UIHitLabel::SettingDisplayType, type) << option;
  }
  // These cases have no fixture to reset the statics, so they are put back by hand for the tests
  // that follow.
  UIHitLabel::SettingScale = {1.0f, 1.0f, 1.0f};
  UIHitLabel::SettingDisplayType = 0;
}

TEST(HitLabelSettings, TheHeroOptionsSetThemOneByOneAndAllAtOnce) {
  HeroConfigData options;
  // Setting a single option reaches the hit labels at once, without RunConfig.
  options.Set(HeroConfigData::ConfigType::DamageTextSize, 60.0f);
  EXPECT_FLOAT_EQ(UIHitLabel::SettingScale.y, 0.6f);
  // The format option is truncated before it is rounded: 1.9 is 1.
  options.Set(HeroConfigData::ConfigType::DamageTextDisplayType, 1.9f);
  EXPECT_EQ(UIHitLabel::SettingDisplayType, 1);

  // The shared values are wiped so that the next checks can only pass if RunConfig applies both
  // stored options again.
  UIHitLabel::SettingScale = {1.0f, 1.0f, 1.0f};
  UIHitLabel::SettingDisplayType = 0;
  options.RunConfig();
  EXPECT_FLOAT_EQ(UIHitLabel::SettingScale.x, 0.6f);
  EXPECT_EQ(UIHitLabel::SettingDisplayType, 1);

  // Options that were never set apply full size and format 0, which also leaves the shared state
  // at its defaults for the next test.
  HeroConfigData unset;
  unset.RunConfig();
  EXPECT_FLOAT_EQ(UIHitLabel::SettingScale.x, 1.0f);
  EXPECT_EQ(UIHitLabel::SettingDisplayType, 0);
}

TEST_F(FloatingNumbersTest, TheSampleFontDrawsEveryCharacterOfItsSetFromTheBattleAtlas) {
  auto* font = resources->GetScriptableData<BitmapFontData>("ui_data/damage_font");
  ASSERT_NE(font, nullptr);
  ASSERT_FALSE(font->charSet.empty());
  for (char c : font->charSet) {
    const platform::Sprite* sprite = nullptr;
    ASSERT_TRUE(font->TryGetSprite(c, sprite)) << c;
    EXPECT_EQ(sprite->name, font->preStr + c);
  }
  // Equal sizes mean that no character occurs twice in the set, and the loop above has asked for
  // each one, so the cache is full as well.
  EXPECT_EQ(font->SpriteNameTable().size(), font->charSet.size());
  EXPECT_EQ(font->CachedSpriteCount(), font->charSet.size());
  const platform::Sprite* none = nullptr;
  // A character outside the set is refused and the output pointer stays null.
  EXPECT_FALSE(font->TryGetSprite('x', none));
  EXPECT_EQ(none, nullptr);
  // A table of the right size is not rebuilt: the cache stays.
  font->MakeTable();
  EXPECT_EQ(font->CachedSpriteCount(), font->charSet.size());
}

TEST_F(FloatingNumbersTest, ANumberIsARowOfPooledImagesWithSmallerUnitLetters) {
  auto* pool = MakePool<UIHitLabelPool, UIHitLabel>("prefab/widget/battle/damage_label", 2, false);
  // The pool hands out the base label type; the template decides which kind of label it really is.
  auto* label = dynamic_cast<UIDamageLabel*>(pool->Pop(plate));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->label, nullptr);
  UIDamageFont& number = *label->label;
  UIDamageFontChPool* characters = UIDamageFontChPool::Shared();
  ASSERT_NE(characters, nullptr);
  EXPECT_EQ(characters->node()->parent(), manager->node()) << "the window manager's pool";

  // Format 1 switches the unit letters on, format 0 writes the plain digits.
  UIHitLabel::SettingDisplayType = 1;
  number.SetText(1234567);
  EXPECT_EQ(Drawn(number), "1.23B");
  ASSERT_EQ(number.Images().size(), 5u);
  // The first four images are "1", ".", "2" and "3". The point keeps full size like the digits,
  // and only the unit letter shrinks to 0.8.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(number.Images()[i]->node()->localScale().x, 1.0f) << i;
  EXPECT_FLOAT_EQ(number.Images()[4]->node()->localScale().x, 0.8f);
  EXPECT_EQ(number.Images()[0]->img->color(), platform::Color::white());
  EXPECT_EQ(number.Images()[0]->node()->parent(), number.node());
  // The image takes its sprite's size.
  const platform::Rect size = number.Images()[0]->GetComponent<platform::RectTransform>()->rect();
  EXPECT_EQ(size.width, number.Images()[0]->img->sprite()->rectSize.x);

  const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  number.SetColor(red);
  for (UIDamageFontCh* image : number.Images()) EXPECT_EQ(image->img->color(), red);

  // A new number gives the images back first: the pool only grows to the longest number.
  number.SetText(-42);
  EXPECT_EQ(Drawn(number), "-42");
  EXPECT_FLOAT_EQ(number.Images()[0]->node()->localScale().x, 0.8f) << "the minus sign is not a digit";
  // "1.23B" had made five images. All five go back before "-42" takes three, so two are left idle.
  EXPECT_EQ(characters->Count(), 2);
  UIHitLabel::SettingDisplayType = 0;
  number.SetText(1234567);
  EXPECT_EQ(Drawn(number), "1234567");
  // Idle and drawn images together make seven, the length of "1234567": the five from before are
  // used again and only two are new.
  EXPECT_EQ(characters->Count() + static_cast<int>(number.Images().size()), 7);

  number.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(number.GetComponent<platform::CanvasGroup>()->alpha(), 0.25f);
  number.Clear();
  EXPECT_TRUE(number.Images().empty());
  EXPECT_EQ(characters->Count(), 7);
  // Anything still listed as active after Clear was not given back, and each such image is
  // reported as a failure of its own.
  for (const auto& idle : characters->ActiveItems()) ADD_FAILURE() << "still out: " << idle.Get();
}

TEST_F(FloatingNumbersTest, DamageColoursFollowTheHitAndTheTargetAndOnlyCriticalsShowFullSize) {
  auto* pool = MakePool<UIHitLabelPool, UIHitLabel>("prefab/widget/battle/damage_label", 4, true);
  auto* label = dynamic_cast<UIDamageLabel*>(pool->Pop(plate));
  ASSERT_NE(label, nullptr);
  const ColorSet monster = label->defaultColor;
  const ColorSet hero = label->heroColor;
  // If both sets had the same normal colour, the cases below could not tell which set was used.
  ASSERT_NE(monster.normal, hero.normal) << "the sample sets differ";

  struct Case {
    CharacterType target;
    HitResult::Type type;
    bool blocking;
    platform::Color color;
    float scale;
  };
  // Only the hero as target uses the hero set; the pet shares the monster's. Blocking overrides
  // the colour of the hit type but not the size: a blocked critical has the block colour and still
  // shows at 1, where the other types show at 0.75.
  const Case cases[] = {
      {CharacterType::Monster, HitResult::Type::Hit, false, monster.normal, 0.75f},
      {CharacterType::Monster, HitResult::Type::HitCritical, false, monster.critical, 1.0f},
      {CharacterType::Monster, HitResult::Type::HitCritical, true, monster.block, 1.0f},
      {CharacterType::Monster, HitResult::Type::HitReflect, false, monster.reflect, 0.75f},
      {CharacterType::Hero, HitResult::Type::Hit, false, hero.normal, 0.75f},
      {CharacterType::Hero, HitResult::Type::Hit, true, hero.block, 0.75f},
      {CharacterType::Pet, HitResult::Type::HitCritical, false, monster.critical, 1.0f},
  };
  for (const Case& c : cases) {
    HitResult result;
    result.type = c.type;
    result.isBlocking = c.blocking;
    // The same label is played again without going back to its pool, so each Play has to replace
    // the number, colour and size of the one before.
    label->Play(c.target, 250, result, 30.0f);
    EXPECT_EQ(Drawn(*label->label), "250");
    for (UIDamageFontCh* image : label->label->Images()) EXPECT_EQ(image->img->color(), c.color);
    EXPECT_EQ(label->node()->localScale().x, c.scale);
  }
}

TEST_F(FloatingNumbersTest, AHitLabelTakesTheSharedScaleRisesByItsOffsetAndReturnsToItsPoolAtTheClipsEnd) {
  auto* pool = MakePool<UIHitLabelPool, UIHitLabel>("prefab/widget/battle/damage_label", 2, false);
  auto* label = dynamic_cast<UIDamageLabel*>(pool->Pop(plate));
  ASSERT_NE(label, nullptr);
  UIHitLabel::SetScale(60.0f);
  HitResult hit;
  hit.type = HitResult::Type::Hit;
  label->Play(CharacterType::Monster, 77, hit, 24.0f);
  // The shared scale multiplies the template's own, so a template that is not at 1 keeps its
  // proportions.
  EXPECT_FLOAT_EQ(label->scaleRoot->localScale().x, label->defaultScale.x * 0.6f);
  EXPECT_FLOAT_EQ(label->scaleRoot->localScale().y, label->defaultScale.y * 0.6f);
  EXPECT_EQ(label->YOffset(), 24.0f);
  // The sideways shift may lie anywhere from -5 to 5, so the position check below uses the label's
  // actual value.
  EXPECT_GE(label->followOffset.x, -5.0f);
  EXPECT_LE(label->followOffset.x, 5.0f);
  // The node is placed at the given point plus the offsets, y being 50 + 24 = 74, while
  // LocalPosition gives back the point without them.
  label->SetLocalPosition({100.0f, 50.0f, 3.0f});
  EXPECT_FLOAT_EQ(label->node()->localPosition().x, 100.0f + label->followOffset.x);
  EXPECT_FLOAT_EQ(label->node()->localPosition().y, 74.0f);
  EXPECT_FLOAT_EQ(label->LocalPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(label->LocalPosition().y, 50.0f);

  // The clip runs on the UI update time only: frames alone do not finish it.
  Frames(120);
  EXPECT_FALSE(label->IsFinish);
  // Seven steps of 0.1 reach 0.7 and the clip is still running; the next 0.15 takes it to 0.85,
  // past its end event.
  for (int i = 0; i < 7; ++i) label->OnUpdate(0.1f);
  EXPECT_FALSE(label->IsFinish);
  label->OnUpdate(0.15f);
  EXPECT_TRUE(label->IsFinish) << "the clip's end event";

  // Finishing does not return the label by itself. Close switches it off, clears its number and
  // puts it back.
  label->Close();
  EXPECT_FALSE(label->node()->activeSelf());
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_TRUE(label->label->Images().empty()) << "the number is cleared on return";

  // Taken again, the clip starts over.
  EXPECT_EQ(pool->Pop(plate), label);
  label->Play(CharacterType::Monster, 5, hit, 0.0f);
  EXPECT_FALSE(label->IsFinish);
  label->OnUpdate(0.5f);
  EXPECT_FALSE(label->IsFinish);
}

TEST_F(FloatingNumbersTest, MarksAndRecoveryNumbersPlayFromTheirTemplates) {
  // The three marks differ only in their template; one label class plays them all, and it takes
  // just the height offset.
  for (const char* mark : {"miss_label", "block_label", "critical_label"}) {
    auto* pool = MakePool<UIHitLabelPool, UIHitLabel>(std::string("prefab/widget/battle/") + mark, 1, true);
    auto* label = dynamic_cast<UIHitLabelDefault*>(pool->Pop(plate));
    ASSERT_NE(label, nullptr) << mark;
    label->Play(12.0f);
    EXPECT_EQ(label->YOffset(), 12.0f);
    // One update of a whole second is enough to reach the end of each mark's clip.
    label->OnUpdate(1.0f);
    EXPECT_TRUE(label->IsFinish) << mark;
    label->Close();
    EXPECT_EQ(pool->Count(), 1) << mark;
  }

  auto* pool = MakePool<UIHitLabelPool, UIHitLabel>("prefab/widget/battle/recovery_label", 2, false);
  auto* label = dynamic_cast<UIRecoveryLabel*>(pool->Pop(plate));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->hpColor, (platform::Color{46.0f / 255.0f, 219.0f / 255.0f, 0.0f, 1.0f}));
  label->PlayHP(1500, 10.0f);
  EXPECT_EQ(Drawn(*label->label), "1500");
  EXPECT_EQ(label->label->Images()[0]->img->color(), label->hpColor);
  // The format is read when a number is set, so the same 1500 that was just drawn in full now
  // comes out as "1.50A".
  UIHitLabel::SettingDisplayType = 1;
  label->PlayMP(1500, 40.0f);
  EXPECT_EQ(Drawn(*label->label), "1.50A");
  EXPECT_EQ(label->label->Images()[0]->img->color(), (platform::Color{0.0f, 40.0f / 255.0f, 215.0f / 255.0f, 1.0f}));
  EXPECT_EQ(label->YOffset(), 40.0f);
}

TEST_F(FloatingNumbersTest, AGoodsLabelShowsTheAmountInItsGoodsColourUntilItsTweensEnd) {
  auto* pool = MakePool<UIGoodsGetLabelPool, UIGoodsGetLabel>("prefab/widget/battle/goods_get_label", 2, false);
  UIGoodsGetLabel* label = pool->Pop(plate);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->amountLabel, nullptr);
  ASSERT_FALSE(label->colorInfos.empty());
  // The first entry of the template's colour list is the one for gold, as the next check confirms.
  const platform::Color gold = label->colorInfos.front().color;
  EXPECT_EQ(UIGoodsGetLabel::GetColor(GoodsType::Gold), gold);
  EXPECT_EQ(UIGoodsGetLabel::GetColor(GoodsType::Mileage), platform::Color::white()) << "no entry: white";

  // The label is made invisible first, so the alpha of 1 below must come from Play.
  label->canvasGroup->SetAlpha(0.0f);
  label->Play({1.0f, 2.0f, 0.0f}, GoodsType::Gold, 1234567);
  EXPECT_EQ(label->amountLabel->text(), "1,234,567");
  EXPECT_EQ(label->amountLabel->color(), gold);
  EXPECT_EQ(label->plusLabel->color(), gold);
  EXPECT_FLOAT_EQ(label->canvasGroup->alpha(), 1.0f);
  EXPECT_FALSE(label->OnUpdate());
  int frames = 0;
  // OnUpdate is asked before each frame and answers true once the tweens are done. The limit of
  // 300 frames keeps a tween that never ends from hanging the test.
  while (!label->OnUpdate() && frames < 300) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(label->IsFinish);
  EXPECT_GT(frames, 30) << "the tweens take their time";
  // OnUpdate only reports the end; handing the label back to the pool is left to the caller.
  pool->Push(label);
  EXPECT_EQ(pool->Count(), 1);

  // Played again from the pool, it starts over.
  label = pool->Pop(plate);
  label->Play({0.0f, 0.0f, 0.0f}, GoodsType::Gem, 5);
  EXPECT_EQ(label->amountLabel->text(), "5");
  EXPECT_FALSE(label->IsFinish);
}

TEST_F(FloatingNumbersTest, AGoodsLabelStartedInPowerSavingModeDoesNotPlayAndEndsAtItsNextUpdate) {
  auto* pool = MakePool<UIGoodsGetLabelPool, UIGoodsGetLabel>("prefab/widget/battle/goods_get_label", 2, false);
  UIGoodsGetLabel* label = pool->Pop(plate);
  ASSERT_NE(label, nullptr);
  // An alpha of 0.5 is neither the hidden nor the fully shown state, so any write by Play would be
  // noticed.
  label->canvasGroup->SetAlpha(0.5f);
  const platform::Vector3 before = label->node()->localPosition();
  // The mode has to be on before Play, which decides there whether to start at all. The fixture
  // switches it off again after the case.
  BattleScene::IsSleepMode = true;
  label->Play({5.0f, 5.0f, 0.0f}, GoodsType::Gold, 100);
  EXPECT_EQ(label->amountLabel->text(), "");
  EXPECT_EQ(label->amountLabel->color(), platform::Color::white());
  EXPECT_FLOAT_EQ(label->canvasGroup->alpha(), 0.5f);
  EXPECT_EQ(label->node()->localPosition(), before);
  for (const auto* tween : label->tweenAnimations) EXPECT_FALSE(tween->IsPlaying());
  // With no tween started, the first update already reports the end, so an owner that polls the
  // label can return it at once.
  EXPECT_TRUE(label->OnUpdate());
  EXPECT_TRUE(label->IsFinish);
}

}  // namespace
