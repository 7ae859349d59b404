/*
 * Sets up one source pool for music and one for effects, then starts clips through them. At most
 * one music source is tracked as current, while effects may overlap. init has to run before any
 * play call, since both pools are null until then.
 */
#include "sound/audio_manager.h"

#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"

void AudioManager::init() {
  CreateSorucePool(bgmPool, "[BGM]", 2, platform::Preferences::GetFloat(BGMVolumeKey, 0.5f));
  CreateSorucePool(sfxPool, "[SFX]", 10, platform::Preferences::GetFloat(SFXVolumeKey, 0.5f));
}

void AudioManager::CreateSorucePool(AudioSourcePool*& pool, const char* name, int size, float volume) {
  platform::SceneNode* child = engine()->CreateNode(name, node());
  pool = child->AddComponent<AudioSourcePool>();
  pool->Initialize(size, volume);
}

void AudioManager::PlayBGM(const platform::AudioClip* clip) {
  // At volume zero the request is dropped before the current track is touched.
  if (bgmPool->Volume == 0.0f) return;
  if (currentBGMSource && currentBGMSource->clip() == clip) return;
  // Stopping does not hand the source back; the pool's Update does that once it no longer reports
  // playing.
  if (currentBGMSource) currentBGMSource->Stop();
  currentBGMSource = bgmPool->Play(clip, true, 1.0f, 1.0f);
}

bool AudioManager::IsPlayingBGM() const { return currentBGMSource && currentBGMSource->isPlaying(); }

void AudioManager::StopBGM() {
  if (!currentBGMSource) return;
  currentBGMSource->Stop();
  currentBGMSource.Reset();
}

platform::AudioSource* AudioManager::PlaySFX(const platform::AudioClip* clip, bool loop, float volume, float pitch) {
  // Callers must expect null while effects are muted.
  if (sfxPool->Volume == 0.0f) return nullptr;
  return sfxPool->Play(clip, loop, volume, pitch);
}

template class MonoSingleton<AudioManager>;
