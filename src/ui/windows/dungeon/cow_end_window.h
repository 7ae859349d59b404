#pragma once
// The end of a Cow run short of every kill: the clear window's figures and a restart of the same
// floor, bound to OnClickRestart.
#include "ui/windows/dungeon/cow_clear_window.h"

class CowEndWindow : public CowResultWindow {
 public:
  static constexpr const char* ClassName = "CowEndWindow";

  // The same floor again when the hero holds a Cow ticket, with the lobby's entry log; no open or
  // monster test.
  void OnClickRestart();

 protected:
  void PlayResultSound() const override { PlayDefeat(); }
};
