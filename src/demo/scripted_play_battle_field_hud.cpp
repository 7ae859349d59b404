// The field HUD on the field road, read off its widgets after every road frame: the map banner of
// each load, the kill counter counting down to the boss (its automatic summon's effect near the end),
// the summon itself (by the counter on its own, or the demo pressing the counter's boss button), and
// the new counter that opens once the boss has died.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "demo/scripted_play.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/ui_monster_remain_count.h"

namespace app {

namespace {

void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

std::string Name(const MapInfo* row) {
  return core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel());
}

template <class T>
T* Open() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  T* widget = UI::UIManager::Instance()->GetActiveWidget<T>();
  return widget != nullptr && widget->IsActive() ? widget : nullptr;
}

class FieldHudRoad {
 public:
  void Step(BattleScene* scene, const MapInfo* row) {
    if (scene != scene_.Get()) {
      scene_ = platform::ObjectRef<BattleScene>(scene);
      counter_.Reset();
      bannerSeen_ = bossSummoned_ = pressed_ = effectSeen_ = false;
    }
    if (!bannerSeen_) {
      if (const MapNameWindow* banner = Open<MapNameWindow>(); banner != nullptr && banner->mapNameLabel != nullptr) {
        bannerSeen_ = true;
        Print(core::Format("the banner names {0}: \"{1}\"", Name(row), banner->mapNameLabel->text()));
      }
    }
    if (row->type != MapType::Field) return;

    // The counter watched has closed: at its full count it summoned the boss.
    if (UIMonsterRemainCount* watched = counter_.Get(); watched != nullptr && !watched->IsActive()) {
      if (Left(watched).empty() && !watched->IsCheckSpawnButton()) {
        bossSummoned_ = true;
        if (!pressed_) Print(core::Format("the kill counter summons the boss by itself at {0} kills", row->boss_summon));
      }
      counter_.Reset();
      pressed_ = effectSeen_ = false;
    }
    UIMonsterRemainCount* counter = Open<UIMonsterRemainCount>();
    if (counter == nullptr) return;
    if (counter != counter_.Get()) {
      counter_ = platform::ObjectRef<UIMonsterRemainCount>(counter);
      lastLeft_ = Left(counter);
      Print(core::Format("the kill counter on {0} opens with \"{1}\" left{2}", Name(row), lastLeft_,
                         bossSummoned_ ? ", a new count after the boss" : ""));
    }
    const std::string left = Left(counter);
    if (left != lastLeft_) {
      lastLeft_ = left;
      // Every fifth kill left, and the full count.
      if (left.empty() || std::stoi(left) % 5 == 0)
        Print(core::Format("the kill counter on {0} shows \"{1}\" left, progress {2}", Name(row), left,
                           core::Format("{0:0.00}", counter->progressBar != nullptr ? counter->progressBar->value() : 0.0f)));
    }
    if (!effectSeen_ && counter->autoBossEffect != nullptr && counter->autoBossEffect->activeSelf()) {
      effectSeen_ = true;
      Print(core::Format("the kill counter shows the automatic summon's effect at \"{0}\" left", left));
    }
    if (!pressed_ && counter->spawnBossButtonObj != nullptr && counter->spawnBossButtonObj->activeSelf()) {
      pressed_ = true;
      Print("presses the kill counter's boss button");
      if (auto* button = counter->spawnBossButtonObj->GetComponent<platform::Button>()) button->Click();
    }
  }

 private:
  static std::string Left(const UIMonsterRemainCount* counter) {
    return counter->remainCountLabel != nullptr ? counter->remainCountLabel->text() : std::string();
  }

  platform::ObjectRef<BattleScene> scene_;
  platform::ObjectRef<UIMonsterRemainCount> counter_;
  std::string lastLeft_;
  bool bannerSeen_ = false;
  bool bossSummoned_ = false;
  bool pressed_ = false;
  bool effectSeen_ = false;
};

FieldHudRoad& Road() {
  static FieldHudRoad road;
  return road;
}

}  // namespace

void StepFieldHudPlay(BattleScene* scene, const MapInfo* row) {
  if (scene != nullptr && row != nullptr) Road().Step(scene, row);
}

}  // namespace app
