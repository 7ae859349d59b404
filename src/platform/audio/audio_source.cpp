#include "platform/audio/audio_source.h"

#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"

namespace platform {

namespace {
std::vector<AudioMixerEvent>& MixerRecord() {
  static std::vector<AudioMixerEvent> record;
  return record;
}
}  // namespace

const std::vector<AudioMixerEvent>& AudioMixer::Record() { return MixerRecord(); }
std::vector<std::string> AudioMixer::StartedClips() {
  std::vector<std::string> clips;
  for (const AudioMixerEvent& event : MixerRecord())
    if (event.kind == AudioMixerEvent::Kind::Start) clips.push_back(event.clip);
  return clips;
}

void AudioMixer::ClearRecord() { MixerRecord().clear(); }
void AudioMixer::Add(AudioMixerEvent event) { MixerRecord().push_back(std::move(event)); }

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), volume(other.volume), pitch(other.pitch), loop(other.loop), clip_(other.clip_) {}

double AudioSource::Now() const {
  const Engine* running = engine();
  return running != nullptr ? running->clock().unscaledTimeAsDouble() : 0.0;
}

AudioMixerEvent AudioSource::Event(AudioMixerEvent::Kind kind) const {
  return AudioMixerEvent{kind, Now(), clip_ != nullptr ? clip_->name() : std::string(), volume, pitch, loop};
}

void AudioSource::Play() {
  // Playing again starts the clip over, as a source has one voice.
  if (isPlaying()) AudioMixer::Add(Event(AudioMixerEvent::Kind::Stop));
  started_ = clip_ != nullptr && isActiveAndEnabled();
  if (!started_) return;
  startTime_ = Now();
  AudioMixer::Add(Event(AudioMixerEvent::Kind::Start));
}

void AudioSource::Stop() {
  const bool sounding = Sounding();
  started_ = false;
  if (sounding) AudioMixer::Add(Event(AudioMixerEvent::Kind::Stop));
}

bool AudioSource::Sounding() const {
  if (!started_ || clip_ == nullptr) return false;
  return loop || Now() < startTime_ + clip_->length();
}

bool AudioSource::isPlaying() const { return enabled() && Sounding(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
