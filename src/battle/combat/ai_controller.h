#pragma once
// What a character does when it fights by itself. The base holds the squared ranges, the pause
// and the class-wide switch; its step is the gate every kind passes first.
class Character;

class AIController {
 public:
  explicit AIController(Character* owner) : Owner(owner) {}
  virtual ~AIController() = default;

  // Forgets the owner's target, recomputes the squared ranges and unpauses.
  virtual void Refresh();
  virtual void OnChangeRange();
  virtual void Clear() {}
  // False when the AI does nothing this step: switched off, paused, the owner finished or dead,
  // or the owner not fighting by itself.
  virtual bool OnUpdate(float deltaTime);
  virtual void OnHit() {}

  // Stops this controller until its next Refresh.
  void Pause() { IsPause = true; }
  // Switches every AI on or off.
  static void SetUse(bool isUse) { Use = isUse; }

  Character* const Owner;
  float checkMinRange = 0.0f;
  float checkMaxRange = 0.0f;
  bool IsPause = false;
  // Off until a world has loaded.
  static inline bool Use = false;

 protected:
  void RefreshRanges();
};

// The AI of characters that never act by themselves.
class EmptyAIController : public AIController {
 public:
  using AIController::AIController;
};
