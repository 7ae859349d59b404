// The bag and the power-saving screen after the mode runs: the player opens the bag with the top
// menu's Bag button, switches to its Box tab, sorts it by count descending, opens every weapon box
// at once and reads the game log back from the loopback server; then, standing in for the options
// window, sets the power-saving time to 30 s and leaves the phone alone until the screen goes
// black, touches it and slides it open.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/composite_format.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/slider.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace app {

namespace {

void Print(const std::string& line) { std::printf("play: %s\n", line.c_str()); }


// Writes the bag's current list in its displayed order as number, "x" and count, so three of item
// 22001 read "22001x3". An empty list gives "nothing", which keeps the printed lines readable.
std::string Listed(const BagWindow& bag) {
  std::string text;
  for (const Item::ItemData* item : bag.ItemList()) text += (text.empty() ? "" : ", ") + core::Format("{0}x{1}", item->no, item->count);
  return text.empty() ? "nothing" : text;
}

// Works through the windows by pressing their controls and calls step to let the game run while it
// waits. A missing window ends the play with a printed reason. storedLogs is called again on each
// poll, so it must return the logs as they stand at that moment.
void PlayBag(UserData& user, const std::function<void()>& step,
             const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!PressTopMenuButton(TopWindowType::Bag, step)) {
    Print("bag: the top menu shows no Bag button");
    return;
  }
  BagWindow* bag = nullptr;
  // The condition assigns bag as it tests it, so a true result also means that the pointer is set
  // for the code below.
  if (!StepUntil(step, [&] { return (bag = ActiveWindow<BagWindow>()) != nullptr; })) {
    Print("bag: the top menu's Bag button opened no bag");
    return;
  }
  Print(core::Format("bag: the top menu's Bag button opens the bag on its {0} tab", platform::EnumToString(bag->SelectedTab())));
  // The tab toggles in the order All, Box, Potion, Normal.
  const std::vector<UI::ToggleObject*>& tabs = bag->ToggleButtons();
  if (tabs.size() > 1 && tabs[1] != nullptr) tabs[1]->OnPointerClick(platform::PointerEventData{});
  // Lets the game run once between the tab press and the reading of the list.
  step();
  Print(core::Format("bag: its {0} tab lists {1}", platform::EnumToString(bag->SelectedTab()), Listed(*bag)));
  ClickAt(bag->node(), "Popup/SortButton");
  // The entry is found by its sort key and direction, not by its position, so reordering the
  // drop-down does not change which sort is chosen.
  for (BagSortDropDownItem* entry : bag->DropDownItems())
    if (entry->Sort() == BagWindow::SortType::Num && !entry->IsAscendingOrder() && entry->toggle != nullptr)
      entry->toggle->OnPointerClick(platform::PointerEventData{});
  Print(core::Format("bag: sorted by {0} {1}: {2}", bag->sortTypeLabel != nullptr ? bag->sortTypeLabel->text() : "",
                     bag->IsAscendingOrder() ? "ascending" : "descending", Listed(*bag)));

  // Counted before the boxes are opened, because opening them uses them up and the number is
  // printed only afterwards.
  const int boxes = hero->inventory.GetItemCount(22001);
  ClickAt(bag->node(), "Popup/UseAll/Buttons/BtnWeapon");
  UICommonPopup* confirm = bag->UseAllConfirm();
  if (confirm == nullptr) {
    Print("bag: the weapon use-all asked nothing");
    return;
  }
  Print("bag: use-all of the weapon boxes asks \"" + confirm->MessageLabel()->text() + "\"; OK");
  // Nothing is opened until this press; the result window awaited next is the sign that the
  // opening went through.
  confirm->OkButton()->Click();
  BoxUseResultWindow* result = nullptr;
  if (!StepUntil(step, [&] { return (result = ActiveWindow<BoxUseResultWindow>()) != nullptr; })) {
    Print("bag: no result window opened");
    return;
  }
  std::string rewards;
  for (const Item::RewardItemData& reward : result->ResultList())
    rewards += (rewards.empty() ? "" : ", ") + core::Format("{0}x{1}", reward.no, reward.count);
  Print(core::Format("bag: {0} weapon boxes opened, one result window \"{1}\": {2}", boxes,
                     result->useCountLabel != nullptr ? result->useCountLabel->text() : "", rewards));
  Print(core::Format("bag: the bag now lists {0}", Listed(*bag)));

  bool logged = false;
  // Each poll goes through all the stored logs and prints every use-all entry it finds, since the
  // flag is tested only after the loop. A body without "content" counts as an empty text and is
  // passed over.
  StepUntil(step, [&] {
    for (const auto& body : storedLogs()) {
      if (body.value("content", "") != UseBoxBehaviour::LOG_USE_ALL) continue;
      nlohmann::ordered_json records = body.contains("record") ? body["record"] : nlohmann::ordered_json::array();
      // The records may arrive as JSON or as a string holding JSON. The last argument turns parse
      // exceptions off, so a malformed string yields a discarded value and the play carries on.
      if (records.is_string()) records = nlohmann::ordered_json::parse(records.get<std::string>(), nullptr, false);
      Print(core::Format("bag: the game server keeps \"{0}\" \"{1}\": {2}", UseBoxBehaviour::LOG_USE_ALL,
                         body.value("subcontent", ""), records.dump()));
      logged = true;
    }
    return logged;
  });
  if (!logged) Print("bag: the use-all's game log did not reach the game server");
  // The result window is closed before the bag it was opened from, and the wait below lets the bag
  // go before the power-saving play begins.
  ClickAt(result->node(), "Popup/BtnClose");
  ClickAt(bag->node(), "Popup/BtnClose");
  StepUntil(step, [] { return ActiveWindow<BagWindow>() == nullptr; });
}

// Follows the power-saving screen through its stages: shown after idling, black, touched,
// unlocked. Nothing is pressed during the two waits, because the screen is meant to appear from
// idleness alone.
void PlayPowerSaving(UserData& user, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  SleepingModeCanvas* canvas = SleepingModeCanvas::Instance();
  if (canvas == nullptr) {
    Print("power saving: the battle scene made no power-saving screen");
    return;
  }
  // Standing in for the options window's power-saving setting.
  hero->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 30.0f);
  Print("power saving: AutoPowerSaving set to 30 s (standing in for the options window); the phone is left alone");
  // Idle time is measured from the change of the setting, in game time. The printed figure is
  // rounded to whole seconds, so 30.4 reads as 30.
  const float start = GameSceneManager::GameTime();
  if (!StepUntil(step, [&] { return canvas->isActive(); })) {
    Print("power saving: the screen did not show");
    return;
  }
  Print(core::Format("power saving: the screen shows after {0} s idle; sleep mode {1}",
                     std::lround(GameSceneManager::GameTime() - start), BattleScene::IsSleepMode ? "on" : "off"));
  // A second starting point, so that the black cover's delay is counted from the screen's
  // appearance and leaves out the idle time before it.
  const float shown = GameSceneManager::GameTime();
  StepUntil(step, [&] { return canvas->objBlack != nullptr && canvas->objBlack->activeSelf(); });
  Print(core::Format("power saving: black after {0} s", std::lround(GameSceneManager::GameTime() - shown)));
  // The touch goes straight to the cover's event binding; without a cover or a binding nothing is
  // pressed, and the next line simply reports whether the clock is showing.
  if (platform::SceneNode* black = canvas->objBlack)
    if (auto* touch = black->GetComponent<platform::EventBinding>()) touch->OnPointerClick(platform::PointerEventData{});
  Print(core::Format("power saving: a touch on the black cover shows the clock again: {0}",
                     canvas->objSleep != nullptr && canvas->objSleep->activeSelf() ? "yes" : "no"));
  // No step runs between this and the line below, so the printed screen and sleep mode are what
  // setting the slider itself brought about.
  canvas->sliderUnlock->SetValue(0.995f);
  Print(core::Format("power saving: a slide to 0.995 unlocks it: screen {0}, sleep mode {1}",
                     canvas->isActive() ? "up" : "down", BattleScene::IsSleepMode ? "on" : "off"));
  // The sample player's setting again: the idle check stays off for the rest of the run.
  hero->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 0.0f);
}

}  // namespace

// Resumes the game for the length of the play and pauses it again on both branches below. The
// early return comes before Resume, so a call without a scene manager, hero or UI manager leaves
// the pause state alone.
void RunBagPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  GameSceneManager::Instance()->Resume();
  BattleScene* scene = nullptr;
  // The null test comes first because no scene may be loaded yet. The bag condition is then asked
  // again on each poll, which gives a scene that cannot open the bag yet time to allow it.
  if (!StepUntil(step, [&] { return (scene = LoadedScene()) != nullptr && scene->IsOpenableBagWindowCondition(); })) {
    Print("bag: no town or field map to open the bag on");
  } else {
    PlayBag(user, step, storedLogs);
    PlayPowerSaving(user, step);
  }
  GameSceneManager::Instance()->Pause();
}

}  // namespace app
