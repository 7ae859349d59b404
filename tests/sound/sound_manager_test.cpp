// Sound effects by type and name, the map's music and the pause rules, over clips loaded from
// content and heard through the headless mixer.
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "sound/audio_manager.h"
#include "sound/game_event_sfx_type.h"
#include "data/loaded_tables.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/content_folder.h"

namespace {

using platform::AudioClip;
using platform::AudioMixer;
using platform::LogCapture;
using platform::LogLevel;
using SFXType = SoundManager::SFXType;

class SoundManagerTest : public table_test::LoadedTablesTest {
 protected:
  SoundManagerTest() {
    platform::AssetTypeRegistry::Register<AudioClip>(AudioClip::TYPE_NAME);
    AudioMixer::ClearRecord();
    Load({{"SoundDataTable", "SoundDataTableAsset",
           "name,volume,pitch\nhit1,0.5,1\nhit2,0.6,1.1\nhit3,0.7,1.2\nhit4,0.8,1.3\nbutton_tab,0.9,1\n"}});
    for (const char* name : {"hit1", "hit2", "hit3", "hit4", "button_tab", "button_common", "deny"})
      AddClip(std::string("sound/sfx/") + name, 0.2);
    for (const char* name : {"town", "field1", "field2", "field3", "field4"}) AddClip(std::string("sound/bgm/") + name, 60);
    sound = SoundManager::Instance();
    audio = AudioManager::Instance();
    audio->SetBGMVolume(1.0f);
    audio->SetSfxVolume(1.0f);
  }

  void AddClip(const std::string& address, double seconds) {
    content.AddFile(address, address + ".wav", AudioClip::TYPE_NAME, AudioClip::SilentWav(seconds));
    addresses.push_back(address);
  }
  // Every clip of the content loaded, as the preloads load them.
  void LoadClips() {
    int answered = 0;
    for (const std::string& address : addresses)
      ResourceManager::Instance()->LoadSound(address, [&](bool ok, AudioClip*) { answered += ok ? 1 : 0; });
    for (int i = 0; i < 200 && answered < static_cast<int>(addresses.size()); ++i) Frames(1);
    ASSERT_EQ(answered, static_cast<int>(addresses.size()));
  }
  static std::vector<std::string> Starts() { return AudioMixer::StartedClips(); }

  std::vector<std::string> addresses;
  SoundManager* sound = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(SoundManagerTest, TheVariantTableNamesEveryTypeButTheThreeWithoutClips) {
  const auto& table = sound->SfxRandTable();
  ASSERT_EQ(table.size(), 34u);
  EXPECT_EQ(table[4].first, SFXType::Hit);
  EXPECT_EQ(table[11].first, SFXType::Boss);
  EXPECT_EQ(table.back().first, SFXType::Effect_gate_open);
  EXPECT_EQ(*sound->GetSFXNames(SFXType::Hit), (std::vector<std::string>{"hit1", "hit2", "hit3", "hit4"}));
  EXPECT_EQ(*sound->GetSFXNames(SFXType::Button_auto), std::vector<std::string>{"auto_attack"});
  EXPECT_EQ(sound->GetSFXNames(SFXType::Boss)->back(), "boss8");
  for (const SFXType missing : {SFXType::None, SFXType::UIGoldConsume, SFXType::UIGemConsume}) {
    EXPECT_EQ(sound->GetSFXNames(missing), nullptr);
    LogCapture log;
    EXPECT_EQ(sound->PlaySFX(missing), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "play random sfx fail!  not found sfxRandTable in " +
                                                  platform::EnumToString(missing)));
  }
  const SoundManager::SFXRand one("deny", 1);
  EXPECT_EQ(one.GetNameAt(5), "deny");
  const SoundManager::SFXRand four("hit", 4);
  EXPECT_EQ(four.GetNameAt(2), "hit3");
  const std::string drawn = four.GetNameAt(9);
  EXPECT_TRUE(drawn == "hit1" || drawn == "hit2" || drawn == "hit3" || drawn == "hit4") << drawn;
}

TEST_F(SoundManagerTest, AnEffectPlaysItsDrawnVariantWithThatVariantsRow) {
  LoadClips();
  platform::Random::InitState(7);
  for (int i = 0; i < 12; ++i) {
    const platform::AudioSource* source = sound->PlaySFX(SFXType::Hit);
    ASSERT_NE(source, nullptr);
    const std::string& clip = source->clip()->name();
    const int variant = clip.back() - '0';
    ASSERT_GE(variant, 1);
    ASSERT_LE(variant, 4);
    EXPECT_FLOAT_EQ(source->volume, 0.4f + 0.1f * variant) << clip;
    EXPECT_FLOAT_EQ(source->pitch, 0.9f + 0.1f * variant) << clip;
    EXPECT_FALSE(source->loop);
  }
  // Without a row: volume and pitch 1; without a loaded clip: a warning and nothing.
  const platform::AudioSource* plain = sound->PlayBySFXName("button_common");
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->volume, 1.0f);
  LogCapture log;
  EXPECT_EQ(sound->PlayBySFXName("nothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sfx :sound/sfx/nothing is not loaded!"));
}

TEST_F(SoundManagerTest, TheChannelPlaysTheNamedTypeAndRefusesOtherNames) {
  LoadClips();
  GameEventSFXType channel;
  channel.key = "sfx";
  channel.OnEnable();
  sound->BindSFXChannel(&channel);
  channel.PlaySFXTabButton(false);
  EXPECT_TRUE(Starts().empty());
  channel.PlaySFXTabButton(true);
  channel.PlaySFXButton();
  EXPECT_EQ(Starts(), (std::vector<std::string>{"sound/sfx/button_tab", "sound/sfx/button_common"}));
  LogCapture log;
  sound->OnPlaySFX("Trumpet");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid sfxType : Trumpet"));
  sound->BindSFXChannel(nullptr);
}

TEST_F(SoundManagerTest, MusicIsNotRestartedAndPlaysAgainAfterAStop) {
  LoadClips();
  sound->PlayBGMByAddress("sound/bgm/town");
  sound->PlayBGMByAddress("sound/bgm/town");
  EXPECT_EQ(Starts(), std::vector<std::string>{"sound/bgm/town"});
  audio->StopBGM();
  sound->PlayBGMByAddress("sound/bgm/town");
  EXPECT_EQ(Starts().size(), 2u);
  // Music not loaded stays silent and keeps the current address.
  sound->PlayBGMByAddress("sound/bgm/none");
  EXPECT_EQ(sound->CurrentBgmAddress(), "sound/bgm/town");
  sound->StopBGM();
  EXPECT_TRUE(sound->CurrentBgmAddress().empty());
  EXPECT_FALSE(audio->IsPlayingBGM());
}

TEST_F(SoundManagerTest, VolumeZeroPausesTheMusicAndARaiseResumesItAtTheNewVolume) {
  LoadClips();
  sound->PlayBGM("town");
  sound->SetBGMVolume(0.0f);
  EXPECT_TRUE(sound->IsBGMPaused());
  EXPECT_FALSE(audio->IsPlayingBGM());
  EXPECT_EQ(sound->CurrentBgmAddress(), "sound/bgm/town");
  sound->SetBGMVolume(0.4f);
  EXPECT_FALSE(sound->IsBGMPaused());
  ASSERT_TRUE(audio->IsPlayingBGM());
  EXPECT_FLOAT_EQ(audio->CurrentBGMSource()->volume, 0.4f);
  // Effects: volume zero pauses them.
  sound->SetSfxVolume(0.0f);
  EXPECT_TRUE(sound->IsSFXPaused());
  EXPECT_EQ(sound->PlaySFX(SFXType::Hit), nullptr);
}

TEST_F(SoundManagerTest, SleepModeHoldsTheSameFieldClipAndAVolumeRaiseDoesNotBreakIt) {
  LoadClips();
  ResourceManager::Instance()->StartRoutine(sound->LoadNPlayBGM("field"));
  Frames(2);
  const std::string field = sound->CurrentBgmAddress();
  ASSERT_EQ(field.rfind("sound/bgm/field", 0), 0u) << field;
  sound->SetPauseBySleepMode(true);
  EXPECT_FALSE(audio->IsPlayingBGM());
  EXPECT_EQ(sound->CurrentBgmAddress(), field);
  EXPECT_EQ(sound->PlaySFX(SFXType::Hit), nullptr);
  // The options' volume going to zero and back while asleep keeps the music held.
  sound->SetBGMVolume(0.0f);
  sound->SetBGMVolume(0.6f);
  EXPECT_FALSE(audio->IsPlayingBGM());
  sound->SetPauseBySleepMode(false);
  ASSERT_TRUE(audio->IsPlayingBGM());
  EXPECT_EQ(audio->CurrentBGMSource()->clip()->name(), field);
  EXPECT_EQ(Starts(), (std::vector<std::string>{field, field}));
}

TEST_F(SoundManagerTest, AListLoadsEachAddressOnceAndEndsWhenEveryLoadHasEnded) {
  ResourceManager* resources = ResourceManager::Instance();
  platform::RoutineHandle empty = resources->StartRoutine(resources->LoadSounds({}));
  EXPECT_FALSE(empty.IsRunning());
  platform::RoutineHandle list =
      resources->StartRoutine(resources->LoadSounds({"sound/sfx/hit1", "sound/sfx/hit1", "sound/sfx/missing"}));
  EXPECT_TRUE(list.IsRunning());
  for (int i = 0; i < 200 && list.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(list.IsRunning());
  EXPECT_TRUE(resources->IsLoadedSound("sound/sfx/hit1"));
  EXPECT_FALSE(resources->IsLoadedSound("sound/sfx/missing"));
}

TEST(SoundSampleContentTest, TheCommonPreloadLoadsEveryVariantOfTheSampleClips) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  auto clock = std::make_unique<platform::ManualClock>();
  platform::Engine engine(std::move(clock));
  RegisterContentTypes();
  platform::Assets::SetContentFolder(built);
  ResourceManager* resources = ResourceManager::Instance();
  platform::RoutineHandle preload = resources->StartRoutine(resources->LoadSFXSoundCommon());
  for (int i = 0; i < 500 && preload.IsRunning(); ++i) engine.RunFrame(1.0f / 60.0f);
  ASSERT_FALSE(preload.IsRunning());
  size_t variants = 0;
  for (const auto& [type, rand] : SoundManager::Instance()->SfxRandTable())
    for (const std::string& name : rand.names) {
      ++variants;
      EXPECT_TRUE(resources->IsLoadedSound(SoundManager::GetSFXAddress(name))) << name;
    }
  EXPECT_EQ(variants, 56u);
  const platform::AudioClip* tab = resources->GetAudioClip("sound/sfx/button_tab");
  ASSERT_NE(tab, nullptr);
  EXPECT_NEAR(tab->length(), 0.3, 1e-3);
}

}  // namespace
