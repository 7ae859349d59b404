/*
 * Checks the hero's settings, which are one list of floats indexed by ConfigType and saved as
 * comma-separated text. The list may be shorter than the options, so a missing entry reads as that
 * option's unset value, and a write past the end fills the gap with such values. The typed
 * accessors turn the floats into switches, counts and ratios. Set and LoadData also pass values
 * on: sound to Preferences and the sound manager, language to the language manager. Much of the
 * file makes sure that growing, saving and loading a list never changes how the game acts.
 */
#include "model/player/hero_config_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "sound/audio_manager.h"
#include "sound/sound_manager.h"
#include "core/language_manager.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

using Type = HeroConfigData::ConfigType;
using platform::LogLevel;

// A fresh in-memory preference store per test.
class HeroConfigDataTest : public ::testing::Test {
 protected:
  // The store is swapped in before config is constructed, because members are initialized in the
  // order of their declaration.
  HeroConfigDataTest() : previous(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {}
  ~HeroConfigDataTest() override { platform::Preferences::SetCurrent(std::move(previous)); }

  std::unique_ptr<platform::PreferenceStore> previous;
  HeroConfigData config;
};

TEST_F(HeroConfigDataTest, AnEmptyListReadsTheUnsetValuesAndSavesThemSoTheyLoadBack) {
  EXPECT_EQ(config[Type::SkillEffect], 2.0f);
  EXPECT_EQ(config[Type::CameraOrthographicSize], 500.0f);
  EXPECT_EQ(config[Type::AutoHpPotion], 0.75f);
  EXPECT_EQ(config[Type::None], 1.0f);
  // The accessors with a default of their own answer it instead.
  EXPECT_EQ(config.GetAutoHpPotion(), 0.5f);
  // For a missing potion entry the indexer says 0.75 while the accessor says 0.5. Saving and
  // growing must therefore write 0.5, or an untouched setting would change behavior.
  EXPECT_EQ(config.GetAutoMpPotion(), 0.5f);
  EXPECT_TRUE(config.EnableSkillEffect());
  EXPECT_TRUE(config.EnableDamageText());
  EXPECT_FALSE(config.EnableAutoBossTarget());
  // -1 means that no language has been chosen.
  EXPECT_EQ(config.GetLangaugeIndex(), -1);

  // Not "0", which would load back as music paused.
  const std::string saved = config.ToServerData();
  // The potions at the 0.5 they act on while unset, not the indexer's 0.75.
  EXPECT_EQ(saved, "1,1,1,2,1,1,0,500,0.5,0.5,0,1,1,0,0,0,0,0,0,100,0");
  HeroConfigData loaded;
  loaded.LoadData(saved);
  // The saved text has 21 entries, 0 to 20, and stops before the language at index 21. A loaded
  // copy therefore still reports no language.
  for (int i = 0; i < static_cast<int>(Type::LanguageType); ++i) {
    const Type type = static_cast<Type>(i);
    const bool potion = type == Type::AutoHpPotion || type == Type::AutoMpPotion;
    EXPECT_EQ(loaded[type], potion ? 0.5f : HeroConfigData::UnsetValue(type)) << i;
  }
  EXPECT_EQ(loaded.GetAutoHpPotion(), 0.5f);
  EXPECT_EQ(loaded.GetAutoMpPotion(), 0.5f);
  EXPECT_EQ(loaded.GetLangaugeIndex(), -1);
}

// What the game reads of every option through its typed accessor.
std::vector<double> TypedReads(const HeroConfigData& c) {
  // Switches become 1 or 0 so that all reads fit in one comparable list. The damage text size is
  // left out, which lets a test write it and still expect equal reads.
  return {c.GetSoundBGM(), c.GetSoundSFX(), c.EnableDamageText() ? 1.0 : 0.0, c.EnableSkillEffect() ? 1.0 : 0.0,
          c.EnableProjectileEffect() ? 1.0 : 0.0, c.EnableEnhanceAni() ? 1.0 : 0.0,
          c.EnableChattingTime() ? 1.0 : 0.0, c.GetAutoPowerSavingTime(), c.GetHeroCameraLensOthographicSize(),
          c.GetAutoHpPotion(), c.GetAutoMpPotion(), static_cast<double>(c.GetAutoResurrectionCount()),
          c.EnableSimplySkillCool() ? 1.0 : 0.0, c.EnableFieldActionCam() ? 1.0 : 0.0,
          c.EnableAutoBossTarget() ? 1.0 : 0.0, static_cast<double>(c.GetAutoBattleType()),
          c.EnableAutoSpawnBoss() ? 1.0 : 0.0, c.EnableAutoMoveToNextMap() ? 1.0 : 0.0};
}

TEST_F(HeroConfigDataTest, AShortListGrownOrSavedEmptyActsAsBefore) {
  // A saved list that stops before the potion ratios: the hero uses potions below half.
  HeroConfigData shortList;
  // Five numbers cover indices 0 to 4; the potion ratios at 8 and 9 are not reached.
  shortList.LoadData("1,1,1,2,1");
  ASSERT_EQ(shortList.GetAutoHpPotion(), 0.5f);
  // Taken before the write below, as the behavior that growing the list has to preserve.
  const std::vector<double> before = TypedReads(shortList);

  // The damage text size sits at index 19, so this write grows the list from 5 to 20 entries and
  // fills 5 to 18. Filling the potions with 0.75 would make the hero use them earlier than before.
  shortList.Set(Type::DamageTextSize, 80.0f);
  EXPECT_EQ(shortList.listConfig.size(), 20u);
  EXPECT_EQ(TypedReads(shortList), before) << "growing the list moves no option";
  EXPECT_EQ(shortList.GetAutoHpPotion(), 0.5f);
  EXPECT_EQ(shortList.GetAutoMpPotion(), 0.5f);

  HeroConfigData loaded;
  loaded.LoadData(shortList.ToServerData());
  EXPECT_EQ(TypedReads(loaded), before) << "nor saving and loading it";
  EXPECT_EQ(loaded[Type::DamageTextSize], 80.0f);

  HeroConfigData empty, emptyLoaded;
  emptyLoaded.LoadData(empty.ToServerData());
  EXPECT_EQ(TypedReads(emptyLoaded), TypedReads(empty)) << "an empty list saved loads back acting the same";
}

TEST_F(HeroConfigDataTest, AWriteFillsTheGapWithUnsetValuesAndApplies) {
  config.Set(Type::SFX, 0.3f);
  // SFX is index 1, so the missing BGM entry before it is filled with its unset value 1, not with
  // 0, which would pause the music.
  EXPECT_EQ(config.listConfig, (std::vector<float>{1.0f, 0.3f}));
  // Set stores the sound value in Preferences at once, without a separate save.
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_SFX), 0.3f);

  HeroConfigData other;
  other.Set(Type::DamageTextSize, 80.0f);
  EXPECT_EQ(other.listConfig.size(), 20u);
  EXPECT_EQ(other[Type::CameraOrthographicSize], 500.0f);
  EXPECT_EQ(other[Type::SkillEffect], 2.0f);
  EXPECT_EQ(other[Type::AutoHpPotion], 0.5f) << "filled with the ratio the potions act on";
  EXPECT_EQ(other[Type::DamageTextSize], 80.0f);
  EXPECT_EQ(other.GetAutoHpPotion(), 0.5f);

  // This entry already exists as filler, so the write replaces it and the list does not grow; the
  // accessor gives the float back as a whole number.
  other.Set(Type::AutoResurrection, 3.0f);
  EXPECT_EQ(other.GetAutoResurrectionCount(), 3);
}

// The sound options reach the sound manager: 1 or more resumes, 0 or less pauses, else a volume.
class HeroConfigSoundTest : public platform_test::EngineTest {
 protected:
  // The engine fixture is the base class and so is constructed first; the sound managers are
  // reached only inside the test.
  HeroConfigSoundTest() : previous(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {}
  ~HeroConfigSoundTest() override { platform::Preferences::SetCurrent(std::move(previous)); }
  std::unique_ptr<platform::PreferenceStore> previous;
  HeroConfigData config;
};

TEST_F(HeroConfigSoundTest, TheSoundOptionsPauseResumeOrSetTheVolume) {
  SoundManager* sound = SoundManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  // Pausing comes first so that the resume below has something to undo.
  config.Set(Type::BGM, 0.0f);
  config.Set(Type::SFX, 0.0f);
  EXPECT_TRUE(sound->IsBGMPaused());
  EXPECT_TRUE(sound->IsSFXPaused());
  config.Set(Type::BGM, 1.0f);
  config.Set(Type::SFX, 1.0f);
  EXPECT_FALSE(sound->IsBGMPaused());
  EXPECT_FALSE(sound->IsSFXPaused());
  config.Set(Type::BGM, 0.35f);
  config.Set(Type::SFX, 0.6f);
  // Values strictly between 0 and 1 go on to the AudioManager as the volume and leave playback
  // running.
  EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.35f);
  EXPECT_FLOAT_EQ(audio->SFXVolume(), 0.6f);
  EXPECT_FALSE(sound->IsBGMPaused());
}

TEST_F(HeroConfigDataTest, TypedAccessorsCompareTheFlooredValue) {
  struct Case {
    Type type;
    float value;
    // A pointer to the accessor lets one table mix options, and check two accessors on the same
    // entry: a SkillEffect of 1 turns on projectile effects but not skill effects.
    bool (HeroConfigData::*accessor)() const;
    bool expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {Type::SkillEffect, 1.0f, &HeroConfigData::EnableSkillEffect, false},
      {Type::SkillEffect, 1.0f, &HeroConfigData::EnableProjectileEffect, true},
      {Type::SkillEffect, 2.9f, &HeroConfigData::EnableSkillEffect, true},
      {Type::SkillEffect, 0.5f, &HeroConfigData::EnableProjectileEffect, false},
      {Type::SkillEffect, inf, &HeroConfigData::EnableProjectileEffect, false},
      {Type::DamageText, 1.7f, &HeroConfigData::EnableDamageText, true},
      {Type::DamageText, inf, &HeroConfigData::EnableDamageText, false},
      {Type::AutoBossTarget, 1.0f, &HeroConfigData::EnableAutoBossTarget, true},
      // The boss and map switches compare the value itself.
      {Type::AutoSpawnBoss, 1.5f, &HeroConfigData::EnableAutoSpawnBoss, false},
      {Type::AutoMoveToNextMap, 1.0f, &HeroConfigData::EnableAutoMoveToNextMap, true},
  };
  // With flooring, 2.9 counts as 2 and 1.7 as 1, while 0.5 counts as 0 and is off. Infinity has no
  // whole number to match and reads as off. The boss switch does not floor, so 1.5 is not 1 and
  // stays off.
  for (const Case& c : cases) {
    HeroConfigData options;
    options.Set(c.type, c.value);
    EXPECT_EQ((options.*c.accessor)(), c.expected) << static_cast<int>(c.type) << " " << c.value;
  }
  config.Set(Type::AutoBattleType, 2.9f);
  EXPECT_EQ(config.GetAutoBattleType(), 2);
}

TEST_F(HeroConfigDataTest, SavedNumbersHaveAtMostTwoDecimals) {
  // Filling the list directly skips the side effects of Set. In the text 0.333 is cut to 0.33, and
  // whole numbers appear without a decimal point.
  config.listConfig = {0.5f, 700.0f, 1.25f, 0.333f, 2.0f};
  EXPECT_EQ(config.ToServerData(), "0.5,700,1.25,0.33,2");
  // Each write follows the entries as they stand.
  config.Set(Type::SFX, 0.75f);
  EXPECT_EQ(config.ToServerData(), "0.5,0.75,1.25,0.33,2");
  // This edit bypasses Set, as do the push_back and assign below, so a text remembered from an
  // earlier call would be stale here.
  config.listConfig[0] = 12.5f;
  EXPECT_EQ(config.ToServerData(), "12.5,0.75,1.25,0.33,2");
  config.listConfig.push_back(3.0f);
  EXPECT_EQ(config.ToServerData(), "12.5,0.75,1.25,0.33,2,3");
  config.listConfig.assign({1.0f});
  EXPECT_EQ(config.ToServerData(), "1");
}

TEST_F(HeroConfigDataTest, LoadReadsNumbersWithOrWithoutBrackets) {
  struct Case {
    const char* text;
    std::vector<float> list;
  };
  const Case cases[] = {
      {"[0,0.5,1]", {0.0f, 0.5f, 1.0f}},
      {"0.5, 0.25 ,x,3", {0.5f, 0.25f, 3.0f}},  // a piece that is no number is skipped
      {"", {}},
  };
  for (const Case& c : cases) {
    // The same object is loaded each time, so every load must replace the whole list; the empty
    // text leaves it empty.
    config.LoadData(c.text);
    // A skipped piece leaves no hole: in the second case the 3 after "x" moves up to index 2.
    EXPECT_EQ(config.listConfig, c.list) << c.text;
  }
  config.LoadData("0.5,0.25");
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_BGM), 0.5f);
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_SFX), 0.25f);
  // Fewer than two numbers: the sound takes its unset values rather than silence.
  config.LoadData("0");
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_BGM), 0.0f);
  // The list holds only the BGM's 0, so SFX falls back to its unset 1.
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_SFX), 1.0f);
  config.LoadData("x");
  // Nothing readable gives an empty list, and BGM returns from the 0 of the previous load to 1.
  EXPECT_EQ(platform::Preferences::GetFloat(HeroConfigData::PREFS_KEY_BGM), 1.0f);
}

TEST_F(HeroConfigDataTest, TheTwentySecondEntrySelectsTheLanguage) {
  std::string text = "1";
  // Builds 21 entries, so whatever is appended next lands at index 21, the language.
  for (int i = 1; i < 21; ++i) text += ",1";
  config.LoadData(text + ",2.7");
  // The index is cut to a whole number, 2.7 to 2, and the load itself switches the language.
  EXPECT_EQ(config.GetLangaugeIndex(), 2);
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 2);
  config.LoadData(text + ",0");
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 0);
}

TEST_F(HeroConfigDataTest, OnlyTheUsableSlotsHoldQuickSlotPotions) {
  platform::LogCapture capture;
  // Usable1 is stored as the HP potion and Usable2 as the MP potion. Item numbers are kept as
  // floats like every other entry, which is exact for whole numbers up to 16777216.
  EXPECT_TRUE(config.SetQuickSlotPotion(EquipSlot::Usable1, 301));
  EXPECT_TRUE(config.SetQuickSlotPotion(EquipSlot::Usable2, 302));
  EXPECT_FALSE(config.SetQuickSlotPotion(EquipSlot::Weapon, 303));
  EXPECT_EQ(config[Type::AutoHpPotionID], 301.0f);
  EXPECT_EQ(config[Type::AutoMpPotionID], 302.0f);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"equip slot [Weapon] is not quickslot!"});

  HeroConfigData copy;
  config.CopyTo(copy);
  // Comparing the saved texts covers the whole list in one step.
  EXPECT_EQ(copy.ToServerData(), config.ToServerData());
}

}  // namespace
