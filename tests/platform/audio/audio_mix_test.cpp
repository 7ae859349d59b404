// The clips' samples, the mix over a buffer, the hand-over of voices, and SDL's device fed from it.
#include "platform/audio/audio_mix.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../engine_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/data_asset.h"

namespace {

using platform::AudioClip;
using platform::AudioVoice;

// A WAV file with the given format fields and raw data bytes.
std::string WavFile(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
  auto u32 = [](std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  std::string out = "RIFF";
  u32(out, static_cast<uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  u32(out, 16);
  u16(out, format);
  u16(out, channels);
  u32(out, rate);
  u32(out, rate * block);
  u16(out, block);
  u16(out, bits);
  out += "data";
  u32(out, static_cast<uint32_t>(data.size()));
  return out + data;
}

std::vector<int16_t> Samples(const AudioClip& clip) {
  return clip.samples() != nullptr ? *clip.samples() : std::vector<int16_t>{};
}

TEST(AudioClipSamplesTest, PcmFilesKeepTheirSamplesAsSixteenBit) {
  AudioClip stereo;
  // Two stereo frames of 16-bit PCM and a cut-off third.
  stereo.ReadAssetText(WavFile(1, 2, 8000, 16, std::string("\x01\x00\xff\xff\x00\x80\xff\x7f\x05", 9)));
  EXPECT_EQ(Samples(stereo), (std::vector<int16_t>{1, -1, -32768, 32767}));
  EXPECT_EQ(stereo.frameCount(), 2);
  EXPECT_EQ(stereo.channels(), 2);

  AudioClip eight;
  eight.ReadAssetText(WavFile(1, 1, 8000, 8, std::string("\x80\x00\xff", 3)));
  EXPECT_EQ(Samples(eight), (std::vector<int16_t>{0, -32768, 127 * 256}));

  // Another encoding keeps its length and plays silent.
  AudioClip floats;
  floats.ReadAssetText(WavFile(3, 1, 1000, 32, std::string(400, '\0')));
  EXPECT_EQ(floats.samples(), nullptr);
  EXPECT_DOUBLE_EQ(floats.length(), 0.1);

  // Written back, the samples are what the file holds; a clip without samples writes silence.
  AudioClip again;
  again.ReadAssetText(stereo.WriteAssetText());
  EXPECT_EQ(Samples(again), Samples(stereo));
  EXPECT_EQ(again.frequency(), 8000);
  EXPECT_EQ(AudioClip("quiet", 0.5, 8000, 1).WriteAssetText(), AudioClip::SilentWav(0.5, 8000, 1));
}

TEST(AudioClipSamplesTest, SetSamplesSetsTheLengthAndDropsAPartialFrame) {
  AudioClip clip("tone", 0.0, 4, 2);
  clip.SetSamples({1, 2, 3, 4, 5});
  EXPECT_EQ(Samples(clip), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(clip.length(), 0.5);
}

AudioVoice Voice(uint64_t id, std::vector<int16_t> samples, int32_t rate = 100, int32_t channels = 1) {
  AudioVoice voice;
  voice.id = id;
  voice.samples = std::make_shared<const std::vector<int16_t>>(std::move(samples));
  voice.frequency = rate;
  voice.channels = channels;
  return voice;
}

std::vector<int16_t> Mix(std::vector<AudioVoice>& voices, size_t frames, int32_t channels = 1, int32_t rate = 100) {
  std::vector<int16_t> out(frames * static_cast<size_t>(channels), 123);
  platform::MixVoices(voices, rate, channels, out);
  return out;
}

TEST(AudioMixTest, VoicesAddUpScaledByVolumeAndClampOnlyOnce) {
  std::vector<AudioVoice> voices = {Voice(1, {1000, 30000, 30000, -30000}), Voice(2, {500, 30000, -30000, -30000}),
                                    Voice(3, {0, -30000, 0, 0})};
  voices[1].volume = 0.5f;
  // 1000 + 250; 30000 + 15000 - 30000; 30000 - 15000; -30000 - 15000 clamped.
  EXPECT_EQ(Mix(voices, 4), (std::vector<int16_t>{1250, 15000, 15000, -32768}));
  // Nothing more to play: the rest of the buffer is silence, and the voices have ended.
  EXPECT_EQ(Mix(voices, 2), (std::vector<int16_t>{0, 0}));
  for (const AudioVoice& voice : voices) EXPECT_TRUE(voice.finished);
  // Clamped upward too.
  std::vector<AudioVoice> loud = {Voice(1, {30000}), Voice(2, {30000})};
  EXPECT_EQ(Mix(loud, 1), (std::vector<int16_t>{32767}));
}

TEST(AudioMixTest, PitchAndRateResampleBetweenFrames) {
  // Half pitch: every second output frame lies halfway between two of the clip's.
  std::vector<AudioVoice> slow = {Voice(1, {0, 100, 200, 300})};
  slow[0].pitch = 0.5f;
  EXPECT_EQ(Mix(slow, 6), (std::vector<int16_t>{0, 50, 100, 150, 200, 250}));
  EXPECT_DOUBLE_EQ(slow[0].position, 3.0);
  EXPECT_FALSE(slow[0].finished);
  // Double pitch skips every other frame; a clip at twice the device's rate does the same.
  std::vector<AudioVoice> fast = {Voice(1, {0, 100, 200, 300, 400}), Voice(2, {0, 10, 20, 30, 40}, 200)};
  fast[0].pitch = 2.0f;
  EXPECT_EQ(Mix(fast, 4), (std::vector<int16_t>{0, 220, 440, 0}));
  EXPECT_TRUE(fast[0].finished);
  EXPECT_TRUE(fast[1].finished);
  // No pitch, no progress.
  std::vector<AudioVoice> held = {Voice(1, {7, 8})};
  held[0].pitch = 0.0f;
  EXPECT_EQ(Mix(held, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_FALSE(held[0].finished);
}

TEST(AudioMixTest, ALoopedClipWrapsToItsStartAcrossBuffers) {
  std::vector<AudioVoice> voices = {Voice(1, {1, 2, 3})};
  voices[0].loop = true;
  EXPECT_EQ(Mix(voices, 5), (std::vector<int16_t>{1, 2, 3, 1, 2}));
  EXPECT_EQ(Mix(voices, 4), (std::vector<int16_t>{3, 1, 2, 3}));
  EXPECT_FALSE(voices[0].finished);
  // Longer than the mix's own chunk, and at a fractional step between the last frame and the first.
  voices[0].pitch = 0.5f;
  voices[0].position = 2.0;
  EXPECT_EQ(Mix(voices, 3), (std::vector<int16_t>{3, 2, 1}));
  std::vector<AudioVoice> chunked = {Voice(1, {5, -5})};
  chunked[0].loop = true;
  const std::vector<int16_t> long_mix = Mix(chunked, 1001);
  EXPECT_EQ(long_mix[1000], 5);
  EXPECT_EQ(long_mix[999], -5);
}

TEST(AudioMixTest, ChannelsMapBetweenMonoAndStereo) {
  std::vector<AudioVoice> mono = {Voice(1, {100, 200})};
  EXPECT_EQ(Mix(mono, 2, 2), (std::vector<int16_t>{100, 100, 200, 200}));
  std::vector<AudioVoice> stereo = {Voice(1, {100, 300, -50, 50}, 100, 2)};
  EXPECT_EQ(Mix(stereo, 2, 2), (std::vector<int16_t>{100, 300, -50, 50}));
  stereo[0].position = 0.0;
  stereo[0].finished = false;
  EXPECT_EQ(Mix(stereo, 2, 1), (std::vector<int16_t>{200, 0}));
  // A voice without samples is silent and, unless looped, over.
  std::vector<AudioVoice> empty = {AudioVoice{}};
  empty[0].frequency = 100;
  EXPECT_EQ(Mix(empty, 1), (std::vector<int16_t>{0}));
  EXPECT_TRUE(empty[0].finished);
}

TEST(VoiceMixerTest, AHandOverKeepsEachVoicesPlaceAndDropsTheOthers) {
  platform::VoiceMixer mixer(100, 1);
  mixer.SetVoices({Voice(1, {1, 2, 3, 4}), Voice(3, {10, 20, 30, 40})});
  std::vector<int16_t> out(2);
  mixer.Fill(out);
  EXPECT_EQ(out, (std::vector<int16_t>{11, 22}));
  // Voice 1 goes on from where it was, voice 2 is new, voice 3 has stopped.
  AudioVoice louder = Voice(1, {1, 2, 3, 4});
  louder.volume = 2.0f;
  mixer.SetVoices({louder, Voice(2, {100, 100})});
  EXPECT_EQ(mixer.voiceCount(), 2u);
  mixer.Fill(out);
  EXPECT_EQ(out, (std::vector<int16_t>{106, 108}));
  mixer.SetVoices({});
  mixer.Fill(out);
  EXPECT_EQ(out, (std::vector<int16_t>{0, 0}));
}

class PlayingVoicesTest : public platform_test::EngineTest {
 protected:
  PlayingVoicesTest() {
    clip.SetSamples(std::vector<int16_t>(1000, 8000));  // one second
    source = engine->CreateNode("speaker")->AddComponent<platform::AudioSource>();
    source->SetClip(&clip);
  }
  ~PlayingVoicesTest() override { platform::AudioMixer::ClearRecord(); }

  AudioClip clip{"tone", 0.0, 1000, 1};
  platform::AudioSource* source = nullptr;
};

TEST_F(PlayingVoicesTest, ThePlayingSourcesAreTheVoicesAsTheyAreSetNow) {
  EXPECT_TRUE(platform::AudioMixer::PlayingVoices().empty());
  source->Play();
  std::vector<AudioVoice> voices = platform::AudioMixer::PlayingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].samples, clip.samples());
  EXPECT_EQ(voices[0].frequency, 1000);
  const uint64_t first = voices[0].id;
  source->volume = 0.25f;
  source->pitch = 1.5f;
  voices = platform::AudioMixer::PlayingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].id, first);
  EXPECT_EQ(voices[0].volume, 0.25f);
  EXPECT_EQ(voices[0].pitch, 1.5f);
  // Started again, it is a new voice; stopped, none.
  source->Play();
  EXPECT_GT(platform::AudioMixer::PlayingVoices().at(0).id, first);
  source->Stop();
  EXPECT_TRUE(platform::AudioMixer::PlayingVoices().empty());
  // A clip played out on the clock is no voice; a looped one goes on; a destroyed source is gone.
  source->Play();
  Frames(61);
  EXPECT_TRUE(platform::AudioMixer::PlayingVoices().empty());
  source->loop = true;
  source->Play();
  Frames(61);
  EXPECT_EQ(platform::AudioMixer::PlayingVoices().size(), 1u);
  source->node()->SetActive(false);
  EXPECT_TRUE(platform::AudioMixer::PlayingVoices().empty());
  source->node()->SetActive(true);
  source->Play();
  engine->Destroy(source->node());
  Frames(1);
  EXPECT_TRUE(platform::AudioMixer::PlayingVoices().empty());
}

// SDL's dummy driver opens a device on any machine and pulls from its callback like a real one.
TEST_F(PlayingVoicesTest, TheDeviceHearsThePlayingSourcesUntilTheyStop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<platform::SdlAudioOutput> output = platform::SdlAudioOutput::Open(&error);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(output, nullptr) << error;
  EXPECT_EQ(output->channels(), 2);
  // Waits for the device's next pull after this moment; false after two seconds without one.
  const auto nextPull = [&] {
    uint64_t seen = output->framesPulled();
    int pulls = 0;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2); std::chrono::steady_clock::now() < until;) {
      if (const uint64_t now = output->framesPulled(); now != seen) {
        seen = now;
        // Two pulls later, the latest one began after the hand-over.
        if (++pulls == 2) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  ASSERT_TRUE(nextPull());
  EXPECT_EQ(output->lastPeak(), 0);
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  output->Update();
  ASSERT_TRUE(nextPull());
  EXPECT_EQ(output->lastPeak(), 4000);
  source->Stop();
  output->Update();
  ASSERT_TRUE(nextPull());
  EXPECT_EQ(output->lastPeak(), 0);
}

}  // namespace
