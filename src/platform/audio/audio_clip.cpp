#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "platform/data_asset.h"

namespace platform {

namespace {

uint32_t ReadU32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void PutU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutU16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8));
}

// The data chunk's samples as 16-bit ones: 16-bit PCM as it is, 8-bit (unsigned) widened; none for
// other encodings. A partial last frame is dropped.
std::shared_ptr<const std::vector<int16_t>> PcmSamples(std::string_view data, uint16_t format, uint16_t bits,
                                                       uint16_t channels) {
  // 0xFFFE is the extensible header, which holds plain PCM at these widths too.
  if ((format != 1 && format != 0xFFFE) || channels == 0) return nullptr;
  auto samples = std::make_shared<std::vector<int16_t>>();
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (bits == 16) {
    const size_t count = data.size() / 2 / channels * channels;
    samples->resize(count);
    for (size_t i = 0; i < count; ++i)
      (*samples)[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
  } else if (bits == 8) {
    const size_t count = data.size() / channels * channels;
    samples->resize(count);
    for (size_t i = 0; i < count; ++i) (*samples)[i] = static_cast<int16_t>((static_cast<int>(bytes[i]) - 128) * 256);
  } else {
    return nullptr;
  }
  return samples;
}

// A 16-bit PCM WAV file of `frames` frames: the given samples, or silence without them.
// Throws AssetFormatError when the format or the length does not fit the header's fields.
std::string Wav(double frameCount, int32_t frequency, int32_t channels, const std::vector<int16_t>* samples) {
  // Every header field must hold its value: a format or a length beyond them would be written
  // wrapped, as a file that reads as another clip or none.
  const int64_t blockBytes = int64_t{channels} * 2;
  if (frequency <= 0 || channels <= 0 || blockBytes > std::numeric_limits<uint16_t>::max() ||
      int64_t{frequency} * blockBytes > std::numeric_limits<uint32_t>::max() ||
      !(frameCount * static_cast<double>(blockBytes) <= std::numeric_limits<uint32_t>::max() - 36.0))
    throw AssetFormatError("audio clip: " + std::to_string(channels) + " channels at " + std::to_string(frequency) +
                           " Hz for " + std::to_string(frequency > 0 ? frameCount / frequency : 0.0) + " s do not fit a WAV header");
  const uint16_t blockAlign = static_cast<uint16_t>(blockBytes);
  const uint32_t frames = static_cast<uint32_t>(std::llround(frameCount));
  const uint32_t dataBytes = frames * blockAlign;
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, static_cast<uint16_t>(channels));
  PutU32(out, static_cast<uint32_t>(frequency));
  PutU32(out, static_cast<uint32_t>(frequency) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  if (samples == nullptr) {
    out.append(dataBytes, '\0');
  } else {
    for (const int16_t sample : *samples) PutU16(out, static_cast<uint16_t>(sample));
  }
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, double lengthSeconds, int32_t frequency, int32_t channels)
    : length_(lengthSeconds), frequency_(frequency), channels_(channels) {
  SetName(std::move(name));
}

void AudioClip::ReadAssetText(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw AssetFormatError("audio clip " + name() + ": not a RIFF/WAVE file");
  uint32_t byteRate = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t format = 0;
  uint16_t bits = 0;
  // Chunks are walked by their sizes; anything besides the format and the data is skipped.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) break;
      format = ReadU16(bytes, body);
      channels = ReadU16(bytes, body + 2);
      frequency = ReadU32(bytes, body + 4);
      byteRate = ReadU32(bytes, body + 8);
      bits = ReadU16(bytes, body + 14);
    } else if (id == "data") {
      if (byteRate == 0 || channels == 0) break;
      // The clip keeps its rate as a signed number: a header beyond that is no rate a file has.
      if (frequency > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        throw AssetFormatError("audio clip " + name() + ": sample rate " + std::to_string(frequency) + " out of range");
      // A file cut short holds only what is there.
      const size_t available = std::min<size_t>(size, bytes.size() - body);
      length_ = static_cast<double>(available) / byteRate;
      frequency_ = static_cast<int32_t>(frequency);
      channels_ = channels;
      samples_ = PcmSamples(bytes.substr(body, available), format, bits, channels);
      return;
    }
    at = body + size + (size & 1);
  }
  throw AssetFormatError("audio clip " + name() + ": no PCM format or sound data");
}

void AudioClip::ReadAsset(const AssetJson&) {
  throw AssetFormatError("audio clip " + name() + ": stored as a WAV file, not JSON");
}

int64_t AudioClip::frameCount() const {
  return samples_ != nullptr && channels_ > 0 ? static_cast<int64_t>(samples_->size()) / channels_ : 0;
}

void AudioClip::SetSamples(std::vector<int16_t> samples) {
  const size_t channels = channels_ > 0 ? static_cast<size_t>(channels_) : 1;
  samples.resize(samples.size() / channels * channels);
  length_ = frequency_ > 0 ? static_cast<double>(samples.size() / channels) / frequency_ : 0.0;
  samples_ = std::make_shared<const std::vector<int16_t>>(std::move(samples));
}

std::string AudioClip::WriteAssetText() {
  const int32_t frequency = frequency_ > 0 ? frequency_ : 8000;
  const int32_t channels = channels_ > 0 ? channels_ : 1;
  if (samples_ != nullptr && channels_ > 0 && frequency_ > 0)
    return Wav(static_cast<double>(frameCount()), frequency, channels, samples_.get());
  return SilentWav(length_, frequency, channels);
}

std::string AudioClip::SilentWav(double lengthSeconds, int32_t frequency, int32_t channels) {
  return Wav(std::max(0.0, lengthSeconds) * frequency, frequency, channels, nullptr);
}

}  // namespace platform
