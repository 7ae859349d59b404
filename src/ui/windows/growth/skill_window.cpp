/*
 * Runs a tabbed window whose pages do their own drawing, with the window choosing the visible page
 * and passing events on to them. Taps, plain refreshes and hero events meet in the Refresh
 * overload that takes a value, which hands a tab index to ShowTab. Toggles, badges and pages are
 * matched by index alone, so their order in the template matters. Awake collects these lists
 * before OnCreate attaches listeners to the toggles and the event channels. Pages flag their own
 * skill changes, and the flags are read once, at closing, to inform the battle world.
 */
#include "ui/windows/growth/skill_window.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/world.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/active_skill_content.h"

// Climbs the node's ancestors until one carries the window, then keeps the pointer. A failed
// search is not remembered, so a page asked before it is attached under the window searches again
// next time.
SkillWindow* SkillContent::ParentWindow() {
  if (parentWindow == nullptr && node() != nullptr) {
    for (platform::SceneNode* at = node()->parent(); at != nullptr && parentWindow == nullptr; at = at->parent())
      parentWindow = at->GetComponent<SkillWindow>();
  }
  return parentWindow;
}

// Only the channel keys are copied. The lists, the active index and the subscribed flag start at
// their defaults, so the copy collects its own parts in Awake and subscribes for itself in
// OnCreate.
SkillWindow::SkillWindow(const SkillWindow& other)
    : UI::Battle::BottomWindow(other),
      skillResetEventKey(other.skillResetEventKey),
      activeSkillResetEventKey(other.activeSkillResetEventKey),
      levelUpEventKey(other.levelUpEventKey),
      wealthChangeEventKey(other.wealthChangeEventKey),
      activeSkillChangeEventKey(other.activeSkillChangeEventKey),
      passiveSkillChangeEventKey(other.passiveSkillChangeEventKey) {}

void SkillWindow::Awake() {
  UI::Battle::BottomWindow::Awake();
  _list_toggle.clear();
  _list_toggle_noti_badge.clear();
  _list_page.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    // The tabs join their parent's group, so that a tapped tab switches the shown one off.
    auto* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      platform::SceneNode* tab = tabs->GetChild(i);
      auto* toggle = tab->GetComponent<platform::Toggle>();
      if (toggle == nullptr) continue;
      if (group != nullptr) toggle->SetGroup(group);
      // Toggle and badge are pushed as a pair, even when the badge is null, so that index i means
      // the same tab in both lists. A child without a toggle is left out of both.
      _list_toggle.push_back(toggle);
      _list_toggle_noti_badge.push_back(UI::FindNode(tab, "NotiBadge"));
    }
  }
  if (platform::SceneNode* pages = UI::FindNode(node(), "Pages")) {
    for (size_t i = 0; i < pages->childCount(); ++i)
      if (auto* page = pages->GetChild(i)->GetComponent<SkillContent>()) _list_page.push_back(page);
  }
}

void SkillWindow::OnCreate(GameScene* scene) {
  UI::Battle::BottomWindow::OnCreate(scene);
  const platform::ObjectRef<SkillWindow> self(this);
  for (platform::Toggle* toggle : _list_toggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (SkillWindow* window = self.Get()) window->on_tab(isOn);
    });
  Subscribe();
}

// Runs its body once per window. The flag is set only when a node exists, so a call without one
// does not use up the subscription.
void SkillWindow::Subscribe() {
  if (subscribed || node() == nullptr) return;
  subscribed = true;
  platform::SceneNode* root = node()->CreateChild("channels");
  // Each handler goes through this reference and does nothing when it no longer yields a window.
  const platform::ObjectRef<SkillWindow> self(this);
  channels_.Listen<Character*>(root, skillResetEventKey, "OnSkillResetAll", [self](Character* character) {
    if (SkillWindow* window = self.Get()) window->OnSkillResetAll(character);
  });
  channels_.Listen<Character*>(root, activeSkillResetEventKey, "OnActiveSkillReset", [self](Character* character) {
    if (SkillWindow* window = self.Get()) window->OnActiveSkillReset(character);
  });
  channels_.Listen<Character*>(root, levelUpEventKey, "OnLevelUp", [self](Character* character) {
    if (SkillWindow* window = self.Get()) window->OnLevelUp(character);
  });
  channels_.Listen<WealthChangeData>(root, wealthChangeEventKey, "OnGoodsChanage", [self](WealthChangeData data) {
    if (SkillWindow* window = self.Get()) window->OnGoodsChanage(data);
  });
  channels_.Listen<int>(root, activeSkillChangeEventKey, "OnActiveSkillChange", [self](int skillNo) {
    if (SkillWindow* window = self.Get()) window->OnActiveSkillChange(skillNo);
  });
  channels_.Listen<int>(root, passiveSkillChangeEventKey, "OnPassiveSkillChange", [self](int skillNo) {
    if (SkillWindow* window = self.Get()) window->OnPassiveSkillChange(skillNo);
  });
}

int32_t SkillWindow::FirstToggleOn() const {
  for (size_t i = 0; i < _list_toggle.size(); ++i)
    if (_list_toggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

// FirstToggleOn returns int32_t, the exact type the other overload looks for, so this call shows a
// tab and does not close the window.
void SkillWindow::Refresh() {
  UI::Battle::BottomWindow::Refresh();
  Refresh(std::any(FirstToggleOn()));
}

void SkillWindow::Refresh(const std::any& data) {
  UI::Battle::BottomWindow::Refresh(data);
  if (SceneUserData() == nullptr) return;
  // The pointer form of any_cast gives null for a different type instead of throwing. The match is
  // exact: a size_t or a bool holding 1 is not an int32_t and closes the window.
  const auto* index = std::any_cast<int32_t>(&data);
  if (index == nullptr) {
    Close();
    return;
  }
  ShowTab(*index);
}

// Switches the pages, redraws the chosen one for the current hero and then brings the toggle into
// line. Callers must have checked SceneUserData first, because it is dereferenced here without a
// test.
void SkillWindow::ShowTab(int32_t index) {
  // A wrong index would leave no page shown: the shown tab stays.
  if (index < 0 || index >= static_cast<int32_t>(_list_page.size())) {
    LogUtil::LogError("SkillWindow: no tab " + std::to_string(index) + " of " + std::to_string(_list_page.size()));
    return;
  }
  for (size_t i = 0; i < _list_page.size(); ++i)
    if (platform::SceneNode* pageNode = _list_page[i]->node()) pageNode->SetActive(static_cast<int32_t>(i) == index);
  _list_page[static_cast<size_t>(index)]->Refresh(SceneUserData()->CurrentHero());
  _active_index = index;
  // Pages and toggles are collected separately, so an index valid for the pages still has to be
  // checked against the toggles.
  if (index < static_cast<int32_t>(_list_toggle.size()) && !_list_toggle[static_cast<size_t>(index)]->isOn()) {
    // The toggle's own answer would show the same tab again.
    switchingTab = true;
    _list_toggle[static_cast<size_t>(index)]->SetIsOn(true);
    switchingTab = false;
  }
  UpdateNotiBadge();
}

void SkillWindow::on_tab(bool isOn) {
  // The toggle switched off answers too; only the one switched on names the tab.
  if (!isOn || switchingTab) return;
  Refresh(std::any(FirstToggleOn()));
}

// Badges beyond the first two are switched off, and without a hero all of them are.
void SkillWindow::UpdateNotiBadge() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  for (size_t i = 0; i < _list_toggle_noti_badge.size(); ++i) {
    platform::SceneNode* badge = _list_toggle_noti_badge[i];
    if (badge == nullptr) continue;
    bool lit = false;
    if (hero != nullptr && i == 0) lit = hero->activeSkill.NotiBadge(hero);
    if (hero != nullptr && i == 1) lit = hero->passiveSkill.NotiBadge(hero);
    badge->SetActive(lit);
  }
}

// Events arriving in the same frame read the same time: if two come at 12.5, the first redraws and
// stores 12.5, and the second finds it equal and returns. The initial -1 lets the first event
// through.
void SkillWindow::RefreshByEvent() {
  const float now = platform::Time::time();
  if (now == lastEventRefreshTime) return;
  Refresh();
  lastEventRefreshTime = now;
}

namespace {

// The null test matters when there is no own character: without it, a null event argument would
// equal the null reference and pass as the hero.
bool IsMyHero(const Character* character) {
  return character != nullptr && character == CharacterManager::MyCharacter.Get();
}

}  // namespace

void SkillWindow::OnSkillResetAll(Character* character) {
  if (IsMyHero(character)) RefreshByEvent();
}

// The index is -1 until a tab has been shown, hence the range test. A redraw reaches just the
// shown page, so the event is dropped while a passive page is in front.
void SkillWindow::OnActiveSkillReset(Character* character) {
  if (!IsMyHero(character) || _active_index < 0 || _active_index >= static_cast<int32_t>(_list_page.size())) return;
  if (_list_page[static_cast<size_t>(_active_index)]->PageKind() == SkillContent::Kind::Active) RefreshByEvent();
}

void SkillWindow::OnLevelUp(Character* character) {
  if (!IsMyHero(character) || _active_index < 0 || _active_index >= static_cast<int32_t>(_list_page.size())) return;
  _list_page[static_cast<size_t>(_active_index)]->OnHeroLevelUp();
}

// The cast yields null when the shown page is not the active skill page, and the gold change is
// then ignored.
void SkillWindow::OnGoodsChanage(const WealthChangeData& data) {
  if (data.wealthType != GoodsType::Gold) return;
  if (_active_index < 0 || _active_index >= static_cast<int32_t>(_list_page.size())) return;
  if (auto* active = dynamic_cast<ActiveSkillContent*>(_list_page[static_cast<size_t>(_active_index)])) active->OnGoodsChange();
}

// Pages of the active kind are told even while hidden, unlike the level-up and gold handlers,
// which address the shown page alone.
void SkillWindow::OnActiveSkillChange(int skillNo) {
  if (SceneUserData() == nullptr) return;
  for (SkillContent* page : _list_page)
    if (page->PageKind() == SkillContent::Kind::Active) page->OnSkillChange(skillNo);
  UpdateNotiBadge();
}

void SkillWindow::OnPassiveSkillChange(int skillNo) {
  if (SceneUserData() == nullptr) return;
  for (SkillContent* page : _list_page)
    if (page->PageKind() == SkillContent::Kind::Passive) page->OnSkillChange(skillNo);
  UpdateNotiBadge();
}

void SkillWindow::OnClose() {
  bool changeActive = false;
  bool changePassive = false;
  for (SkillContent* page : _list_page) {
    // The flag has to be read before the page's OnClose, whose base version clears it.
    if (page->IsRefresh()) {
      if (page->PageKind() == SkillContent::Kind::Active) changeActive = true;
      if (page->PageKind() == SkillContent::Kind::Passive) changePassive = true;
    }
    page->OnClose();
  }
  // Both kinds go out in a single call: changes on both pages give (true, true), and no change
  // gives no call.
  if (World* world = World::CurrentWorld(); world != nullptr && (changeActive || changePassive))
    world->OnChangeSkill(changeActive, changePassive);
  UI::UIManager::SetNewEventBySkill(GameContext::GetCurrentHeroData(), true);
  UI::Battle::BottomWindow::OnClose();
}

// A null `goods` means a free reset: nothing is paid, but the reset still runs and its points are
// logged. Paying 300 out of 1000 records 1000, -300, 700. If the reset raises the remaining points
// from 2 to 12, the SP record reads 2, 10, 12.
void SkillContent::PayAndLogReset(HeroData& hero, const SpendListInfo::Spend* goods, const std::function<void()>& reset,
                                  const char* logTitle, SaveType skillSheet) {
  NetworkManager* network = NetworkManager::Instance();
  std::vector<LogGoodsData> records;
  if (goods != nullptr) {
    for (const auto& [type, amount] : *goods) {
      const int64_t before = hero.wealth.Get(type);
      const int64_t after = hero.wealth.Consume(type, amount);
      // A payment is a decrease: previous + change = after.
      records.emplace_back(LogDefine::Log_Goods(type), before, -amount, after);
      network->AddSaveDataType({type});
      UI::UIManager::SendWealthChangeEvent(type, -amount, after);
    }
  }
  // The points are read on both sides of the reset, as their difference is the logged change.
  const int32_t pointsBefore = hero.GetRemainSkillPoint();
  reset();
  const int32_t pointsAfter = hero.GetRemainSkillPoint();
  records.emplace_back("SP", pointsBefore, pointsAfter - pointsBefore, pointsAfter);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(logTitle, records, now, now, "스킬 초기화");
  network->AddSaveDataType({skillSheet});
}
