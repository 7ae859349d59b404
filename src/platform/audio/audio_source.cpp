/*
 * Keeps two process-wide lists, a record of starts and stops and the sources now started, and
 * works out from the clock what sounds. Play lists a source under a fresh voice id and Stop takes
 * it off; nothing ticks in between, as a clip's end is found by comparing times when asked, and it
 * adds no Stop to the record. PlayingVoices turns the list into voices for a device. Neither list
 * is locked, so these calls belong on one thread.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"

namespace platform {

namespace {
std::vector<AudioMixerEvent>& MixerRecord() {
  static std::vector<AudioMixerEvent> record;
  return record;
}

// The sources started and not yet stopped, in the order of their starts. Never destroyed: a source
// that outlives the statics (one held by another static) still leaves it at its end.
std::vector<AudioSource*>& Started() {
  static auto* started = new std::vector<AudioSource*>();
  return *started;
}

void Forget(AudioSource* source) {
  std::vector<AudioSource*>& started = Started();
  started.erase(std::remove(started.begin(), started.end(), source), started.end());
}

uint64_t NextVoiceId() {
  static uint64_t last = 0;
  return ++last;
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

std::vector<AudioVoice> AudioMixer::PlayingVoices() {
  std::vector<AudioVoice> voices;
  std::vector<AudioSource*>& started = Started();
  for (auto it = started.begin(); it != started.end();) {
    AudioSource* source = *it;
    // A clip played out is done with until the source starts again.
    if (!source->Sounding()) {
      it = started.erase(it);
      continue;
    }
    ++it;
    if (!source->isPlaying()) continue;
    const AudioClip& clip = *source->clip();
    voices.push_back(AudioVoice{source->voiceId_, clip.samples(), clip.frequency(), clip.channels(), source->volume,
                                source->pitch, source->loop});
  }
  // SetVoices matches old and new voices in one walk over rising ids; one out of order could miss
  // its old entry and lose its position.
  std::sort(voices.begin(), voices.end(), [](const AudioVoice& a, const AudioVoice& b) { return a.id < b.id; });
  return voices;
}

// The copy is not started or listed, even when the other is playing.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), volume(other.volume), pitch(other.pitch), loop(other.loop), clip_(other.clip_) {}

AudioSource::~AudioSource() { Forget(this); }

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
  voiceId_ = NextVoiceId();
  // A source whose clip ran out may still be listed, so it is taken off first to appear only once.
  Forget(this);
  Started().push_back(this);
  AudioMixer::Add(Event(AudioMixerEvent::Kind::Start));
}

void AudioSource::Stop() {
  // Read before started_ is cleared, or no Stop would be recorded. Sounding ignores the enabled
  // flag, so a stop from OnDisable is recorded whatever that flag says by then.
  const bool sounding = Sounding();
  started_ = false;
  Forget(this);
  if (sounding) AudioMixer::Add(Event(AudioMixerEvent::Kind::Stop));
}

bool AudioSource::Sounding() const {
  if (!started_ || clip_ == nullptr) return false;
  // A clip of 2 seconds started at 10 sounds until just before 12.
  return loop || Now() < startTime_ + clip_->length();
}

bool AudioSource::isPlaying() const { return enabled() && Sounding(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
