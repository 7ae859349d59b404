#pragma once
// The splash logo of the release build: the logo fades in over its background, holds a second of
// real time, then logo and background fade out together.
//
// The object's parts: "Logo" and "Background" (images).
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui/image.h"


class LogoProgress : public platform::Component {
 public:
  static constexpr const char* ClassName = "LogoProgress";

  bool IsFinished = false;
  platform::Image* imgLogo = nullptr;
  platform::Image* imgBackground = nullptr;

  // Starts the splash routine; IsFinished tells when it has ended.
  void ShowLogo();

 protected:
  void Awake() override;

 private:
  platform::Routine Splash();
};

