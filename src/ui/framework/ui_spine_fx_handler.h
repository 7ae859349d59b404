#pragma once
// A chain of skeletal clips played once, one after the other: when the last has completed the
// handler switches itself off (the graphic stays on) and raises onComplete.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ui/button.h"

namespace platform {
class SkeletonGraphic;
}

namespace UI {

class UISpineFxHandler : public platform::Component {
 public:
  void Play();

  platform::SkeletonGraphic* spine = nullptr;
  std::vector<std::string> clipNames;
  platform::UIEvent<> onComplete;
  bool playOnEnable = false;
  bool isPlay = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { isPlay = false; }

 private:
  void OnClipComplete(const std::string& name);
};

}  // namespace UI
