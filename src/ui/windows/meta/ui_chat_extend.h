#pragma once
// The chat board's drag handle: while a pointer holds it, the board follows the pointer's height
// change, kept between MIN_HEIGHT and MAX_HEIGHT with its width unchanged; letting go stores the
// height for the next time the board opens.
//
// Template: "board" names the board's rectangle, looked up from the handle ("Board" unless set).
#include <string>

#include "platform/component.h"

namespace platform {
class RectTransform;
}

class UIChatExtend : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIChatExtend";
  static constexpr float MIN_HEIGHT = 200.0f;
  static constexpr float MAX_HEIGHT = 800.0f;

  void OnPointerDown();
  void OnPointerUp();
  bool IsMoving() const { return isMoving; }

  std::string boardPath = "Board";
  platform::RectTransform* rtChatBoard = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static float PointerY();

  float startY = 0.0f;
  bool isMoving = false;
};
