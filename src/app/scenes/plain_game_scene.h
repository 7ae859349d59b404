#pragma once
// A scene object of a given type with nothing of its own to load, register or update: what the
// engine scenes hold whose own scene objects are not part of the game yet.
#include "ui/framework/game_scene.h"

class PlainGameScene : public GameScene {
 public:
  explicit PlainGameScene(SceneType type = SceneType::None) : type(type) {}
  PlainGameScene(const PlainGameScene& other) : GameScene(other), type(other.type) {}

  SceneType Type() const override { return type; }
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override;

 private:
  SceneType type;
};
