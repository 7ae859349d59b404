#pragma once
// The lounge button of the HUD templates. The game has no community feed, so a tap only reads the
// feed id the button would open and logs it.
#include "platform/component.h"

class UILoungeButton : public platform::Component {
 public:
  // The button's tap (bound in the template).
  void OnBtnGoLounge();
};
