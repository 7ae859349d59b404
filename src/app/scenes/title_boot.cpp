#include "app/scenes/title_boot.h"

#include "app/scenes/zelra_statics.h"
#include "core/log_util.h"
#include "platform/engine.h"

void TitleBoot::Start() { StartRoutine(Launch()); }

platform::Routine TitleBoot::Launch() {
  // A return to the title stops here, on its notice, for the rest of the process.
  if (const auto& restart = ZELRA::ZELRAStatics::GetRestartInfo()) {
    LogUtil::Log("restart : " + restart->title + " / " + restart->message);
    co_return;
  }
  if (platform::Engine* running = engine()) running->LoadSceneAsync(LOADING_SCENE_NAME, platform::LoadSceneMode::Additive);
}
