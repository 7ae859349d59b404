#pragma once
// Owns the music and sound-effect pools and their volumes; plays clips already loaded. Which clip,
// and whether sound is paused, is the sound manager's.
#include "sound/audio_source_pool.h"
#include "core/mono_singleton.h"

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static constexpr const char* BGMVolumeKey = "GameConfigBGM";
  static constexpr const char* SFXVolumeKey = "GameConfigSFX";

  void CreateSorucePool(AudioSourcePool*& pool, const char* name, int size, float volume);
  void SetBGMVolume(float volume) { bgmPool->SetVolume(volume); }
  void SetSfxVolume(float volume) { sfxPool->SetVolume(volume); }
  float BGMVolume() const { return bgmPool->Volume; }
  float SFXVolume() const { return sfxPool->Volume; }

  void PlayBGM(const platform::AudioClip* clip);
  bool IsPlayingBGM() const;
  void StopBGM();
  // Pausing is the sound manager's.
  void PauseBGM() {}
  void ResumeBGM() {}
  platform::AudioSource* PlaySFX(const platform::AudioClip* clip, bool loop, float volume, float pitch);

  AudioSourcePool* BgmPool() const { return bgmPool; }
  AudioSourcePool* SfxPool() const { return sfxPool; }
  platform::AudioSource* CurrentBGMSource() const { return currentBGMSource.Get(); }

 protected:
  void init() override;

 private:
  AudioSourcePool* bgmPool = nullptr;
  platform::ObjectRef<platform::AudioSource> currentBGMSource;
  AudioSourcePool* sfxPool = nullptr;
};

// Compiled once, in audio_manager.cpp.
extern template class MonoSingleton<AudioManager>;
