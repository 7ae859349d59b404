#pragma once
// The sum a sound device hears: every playing voice resampled to the device's rate by its pitch,
// scaled by its volume, added up and clamped to 16 bits. The mix is a pure function over a buffer;
// VoiceMixer hands the game thread's voices to the device's thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

// One playing clip, as the device sees it.
struct AudioVoice {
  // Tells voices apart from one hand-over to the next: a clip started again is a new voice.
  uint64_t id = 0;
  // Interleaved 16-bit frames of `channels` samples; shared so that a release of the clip while the
  // device reads them frees nothing under it.
  std::shared_ptr<const std::vector<int16_t>> samples;
  int32_t frequency = 0;
  int32_t channels = 1;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // Frames of the clip played so far (fractional between two frames).
  double position = 0.0;
  // A clip that is not looped has played to its end.
  bool finished = false;
};

// Overwrites `out` (interleaved frames of `outChannels` samples, 1 or 2, at `outRate`) with the sum
// of the voices and moves each on by what it played. A mono clip sounds in every output channel; a
// stereo one into a mono output as the mean of its two. Pitch scales the step through the clip
// (linear between frames); a looped clip wraps to its start, another ends and is marked finished.
void MixVoices(std::span<AudioVoice> voices, int32_t outRate, int32_t outChannels, std::span<int16_t> out);

// Voices handed over from the game thread and mixed on the device's: both sides take the lock, the
// mix allocates nothing, and what a hand-over drops is freed on the game thread.
class VoiceMixer {
 public:
  VoiceMixer(int32_t outRate, int32_t outChannels) : outRate_(outRate), outChannels_(outChannels) {}

  // The voices that sound now, by rising id. One already handed over keeps where it has got to (its
  // position and whether it ended); those left out stop.
  void SetVoices(std::vector<AudioVoice> voices);
  // The next frames for the device.
  void Fill(std::span<int16_t> out);
  // How many voices are being mixed.
  size_t voiceCount();

  int32_t outRate() const { return outRate_; }
  int32_t outChannels() const { return outChannels_; }

 private:
  const int32_t outRate_;
  const int32_t outChannels_;
  std::mutex mutex_;
  std::vector<AudioVoice> voices_;
};

}  // namespace platform
