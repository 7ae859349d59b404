#pragma once
// The title scene's launch as far as the game has it: unless a restart reason is pending, the
// engine scene "Loading" is loaded additively, which brings up the scene manager.
#include "platform/component.h"
#include "platform/routine.h"

class TitleBoot : public platform::Component {
 public:
  static constexpr const char* LOADING_SCENE_NAME = "Loading";

 protected:
  void Start() override;

 private:
  platform::Routine Launch();
};
