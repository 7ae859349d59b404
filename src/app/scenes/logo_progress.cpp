/*
 * Fades the logo in, holds it for one real second, fades it out with its background and then sets
 * IsFinished.
 */
#include "app/scenes/logo_progress.h"

#include "platform/engine.h"
#include "ui/framework/ui_parts.h"


void LogoProgress::Awake() {
  // An image assigned beforehand is kept; only a missing one is searched for by name.
  if (imgLogo == nullptr) imgLogo = UI::FindPart<platform::Image>(node(), "Logo");
  if (imgBackground == nullptr) imgBackground = UI::FindPart<platform::Image>(node(), "Background");
}

void LogoProgress::ShowLogo() { StartRoutine(Splash()); }

platform::Routine LogoProgress::Splash() {
  auto frameTime = [this] { return engine()->clock().deltaTime(); };
  if (imgLogo != nullptr) {
    imgLogo->SetColor(platform::Color::white());
    imgLogo->SetAlpha(0.0f);
    while (imgLogo->alpha() < 1.0f) {
      // Alpha grows by the frame's seconds, so the fade takes about one second at whatever frame
      // rate.
      imgLogo->SetAlpha(imgLogo->alpha() + frameTime());
      co_await platform::NextFrame{};
    }
  }
  co_await platform::WaitForSecondsRealtime{1.0f};
  if (imgLogo != nullptr && imgBackground != nullptr) {
    while (imgLogo->alpha() > 0.0f) {
      imgBackground->SetAlpha(imgBackground->alpha() - frameTime());
      imgLogo->SetAlpha(imgBackground->alpha() - frameTime());
      co_await platform::NextFrame{};
    }
  }
  IsFinished = true;
}

