// Demo step: the badges of the HUD's red-dot store (codes, names, and the main codes lit only by
// their sub badges) with the dots the bottom and top menus show, and the summon pages' toggles
// kept as UI data: a first run finds none and keeps them, a later run on the same data folder
// prints them read back.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "core/game_event_new_mark.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"

namespace app {
namespace {

// The toggles of one summon page.
struct SummonPageToggles {
  bool skipAnimation = false;
  bool repeatSummon = false;
  bool operator==(const SummonPageToggles&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SummonPageToggles, skipAnimation, repeatSummon)

bool IsMainCode(NewMarkType code) { return (static_cast<int>(code) >> 7) == 0; }

void ReportBadges(const GameEventNewMark& marks) {
  std::string lit;
  for (const auto& member : platform::kEnumTable<NewMarkType>.members) {
    const NewMarkType code = member.value;
    if (code == NewMarkType::None || !marks.IsNew(code)) continue;
    bool rolledUp = false;
    if (IsMainCode(code)) {
      // A main badge that shows because one of its sub badges does.
      for (const auto& sub : platform::kEnumTable<NewMarkType>.members) {
        const int subCode = static_cast<int>(sub.value);
        if (!IsMainCode(sub.value) && (subCode & 0x7F) == static_cast<int>(code) && marks.IsNew(sub.value)) rolledUp = true;
      }
    }
    lit += " " + std::to_string(static_cast<int>(code)) + " " + std::string(member.name) + (rolledUp ? " (roll-up)" : "");
  }
  std::printf("ui: badges lit:%s\n", lit.empty() ? " none" : lit.c_str());
}

void ReportAndKeepToggles(const char* key, SummonPageToggles keep) {
  const bool saved = platform::Preferences::HasKey(key);
  SummonPageToggles read;
  UI::UIManager::LoadUIData(key, read);
  if (saved)
    std::printf("ui: %s read back: skipAnimation=%d repeatSummon=%d\n", key, read.skipAnimation ? 1 : 0,
                read.repeatSummon ? 1 : 0);
  else
    std::printf("ui: %s never saved: defaults skipAnimation=%d repeatSummon=%d\n", key, read.skipAnimation ? 1 : 0,
                read.repeatSummon ? 1 : 0);
  UI::UIManager::SaveUIData(key, keep);
}

// The red dots the bars show: each badge object of the bottom menu and of the top menu that is on,
// named by its tab or button; a folded top menu shows its one fold badge instead.
void ReportHudDots(UI::UIManager& ui) {
  std::string bottom;
  if (const BattleBottomWidget* bar = ui.GetActiveWidget<BattleBottomWidget>())
    for (const UINewMarkHandler* handler : bar->node()->GetComponentsInChildren<UINewMarkHandler>(true))
      if (handler->enable_badge() && handler->node()->parent() != nullptr) bottom += " " + handler->node()->parent()->name();
  std::string top;
  if (const UITopMenuButtonWidget* menu = ui.GetActiveWidget<UITopMenuButtonWidget>()) {
    for (const UITopMenuButton* button : menu->node()->GetComponentsInChildren<UITopMenuButton>(true))
      if (button->newMarker != nullptr && button->newMarker->enable_badge()) top += " " + platform::EnumToString(button->type);
    if (!menu->IsOpen() && menu->NotiBadge() != nullptr && menu->NotiBadge()->activeSelf()) top += " (fold badge)";
  }
  std::printf("ui: red dots shown: bottom%s, top%s\n", bottom.empty() ? " none" : bottom.c_str(),
              top.empty() ? " none" : top.c_str());
}

}  // namespace

void RunUIHelpersPlay(UserData& user) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  UI::UIManager* ui = UI::UIManager::Instance();
  if (ui->newMarkEvent == nullptr) return;
  // The badges as the bars hold them: the store the HUD listens on, then the dots on screen.
  ReportBadges(*ui->newMarkEvent);
  ReportHudDots(*ui);
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_EQUIP, {true, false});
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, {false, true});
}

}  // namespace app
