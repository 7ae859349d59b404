#pragma once
// A sound clip of the content: a PCM WAV file. The length read from its header is what playback
// on the clock follows; the samples (8- or 16-bit PCM, as 16-bit) are what a sound device hears.
// A clip of another encoding keeps its length and no samples, and plays silent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset.h"

namespace platform {

class AudioClip : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "AudioClip";

  AudioClip() = default;
  AudioClip(std::string name, double lengthSeconds, int32_t frequency = 44100, int32_t channels = 1);

  // Seconds of sound at normal pitch.
  double length() const { return length_; }
  int32_t frequency() const { return frequency_; }
  int32_t channels() const { return channels_; }
  // Interleaved 16-bit samples, `channels()` to a frame; null when the clip keeps none. Shared, so
  // that a sound device still reading them outlives the clip's release.
  const std::shared_ptr<const std::vector<int16_t>>& samples() const { return samples_; }
  // Whole frames of kept samples.
  int64_t frameCount() const;
  // Replaces the samples and the length with those of the given frames (interleaved, `channels()`
  // to a frame, at `frequency()`); a partial last frame is dropped.
  void SetSamples(std::vector<int16_t> samples);

  // Reads a RIFF/WAVE file; throws AssetFormatError when it is not one or has no sound data.
  void ReadAssetText(std::string_view bytes) override;
  void ReadAsset(const AssetJson& json) override;
  // The clip as a 16-bit PCM WAV file: its samples, or silence of its length when it keeps none.
  std::string WriteAssetText() override;

  // A silent 16-bit PCM WAV file of the given length, as the data build writes the sample clips.
  // Throws AssetFormatError when the format or the length does not fit the header's fields.
  static std::string SilentWav(double lengthSeconds, int32_t frequency = 8000, int32_t channels = 1);

 private:
  double length_ = 0.0;
  int32_t frequency_ = 0;
  int32_t channels_ = 0;
  std::shared_ptr<const std::vector<int16_t>> samples_;
};

}  // namespace platform
