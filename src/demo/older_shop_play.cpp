// The older shop window, which no menu opens, opened by its class: its tabs in priority order (the
// disabled category takes none), the sections and cards of the first tab, the mileage tab with its
// header counter, and the close. Lines "play: older shop: ...".
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/player/user_data.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/legacy/shop_window.h"
#include "ui/windows/shop/legacy/ui_shop_list_item.h"
#include "ui/windows/shop/legacy/ui_shop_section.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"

namespace demo {

namespace {

using LegacyShop = UI::Battle::Legacy::ShopWindow;

constexpr int kFrames = 600;

void Print(const std::string& line) { std::printf("play: older shop: %s\n", line.c_str()); }

std::string LabelAt(const platform::Component* part, const char* path) {
  const platform::SceneNode* node = part != nullptr ? part->node()->Find(path) : nullptr;
  return TextOf(node != nullptr ? node->GetComponent<platform::Label>() : nullptr);
}

std::string Tabs(const LegacyShop& window) {
  std::string tabs;
  for (const UIShopCategoryToggle* tab : window._list_ui_toggle)
    tabs += core::Format("{0}{1}{2}", tabs.empty() ? "" : ", ", tab->category().empty() ? "-" : tab->category(),
                         tab->node()->activeSelf() ? "" : " (hidden)");
  return tabs.empty() ? "none" : tabs;
}

// Each section's title, its mileage counter when shown, and its cards (the layout after its header).
std::string Sections(const LegacyShop& window) {
  std::string line;
  for (const UI::Battle::Legacy::UIShopSection* section : window.Sections()) {
    std::string cards;
    const platform::SceneNode* content = section->node()->parent();
    const platform::SceneNode* layout = nullptr;
    for (size_t i = 0; content != nullptr && i + 1 < content->childCount(); ++i)
      if (content->GetChild(i) == section->node()) layout = content->GetChild(i + 1);
    for (size_t i = 0; layout != nullptr && i < layout->childCount(); ++i) {
      const auto* card = layout->GetChild(i)->GetComponent<UI::Battle::Legacy::UIShopListItem>();
      if (card == nullptr || !card->node()->activeSelf()) continue;
      const char* size = dynamic_cast<const UI::Battle::Legacy::UIShopListItemBig*>(card) != nullptr ? "big" : "small";
      cards += core::Format("{0}{1} {2}", cards.empty() ? "" : ", ", card->Data().id, size);
    }
    const bool mileage = section->_ui_mileage != nullptr && section->_ui_mileage->node()->activeSelf();
    line += core::Format("{0}\"{1}\"{2}: {3}", line.empty() ? "" : "; ", LabelAt(section, "Title"),
                         mileage ? " (mileage " + LabelAt(section, "Mileage/Count") + ")" : std::string(),
                         cards.empty() ? "no cards" : cards);
  }
  return line.empty() ? "no sections" : line;
}

}  // namespace

void RunOlderShopPlay(UserData& user, const std::function<void()>& step) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  ScenesRunning running;
  // Shared with the answer, which may come after the wait gave up.
  auto opened = std::make_shared<std::pair<bool, platform::ObjectRef<LegacyShop>>>();
  UI::UIManager::Instance()->CreateWidgetAsync<LegacyShop>(
      [opened](LegacyShop* shown) { *opened = {true, platform::ObjectRef<LegacyShop>(shown)}; }, nullptr);
  StepUntil(step, [&] { return opened->first; }, kFrames);
  LegacyShop* window = opened->second.Get();
  if (window == nullptr) return Print("the window did not open");
  step();
  step();
  Print(core::Format("opened by class \"{0}\": tabs {1}; shown {2}: {3}", LegacyShop::ClassName, Tabs(*window),
                     window->CurrentCategory(), Sections(*window)));
  // The mileage tab. The package tab is left alone: its monthly pass card's reward is a kind the
  // rewards do not build yet, which logs an error on purpose.
  for (UIShopCategoryToggle* tab : window->_list_ui_toggle) {
    if (!tab->node()->activeSelf() || tab->toggle == nullptr || tab->category() != LegacyShop::MILEAGE_CATEGORY_NAME)
      continue;
    tab->toggle->Click();
    step();
    step();
    Print(core::Format("the {0} tab: {1}", window->CurrentCategory(), Sections(*window)));
  }
  Press(window->node(), "OnClickClose");
  StepUntil(step, [] { return WindowGone<LegacyShop>(); }, kFrames);
  step();
  Print(std::string("closed: ") + (WindowGone<LegacyShop>() ? "gone" : "still listed"));
}

}  // namespace demo
