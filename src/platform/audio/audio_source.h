#pragma once
// A component that plays one clip at a time. A source plays for its clip's length on the engine's
// unscaled clock (looping ones until stopped), and every start and stop goes to the mixer's record.
// Headless, nothing is heard; a sound device hears the mixer's playing voices.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mix.h"
#include "platform/component.h"

namespace platform {

// One start or stop of a source, as the mixer saw it.
struct AudioMixerEvent {
  enum class Kind { Start, Stop };
  Kind kind = Kind::Start;
  double time = 0.0;  // unscaled seconds of the clock
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool operator==(const AudioMixerEvent&) const = default;
};

// The headless output: what started and stopped, in order, for tests and the demo.
class AudioMixer {
 public:
  static const std::vector<AudioMixerEvent>& Record();
  // The clips of the starts in the record, in order.
  static std::vector<std::string> StartedClips();
  static void ClearRecord();
  static void Add(AudioMixerEvent event);
  // What sounds now, by rising voice id: every playing source's clip with its volume, pitch and
  // loop as they are set at this moment. For the game thread, which hands them to a device.
  static std::vector<AudioVoice> PlayingVoices();
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Not owned: clips belong to the asset cache.
  const AudioClip* clip() const { return clip_; }
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;

  void Play();
  // Stops a playing source; nothing for one that is not playing.
  void Stop();
  // Started, not stopped, enabled, and (unless looping) its clip's length not yet passed.
  bool isPlaying() const;

 protected:
  void OnDisable() override;

 private:
  double Now() const;
  // Started and its clip not yet over, whatever the enabled flag says.
  bool Sounding() const;
  AudioMixerEvent Event(AudioMixerEvent::Kind kind) const;

  const AudioClip* clip_ = nullptr;
  bool started_ = false;
  double startTime_ = 0.0;
  // This start's voice; a new one at every start.
  uint64_t voiceId_ = 0;

  friend class AudioMixer;
};

}  // namespace platform
