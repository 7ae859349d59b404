#pragma once
// A text label in a window that scrolls through its box like a marquee when the text is longer
// than the box: leftward on one line, or upward when vertical. The label is moved into a clipping
// box made beside it; each pass rests `waitTime` seconds of real time, moves `movingSpeed` per
// engine frame until the text has left the box, comes back in from the far side, and starts over.
// A text change restarts the passes of every billboard on screen together.
//
// Template properties: "isVertical", "waitTime", "movingSpeed", "offset" ([x, y]).
#include <string>

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"

namespace platform {
class ContentSizeFitter;
class Label;
class RectTransform;
}  // namespace platform

class UiBillboardText : public platform::Component {
 public:
  UiBillboardText() = default;
  UiBillboardText(const UiBillboardText& other)
      : platform::Component(other),
        isVertical(other.isVertical),
        waitTime(other.waitTime),
        movingSpeed(other.movingSpeed),
        offset(other.offset) {}

  bool isVertical = false;
  float waitTime = 1.0f;
  float movingSpeed = 0.5f;
  platform::Vector2 offset{0.0f, 0.0f};

  // Builds the clipping box again (once made, the same box is set up anew).
  void Initialize() { MakeParant(); }
  void UpdateUi();
  void UpdateBilboard();
  void StartRoutine();
  void Clear();

  // The text's length along the scroll, where its front stands (falling as it scrolls), and the
  // box's length.
  float BillboardSize() const;
  float BillboardPosition() const;
  float StartPosition() const;
  bool IsScrolling() const { return _routineBillboardCyecle.IsRunning(); }
  platform::RectTransform* TextRect() const { return _trBillboard; }
  platform::RectTransform* Box() const { return _rectTransform; }

  // UpdateBilboard of every enabled billboard.
  static inline platform::CallbackList<> onUpdateBillboardText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void MakeParant();
  // The fitter's size on the text's rectangle.
  void Fit();
  bool IsLonger() const { return BillboardSize() > StartPosition(); }
  void PlaceAtRest();
  void SetScrollPivot();
  void Move();
  platform::Routine BillboardCycle();

  platform::RectTransform* _trBillboard = nullptr;
  platform::RectTransform* _rectTransform = nullptr;
  platform::Label* _tmpBillboard = nullptr;
  platform::ContentSizeFitter* _contentSizeFitter = nullptr;
  platform::Vector2 _prevPivot{0.0f, 0.0f};
  platform::Vector2 _minSize{0.0f, 0.0f};
  std::string _prevText;
  platform::RoutineHandle _routineBillboardCyecle;
  int callbackId_ = 0;
};
