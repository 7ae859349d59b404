#pragma once
// The skill window: the bottom window of kind Skill with two tabs (active and passive skills) over
// one page base. It switches tabs by index, keeps a red dot on each tab, hands the hero's level-ups,
// gold changes and skill changes to its pages, and tells the battle world at closing which kinds of
// skills changed.
//
// The template's parts: "Tabs" (its children are the tab toggles, in page order, each with a
// "NotiBadge" child: badge 0 the active tab's, badge 1 the passive tab's) and "Pages" (its children
// carry the pages, a SkillContent each, in the toggles' order). Template values: the channel keys
// skillResetEvent, activeSkillResetEvent, levelUpEvent, wealthChangeEvent, activeSkillChangeEvent
// and passiveSkillChangeEvent.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/save_type.h"
#include "platform/component.h"
#include "ui/framework/bottom_window.h"
#include "ui/framework/spend_list_info.h"
#include "ui/hud/hud_channel_listener.h"

class Character;
class HeroData;
class SkillWindow;
struct WealthChangeData;
namespace platform {
class SceneNode;
class Toggle;
}  // namespace platform

// A tab page of the skill window.
class SkillContent : public platform::Component {
 public:
  enum class Kind { Active, Passive };

  SkillContent() = default;
  SkillContent(const SkillContent& other) : platform::Component(other) {}

  virtual Kind PageKind() const = 0;
  // Redraws the page for the hero.
  virtual void Refresh(HeroData* heroData) = 0;
  // Clears IsRefresh.
  virtual void OnClose() { isRefresh = false; }
  // A skill of the page's kind changed.
  virtual void OnSkillChange(int skillNo) = 0;
  virtual void OnHeroLevelUp() = 0;

  // The window above the page, found on first use.
  SkillWindow* ParentWindow();
  // The page changed a skill since it was opened; read by the window when it closes.
  bool IsRefresh() const { return isRefresh; }
  void SetIsRefresh(bool value) { isRefresh = value; }

 protected:
  // A confirmed skill reset: pays `goods` (each marked for saving and announced), runs `reset`, logs
  // the payment and the points under `logTitle` ("스킬 초기화") and marks `skillSheet` for saving.
  static void PayAndLogReset(HeroData& hero, const SpendListInfo::Spend* goods, const std::function<void()>& reset,
                             const char* logTitle, SaveType skillSheet);

  bool isRefresh = false;

 private:
  SkillWindow* parentWindow = nullptr;
};

class SkillWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "SkillWindow";

  SkillWindow() = default;
  SkillWindow(const SkillWindow& other);

  WindowType Type() const override { return WindowType::Skill; }
  void OnCreate(GameScene* scene) override;
  // The first tab that is on (0 when none is).
  void Refresh() override;
  // An int32 shows that tab; any other value closes the window.
  void Refresh(const std::any& data) override;
  void OnClose() override;

  void on_tab(bool isOn);
  // Forwards the flag as a tab argument, which closes the window; nothing calls it.
  void OnAciveSkillToggle(bool isOn) { Refresh(std::any(isOn)); }
  void UpdateNotiBadge();
  // One refresh per frame however many events ask for it.
  void RefreshByEvent();

  void OnSkillResetAll(Character* character);
  void OnActiveSkillReset(Character* character);
  void OnLevelUp(Character* character);
  void OnGoodsChanage(const WealthChangeData& data);
  void OnActiveSkillChange(int skillNo);
  void OnPassiveSkillChange(int skillNo);

  int32_t ActiveIndex() const { return _active_index; }
  const std::vector<SkillContent*>& Pages() const { return _list_page; }
  const std::vector<platform::Toggle*>& Toggles() const { return _list_toggle; }
  const std::vector<platform::SceneNode*>& Badges() const { return _list_toggle_noti_badge; }

  // Template values: the channel keys.
  std::string skillResetEventKey;
  std::string activeSkillResetEventKey;
  std::string levelUpEventKey;
  std::string wealthChangeEventKey;
  std::string activeSkillChangeEventKey;
  std::string passiveSkillChangeEventKey;

 protected:
  void Awake() override;

 private:
  void ShowTab(int32_t index);
  int32_t FirstToggleOn() const;
  void Subscribe();

  std::vector<platform::Toggle*> _list_toggle;
  std::vector<platform::SceneNode*> _list_toggle_noti_badge;
  std::vector<SkillContent*> _list_page;
  int32_t _active_index = -1;
  float lastEventRefreshTime = -1.0f;
  bool subscribed = false;
  bool switchingTab = false;
  UI::HudChannels channels_;
};
