#pragma once
// The battle HUD's touch and joystick controller. Here: whether its touch input is locked, while
// which the keyboard is not sampled either.
class UserInputController {
 public:
  static inline bool isLock = false;
};
