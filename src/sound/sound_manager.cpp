/*
 * Turns an effect type or name into a clip address and hands the loaded clip to the audio manager.
 * A typed effect takes a name from the variant table, then its level, then meets the pause check.
 * Music rests on one remembered address that survives both music pauses, so playback can start
 * again from it. Clips must already be loaded, except in LoadNPlayBGM, which loads first.
 */
#include "sound/sound_manager.h"

#include <memory>

#include "resources/resource_manager.h"
#include "sound/audio_manager.h"
#include "sound/game_event_sfx_type.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/random.h"
#include "platform/scene_node.h"

// GetNameAt reads the members, so name and count must be set before the body runs: hit with 4
// gives hit1 to hit4, death with 1 gives just death. A negative count would turn huge in the cast
// and make reserve throw.
SoundManager::SFXRand::SFXRand(std::string name, int count) : name(std::move(name)), count(count) {
  names.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) names.push_back(GetNameAt(i));
}

std::string SoundManager::SFXRand::GetNameAt(int index) const {
  if (count == 1) return name;
  if (index < 0 || index >= count) index = platform::Random::Range(0, count);
  return name + std::to_string(index + 1);
}

const std::string& SoundManager::SFXRand::GetRandName() const {
  if (count < 2) return name;
  // The draw is used as an index, so it must stay within 0 to count - 1.
  return names[static_cast<size_t>(platform::Random::Range(0, count))];
}

SoundManager::SoundManager() {
  using enum SFXType;
  // The fill order is the preload's order.
  const std::pair<SFXType, SFXRand> table[] = {
      {DropItemGet, {"drop_item_get", 1}},
      {UIGoldGet, {"gold", 2}},
      {UIGemGet, {"gem", 2}},
      {Death, {"death", 1}},
      {Hit, {"hit", 4}},
      {MonsterHit, {"monster_hit", 6}},
      {CriticalHit, {"critical_hit", 4}},
      {Swing, {"swing", 3}},
      {Deny, {"deny", 1}},
      {Button, {"button_common", 1}},
      {ButtonTab, {"button_tab", 1}},
      {Boss, {"boss", 8}},
      {Button_ok, {"button_ok", 1}},
      {Button_cancel, {"button_cancel", 1}},
      {Button_enchant, {"button_enchant", 1}},
      {Button_up, {"button_up", 1}},
      {Button_menu, {"button_menu", 1}},
      {Button_quest, {"button_quest", 1}},
      {Button_close, {"button_close", 1}},
      {Button_auto, {"auto_attack", 1}},
      {Button_chat, {"chat", 1}},
      {Button_put_mainweapon, {"put_on_mainweapon", 1}},
      {Button_put_sideweapon, {"put_on_sideweapon", 1}},
      {Button_put_clothes, {"put_on_clothes", 1}},
      {Button_put_accessory, {"put_on_accessory", 1}},
      {Button_put_shoes, {"put_on_shoes", 1}},
      {Button_pet_select, {"pet_select", 1}},
      {Button_set_quick, {"set_quick", 1}},
      {Effect_move_field, {"quick_move", 1}},
      {Effect_active_skill_up, {"skill_learn", 1}},
      {Effect_passive_skill_up, {"skill_levelup", 1}},
      {Effect_defeat, {"defeat", 1}},
      {Effect_victory, {"victory", 1}},
      {Effect_gate_open, {"gate_open", 1}},
  };
  sfxRandTable.assign(std::begin(table), std::end(table));
}

void SoundManager::init() { InitSFXListener(); }

void SoundManager::InitSFXListener() {
  if (listenerSFXType == nullptr) {
    // Inactive until a channel is bound, so enabling it never finds it without one.
    platform::SceneNode* child = engine()->CreateNode("[SFXListener]", node());
    child->SetActive(false);
    listenerSFXType = child->AddComponent<GameEventSFXTypeListener>();
  }
  listenerSFXType->response.push_back([this](const std::string& text) { OnPlaySFX(text); });
}

// The channel changes only while the node is inactive, and null leaves it so. Before
// InitSFXListener has run, the channel is dropped, not remembered.
void SoundManager::BindSFXChannel(GameEventSFXType* channel) {
  if (listenerSFXType == nullptr) return;
  platform::SceneNode* child = listenerSFXType->node();
  child->SetActive(false);
  listenerSFXType->gameEvent = channel;
  if (channel != nullptr) child->SetActive(true);
}

// The text must be an enum name from DescribeEnum, such as Button_ok. None parses too, but has no
// row, so PlaySFX logs its own error.
void SoundManager::OnPlaySFX(const std::string& strSfxType) {
  SFXType type = SFXType::None;
  if (!platform::TryParseEnumName(strSfxType, type)) {
    LogUtil::LogError("Invalid sfxType : " + strSfxType);
    return;
  }
  PlaySFX(type);
}

std::string SoundManager::GetBGMAddress(const std::string& bgmName) { return ResourceManager::Address::Music(bgmName); }

std::string SoundManager::GetSFXAddress(const std::string& sfxName) {
  return ResourceManager::Address::SoundEffect(sfxName);
}

const std::vector<std::string>* SoundManager::GetSFXNames(SFXType sfx) const {
  for (const auto& [type, rand] : sfxRandTable)
    if (type == sfx) return &rand.names;
  return nullptr;
}

platform::AudioSource* SoundManager::PlaySFX(SFXType sfx) {
  for (const auto& [type, rand] : sfxRandTable) {
    if (type != sfx) continue;
    // One draw names both the clip and its sound row.
    return PlayBySFXName(rand.GetRandName());
  }
  LogUtil::LogError("play random sfx fail!  not found sfxRandTable in " + platform::EnumToString(sfx));
  return nullptr;
}

namespace {

SoundManager::SFXLevelLookup& SharedLevelLookup() {
  static SoundManager::SFXLevelLookup lookup;
  return lookup;
}

}  // namespace

void SoundManager::SetSFXLevelLookup(SFXLevelLookup lookup) { SharedLevelLookup() = std::move(lookup); }

platform::AudioSource* SoundManager::PlayBySFXName(const std::string& sfxName) {
  // The row first: a missing table is logged whether or not effects are paused.
  const SFXLevelLookup& lookup = SharedLevelLookup();
  // The test comes first because calling an empty std::function throws; no lookup and no answer
  // both end at volume 1 and pitch 1.
  const std::optional<SFXLevel> level = lookup ? lookup(sfxName) : std::nullopt;
  return PlaySFXByAddress(GetSFXAddress(sfxName), level.value_or(SFXLevel{}));
}

platform::AudioSource* SoundManager::PlaySFXByAddress(const std::string& sfxAddress, SFXLevel level) {
  // A paused effect is dropped, not queued, and gives no warning about its clip. Sounds already
  // playing are not stopped here.
  if (pauseSFX || pauseBySleepMode) return nullptr;
  const platform::AudioClip* clip = ResourceManager::Instance()->GetAudioClip(sfxAddress);
  if (clip == nullptr) {
    LogUtil::LogWarning("sfx :" + sfxAddress + " is not loaded!");
    return nullptr;
  }
  return AudioManager::Instance()->PlaySFX(clip, false, level.volume, level.pitch);
}

void SoundManager::PlayBGMByAddress(const std::string& bgmAddress) {
  AudioManager* audio = AudioManager::Instance();
  // The same track is not restarted while it plays. The address alone would not do: after a pause
  // it still matches although nothing plays.
  if (bgmAddress == currentBgmAddress && audio->IsPlayingBGM()) return;
  const platform::AudioClip* clip = ResourceManager::Instance()->GetAudioClip(bgmAddress);
  if (clip == nullptr) return;
  // Stored before the pause check, so music asked for during a pause is what starts when the pause
  // ends.
  currentBgmAddress = bgmAddress;
  if (!pauseBGM && !pauseBySleepMode) audio->PlayBGM(clip);
}

platform::Routine SoundManager::LoadNPlayBGM(std::string bgmName) {
  const std::string address = GetBGMAddress(bgmName);
  // The callback may run after this routine is gone, so the flag is shared and the manager is held
  // through a checked reference. The flag is set on failure too, or the loop would never end.
  auto finished = std::make_shared<bool>(false);
  platform::ObjectRef<SoundManager> self(this);
  ResourceManager::Instance()->LoadSound(address, [self, address, finished](bool success, platform::AudioClip*) {
    *finished = true;
    if (success && self.IsAlive()) self.Get()->PlayBGMByAddress(address);
  });
  while (!*finished) co_await platform::NextFrame{};
}

void SoundManager::StopBGM() {
  currentBgmAddress.clear();
  AudioManager::Instance()->StopBGM();
}

void SoundManager::PauseBGM() {
  pauseBGM = true;
  // Stops the audio manager directly, as StopBGM would also clear the address that ResumeBGM
  // needs.
  AudioManager::Instance()->StopBGM();
}

void SoundManager::ResumeBGM() {
  if (!pauseBGM) return;
  pauseBGM = false;
  // Sleep mode keeps holding the music; its end plays the kept address.
  if (pauseBySleepMode || currentBgmAddress.empty()) return;
  if (const platform::AudioClip* clip = ResourceManager::Instance()->GetAudioClip(currentBgmAddress))
    AudioManager::Instance()->PlayBGM(clip);
}

void SoundManager::SetBGMVolume(float value) {
  AudioManager::Instance()->SetBGMVolume(value);
  // A value above zero resumes, also after a direct PauseBGM. The flag checks keep a move from 0.5
  // to 0.3 from touching the track.
  if (value > 0 && pauseBGM) ResumeBGM();
  if (value <= 0 && !pauseBGM) PauseBGM();
}

void SoundManager::SetSfxVolume(float value) {
  // PauseSFX and ResumeSFX share this flag, so a volume above zero also ends their pause.
  pauseSFX = value <= 0;
  AudioManager::Instance()->SetSfxVolume(value);
}

void SoundManager::SetPauseBySleepMode(bool isSleepMode) {
  pauseBySleepMode = isSleepMode;
  if (currentBgmAddress.empty()) return;
  if (!isSleepMode) {
    PlayBGMByAddress(currentBgmAddress);
    return;
  }
  // StopBGM clears the address, so a copy is put back for the end of sleep mode.
  const std::string kept = currentBgmAddress;
  StopBGM();
  currentBgmAddress = kept;
}

template class MonoSingleton<SoundManager>;
