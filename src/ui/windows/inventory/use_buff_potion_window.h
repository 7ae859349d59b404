#pragma once
// The buff potion: a count picked with the slider or the plus and minus buttons; the use applies
// that many potions at once, behind the buff potions' own lock.
//
// The template's parts: those of UsableItemWndow and of UseCountPicker. Its buttons are bound to
// OnClickUse, OnClickPlus, OnClickMinus and OnClickClose.
#include <cstdint>

#include "ui/windows/inventory/usable_item_wndow.h"

class UseBuffPotionWIndow : public ItemUseSaveWindow {
 public:
  static constexpr const char* ClassName = "UseBuffPotionWIndow";
  static constexpr int64_t USE_COOLTIME = 3;
  static constexpr const char* LOG_USE = "아이템 사용";

  void OnCreate(GameScene* scene) override;
  void Refresh(const std::any& data) override;
  using ItemUseSaveWindow::Refresh;
  void OnClickUse() { UseItem(); }
  // True when the potions were applied and consumed.
  bool UseItem();
  void OnClickPlus();
  void OnClickMinus();

  // The item's count for a buff potion, 1 for anything else.
  int32_t MaxCount() const;
  void UpdateConsumeCount(int32_t count, bool updateSlider);
  int32_t ConsumeCount() const { return picker.consumeCount; }

  static int64_t UseLockTime() { return useLockTime; }
  static void ResetUseLockTime() { useLockTime = 0; }

  UseCountPicker picker;

 protected:
  int64_t LockTime() const override { return useLockTime; }

 private:
  bool listening_ = false;
  static inline int64_t useLockTime = 0;
};
