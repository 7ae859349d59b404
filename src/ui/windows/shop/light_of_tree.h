#pragma once
// One falling light of a LightCloud: it drops along a curve from its start, sways sideways along
// another, fades out over the last part of its fall and twinkles (a scale pulse) while it falls.
// The cloud drives it frame by frame.
//
// Layout values: "img" (path of its image; empty: the image on this node), "randomSprites" (names
// in the UI atlas), "dropCurve" and "widthCurve" (over the normalised time), "widthMin", "widthMax",
// "duration", the twinkle "blinkScaleMin", "blinkScaleMax", "blinkPeriod" (seconds a pulse takes).
#include <functional>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"

namespace platform {
class Image;
}  // namespace platform

class LightOfTree : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "LightOfTree";

  // The twinkle: the node's scale swings between the two values and back once per period.
  struct Blink {
    float scaleMin = 0.8f;
    float scaleMax = 1.2f;
    float period = 1.0f;
    float elapsed = 0.0f;
    bool playing = false;
    void Restart() {
      elapsed = 0.0f;
      playing = true;
    }
    void Pause() { playing = false; }
    // The scale after dt more seconds while playing.
    float Advance(float dt);
  };

  LightOfTree() = default;
  // A copy (a pooled instance) keeps the layout values.
  LightOfTree(const LightOfTree& other);
  ~LightOfTree() override;

  // Starts a fall from start by move over duration seconds with a random sprite of the list.
  void Play(platform::Vector2 start, platform::Vector2 move, float fallDuration);
  // True once the fall is over (and at once after that).
  bool OnUpdate(float deltaTime);
  // Stops the twinkle; 0.1 s later onFinish hears of this light once.
  void HideAnimation(std::function<void(LightOfTree*)> finish);
  // Out of sight until the next Play.
  void Hide();

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override;

  bool IsFinish() const { return isFinish; }
  float Elapsed() const { return elapsed; }

  platform::Image* img = nullptr;
  std::string imgPath;
  std::vector<std::string> randomSprites;
  platform::AnimationCurve dropCurve;
  platform::AnimationCurve widthCurve;
  float widthMin = -20.0f;
  float widthMax = 20.0f;
  Blink blinkAnimation;
  float duration = 5.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine FinishLater();

  platform::Vector2 startPosition;
  platform::Vector2 movePosition;
  float elapsed = 0.0f;
  bool isFinish = false;
  std::function<void(LightOfTree*)> onFinish;
  platform::RoutineHandle finishRoutine;
};

// The lights of a cloud; the light template is a child of the pool's node ("prefab" path).
class LightOfTreePool : public ComponentPool<LightOfTree> {
 public:
  static constexpr const char* ClassName = "LightOfTreePool";
  static constexpr int POOL_SIZE = 20;

  std::string prefabPath = "Light";

  // Finds the template and makes the first lights; safe to call more than once.
  void Setup();

 protected:
  void Awake() override { Setup(); }
};
