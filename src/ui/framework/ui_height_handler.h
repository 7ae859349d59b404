#pragma once
// Keeps its targets' height proportional to its own width: width / defaultWidth x defaultHeigth,
// reported to onChanageHeight; recomputed at most once per frame, after a size change.
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {
class RectTransform;
}

namespace UI {

class UIHeightHandler : public platform::UIBehaviour {
 public:
  float defaultWidth = 720.0f;
  float defaultHeigth = 1.0f;
  std::vector<platform::RectTransform*> targets;
  platform::UIEvent<float> onChanageHeight;
  platform::RectTransform* rectTransform = nullptr;
  float applyedScale = -1.0f;
  bool isUpdate = false;

 protected:
  void Awake() override;
  void OnEnable() override { isUpdate = true; }
  void OnRectTransformDimensionsChange() override { isUpdate = true; }

 private:
  void Update() override;
};

}  // namespace UI
