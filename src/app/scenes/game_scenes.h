#pragma once
// The engine scenes of the game, registered by name: "Title" launches (its template in the content), "Loading" holds the window
// manager with its screen roots and the scene manager, "Main" and "Battle" hold the scene objects
// of their types.
#include "platform/engine.h"

namespace GameScenes {

inline constexpr const char* TITLE = "Title";
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* MAIN = "Main";
inline constexpr const char* BATTLE = "Battle";

void Register(platform::Engine& engine);
// The window classes of the scenes' own templates (the title window); Register does it too.
void RegisterSceneComponentTypes();

}  // namespace GameScenes
