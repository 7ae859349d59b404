#pragma once
// A component that plays one clip at a time. Headless, nothing is heard: a source plays for its
// clip's length on the engine's unscaled clock (looping ones until stopped), and every start and
// stop goes to the mixer's record.
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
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
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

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
};

}  // namespace platform
