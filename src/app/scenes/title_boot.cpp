#include "app/scenes/title_boot.h"

#include "app/resources/resource_manager.h"
#include "app/scenes/zelra_statics.h"
#include "core/log_util.h"
#include "platform/engine.h"
#include "ui/framework/ui_manager.h"

void TitleBoot::Start() { StartRoutine(Launch()); }

platform::Routine TitleBoot::Launch() {
  if (ResourceManager* resources = ResourceManager::Instance()) {
    platform::Routine preload = resources->Load(nullptr);
    co_await std::move(preload);
  }
  // A return to the title stops here, on its notice without buttons, for the rest of the process.
  if (const auto& restart = ZELRA::ZELRAStatics::GetRestartInfo()) {
    LogUtil::Log("restart : " + restart->title + " / " + restart->message);
    UIManager::ShowNoticePopup(restart->title, restart->message, "", "", nullptr);
    co_return;
  }
  if (platform::Engine* running = engine()) running->LoadSceneAsync(LOADING_SCENE_NAME, platform::LoadSceneMode::Additive);
}
