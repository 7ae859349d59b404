#pragma once
// Tells its listeners, once per frame and a frame later at most, that its rectangle changed size.
#include <functional>
#include <memory>

#include "platform/ui/button.h"
#include "platform/ui/ui_behaviour.h"

namespace UI {

class UIRectChangeDetector : public platform::UIBehaviour {
 public:
  void AddListener(std::function<void()> onChange);

  std::unique_ptr<platform::UIEvent<>> callback;  // made by the first AddListener
  bool isUpdate = false;

 protected:
  void Awake() override { isUpdate = false; }
  void OnRectTransformDimensionsChange() override { isUpdate = true; }

 private:
  void Update() override;
};

}  // namespace UI
