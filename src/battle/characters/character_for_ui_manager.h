#pragma once
// The scene-level owner of the window renderers of live characters: a pool of four made at once
// from the renderer template (growing when more are asked for), and the node under which the
// renderers in use hang.
#include "battle/characters/character_for_ui.h"
#include "core/mono_singleton.h"

class CharacterForUIManager : public MonoSingleton<CharacterForUIManager> {
 public:
  static constexpr const char* ClassName = "CharacterForUIManager";
  static constexpr const char* TEMPLATE_ADDRESS = "prefab/ui/character_for_ui";
  static constexpr int POOL_SIZE = 4;

  // A renderer under activeRoot; none before the template has arrived.
  CharacterForUI* Pop();
  void Push(CharacterForUI* renderer);
  // The pool is built.
  bool IsReady() const { return pool != nullptr; }
  // Builds the pool from the template (the template's load calls it; tests may too).
  void Setup(const platform::SceneNode* rendererTemplate);

  CharacterForUIPool* pool = nullptr;
  platform::SceneNode* activeRoot = nullptr;

 protected:
  void init() override;
};

// Compiled once, in character_for_ui_manager.cpp.
extern template class MonoSingleton<CharacterForUIManager>;
