#pragma once
// A short pulse that draws the eye to its object: the scale swings between minScale and maxScale
// once every sycleTime seconds along scaleCurve, for lifeTime seconds of frame time after each
// switch-on, then the object's scale returns to one and the pulse switches itself off.
#include "platform/animation_curve.h"
#include "platform/component.h"

class FocusTween : public platform::Component {
 public:
  FocusTween();
  FocusTween(const FocusTween& other)
      : platform::Component(other),
        lifeTime(other.lifeTime),
        sycleTime(other.sycleTime),
        scaleCurve(other.scaleCurve),
        minScale(other.minScale),
        maxScale(other.maxScale) {}

  float lifeTime = 5.0f;
  float sycleTime = 0.5f;
  // Ease-in-out from (0, 0) to (1, 1).
  platform::AnimationCurve scaleCurve;
  float minScale = 0.8f;
  float maxScale = 1.5f;
  float Elapsed() const { return elapsed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetScale(float factor);
  float elapsed = 0.0f;
};
