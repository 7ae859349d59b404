#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/audio/audio_source.h"

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlAudioOutput> {
    if (error != nullptr) *error = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::Pull;
  wanted.userdata = output.get();
  SDL_AudioSpec got{};
  // The device's own rate is taken as it is: the mix resamples to it. Format and channels are
  // converted by SDL when the device has others.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    const std::string why = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  output->device_ = device;
  // Made before the device starts pulling, which it does once unpaused.
  output->mixer_ = std::make_unique<VoiceMixer>(got.freq, 2);
  SDL_PauseAudioDevice(device, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) {
    // Waits for a pull under way to end.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioOutput::Update() { mixer_->SetVoices(AudioMixer::PlayingVoices()); }

void SdlAudioOutput::Pull(void* self, uint8_t* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  const std::span<int16_t> out(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t));
  output->mixer_->Fill(out);
  int32_t peak = 0;
  for (const int16_t sample : out) peak = std::max(peak, std::abs(static_cast<int32_t>(sample)));
  output->lastPeak_.store(peak);
  output->framesPulled_.fetch_add(out.size() / 2);
}

}  // namespace platform
