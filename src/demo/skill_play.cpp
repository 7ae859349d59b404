// The skill window as a player uses it, after the costume play: opened from the bottom bar, an
// active skill learned with its missing prerequisite through the path popup, levelled and slotted,
// then on the passive tab a stat filtered and a passive learned and levelled; the points, gold,
// slots, stats, badge and the game logs the server stored printed as "play: skills: ...".
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/cooltime_manager.h"
#include "core/composite_format.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/passive_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/windows/growth/active_skill_content.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/passive_skill_content.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/passive_skill_filter.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/ui_active_skill_icon.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"

namespace demo {

namespace {

constexpr const char* kActiveLog = "액티브 스킬";
constexpr const char* kPassiveLog = "패시브 스킬";
// The sword chain's last skill: the opening learned 101 and 102, so its prerequisite 103 is missing.
constexpr int32_t kActiveSkill = 104;
constexpr int32_t kActiveClass = 1;
// The quick slot it is put into; the summons' skill the field play left there may still be cooling
// down, and a slot refuses a change until it is ready.
constexpr int kSlot = 2;
// At most this long is waited for it, as a player would (a minute of frames).
constexpr int kCoolDownWaitFrames = 3600;
// The passive of maximum HP with room for three tens of levels, and the stat filtered.
constexpr int32_t kPassiveSkill = 6;
constexpr ItemOption kFilteredStat = ItemOption::MaxHP;
constexpr int kPassiveLevelUps = 3;

void Print(const std::string& line) { std::printf("play: skills: %s\n", line.c_str()); }

std::string Purse(const HeroData& hero) {
  return core::Format("points {0}, gold {1}", hero.GetRemainSkillPoint(), hero.wealth.Get(GoodsType::Gold));
}

std::string Slots(const HeroData& hero) {
  std::string line = "slots";
  for (const int32_t no : hero.activeSkill.EquipSlot()) line += " " + std::to_string(no);
  return line;
}

// The bottom bar's Skill badge: whether its mark is new on the channel and shown.
std::string Badge() {
  auto* bar = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (bar == nullptr) return "badge: no bottom bar";
  for (const UINewMarkHandler* handler : bar->node()->GetComponentsInChildren<UINewMarkHandler>(true))
    if (handler->type == NewMarkType::BottomSkill)
      return core::Format("badge: BottomSkill {0}, shown {1}", handler->IsMarkNew() ? "new" : "not new",
                          handler->enable_badge() ? "yes" : "no");
  return "badge: no Skill mark";
}

std::string TabBadges(const SkillWindow& window) {
  std::string line = "tab badges";
  for (const platform::SceneNode* badge : window.Badges())
    line += badge != nullptr && badge->activeSelf() ? " on" : " off";
  return line;
}

// Clicks a toggle at the path below root as a player taps it; false when there is none.
bool TapToggle(platform::SceneNode* root, const char* path) {
  auto* toggle = root != nullptr ? UI::FindPart<platform::Toggle>(root, path) : nullptr;
  if (toggle == nullptr) return false;
  if (!toggle->isOn()) toggle->Click();
  return toggle->isOn();
}

template <class T>
T* WaitWindow(const std::function<void()>& step) {
  T* window = nullptr;
  StepUntil(step, [&] { return (window = ActiveWindow<T>()) != nullptr; }, kBottomWindowFrames);
  return window;
}

template <class T>
void WaitGone(const std::function<void()>& step) {
  StepUntil(step, [] { return WindowGone<T>(); }, kBottomWindowFrames);
}

// The active tab's icon of the skill, touched.
bool TouchActiveIcon(SkillWindow& window, int32_t no) {
  for (SkillContent* page : window.Pages()) {
    auto* active = dynamic_cast<ActiveSkillContent*>(page);
    if (active == nullptr || !active->Icons().contains(kActiveClass)) continue;
    for (UISkillListIcon* icon : active->Icons().at(kActiveClass))
      if (icon->Data() != nullptr && icon->Data()->no == no) return Press(icon->node(), "OnClick");
  }
  return false;
}

// The active part: the icon, the path popup, ×10 and the registration into the slot.
void PlayActive(HeroData& hero, SkillWindow& window, const std::function<void()>& step) {
  if (!TouchActiveIcon(window, kActiveSkill)) return Print(core::Format("no icon of active {0}", kActiveSkill));
  ActiveSkillDetailWindow* detail = WaitWindow<ActiveSkillDetailWindow>(step);
  if (detail == nullptr) return Print("the active detail did not open");
  const bool prerequisiteHeld = hero.activeSkill.Item(kActiveSkill - 1) != nullptr;
  Print(core::Format("detail of {0} opened; prerequisite {1} held: {2}; {3}", kActiveSkill, kActiveSkill - 1,
                     prerequisiteHeld ? "yes" : "no", Purse(hero)));
  Press(detail->node(), "OnClickLearn");
  UILearnSkillPathConfirmPopup* path = WaitWindow<UILearnSkillPathConfirmPopup>(step);
  if (path == nullptr) return Print("no path popup");
  Print(core::Format("path popup: {0} points, {1} gold", path->SpCount(), path->GoldCount()));
  Press(path->node(), "OnBtnConfirm");
  WaitGone<UILearnSkillPathConfirmPopup>(step);
  Print(core::Format("path learned: {0} level {1}, {2} level {3}; {4}", kActiveSkill - 1,
                     hero.activeSkill.GetLevel(kActiveSkill - 1), kActiveSkill, hero.activeSkill.GetLevel(kActiveSkill),
                     Purse(hero)));

  TapToggle(detail->node(), "Popup/ToggleRoot/Count10");
  const int32_t before = hero.activeSkill.GetLevel(kActiveSkill);
  Press(detail->node(), "OnClickLevelUp");
  step();
  Print(core::Format("x{0} level-up: {1} level {2} -> {3}; {4}", detail->LevelUpCount(), kActiveSkill, before,
                     hero.activeSkill.GetLevel(kActiveSkill), Purse(hero)));

  Press(detail->node(), "OnClickRegistQuickSlot");
  ActiveSkillRegistWindow* regist = WaitWindow<ActiveSkillRegistWindow>(step);
  if (regist == nullptr) return Print("no registration window");
  UIQuickSlotSkillButton* slot = nullptr;
  for (UIQuickSlotSkillButton* cell : regist->Slots())
    if (cell->Index() == kSlot) slot = cell;
  const auto ready = [&] {
    return slot == nullptr || slot->Data() == nullptr || !CooltimeManager::HasInstance() ||
           CooltimeManager::Instance()->IsUseableSkillTime(CharacterManager::MyCharacter.Get(), slot->Data());
  };
  for (int i = 0; i < kCoolDownWaitFrames && !ready(); ++i) step();
  if (slot == nullptr || !Press(slot->node(), "OnClick")) Print(core::Format("no slot {0} to press", kSlot));
  step();
  Print(core::Format("registered into slot {0}: {1}; toast \"{2}\"", kSlot, Slots(hero), LastToast()));
  Press(regist->node(), "OnClickClose");
  WaitGone<ActiveSkillRegistWindow>(step);
  Press(detail->node(), "OnClickClose");
  WaitGone<ActiveSkillDetailWindow>(step);
}

// The passive part: the tab, the filter, the node touched, learned and levelled by ten three times.
void PlayPassive(HeroData& hero, SkillWindow& window, const std::function<void()>& step) {
  if (window.Toggles().size() < 2) return Print("no passive tab");
  window.Toggles()[1]->Click();
  step();
  PassiveSkillContent* page = nullptr;
  for (SkillContent* content : window.Pages())
    if (auto* passive = dynamic_cast<PassiveSkillContent*>(content); passive != nullptr && passive->node()->activeInHierarchy())
      page = passive;
  if (page == nullptr)
    return Print(core::Format("the passive tab did not show (index {0}, tab on {1}, pages {2})", window.ActiveIndex(),
                              window.Toggles()[1]->isOn() ? "yes" : "no", window.Pages().size()));
  Print(core::Format("passive tab shown (index {0}); {1}", window.ActiveIndex(), TabBadges(window)));

  // The filter's drop-down opened and the stat's row tapped.
  PassiveSkillFilter* filter = page->filter;
  if (filter != nullptr && Press(filter->node(), "OnClickButton")) {
    step();
    const auto& options = filter->OptionList();
    for (size_t i = 0; i < options.size() && i < filter->itemList.size(); ++i)
      if (options[i] == kFilteredStat && filter->itemList[i]->toggle != nullptr) filter->itemList[i]->toggle->Click();
    step();
  }
  std::string lit;
  for (const auto& [no, node] : page->IconTable())
    if (node->filterSelectBg != nullptr && node->filterSelectBg->activeSelf()) lit += " " + std::to_string(no);
  Print(core::Format("filter {0}: nodes lit{1}", platform::EnumToString(filter != nullptr ? filter->GetSelectedOption() : ItemOption::None),
                     lit.empty() ? " none" : lit));

  if (!page->IconTable().contains(kPassiveSkill)) return Print(core::Format("no node of passive {0}", kPassiveSkill));
  if (!Press(page->IconTable().at(kPassiveSkill)->node(), "OnClick")) return Print("the passive node did not answer");
  PassiveSkillDetailWindow* detail = WaitWindow<PassiveSkillDetailWindow>(step);
  if (detail == nullptr) return Print("the passive detail did not open");
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const double maxHpBefore = hero.RuntimeStat.Get(StatType::MaxHP);
  Press(detail->node(), "OnClickLearn");
  step();
  Print(core::Format("passive {0} learned: level {1}; {2}", kPassiveSkill, hero.passiveSkill.GetLevel(kPassiveSkill),
                     Purse(hero)));
  TapToggle(detail->node(), "Popup/LearnToggle/Learned/Amounts/Count10");
  for (int i = 0; i < kPassiveLevelUps; ++i) {
    const int32_t before = hero.passiveSkill.GetLevel(kPassiveSkill);
    Press(detail->node(), "OnClickLevelUp");
    step();
    Print(core::Format("x{0} level-up {1}: level {2} -> {3}; {4}", detail->LevelUpCount(), i + 1, before,
                       hero.passiveSkill.GetLevel(kPassiveSkill), Purse(hero)));
  }
  Press(detail->node(), "OnClickClose");
  WaitGone<PassiveSkillDetailWindow>(step);
  step();
  Print(core::Format("passive detail closed: MaxHP {0} -> {1}", static_cast<int64_t>(maxHpBefore),
                     static_cast<int64_t>(hero.RuntimeStat.Get(StatType::MaxHP))));
}

void PlaySkillWindow(UserData& user, const std::function<void()>& step,
                     const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData& hero = *user.CurrentHero();
  const size_t logsFrom = storedLogs().size();
  Print(core::Format("before: level {0}, {1}, {2}", hero.level, Purse(hero), Slots(hero)));
  SkillWindow* window = OpenBottomWindow<SkillWindow>(UI::Battle::BottomWindow::WindowType::Skill, step);
  if (window == nullptr) return Print("the Skill toggle opened no window");
  step();
  Print(core::Format("window opened on tab {0}; {1}", window->ActiveIndex(), TabBadges(*window)));
  PlayActive(hero, *window, step);
  PlayPassive(hero, *window, step);
  CloseBottomWindowByButton(*window, step);
  Print(core::Format("closed: {0}, {1}; {2}", Purse(hero), Slots(hero), Badge()));

  // The logs are posted as the windows act; the last answers are waited for before reading them back.
  StepUntil(step, [] {
    return !NetworkManager::HasInstance() ||
           (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
  });
  const nlohmann::ordered_json logs = storedLogs();
  for (const char* content : {kActiveLog, kPassiveLog})
    for (size_t i = logsFrom; i < logs.size(); ++i)
      if (logs[i].value("content", "") == content)
        Print(core::Format("game log {0} {1}", content, logs[i].value("subcontent", "")));
  PrintStoredGameLogs(logs, logsFrom, kActiveLog, false);
  PrintStoredGameLogs(logs, logsFrom, kPassiveLog, false);
}

}  // namespace

void RunSkillWindowPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  GameSceneManager::Instance()->Resume();
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; }))
    Print("no battle map to open the window on");
  else
    PlaySkillWindow(user, step, storedLogs);
  GameSceneManager::Instance()->Pause();
}

}  // namespace demo
