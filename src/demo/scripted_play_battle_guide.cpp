// The minimap and the tutorial guide card on the road, read off their widgets: the icons the
// minimap keeps around the hero on the first field map, and the tutorial card's completed quest
// claimed by its button, with the reward toast once the save has answered and the card's next
// quest. The claim's game log is among the logs the game server reports at the end of the run.
#include <cstdio>
#include <map>
#include <string>

#include "app/scenes/battle_scene.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/world/map_info.h"
#include "core/composite_format.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_group.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_monster_point.h"

namespace app {

namespace {

void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

std::string Name(const MapInfo* row) {
  return core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel());
}

// Reads the label at a path below the card's node. A missing part or label gives an empty text,
// but the card and its node must exist.
std::string Label(const UiGuideQuestGroup* card, const char* path) {
  const platform::SceneNode* part = card->node()->Find(path);
  const auto* label = part != nullptr ? part->GetComponent<platform::Label>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

// Two looks that don't depend on each other, the minimap and the claim. A new scene restarts only
// the wait; the flags outlive it, so each look is reported once per run, and a claim begun on one
// map can end on the next.
class GuideRoad {
 public:
  void Step(BattleScene* scene, const MapInfo* row) {
    const float now = platform::Time::time();
    if (scene != scene_.Get()) {
      scene_ = platform::ObjectRef<BattleScene>(scene);
      loadedAt_ = now;
    }
    // Leaves each load two seconds to settle: a scene first seen at 10.0 is looked at from 12.0
    // on.
    if (!UI::UIManager::HasInstance() || now - loadedAt_ < 2.0f) return;
    UI::UIManager* ui = UI::UIManager::Instance();
    if (!minimapShown_ && row->type == MapType::Field) ShowMinimap(ui->GetActiveWidget<UIMinimap>(), row);
    // Unlike the minimap, the claim doesn't ask for a field map.
    if (UiGuideQuest* panel = ui->uiGuideQuest; panel != nullptr && !claimDone_) StepClaim(panel->uiTutoGuideQuestGroups);
  }

 private:
  void ShowMinimap(UIMinimap* minimap, const MapInfo* row) {
    // Returns before the flag is set, so a closed minimap is tried again next frame.
    if (minimap == nullptr || !minimap->IsActive()) return;
    minimapShown_ = true;
    // Sorted by kind name, so the printed order doesn't hang on the order of the characters. Two
    // icons of kind A and one of B read "2 A, 1 B"; characters without an icon aren't counted.
    std::map<std::string, int> kinds;
    for (Character* character : CharacterManager::Instance()->GetAll<Character>(false))
      if (const UIMonsterPoint* icon = minimap->IconOf(character))
        ++kinds[platform::EnumToString(icon->ShownIconType())];
    std::string listed;
    for (const auto& [kind, count] : kinds) listed += (listed.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    const platform::SceneNode* hero = minimap->heroIcon != nullptr ? minimap->heroIcon->node() : nullptr;
    // The last sibling counts as on top: among 5 children that is index 4. Without a hero icon the
    // line says "under the others".
    const bool onTop = hero != nullptr && hero->GetSiblingIndex() == static_cast<int>(hero->parent()->childCount()) - 1;
    Print(core::Format("the minimap on {0} shows {1} icons around the hero ({2}); the hero's icon {3}", Name(row),
                       minimap->ShownIconCount(), listed.empty() ? "none" : listed,
                       onTop ? "on top at the centre" : "under the others"));
  }

  void StepClaim(UiGuideQuestGroup* card) {
    if (card == nullptr || !card->node()->activeInHierarchy()) return;
    if (!claimed_) {
      // Nothing is marked until the card offers its reward, so an unfinished quest is checked
      // again each frame.
      if (card->State() != UiGuideQuestGroup::ViewState::GetReward) return;
      claimed_ = true;
      // Taken before the click, as the card may show another quest once the claim is through.
      claimedId_ = card->CurrentProgressId();
      Print(core::Format("the tutorial card \"{0}\" reads \"{1}\"; the demo claims it", Label(card, "InfoView/Title"),
                         Label(card, "InfoView/Progress")));
      if (platform::SceneNode* part = card->node()->Find("GetReward"))
        if (auto* button = part->GetComponent<platform::Button>()) button->Click();
      return;
    }
    // The toast and the card's texts are read only after the claim has ended.
    if (card->IsClaimRunning()) return;
    claimDone_ = true;
    // The card's move to another quest is the sign of a save: claimed 7 and now 8 prints "saved",
    // still 7 prints "not saved".
    const bool moved = card->CurrentProgressId() != claimedId_;
    Print(core::Format("the claim of guide quest {0}: reward toast \"{1}\", {2}; the card now shows quest {3} \"{4}\" {5}",
                       claimedId_, LastToast(), moved ? "saved" : "not saved", card->CurrentProgressId(),
                       Label(card, "InfoView/Title"), Label(card, "InfoView/Progress")));
  }

  platform::ObjectRef<BattleScene> scene_;
  float loadedAt_ = 0.0f;
  bool minimapShown_ = false;
  bool claimed_ = false;
  bool claimDone_ = false;
  int claimedId_ = 0;
};

GuideRoad& Road() {
  static GuideRoad road;
  return road;
}

}  // namespace

// The null checks belong here, since the step reads the row without testing it.
void StepGuidePlay(BattleScene* scene, const MapInfo* row) {
  if (scene != nullptr && row != nullptr) Road().Step(scene, row);
}

}  // namespace app
