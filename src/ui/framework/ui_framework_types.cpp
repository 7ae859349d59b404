#include "ui/framework/ui_framework_types.h"

#include "platform/component_types.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"

namespace UI {

void RegisterFrameworkComponentTypes() {
  platform::ComponentTypes::Register<UIManager>("UIManager", [](UIManager& manager, const platform::AssetJson& p) {
    const auto roots = p.find("widgetRoots");
    if (roots == p.end()) return;
    if (!roots->is_array()) throw platform::AssetFormatError("widgetRoots: expected an array");
    for (const platform::AssetJson& entry : *roots) {
      UIManager::WidgetRoot root;
      platform::ReadProperty(entry, "name", root.name);
      int type = static_cast<int>(UIWidget::AttachRootType::Main);
      platform::ReadProperty(entry, "type", type);
      if (type < 0 || type >= UIWidget::ATTACH_ROOT_COUNT)
        throw platform::AssetFormatError("widgetRoots: unknown root type " + std::to_string(type));
      root.type = static_cast<UIWidget::AttachRootType>(type);
      platform::ReadProperty(entry, "root", root.rootPath);
      manager.widgetRoots.push_back(std::move(root));
    }
  });
  platform::ComponentTypes::Register<FadeWindow>("FadeWindow", [](FadeWindow& fade, const platform::AssetJson& p) {
    platform::ReadProperty(p, "inCurve", fade.inCurve);
    platform::ReadProperty(p, "outCurve", fade.outCurve);
  });
  platform::ComponentTypes::Register<LoadingWindow>("LoadingWindow");
  platform::ComponentTypes::Register<ServerWaitWindow>("ServerWaitWindow");
}

}  // namespace UI
