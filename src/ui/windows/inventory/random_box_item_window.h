#pragma once
// The random box: a count picked with the slider or the plus and minus buttons, opened through the
// shared box opening and the result window.
//
// The template's parts: those of UsableItemWndow and of UseCountPicker. Its buttons are bound to
// OnClickUse, OnClickPlus, OnClickMinus and OnClickClose.
#include <memory>

#include "ui/windows/inventory/usable_item_wndow.h"

class UseBoxBehaviour;

class RandomBoxItemWindow : public UsableItemWndow {
 public:
  static constexpr const char* ClassName = "RandomBoxItemWindow";

  RandomBoxItemWindow();
  RandomBoxItemWindow(const RandomBoxItemWindow& other);
  ~RandomBoxItemWindow() override;

  void OnCreate(GameScene* scene) override;
  void Refresh(const std::any& data) override;
  using UsableItemWndow::Refresh;
  void OnClickUse();
  void OnClickPlus();
  void OnClickMinus();
  // Only while no use is pending.
  void OnClickClose() override;
  bool OnUpdate(float deltaTime) override;

  // The box's count.
  int32_t MaxCount() const;
  void UpdateConsumeCount(int32_t count, bool updateSlider);
  int32_t ConsumeCount() const { return picker.consumeCount; }
  UseBoxBehaviour* Behaviour() const { return useBehaviour.get(); }

  UseCountPicker picker;

 private:
  std::unique_ptr<UseBoxBehaviour> useBehaviour;
  bool listening_ = false;
};
