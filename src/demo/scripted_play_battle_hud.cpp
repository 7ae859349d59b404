// The battle screen's top bar and hero panel as the player reads them: after each field map loads,
// the rank, combat power, gold and gems of the bar and the hero's level, HP, MP and experience of
// the panel; then the first few pick-ups as the gold counter shows them once its count has ended.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "platform/object.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_wealth.h"

namespace app {

namespace {

// Pick-ups shown per field map.
constexpr int kPickUpsShown = 3;

std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : std::string("none"); }

class BattleHudRoad {
 public:
  void Step() {
    if (!UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
    auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
    if (scene == nullptr || !scene->IsLoadingComplete) return;
    auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
    const MapInfo* row = field != nullptr ? field->CurrentMapData() : nullptr;
    if (row == nullptr || row->type != MapType::Field) return;
    CommonTopWidget* bar = UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>();
    if (bar == nullptr) return;
    if (scene != scene_.Get()) {
      scene_ = platform::ObjectRef<BattleScene>(scene);
      shown_ = 0;
      gold_ = bar->goldLabel != nullptr ? bar->goldLabel->Current() : 0;
      PrintBar(*bar, core::Format("Field({0})", row->CurrentLevel()));
      return;
    }
    UIWealth* gold = bar->goldLabel;
    if (gold == nullptr || shown_ >= kPickUpsShown || gold->Current() == gold_) return;
    // The counter shows the new amount once its count has ended.
    const std::string shown = Text(gold->countLabel);
    if (shown != StringManager::Instance()->GetDigitStringWithUnit(gold->Current(), 1)) return;
    ++shown_;
    std::printf("battle: the gold counter counts %s -> %s\n",
                StringManager::Instance()->GetDigitStringWithUnit(gold_, 1).c_str(), shown.c_str());
    gold_ = gold->Current();
  }

 private:
  static void PrintBar(const CommonTopWidget& bar, const std::string& map) {
    std::printf("battle: top bar on %s: rank %s, combat power %s, gold %s, gems %s\n", map.c_str(),
                Text(bar.rankLabel).c_str(), Text(bar.combatpowerLabel).c_str(),
                bar.goldLabel != nullptr ? Text(bar.goldLabel->countLabel).c_str() : "none",
                bar.gemLabel != nullptr ? Text(bar.gemLabel->countLabel).c_str() : "none");
    const BattleTopWidget* panel = bar.battleTopWidget;
    if (panel == nullptr) return;
    std::printf("battle: hero panel: %s, HP %s, MP %s, experience %s\n", Text(panel->levelLabel).c_str(),
                panel->hpBar != nullptr ? Text(panel->hpBar->label).c_str() : "none",
                panel->mpBar != nullptr ? Text(panel->mpBar->label).c_str() : "none",
                panel->expBar != nullptr ? Text(panel->expBar->label).c_str() : "none");
  }

  platform::ObjectRef<BattleScene> scene_;
  int64_t gold_ = 0;
  int shown_ = 0;
};

BattleHudRoad& Road() {
  static BattleHudRoad road;
  return road;
}

}  // namespace

void StepBattleHudPlay() { Road().Step(); }

}  // namespace app
