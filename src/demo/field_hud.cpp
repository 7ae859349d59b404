// The battle screen's HUD on the field road, read off its widgets after every road frame (BattlePlay
// of field_road.cpp takes these looks): the top bar and hero panel, the map banner and the kill
// counter, the minimap and the tutorial guide card, the world overlay and the death window, the
// bottom menu, the top menu, and the offline reward popup. The demo presses what a player would:
// the counter's boss button, the guide card's claim, a bottom toggle, the top menu's Save and fold,
// the death window's rebirth.
#include "demo/play_steps.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_group.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_monster_point.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_save.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

namespace demo {

namespace {

void Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

// The top bar and hero panel as the player reads them: after each field map loads, the rank, combat
// power, gold and gems of the bar and the hero's level, HP, MP and experience of the panel; then
// the first few pick-ups as the gold counter shows them once its count has ended: three per field
// map.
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

// The field HUD: the map banner of each load, the kill counter counting down to the boss (its
// automatic summon's effect near the end), the summon itself (by the counter on its own, or the
// demo pressing the counter's boss button), and the new counter that opens once the boss has died.
class FieldHudRoad {
 public:
  void Step(BattleScene* scene, const MapInfo* row) {
    if (scene != scene_.Get()) {
      scene_ = platform::ObjectRef<BattleScene>(scene);
      counter_.Reset();
      bannerSeen_ = bossSummoned_ = pressed_ = effectSeen_ = false;
    }
    if (!bannerSeen_) {
      if (const MapNameWindow* banner = OpenWidget<MapNameWindow>(); banner != nullptr && banner->mapNameLabel != nullptr) {
        bannerSeen_ = true;
        Print(core::Format("the banner names {0}: \"{1}\"", MapName(row), banner->mapNameLabel->text()));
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
    UIMonsterRemainCount* counter = OpenWidget<UIMonsterRemainCount>();
    if (counter == nullptr) return;
    if (counter != counter_.Get()) {
      counter_ = platform::ObjectRef<UIMonsterRemainCount>(counter);
      lastLeft_ = Left(counter);
      Print(core::Format("the kill counter on {0} opens with \"{1}\" left{2}", MapName(row), lastLeft_,
                         bossSummoned_ ? ", a new count after the boss" : ""));
    }
    const std::string left = Left(counter);
    if (left != lastLeft_) {
      lastLeft_ = left;
      // Every fifth kill left, and the full count.
      if (left.empty() || std::stoi(left) % 5 == 0)
        Print(core::Format("the kill counter on {0} shows \"{1}\" left, progress {2}", MapName(row), left,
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

// The minimap and the tutorial guide card: the icons the minimap keeps around the hero on the first
// field map, and the tutorial card's completed quest claimed by its button, with the reward toast
// once the save has answered and the card's next quest. The claim's game log is among the logs the
// game server reports at the end of the run.
std::string Label(const UiGuideQuestGroup* card, const char* path) {
  const platform::SceneNode* part = card->node()->Find(path);
  const auto* label = part != nullptr ? part->GetComponent<platform::Label>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

class GuideRoad {
 public:
  void Step(BattleScene* scene, const MapInfo* row) {
    const float now = platform::Time::time();
    if (scene != scene_.Get()) {
      scene_ = platform::ObjectRef<BattleScene>(scene);
      loadedAt_ = now;
    }
    if (!UI::UIManager::HasInstance() || now - loadedAt_ < 2.0f) return;
    UI::UIManager* ui = UI::UIManager::Instance();
    if (!minimapShown_ && row->type == MapType::Field) ShowMinimap(ui->GetActiveWidget<UIMinimap>(), row);
    if (UiGuideQuest* panel = ui->uiGuideQuest; panel != nullptr && !claimDone_) StepClaim(panel->uiTutoGuideQuestGroups);
  }

 private:
  void ShowMinimap(UIMinimap* minimap, const MapInfo* row) {
    if (minimap == nullptr || !minimap->IsActive()) return;
    minimapShown_ = true;
    std::map<std::string, int> kinds;
    for (Character* character : CharacterManager::Instance()->GetAll<Character>(false))
      if (const UIMonsterPoint* icon = minimap->IconOf(character))
        ++kinds[platform::EnumToString(icon->ShownIconType())];
    std::string listed;
    for (const auto& [kind, count] : kinds) listed += (listed.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    const platform::SceneNode* hero = minimap->heroIcon != nullptr ? minimap->heroIcon->node() : nullptr;
    const bool onTop = hero != nullptr && hero->GetSiblingIndex() == static_cast<int>(hero->parent()->childCount()) - 1;
    Print(core::Format("the minimap on {0} shows {1} icons around the hero ({2}); the hero's icon {3}", MapName(row),
                       minimap->ShownIconCount(), listed.empty() ? "none" : listed,
                       onTop ? "on top at the centre" : "under the others"));
  }

  void StepClaim(UiGuideQuestGroup* card) {
    if (card == nullptr || !card->node()->activeInHierarchy()) return;
    if (!claimed_) {
      if (card->State() != UiGuideQuestGroup::ViewState::GetReward) return;
      claimed_ = true;
      claimedId_ = card->CurrentProgressId();
      Print(core::Format("the tutorial card \"{0}\" reads \"{1}\"; the demo claims it", Label(card, "InfoView/Title"),
                         Label(card, "InfoView/Progress")));
      if (platform::SceneNode* part = card->node()->Find("GetReward"))
        if (auto* button = part->GetComponent<platform::Button>()) button->Click();
      return;
    }
    if (card->IsClaimRunning()) return;
    claimDone_ = true;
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

// The world overlay and the death window: the plates kept for the characters on screen, the hero's
// hit numbers rising at their heights, and the death window counting down before the demo presses
// its paid rebirth.
struct OverlayState {
  platform::ObjectRef<BattleScene> scene;
  bool platesShown = false;
  bool numbersShown = false;
  platform::ObjectRef<UIDeathConfirmWindow> window;
  std::string countdown;
  std::string lastCount;
};

// The bottom menu on the first battle map with one: its toggles and the icons of the hero panel's
// buff strip with their times. A toggle whose window is built is pressed once and its window closed
// again; the others are left alone, as they would only switch back off.
using WindowType = BattleBottomWidget::WindowType;

struct BottomPlay {
  bool shown = false;
  platform::Toggle* pressed = nullptr;
  WindowType pressedType = WindowType::None;
  bool opened = false;
  bool done = false;
};

std::string TypeName(WindowType type) { return platform::EnumToString(type); }

void PrintBuffStrip(CommonTopWidget* top) {
  const UIBuffStatus* strip =
      top != nullptr && top->node() != nullptr ? top->node()->GetComponentInChildren<UIBuffStatus>(true) : nullptr;
  // The strip shows in the hero panel once the panel holds one.
  if (strip == nullptr) return;
  std::string icons;
  for (const auto& [no, icon] : strip->ActiveIcons()) {
    if (!icons.empty()) icons += ", ";
    const std::string time = icon->remainTimeLabel != nullptr ? icon->remainTimeLabel->text() : std::string();
    icons += core::Format("{0} \"{1}\"", no, time);
  }
  Print("hero panel buffs: " + (icons.empty() ? std::string("none") : icons));
}

// The top menu on the first field map: its Save entry tapped twice within the save throttle, with
// changes marked each time, and the fold button pressed, the entries hiding one per frame.
enum class TopMenuStage { WaitField, FirstSave, WaitFirstAnswer, SecondSave, WaitSecondAnswer, Fold, Folding, Done };

struct TopMenuPlay {
  TopMenuStage stage = TopMenuStage::WaitField;
  float fieldSince = -1.0f;
  float firstTapAt = 0.0f;
  int waitFrames = 0;
  int foldFrames = 0;
  size_t toastsBefore = 0;
};

bool HasMarkedChanges() { return NetworkManager::HasInstance() && NetworkManager::Instance()->HasChangeData(); }

size_t ToastCount() {
  UIAlert* alert = UIAlert::Instance();
  return alert != nullptr ? alert->ActiveLines().size() : 0;
}

// The newest toast when one came after `before` toasts were up.
std::string NewToast(size_t before) {
  UIAlert* alert = UIAlert::Instance();
  if (alert == nullptr || alert->ActiveLines().size() <= before) return {};
  const platform::Label* label = alert->ActiveLines().back()->Label();
  return label != nullptr ? label->text() : std::string();
}

// Names the toast by its text key.
std::string ToastKey(const std::string& text) {
  for (const char* key : {"saved", "save_cooltime"})
    if (StringManager::Instance()->GetText(key) == text) return key;
  return "\"" + text + "\"";
}

bool TapSave(UITopMenuButtonWidget* menu) {
  UITopMenuButton* save = menu->Button(TopWindowType::Save);
  auto* button = save != nullptr ? save->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

// The offline reward popup as the battle scene opens it after a time away: once per popup, the
// rewards its two lists were given and the icons they made for them, as "N rewards on M icons
// (name xcount, ...)", the icons in list order.
std::string ListText(const UI::RewardItemScroll* list) {
  if (list == nullptr) return "no list";
  const size_t rewards = list->Data() != nullptr ? list->Data()->size() : 0;
  std::string text = std::to_string(rewards) + " rewards on " + std::to_string(list->ActiveCount()) + " icons";
  std::string icons;
  for (int32_t index : list->ActiveIndexes()) {
    const UIRewardIcon* icon = list->ActiveItem(index);
    if (icon == nullptr || icon->Data() == nullptr) continue;
    if (!icons.empty()) icons += ", ";
    icons += StringManager::Instance()->GetText(icon->Data()->name) + " x" +
             StringManager::Instance()->GetDigtStringWithComma(icon->Data()->count);
  }
  return icons.empty() ? text : text + " (" + icons + ")";
}

}  // namespace

void StepBattleHudPlay() { Kept<BattleHudRoad>().Step(); }

void StepFieldHudPlay(BattleScene* scene, const MapInfo* row) {
  if (scene != nullptr && row != nullptr) Kept<FieldHudRoad>().Step(scene, row);
}

void StepGuidePlay(BattleScene* scene, const MapInfo* row) {
  if (scene != nullptr && row != nullptr) Kept<GuideRoad>().Step(scene, row);
}

void StepOverlayPlay(BattleScene* scene, const MapInfo* row) {
  OverlayState& state = Kept<OverlayState>();
  if (scene != state.scene.Get()) {
    state.scene = platform::ObjectRef<BattleScene>(scene);
    state.platesShown = false;
  }
  if (row == nullptr || row->type != MapType::Field || !UI::UIManager::HasInstance() || !CharacterManager::HasInstance())
    return;
  FloatingUIWidget* overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
  if (overlay == nullptr) return;
  if (!state.platesShown && scene->IsLoadingComplete) {
    int monsters = 0, onScreen = 0, plates = 0;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(false)) {
      if (c->Type() != CharacterType::Monster || !c->IsLive()) continue;
      ++monsters;
      const platform::Vector3 at = overlay->WorldPositionToUIPosition(c->GetStatusBarWorldPosition());
      if (UI::UIManager::Instance()->ContainsUIPosition({at.x, at.y})) ++onScreen;
      if (overlay->GetStatus(c->RuntimeID()) != nullptr) ++plates;
    }
    if (monsters == 0) return;
    state.platesShown = true;
    Print(core::Format("the overlay on {0}({1}): {2} monsters, {3} with their anchor on screen, {4} plates",
                       platform::EnumToString(row->type), row->CurrentLevel(), monsters, onScreen, plates));
  }
  if (state.numbersShown) return;
  for (const auto& [id, plate] : overlay->ActiveStatus()) {
    if (plate->TargetType != CharacterType::Monster || plate->DamageLabels().size() < 3) continue;
    std::string heights;
    for (const UIHitLabel* label : plate->DamageLabels())
      heights += (heights.empty() ? "" : ", ") + core::Format("{0}", static_cast<int>(label->YOffset()));
    state.numbersShown = true;
    Print(core::Format("the hero's hits on a monster rise as {0} numbers at the heights {1}",
                       plate->DamageLabels().size(), heights));
    return;
  }
}

DeathWindowPress StepDeathWindowPlay(bool enoughGems) {
  OverlayState& state = Kept<OverlayState>();
  if (!UI::UIManager::HasInstance()) return DeathWindowPress::None;
  UIDeathConfirmWindow* window = UI::UIManager::Instance()->GetActiveWidget<UIDeathConfirmWindow>();
  if (window == nullptr || !window->IsActive()) return DeathWindowPress::None;
  if (window != state.window.Get()) {
    state.window = platform::ObjectRef<UIDeathConfirmWindow>(window);
    state.countdown.clear();
    state.lastCount.clear();
    const platform::Label* remain = window->txtRemainAutoRebirthCount;
    Print(core::Format("the death window opens: a wait of {0} s, paid rebirth {1} gems{2}",
                       ConstantDataTable::ResurrectionWaitTime(), window->costLabel->text(),
                       remain != nullptr && remain->node()->activeSelf() ? ", " + remain->text() : std::string()));
  }
  if (window->Cooltime() > 0.0f) {
    const std::string count = window->cooltimeLabel->text();
    if (count != state.lastCount) {
      state.countdown += (state.countdown.empty() ? "" : " ") + count;
      state.lastCount = count;
    }
    return DeathWindowPress::None;
  }
  if (window->PaiedRebirthLock()) {
    Print("the death window counts down " + state.countdown + " and asks for its automatic rebirth");
    return DeathWindowPress::Paid;
  }
  Print("the death window counts down " + state.countdown + " and unlocks its paid rebirth");
  if (enoughGems) {
    Print("presses the paid rebirth of the death window");
    window->OnClickPaidRebirth();
    return DeathWindowPress::Paid;
  }
  Print("presses the town rebirth of the death window, the gems being spent");
  window->OnClickTownRebirth();
  return DeathWindowPress::Town;
}

void StepBattleBottomPlay(BattleScene* scene) {
  BottomPlay& play = Kept<BottomPlay>();
  if (play.done || scene == nullptr || !UI::UIManager::HasInstance()) return;
  BattleBottomWidget* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (menu == nullptr || !menu->IsActive()) return;
  World* world = scene->CurrentSceneWorld();
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;

  if (!play.shown) {
    play.shown = true;
    std::string toggles;
    std::string available;
    for (platform::Toggle* toggle : menu->MainToggles()) {
      const BattleBottomWidget::ToggleInfo* info = menu->FindToggleInfo(toggle);
      const WindowType type = info != nullptr ? info->windowType : WindowType::None;
      if (!toggles.empty()) toggles += ", ";
      toggles += core::Format("{0} {1}", TypeName(type), toggle->isOn() ? "on" : "off");
      if (!BattleBottomWidget::HasBottomWindowCreation(type)) continue;
      if (!available.empty()) available += ", ";
      available += TypeName(type);
      if (play.pressed == nullptr) {
        play.pressed = toggle;
        play.pressedType = type;
      }
    }
    const std::string map =
        row != nullptr ? core::Format("{0}({1})", platform::EnumToString(row->type), row->CurrentLevel()) : "the map";
    Print(core::Format("bottom menu on {0}: {1}; windows built: {2}", map, toggles,
                       available.empty() ? std::string("none") : available));
    PrintBuffStrip(UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>());
    if (play.pressed == nullptr) {
      play.done = true;
      return;
    }
    Print(core::Format("presses the {0} toggle", TypeName(play.pressedType)));
    play.pressed->Click();
    return;
  }
  UI::Battle::BottomWindow* open = menu->OpenBottomWindow();
  if (!play.opened) {
    if (open == nullptr || open->Type() != play.pressedType) return;
    play.opened = true;
    Print(core::Format("the {0} window is open; its toggle is {1}", TypeName(play.pressedType),
                       play.pressed->isOn() ? "on" : "off"));
    play.pressed->Click();
    return;
  }
  if (open != nullptr) return;
  play.done = true;
  Print(core::Format("the {0} window closed with its toggle; toggle {1}", TypeName(play.pressedType),
                     play.pressed->isOn() ? "on" : "off"));
}

void StepBattleTopMenuPlay(BattleScene* scene) {
  TopMenuPlay& play = Kept<TopMenuPlay>();
  if (play.stage == TopMenuStage::Done || scene == nullptr || !UI::UIManager::HasInstance()) return;
  UITopMenuButtonWidget* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  World* world = scene->CurrentSceneWorld();
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;
  const float now = platform::Time::time();
  if (menu == nullptr || !menu->IsActive() || row == nullptr || row->type != MapType::Field) {
    if (play.stage == TopMenuStage::WaitField) play.fieldSince = -1.0f;
    return;
  }

  switch (play.stage) {
    case TopMenuStage::WaitField:
      // A few seconds into the first field map, once the fight has marked something for saving.
      if (play.fieldSince < 0.0f) play.fieldSince = now;
      if (now - play.fieldSince < 5.0f || !HasMarkedChanges()) return;
      play.stage = TopMenuStage::FirstSave;
      [[fallthrough]];
    case TopMenuStage::FirstSave:
      play.toastsBefore = ToastCount();
      if (!TapSave(menu)) {
        Print("the top menu's Save entry does not take a tap");
        play.stage = TopMenuStage::Done;
        return;
      }
      play.firstTapAt = now;
      play.waitFrames = 0;
      play.stage = TopMenuStage::WaitFirstAnswer;
      return;
    case TopMenuStage::WaitFirstAnswer: {
      const std::string toast = NewToast(play.toastsBefore);
      if (toast.empty() && ++play.waitFrames < 120) return;
      Print(core::Format("taps the top menu's Save with changes marked: toast {0}",
                         toast.empty() ? std::string("none") : ToastKey(toast)));
      play.stage = TopMenuStage::SecondSave;
      return;
    }
    case TopMenuStage::SecondSave:
      if (!HasMarkedChanges() && now - play.firstTapAt < 50.0f) return;
      play.toastsBefore = ToastCount();
      Print(core::Format("taps Save again {0} s after the first (the throttle is {1} s), changes marked: {2}",
                         static_cast<int>(now - play.firstTapAt), static_cast<int>(UISave::COOLTIME),
                         HasMarkedChanges() ? "yes" : "no"));
      TapSave(menu);
      play.waitFrames = 0;
      play.stage = TopMenuStage::WaitSecondAnswer;
      return;
    case TopMenuStage::WaitSecondAnswer: {
      const std::string toast = NewToast(play.toastsBefore);
      if (toast.empty() && ++play.waitFrames < 120) return;
      Print(core::Format("the second tap shows toast {0}", toast.empty() ? std::string("none") : ToastKey(toast)));
      play.stage = TopMenuStage::Fold;
      return;
    }
    case TopMenuStage::Fold: {
      platform::SceneNode* fold = menu->node()->Find("BtnEx");
      auto* button = fold != nullptr ? fold->GetComponent<platform::Button>() : nullptr;
      if (!menu->IsOpen() && button != nullptr) button->Click();  // a folded start opens first
      if (button == nullptr || !button->Click()) {
        Print("the top menu has no fold button to press");
        play.stage = TopMenuStage::Done;
        return;
      }
      play.foldFrames = 0;
      play.stage = TopMenuStage::Folding;
      return;
    }
    case TopMenuStage::Folding: {
      ++play.foldFrames;
      if (menu->IsFolding() && play.foldFrames < 60) return;
      size_t shown = 0;
      for (const platform::SceneNode* entry : menu->MenuEntries()) shown += entry->activeSelf() ? 1 : 0;
      const platform::Label* label = menu->FoldLabel();
      Print(core::Format("folds the top menu: {0} of {1} entries shown after {2} frames, \"UIMenuOpen\" {3}, fold "
                         "label \"{4}\"",
                         shown, menu->MenuEntries().size(), play.foldFrames,
                         platform::Preferences::GetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1),
                         label != nullptr ? label->text() : std::string()));
      play.stage = TopMenuStage::Done;
      return;
    }
    case TopMenuStage::Done:
      return;
  }
}

void StepOfflineRewardListPlay() {
  static platform::ObjectRef<OfflineRewardPopup> reported;
  if (!UI::UIManager::HasInstance()) return;
  OfflineRewardPopup* popup = UI::UIManager::Instance()->GetActiveWidget<OfflineRewardPopup>();
  if (popup == nullptr || popup == reported.Get()) return;
  reported = platform::ObjectRef<OfflineRewardPopup>(popup);
  std::printf("offline reward popup: normal list %s; boss list %s\n", ListText(popup->normalRewardScroll).c_str(),
              ListText(popup->bossRewardScroll).c_str());
}

}  // namespace demo
