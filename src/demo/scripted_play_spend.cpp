// The spend confirmation as a window uses it: Gem 500 and Gold 0 listed and confirmed with the OK
// button, then a second one closed with the back key. Both answers are printed.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "model/items/goods_type.h"
#include "platform/enum_names.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

namespace app {
namespace {

// Upper limit on the frames Open steps while the popup loads, so a popup that never finishes
// loading cannot hang the play.
constexpr int kWaitFrames = 120;

// Joins the answer and the map handed back with it: a confirmed map holding only Gem 500 gives
// "confirmed {Gem 500}", and an empty map gives "confirmed {}".
std::string AnswerText(bool confirmed, const std::shared_ptr<SpendListInfo::Spend>& spend) {
  std::string text = confirmed ? "confirmed" : "declined";
  // A missing map is told apart from an empty one, and must be caught before the loop dereferences
  // it.
  if (spend == nullptr) return text + " (no map)";
  text += " {";
  bool first = true;
  for (const auto& [goods, amount] : *spend) {
    if (!first) text += ", ";
    text += platform::EnumToString(goods);
    text += ' ';
    text += std::to_string(amount);
    first = false;
  }
  text += '}';
  return text;
}

// Opens the popup and steps until it shows; nullptr when it did not come.
UIConsumeConfirmPopup* Open(const std::string& comment, std::shared_ptr<SpendListInfo::Spend> spend,
                            std::shared_ptr<std::string> answer, const std::function<void()>& step) {
  // The callback holds its own share of the answer string, because it runs after Open has
  // returned, when the button or the back key closes the popup.
  UIConsumeConfirmPopup::Show(SpendListInfo(comment, std::move(spend)),
                              [answer](bool confirmed, std::shared_ptr<SpendListInfo::Spend> map) {
                                // Answers are appended rather than overwritten, so a callback that
                                // ran twice would show as "confirmed {...}; confirmed {...}".
                                if (!answer->empty()) *answer += "; ";
                                *answer += AnswerText(confirmed, map);
                              });
  for (int i = 0; i < kWaitFrames && UIConsumeConfirmPopup::IsLoading(); ++i) step();
  return UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
}

// Reads the rows from the popup's own widgets, not from the map, so the output shows what is
// displayed, including whether the zero Gold row appears.
std::string Rows(const UIConsumeConfirmPopup& popup) {
  std::string rows;
  for (const UIWealthCost* row : popup.listUiWealthCost) {
    // Rows in the list whose node is switched off are not on screen and are left out.
    if (!row->node()->activeInHierarchy()) continue;
    if (!rows.empty()) rows += ", ";
    rows += platform::EnumToString(row->wealth);
    rows += ' ';
    rows += row->strValue;
  }
  return rows.empty() ? "none" : rows;
}

}  // namespace

void RunSpendConfirmPlay(const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
  // Both popups share this one map; Open moves only its own copy of the pointer, so spend is still
  // set for the second call.
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = 500;
  (*spend)[GoodsType::Gold] = 0;

  auto first = std::make_shared<std::string>();
  if (UIConsumeConfirmPopup* popup = Open("Spend?", spend, first, step)) {
    std::printf("spend confirmation: rows %s\n", Rows(*popup).c_str());
    if (platform::Button* ok = UI::FindPart<platform::Button>(popup->node(), "Popup/BtnOk")) ok->Click();
    step();
  }
  std::printf("spend confirmation answered: %s\n", first->empty() ? "nothing" : first->c_str());

  // A fresh string keeps the second answer apart from the first, whose callback still holds the
  // other one.
  auto second = std::make_shared<std::string>();
  if (Open("Spend?", spend, second, step) != nullptr) {
    // Press and release are separated by a step so that a frame runs with the key down. The engine
    // is looked up again because a frame has run in between.
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Press(platform::KeyCode::Escape);
    step();
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Release(platform::KeyCode::Escape);
    step();
  }
  std::printf("spend confirmation closed with the back key: %s\n", second->empty() ? "nothing" : second->c_str());
}

}  // namespace app
