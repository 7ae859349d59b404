#include "platform/audio/audio_mix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The voice's sample of `channel` at its current position, between the two nearest frames.
float SampleAt(const AudioVoice& voice, int64_t frames, int32_t channel) {
  const std::vector<int16_t>& samples = *voice.samples;
  const int64_t first = static_cast<int64_t>(voice.position);
  const float between = static_cast<float>(voice.position - static_cast<double>(first));
  int64_t next = first + 1;
  // Past the last frame a looped clip goes on from its first, another holds its last.
  if (next >= frames) next = voice.loop ? 0 : frames - 1;
  const auto at = [&](int64_t frame) {
    const size_t base = static_cast<size_t>(frame) * static_cast<size_t>(voice.channels);
    if (voice.channels == 1) return static_cast<float>(samples[base]);
    // Channels beyond the clip's own repeat its last.
    return static_cast<float>(samples[base + static_cast<size_t>(std::min(channel, voice.channels - 1))]);
  };
  const float a = at(first), b = at(next);
  return a + (b - a) * between;
}

}  // namespace

namespace {

// Frames summed at a time, in a buffer wide enough that voices add up before the one clamp.
constexpr size_t kChunkFrames = 256;

// Adds `frames` output frames of the voice into `sum`, moving it on.
void AddVoice(AudioVoice& voice, int32_t outRate, int32_t outChannels, float* sum, size_t outFrames) {
  const int64_t frames =
      voice.samples != nullptr && voice.channels > 0 ? static_cast<int64_t>(voice.samples->size()) / voice.channels : 0;
  if (frames == 0 || voice.frequency <= 0) {
    // Nothing to hear: a clip that keeps no samples plays silent.
    voice.finished = !voice.loop;
    return;
  }
  const double step = std::max(0.0, static_cast<double>(voice.pitch)) * voice.frequency / outRate;
  const float volume = std::max(0.0f, voice.volume);
  if (step <= 0.0) return;
  const double length = static_cast<double>(frames);
  if (voice.loop) voice.position = std::fmod(std::max(0.0, voice.position), length);
  for (size_t i = 0; i < outFrames; ++i) {
    if (voice.position >= length) {
      if (!voice.loop) {
        voice.finished = true;
        return;
      }
      voice.position = std::fmod(voice.position, length);
    }
    if (outChannels == 1 && voice.channels >= 2) {
      sum[i] += (SampleAt(voice, frames, 0) + SampleAt(voice, frames, 1)) / 2.0f * volume;
    } else {
      for (int32_t c = 0; c < outChannels; ++c)
        sum[i * static_cast<size_t>(outChannels) + static_cast<size_t>(c)] += SampleAt(voice, frames, c) * volume;
    }
    voice.position += step;
  }
}

}  // namespace

void MixVoices(std::span<AudioVoice> voices, int32_t outRate, int32_t outChannels, std::span<int16_t> out) {
  std::fill(out.begin(), out.end(), int16_t{0});
  if (outRate <= 0 || outChannels < 1 || outChannels > 2) return;
  const size_t channels = static_cast<size_t>(outChannels);
  const size_t outFrames = out.size() / channels;
  float sum[kChunkFrames * 2];
  for (size_t done = 0; done < outFrames;) {
    const size_t frames = std::min(kChunkFrames, outFrames - done);
    std::fill(sum, sum + frames * channels, 0.0f);
    for (AudioVoice& voice : voices)
      if (!voice.finished) AddVoice(voice, outRate, outChannels, sum, frames);
    for (size_t i = 0; i < frames * channels; ++i)
      out[done * channels + i] = static_cast<int16_t>(std::lround(std::clamp(sum[i], -32768.0f, 32767.0f)));
    done += frames;
  }
}

void VoiceMixer::SetVoices(std::vector<AudioVoice> voices) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Both lists rise by id: one walk carries the places over.
    auto old = voices_.begin();
    for (AudioVoice& voice : voices) {
      while (old != voices_.end() && old->id < voice.id) ++old;
      if (old != voices_.end() && old->id == voice.id) {
        voice.position = old->position;
        voice.finished = old->finished;
      }
    }
    voices_.swap(voices);
  }
  // `voices` now holds the old list: its samples are let go here, outside the lock.
}

void VoiceMixer::Fill(std::span<int16_t> out) {
  const std::lock_guard<std::mutex> lock(mutex_);
  MixVoices(voices_, outRate_, outChannels_, out);
}

size_t VoiceMixer::voiceCount() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return voices_.size();
}

}  // namespace platform
