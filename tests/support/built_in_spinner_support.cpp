/*
 * Loads the wait spinner's template from the built content folder and hands it over to the
 * resource manager; when the read fails, the reason comes back as text and nothing is registered.
 */
#include "support/built_in_spinner_support.h"

#include "resources/resource_manager.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "ui/framework/server_wait_window.h"

namespace test_support {

std::string AddBuiltInServerWaitTemplate() {
  std::string error;
  auto spinner = platform::ReadTemplateFile(
      BuiltContentFolder() + "/templates/builtin/prefab/window/system/server_wait.json", error);
  if (spinner == nullptr) return error.empty() ? std::string("no spinner template") : error;
  ResourceManager::AddBuiltInPrefab(UI::ServerWaitWindow::RES_ADDRESS, std::move(spinner));
  return {};
}

}  // namespace test_support
