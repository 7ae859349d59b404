#pragma once
// The player's hero character over a hero's data, carrying a MaxHP buff of 100 that only the
// character's own stat refresh counts in; it stops being the player's character when it goes.
#include "battle/characters/character_manager.h"
#include "model/buffs/buff_stat.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "support/idle_hero.h"

namespace test_support {

struct BuffedMyCharacter {
  static constexpr double kMaxHpBuff = 100;

  BuffedMyCharacter(platform::Engine& engine, HeroData& hero) : hero(hero) {
    character = engine.CreateNode("Hero")->AddComponent<IdleHero>();
    character->Data = &hero;
    buffs.AddStat(ItemOption::MaxHP, static_cast<float>(kMaxHpBuff));
    character->BuffStats = &buffs;
    CharacterManager::MyCharacter = character;
    hero.RuntimeStat.Refresh(&hero, nullptr);
  }
  ~BuffedMyCharacter() {
    character->BuffStats = nullptr;
    CharacterManager::MyCharacter.Reset();
  }
  // The hero's MaxHP now less its MaxHP without the buff: the buff when the character refreshed.
  double BuffInMaxHp() {
    const double now = hero.RuntimeStat.Get(StatType::MaxHP);
    hero.RuntimeStat.Refresh(&hero, nullptr);
    return now - hero.RuntimeStat.Get(StatType::MaxHP);
  }

  HeroData& hero;
  BuffStat buffs;
  IdleHero* character = nullptr;
};

}  // namespace test_support
