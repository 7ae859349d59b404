// Demo step: the badges the login's recomputation set (codes, names, and the main codes lit only by
// their sub badges), and the summon pages' toggles kept as UI data: a first run finds none and
// keeps them, a later run on the same data folder prints them read back.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scripted_play.h"
#include "core/game_event_new_mark.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/new_mark_type.h"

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

}  // namespace

void RunUIHelpersPlay(UserData& user) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  UI::UIManager* ui = UI::UIManager::Instance();
  // The scene sets no badge channel of its own yet: the demo keeps one for the run and recomputes
  // the badges into it as the login does.
  static GameEventNewMark* channel = new GameEventNewMark();  // for the whole run
  if (ui->newMarkEvent == nullptr) {
    channel->key = "demo_new_mark";
    channel->OnEnable();
    ui->newMarkEvent = channel;
    UI::UIManager::SetNewEvent(hero, false);
  }
  ReportBadges(*ui->newMarkEvent);
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_EQUIP, {true, false});
  ReportAndKeepToggles(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, {false, true});
}

}  // namespace app
