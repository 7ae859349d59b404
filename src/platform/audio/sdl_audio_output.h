#pragma once
// The sound device of a run with a window: SDL2's audio stream, fed on SDL's audio thread from
// the mixer's playing voices. The game thread hands the voices over once a frame (Update); the
// device pulls the mix whenever it needs more. Headless runs open none and stay free of threads.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_mix.h"

namespace platform {

class SdlAudioOutput {
 public:
  // The default device (SDL's audio driver as its environment picks it), 16-bit stereo; nullptr
  // with the reason in `error` when none opens.
  static std::unique_ptr<SdlAudioOutput> Open(std::string* error);
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Hands the sources playing now to the device.
  void Update();

  int32_t rate() const { return mixer_->outRate(); }
  int32_t channels() const { return mixer_->outChannels(); }
  // Frames the device has pulled so far, and the loudest sample of its latest pull (a level meter).
  uint64_t framesPulled() const { return framesPulled_.load(); }
  int32_t lastPeak() const { return lastPeak_.load(); }

 private:
  SdlAudioOutput() = default;
  static void Pull(void* self, uint8_t* stream, int length);

  uint32_t device_ = 0;
  std::unique_ptr<VoiceMixer> mixer_;
  std::atomic<uint64_t> framesPulled_{0};
  std::atomic<int32_t> lastPeak_{0};
};

}  // namespace platform
