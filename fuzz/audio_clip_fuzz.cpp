// A sound clip's WAV file read the way the catalogue loads "sounds/<name>": a file that reads has a
// format and a length that are not negative, and a clip written as a silent WAV of that length
// reads back with the same format and length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/data_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = platform::AudioClip::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const auto& clip = static_cast<platform::AudioClip&>(*asset);
  fuzz::Check(clip.channels() > 0, "a clip read without channels");
  fuzz::Check(clip.frequency() >= 0, "a clip read with a negative sample rate");
  fuzz::Check(std::isfinite(clip.length()) && clip.length() >= 0.0, "a clip read with a broken length");
  // The silent copy holds length * rate frames; only copies of a sane size are written here.
  const double frames = clip.length() * (clip.frequency() > 0 ? clip.frequency() : 8000);
  if (frames * 2.0 * clip.channels() > 1 << 20) return 0;
  std::string written;
  try {
    written = asset->WriteAssetText();
  } catch (const platform::AssetFormatError& e) {
    // A format no WAV header holds (as many channels as a 16-bit block cannot count) is refused.
    const int64_t block = int64_t{clip.channels()} * 2;
    const int64_t rate = clip.frequency() > 0 ? clip.frequency() : 8000;
    fuzz::Check(block > 0xffff || rate * block > 0xffffffffLL, "a sound clip refused to be written", e.what());
    return 0;
  }
  std::unique_ptr<platform::Asset> again = fuzz::ReadAsset(typeName, written, error);
  if (!again) fuzz::Fail("the written clip does not read back", error);
  const auto& copy = static_cast<platform::AudioClip&>(*again);
  fuzz::Check(copy.channels() == clip.channels(), "the written clip has other channels");
  fuzz::Check(clip.frequency() == 0 || copy.frequency() == clip.frequency(), "the written clip has another rate");
  // The copy holds whole frames: its length is the clip's to within one frame.
  const double frame = 1.0 / (copy.frequency() > 0 ? copy.frequency() : 1);
  fuzz::Check(std::abs(copy.length() - clip.length()) <= frame, "the written clip has another length");
  return 0;
}
