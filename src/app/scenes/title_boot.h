#pragma once
// The title scene's launch as far as the game has it: the preload of the resource manager, then,
// unless a restart reason is pending (its notice shows and the launch stops there), the additive
// load of the engine scene "Loading", which brings up the scene manager.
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
