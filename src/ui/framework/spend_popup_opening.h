#pragma once
// The opening both spend confirmations share: one creation at a time (a Show while one is under way
// is ignored), the answer attached to the popup once it exists, (false, none) when it cannot be
// made. `isLoading` is the popup type's own flag; `scene` the current game scene, which runs the
// creation (none: refused).
#include <functional>
#include <utility>

#include "platform/routine.h"
#include "ui/framework/ui_manager.h"

namespace UI {

template <class Popup, class Info, class Scene>
platform::Routine CreateSpendPopup(Scene* scene, bool& isLoading, Info info, typename Popup::Callback answer) {
  // A creation cut short with its scene leaves the next Show free too.
  struct LoadingGuard {
    bool& flag;
    ~LoadingGuard() { flag = false; }
  } guard{isLoading};
  // The creation spans the frame it was asked in, even when the template is already loaded, so a
  // second Show in that frame finds it under way.
  co_await platform::NextFrame{};
  // Named first: temporaries inside a co_await expression are not kept safely by every compiler.
  std::function<void(Popup*)> onCreated = [&isLoading, answer = std::move(answer)](Popup* popup) {
    // Cleared however the creation ended, so a missing template cannot block every later Show.
    isLoading = false;
    if (popup == nullptr) {
      if (answer) answer(false, nullptr);
      return;
    }
    popup->callback = answer;
  };
  platform::Routine create =
      UIManager::Instance()->CreateWidgetAsyncRoutine<Popup, Info>(std::move(info), std::move(onCreated), scene);
  co_await std::move(create);
}

template <class Popup, class Info, class Scene>
void ShowSpendPopup(Scene* scene, bool& isLoading, Info info, typename Popup::Callback answer) {
  if (isLoading) return;
  if (scene == nullptr || !UIManager::HasInstance()) {
    if (answer) answer(false, nullptr);
    return;
  }
  isLoading = true;
  scene->StartRoutine(CreateSpendPopup<Popup, Info, Scene>(scene, isLoading, std::move(info), std::move(answer)));
}

}  // namespace UI
