#pragma once
// The scene-level manager of short visual effects. Its instance is made by the scene manager's boot,
// before the main scene loads, and kept for the run; the pooled effects it plays come with the
// effect set.
#include "core/mono_singleton.h"

namespace Game::Effect {

class EffectManager : public MonoSingleton<EffectManager> {
 public:
  static constexpr const char* ClassName = "EffectManager";
};

}  // namespace Game::Effect
