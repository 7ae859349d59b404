#pragma once
// The root of the local player's state: the account flags and the one hero. The scene manager
// owns one for the whole run.
#include <memory>

#include "model/player/hero_data.h"
#include "model/player/user_info.h"

class UserData {
 public:
  UserData() : hero(std::make_unique<HeroData>()) {}

  HeroData* CurrentHero() const { return hero.get(); }

  UserInfo info;
  // Never replaced while the user data lives.
  const std::unique_ptr<HeroData> hero;
};
