#pragma once
// A sound clip of the content: a PCM WAV file whose length is read from its header. Headless
// output plays nothing, so the samples are not kept; the length is what playback follows.
#include <cstdint>
#include <string>
#include <string_view>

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

  // Reads a RIFF/WAVE file; throws AssetFormatError when it is not one or has no sound data.
  void ReadAssetText(std::string_view bytes) override;
  void ReadAsset(const AssetJson& json) override;
  // The clip as a silent 16-bit PCM WAV file of its length.
  std::string WriteAssetText() override;

  // A silent 16-bit PCM WAV file of the given length, as the data build writes the sample clips.
  // Throws AssetFormatError when the format or the length does not fit the header's fields.
  static std::string SilentWav(double lengthSeconds, int32_t frequency = 8000, int32_t channels = 1);

 private:
  double length_ = 0.0;
  int32_t frequency_ = 0;
  int32_t channels_ = 0;
};

}  // namespace platform
