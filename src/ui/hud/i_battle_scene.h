#pragma once
// What the battle scene offers the HUD and the windows over it. The battle scene implements it, so
// a scene that casts to it is a battle scene.
class CommonTopWidget;

class IBattleScene {
 public:
  virtual ~IBattleScene() = default;
  // The top bar the scene made for its hero; none before its load.
  virtual CommonTopWidget* CommonTop() const = 0;
  // The bag opens only on a town or field map.
  virtual bool IsOpenableBagWindowCondition() const = 0;
};
