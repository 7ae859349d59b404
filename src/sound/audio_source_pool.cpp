/*
 * Lends out audio sources and takes them back when they finish. Play moves a source from the idle
 * stack to the active list, and Update returns it through Push.
 */
#include "sound/audio_source_pool.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_node.h"

void AudioSourcePool::Initialize(int size, float volume) {
  Size = size;
  Volume = volume;
  // A negative size cast to size_t would become a huge reservation, hence the clamp to 0.
  stack.reserve(static_cast<size_t>(std::max(size, 0)));
  for (int i = 0; i < size; ++i) stack.push_back(CreaetAudioSource());
}

platform::AudioSource* AudioSourcePool::CreaetAudioSource() {
  platform::AudioSource* source = node()->AddComponent<platform::AudioSource>();
  source->SetEnabled(false);
  return source;
}

platform::AudioSource* AudioSourcePool::Pop() {
  // Size does not limit how many play at once: with Size 2, a third simultaneous clip gets a new
  // source, and whichever returns to a full stack is destroyed.
  if (stack.empty()) return CreaetAudioSource();
  platform::AudioSource* source = stack.back();
  stack.pop_back();
  return source;
}

platform::AudioSource* AudioSourcePool::Play(const platform::AudioClip* clip, bool isLoop, float volume, float pitch) {
  platform::AudioSource* source = Pop();
  source->SetClip(clip);
  // A pool volume of 0.5 and a factor of 0.8 give 0.4.
  source->volume = Volume * volume;
  source->pitch = pitch;
  source->loop = isLoop;
  source->SetEnabled(true);
  source->Play();
  activeList.push_back(source);
  return source;
}

void AudioSourcePool::Push(platform::AudioSource* source) {
  source->SetEnabled(false);
  source->SetClip(nullptr);
  std::erase(activeList, source);
  if (static_cast<int>(stack.size()) < Size) {
    stack.push_back(source);
  } else if (platform::Engine* running = engine()) {
    running->Destroy(source);
  }
}

void AudioSourcePool::SetVolume(float volume) {
  Volume = volume;
  for (platform::AudioSource* source : activeList) source->volume = volume;
}

void AudioSourcePool::Update() {
  // Runs backwards because Push erases from this list, shifting down only entries already checked.
  for (size_t i = activeList.size(); i-- > 0;)
    if (!activeList[i]->isPlaying()) Push(activeList[i]);
}
