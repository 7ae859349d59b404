#pragma once
// The game's sound facade: sound effects by type (with random variants) or by name, the map's
// music, and the pause rules of the options and of the battle's sleep mode. Plays loaded clips
// through the audio manager; UI buttons reach it through the sound-event channel.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/enum_names.h"
#include "platform/routine.h"

class GameEventSFXType;
class GameEventSFXTypeListener;
namespace platform {
class AudioSource;
}

class SoundManager : public MonoSingleton<SoundManager> {
 public:
  enum class SFXType : int32_t {
    None = 0,
    DropItemGet = 1,
    UIGoldGet = 2,
    UIGoldConsume = 3,
    UIGemGet = 4,
    UIGemConsume = 5,
    Death = 6,
    Deny = 7,
    Button = 8,
    ButtonTab = 9,
    Button_ok = 10,
    Button_cancel = 11,
    Button_enchant = 12,
    Button_up = 13,
    Button_menu = 14,
    Button_quest = 15,
    Button_close = 16,
    Button_auto = 17,
    Button_chat = 18,
    Button_put_mainweapon = 19,
    Button_put_sideweapon = 20,
    Button_put_clothes = 21,
    Button_put_accessory = 22,
    Button_put_shoes = 23,
    Button_pet_select = 24,
    Button_set_quick = 25,
    Effect_move_field = 26,
    Effect_active_skill_up = 27,
    Effect_passive_skill_up = 28,
    Hit = 29,
    MonsterHit = 30,
    CriticalHit = 31,
    Swing = 32,
    Boss = 33,
    Effect_defeat = 34,
    Effect_victory = 35,
    Effect_gate_open = 36,
  };

  // A base clip name with its numbered variants ("hit" with 4: hit1 to hit4).
  struct SFXRand {
    SFXRand(std::string name, int count);
    // name when there is one variant, else name + (index + 1); an index out of range draws one.
    std::string GetNameAt(int index) const;
    const std::string& GetRandName() const;

    std::string name;
    int count = 1;
    std::vector<std::string> names;
  };

  // Music.
  void PlayBGM(const std::string& bgmName) { PlayBGMByAddress(GetBGMAddress(bgmName)); }
  // "sound/bgm/" + name; "field" draws one of its four clips.
  static std::string GetBGMAddress(const std::string& bgmName);
  void PlayBGMByAddress(const std::string& bgmAddress);
  // Loads the music (drawing the field clip once) and plays it when it arrives; runs until then.
  platform::Routine LoadNPlayBGM(std::string bgmName);
  void StopBGM();
  void PauseBGM();
  void ResumeBGM();
  void SetBGMVolume(float value);
  void SetPauseBySleepMode(bool isSleepMode);

  // An effect's volume and pitch.
  struct SFXLevel {
    float volume = 1.0f;
    float pitch = 1.0f;
  };
  // The levels of an effect by its name, from the sound rows (the floor that holds them sets it);
  // an effect without an answer plays at the default levels.
  using SFXLevelLookup = std::function<std::optional<SFXLevel>(const std::string& sfxName)>;
  static void SetSFXLevelLookup(SFXLevelLookup lookup);

  // Effects: the playing source, or nullptr when nothing plays.
  platform::AudioSource* PlaySFX(SFXType sfx);
  platform::AudioSource* PlaySkillSFX(const std::string& soundName) { return PlayBySFXName(soundName); }
  platform::AudioSource* PlayBySFXName(const std::string& sfxName);
  platform::AudioSource* PlaySFXByAddress(const std::string& sfxAddress, SFXLevel level);
  static std::string GetSFXAddress(const std::string& sfxName);
  // The type's variant names; nullptr for a type not in the table.
  const std::vector<std::string>* GetSFXNames(SFXType sfx) const;
  void PauseSFX() { pauseSFX = true; }
  void ResumeSFX() { pauseSFX = false; }
  void SetSfxVolume(float value);

  // The channel. The listener waits on an inactive child until a channel is bound.
  void InitSFXListener();
  void OnPlaySFX(const std::string& strSfxType);
  void BindSFXChannel(GameEventSFXType* channel);

  // The variant table in its fill order (the common sound preload walks it in this order).
  const std::vector<std::pair<SFXType, SFXRand>>& SfxRandTable() const { return sfxRandTable; }
  const std::string& CurrentBgmAddress() const { return currentBgmAddress; }
  bool IsBGMPaused() const { return pauseBGM; }
  bool IsSFXPaused() const { return pauseSFX; }
  bool IsPausedBySleepMode() const { return pauseBySleepMode; }

  SoundManager();

 protected:
  void init() override;

 private:
  std::string currentBgmAddress;
  bool pauseBGM = false;
  GameEventSFXTypeListener* listenerSFXType = nullptr;
  std::vector<std::pair<SFXType, SFXRand>> sfxRandTable;
  bool pauseSFX = false;
  bool pauseBySleepMode = false;
};

template <class = void>
constexpr auto DescribeEnum(SoundManager::SFXType) {
  using enum SoundManager::SFXType;
  return platform::MakeEnumTable<SoundManager::SFXType>(
      "SFXType",
      {{"None", None},
       {"DropItemGet", DropItemGet},
       {"UIGoldGet", UIGoldGet},
       {"UIGoldConsume", UIGoldConsume},
       {"UIGemGet", UIGemGet},
       {"UIGemConsume", UIGemConsume},
       {"Death", Death},
       {"Deny", Deny},
       {"Button", Button},
       {"ButtonTab", ButtonTab},
       {"Button_ok", Button_ok},
       {"Button_cancel", Button_cancel},
       {"Button_enchant", Button_enchant},
       {"Button_up", Button_up},
       {"Button_menu", Button_menu},
       {"Button_quest", Button_quest},
       {"Button_close", Button_close},
       {"Button_auto", Button_auto},
       {"Button_chat", Button_chat},
       {"Button_put_mainweapon", Button_put_mainweapon},
       {"Button_put_sideweapon", Button_put_sideweapon},
       {"Button_put_clothes", Button_put_clothes},
       {"Button_put_accessory", Button_put_accessory},
       {"Button_put_shoes", Button_put_shoes},
       {"Button_pet_select", Button_pet_select},
       {"Button_set_quick", Button_set_quick},
       {"Effect_move_field", Effect_move_field},
       {"Effect_active_skill_up", Effect_active_skill_up},
       {"Effect_passive_skill_up", Effect_passive_skill_up},
       {"Hit", Hit},
       {"MonsterHit", MonsterHit},
       {"CriticalHit", CriticalHit},
       {"Swing", Swing},
       {"Boss", Boss},
       {"Effect_defeat", Effect_defeat},
       {"Effect_victory", Effect_victory},
       {"Effect_gate_open", Effect_gate_open}});
}

// Compiled once, in sound_manager.cpp.
extern template class MonoSingleton<SoundManager>;
