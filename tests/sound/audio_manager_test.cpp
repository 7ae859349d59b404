// The music and sound-effect pools on the manual clock, heard through the headless mixer.
#include "sound/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/data_asset.h"
#include "platform/engine_fixture.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"

namespace {

using platform::AudioClip;
using platform::AudioMixer;
using platform::AudioMixerEvent;
using Kind = AudioMixerEvent::Kind;

class AudioManagerTest : public platform_test::EngineTest {
 protected:
  AudioManagerTest() {
    AudioMixer::ClearRecord();
    platform::Preferences::Current().SetFloat(AudioManager::BGMVolumeKey, 0.7f);
    platform::Preferences::Current().SetFloat(AudioManager::SFXVolumeKey, 0.8f);
    audio = AudioManager::Instance();
  }
  ~AudioManagerTest() override {
    platform::Preferences::Current().DeleteKey(AudioManager::BGMVolumeKey);
    platform::Preferences::Current().DeleteKey(AudioManager::SFXVolumeKey);
  }
  static size_t SourcesOn(const AudioSourcePool* pool) {
    return pool->node()->GetComponents<platform::AudioSource>().size();
  }
  static std::vector<std::string> Starts() { return AudioMixer::StartedClips(); }

  AudioManager* audio = nullptr;
  // Clips outlive the sources that hold them, as the asset cache's do.
  static inline AudioClip hit{"sound/sfx/hit1", 0.1};
  static inline AudioClip town{"sound/bgm/town", 30.0};
  static inline AudioClip field{"sound/bgm/field1", 30.0};
};

TEST_F(AudioManagerTest, ThePoolsStartFromThePreferencesWithTheirSizes) {
  ASSERT_NE(audio->BgmPool(), nullptr);
  EXPECT_EQ(audio->BgmPool()->node()->name(), "[BGM]");
  EXPECT_EQ(audio->SfxPool()->node()->name(), "[SFX]");
  EXPECT_EQ(audio->BgmPool()->node()->parent(), audio->node());
  EXPECT_FLOAT_EQ(audio->BGMVolume(), 0.7f);
  EXPECT_FLOAT_EQ(audio->SFXVolume(), 0.8f);
  EXPECT_EQ(audio->BgmPool()->idle().size(), 2u);
  EXPECT_EQ(audio->SfxPool()->idle().size(), 10u);
  for (const auto* source : audio->SfxPool()->idle()) EXPECT_FALSE(source->enabled());
}

TEST_F(AudioManagerTest, ElevenEffectsInOneFrameLeaveTenIdleSourcesOnceTheyEnd) {
  AudioSourcePool* pool = audio->SfxPool();
  for (int i = 0; i < 11; ++i) ASSERT_NE(audio->PlaySFX(&hit, false, 1.0f, 1.0f), nullptr);
  EXPECT_EQ(pool->active().size(), 11u);
  EXPECT_TRUE(pool->idle().empty());
  EXPECT_EQ(SourcesOn(pool), 11u);
  Frames(1);
  EXPECT_EQ(pool->active().size(), 11u);  // still sounding
  Frames(10);  // past the clip's 0.1 s
  EXPECT_TRUE(pool->active().empty());
  EXPECT_EQ(pool->idle().size(), 10u);
  EXPECT_EQ(SourcesOn(pool), 10u);
  for (const auto* source : pool->idle()) {
    EXPECT_FALSE(source->enabled());
    EXPECT_EQ(source->clip(), nullptr);
  }
}

TEST_F(AudioManagerTest, TheSameMusicIsNotRestartedAndOtherMusicStopsTheOldFirst) {
  audio->PlayBGM(&town);
  Frames(3);
  audio->PlayBGM(&town);
  EXPECT_EQ(Starts(), std::vector<std::string>{"sound/bgm/town"});
  EXPECT_TRUE(audio->IsPlayingBGM());
  audio->PlayBGM(&field);
  const auto& record = AudioMixer::Record();
  ASSERT_EQ(record.size(), 3u);
  EXPECT_EQ(record[1].kind, Kind::Stop);
  EXPECT_EQ(record[1].clip, "sound/bgm/town");
  EXPECT_EQ(record[2].clip, "sound/bgm/field1");
  EXPECT_TRUE(record[2].loop);
  EXPECT_FLOAT_EQ(record[2].volume, 0.7f);
  // Music loops past its length until stopped.
  Frames(60 * 40, 1.0f / 60.0f);
  EXPECT_TRUE(audio->IsPlayingBGM());
  audio->StopBGM();
  EXPECT_FALSE(audio->IsPlayingBGM());
  EXPECT_EQ(audio->CurrentBGMSource(), nullptr);
}

TEST_F(AudioManagerTest, AtMusicVolumeZeroNewMusicIsRefusedAndTheOldPlaysOnSilently) {
  audio->PlayBGM(&town);
  audio->SetBGMVolume(0.0f);
  audio->PlayBGM(&field);
  EXPECT_EQ(Starts(), std::vector<std::string>{"sound/bgm/town"});
  ASSERT_NE(audio->CurrentBGMSource(), nullptr);
  EXPECT_TRUE(audio->IsPlayingBGM());
  EXPECT_FLOAT_EQ(audio->CurrentBGMSource()->volume, 0.0f);
  // Effects at volume zero take no source.
  audio->SetSfxVolume(0.0f);
  EXPECT_EQ(audio->PlaySFX(&hit, false, 1.0f, 1.0f), nullptr);
  EXPECT_EQ(audio->SfxPool()->idle().size(), 10u);
}

TEST_F(AudioManagerTest, APoolVolumeChangeGivesPlayingEffectsExactlyThatVolume) {
  platform::AudioSource* source = audio->PlaySFX(&town, false, 0.5f, 1.2f);
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_FLOAT_EQ(source->pitch, 1.2f);
  audio->SetSfxVolume(0.6f);
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
}

TEST(AudioClipTest, TheLengthComesFromTheWavHeaderAndOtherFilesAreRefused) {
  struct Case {
    double seconds;
    int32_t frequency;
    int32_t channels;
  };
  for (const Case& c : {Case{1.5, 8000, 1}, Case{0.25, 44100, 2}, Case{0.0, 22050, 1}}) {
    AudioClip clip;
    clip.ReadAssetText(AudioClip::SilentWav(c.seconds, c.frequency, c.channels));
    EXPECT_NEAR(clip.length(), c.seconds, 1e-4);
    EXPECT_EQ(clip.frequency(), c.frequency);
    EXPECT_EQ(clip.channels(), c.channels);
  }
  // A file cut short is as long as what it holds.
  std::string cut = AudioClip::SilentWav(2.0, 8000, 1);
  cut.resize(44 + 8000);
  AudioClip shorter;
  shorter.ReadAssetText(cut);
  EXPECT_NEAR(shorter.length(), 0.5, 1e-6);
  for (const std::string& bad : {std::string(), std::string("RIFF0000WAVX"), AudioClip::SilentWav(1.0).substr(0, 30)}) {
    AudioClip clip;
    EXPECT_THROW(clip.ReadAssetText(bad), platform::AssetFormatError);
  }
}

}  // namespace
