/*
 * Lets the player pick how many boxes to open and passes that count to the shared box opening. The
 * slider and the plus and minus buttons all feed the picker, which holds the count.
 */
#include "ui/windows/inventory/random_box_item_window.h"

#include "model/items/item_data.h"
#include "ui/windows/inventory/use_box_behaviour.h"

RandomBoxItemWindow::RandomBoxItemWindow() = default;
// Copies the base only, so the copy starts with listening_ false and finds its own picker parts in
// OnCreate.
RandomBoxItemWindow::RandomBoxItemWindow(const RandomBoxItemWindow& other) : UsableItemWndow(other) {}
RandomBoxItemWindow::~RandomBoxItemWindow() = default;

void RandomBoxItemWindow::OnCreate(GameScene* scene) {
  UsableItemWndow::OnCreate(scene);
  // A repeated OnCreate must not add a second slider listener.
  if (listening_) return;
  listening_ = true;
  picker.Find(node());
  const platform::ObjectRef<RandomBoxItemWindow> self(this);
  picker.Listen([self](float value) {
    if (RandomBoxItemWindow* window = self.Get()) window->picker.OnSliderChange(value, window->MaxCount());
  });
}

int32_t RandomBoxItemWindow::MaxCount() const { return Data != nullptr ? Data->count : 0; }

void RandomBoxItemWindow::Refresh(const std::any& data) {
  if (!ShowItem(data)) return;
  UpdateConsumeCount(1, true);
}

void RandomBoxItemWindow::UpdateConsumeCount(int32_t count, bool updateSlider) {
  picker.UpdateConsumeCount(count, updateSlider, MaxCount(), MaxCount());
}

// The count stays between 1 and the number held: with 5 boxes, plus does nothing at 5 and minus
// does nothing at 1.
void RandomBoxItemWindow::OnClickPlus() {
  if (Data != nullptr && picker.consumeCount < Data->count) UpdateConsumeCount(picker.consumeCount + 1, true);
}

void RandomBoxItemWindow::OnClickMinus() {
  if (picker.consumeCount > 1) UpdateConsumeCount(picker.consumeCount - 1, true);
}

void RandomBoxItemWindow::OnClickUse() {
  if (!useBehaviour) useBehaviour = std::make_unique<UseBoxBehaviour>();
  const platform::ObjectRef<RandomBoxItemWindow> self(this);
  useBehaviour->Use(Data, [self] {
    if (RandomBoxItemWindow* window = self.Get()) window->OnClickClose();
  }, picker.consumeCount);
}

void RandomBoxItemWindow::OnClickClose() {
  // The window stays open while the behaviour is locked, which also keeps OnUpdate driving it.
  if (useBehaviour && useBehaviour->IsLock()) return;
  if (!IsActive()) return;
  UsableItemWndow::OnClickClose();
}

bool RandomBoxItemWindow::OnUpdate(float deltaTime) {
  if (useBehaviour) useBehaviour->OnUpdate();
  return UsableItemWndow::OnUpdate(deltaTime);
}
