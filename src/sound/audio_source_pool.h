#pragma once
// Reused audio sources on one object: idle ones are switched off on a stack, playing ones are
// listed, and each frame the finished ones go back (beyond Size they are destroyed).
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/component.h"

class AudioSourcePool : public platform::Component {
 public:
  void Initialize(int size, float volume);
  platform::AudioSource* CreaetAudioSource();
  platform::AudioSource* Pop();
  platform::AudioSource* Play(const platform::AudioClip* clip, bool isLoop, float volume, float pitch);
  void Push(platform::AudioSource* source);
  // Every playing source takes exactly this volume (the factor given to Play is not kept).
  void SetVolume(float volume);

  int Size = 2;
  float Volume = 1.0f;

  const std::vector<platform::AudioSource*>& idle() const { return stack; }
  const std::vector<platform::AudioSource*>& active() const { return activeList; }

 protected:
  void Update() override;

 private:
  std::vector<platform::AudioSource*> stack;
  std::vector<platform::AudioSource*> activeList;
};
