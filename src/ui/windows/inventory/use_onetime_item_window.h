#pragma once
// The one-time items: the scrolls, applied at once behind the one-time items' own lock, and the
// select boxes, which lead on to the select box window.
//
// The template's parts: those of UsableItemWndow; its buttons are bound to OnClickUse and
// OnClickClose.
#include <cstdint>

#include "ui/windows/inventory/usable_item_wndow.h"

class UseOnetimeItemWindow : public ItemUseSaveWindow {
 public:
  static constexpr const char* ClassName = "UseOnetimeItemWindow";
  static constexpr int64_t USE_COOLTIME = 3;

  void OnClickUse() { UseItem(); }
  // True when the item was applied and consumed, or its select box window is opening.
  bool UseItem();

  static int64_t UseLockTime() { return useLockTime; }
  static void ResetUseLockTime() { useLockTime = 0; }

 protected:
  int64_t LockTime() const override { return useLockTime; }

 private:
  static inline int64_t useLockTime = 0;
};
