#pragma once
// The HUD pieces the battle drives: the death window and the monster remain counter. The HUD
// routes them when its types are registered; without a route (bare tests, tools) nothing shows.
// The scene is the battle scene that loaded the world, handed on to the HUD as is.
class GameScene;

namespace BattleHudChannel {

// What the HUD answers for.
class Route {
 public:
  virtual ~Route() = default;
  virtual void ShowDeathConfirm(GameScene* scene) = 0;
  virtual void ShowMonsterRemainCount(GameScene* scene) = 0;
  virtual void RefreshMonsterRemainCount() = 0;
  virtual void RefreshMonsterRemainAutoMoveNext() = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// Refreshes the open death window, else opens one on the scene.
void ShowDeathConfirm(GameScene* scene);
// A new remain counter, made asynchronously on the scene; nothing without a scene.
void ShowMonsterRemainCount(GameScene* scene);
// The open counter of the current battle scene shows the count reached.
void RefreshMonsterRemainCount();
// The open counter shows the auto-move-to-next option as it is now.
void RefreshMonsterRemainAutoMoveNext();

}  // namespace BattleHudChannel
