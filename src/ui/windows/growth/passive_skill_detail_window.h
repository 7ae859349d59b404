#pragma once
// The passive skill detail: one passive skill, learned here at once (and logged at once) and
// levelled by 1, 10 or 100 levels for skill points. Level-ups are gathered per skill while the
// window is open and logged once per skill at the close, where the hero's stats are refreshed once
// and the skill-changed channel is raised.
//
// The template's parts: "Popup/LearnToggle" (ToggleObject: on for a learned skill) holding
// "Learned/Current" (UIPassiveCurrentSkillLayout), "Learned/Next" (UIPassiveNextSkillLayout),
// "Learned/BtnLevelUp", "Learned/MaxLevel", "Learned/Amounts" (its Toggle children stand for 1, 10
// and 100 levels) and "NotLearned/NotLearn" (UIPassiveNotLearnSkillLayout). Template properties: changeSkillEvent and
// focusSkillEvent (channel keys). The learn, level-up, tree-view and close buttons are bound to
// OnClickLearn, OnClickLevelUp, OnClickShowTreeView and OnClickClose.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/ui_window.h"

class GameEventInt;
class HeroData;
class PassiveSkillInfo;
class UIPassiveCurrentSkillLayout;
class UIPassiveNextSkillLayout;
class UIPassiveNotLearnSkillLayout;
namespace platform {
class SceneNode;
class Toggle;
}  // namespace platform
namespace UI {
class ToggleObject;
}

class PassiveSkillDetailWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PassiveSkillDetailWindow";
  static constexpr const char* LOG_TITLE = "패시브 스킬";

  struct LevelUpData {
    int64_t startTime = 0;
    int32_t preveLevel = 0;
    int32_t deltaLevel = 0;
    int32_t currentLevel = 0;
    int32_t prevSp = 0;
    int32_t useSp = 0;
    int32_t currentSp = 0;
  };

  PassiveSkillDetailWindow();
  PassiveSkillDetailWindow(const PassiveSkillDetailWindow& other);
  ~PassiveSkillDetailWindow() override;

  void OnCreate(GameScene* scene) override;
  // Shows the skill of that number (an int); other data close the window.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void OnClickLearn();
  void OnClickLevelUp();
  void OnClickShowTreeView();
  // Amount toggle `index` changed.
  void OnToggleLevelUpAmount(size_t index, bool isOn);
  // Sends the pending level-up records of every skill but `keep`; nothing unless a change is unshown.
  void CheckLevelUpLog(std::optional<int32_t> keep);

  const PassiveSkillInfo* Data() const { return data_; }
  int32_t SkillLevel() const { return skillLevel; }
  int32_t LevelUpCount() const { return levelUpCount; }
  bool IsDirty() const { return isDirty; }
  const std::map<int32_t, LevelUpData>& LevelupLogs() const { return levelupLogs; }
  const std::vector<platform::Toggle*>& LevelUpToggles() const { return levelUpToggles; }
  static int32_t LastLevelUpCount() { return lastLevelUpCount; }
  static void ResetStatics() { lastLevelUpCount = -1; }

  UIPassiveNotLearnSkillLayout* notLearnLayout = nullptr;
  UIPassiveCurrentSkillLayout* currentLevelLayout = nullptr;
  UIPassiveNextSkillLayout* nextLevelLayout = nullptr;
  UI::ToggleObject* learnToggle = nullptr;
  platform::SceneNode* levelupButtonObj = nullptr;
  platform::SceneNode* maxLevelButtonObj = nullptr;
  platform::SceneNode* toggleRoot = nullptr;
  std::string changeSkillEventKey;
  std::string focusSkillEventKey;

 protected:
  void Awake() override;

 private:
  HeroData* ShownHero() const;
  void SendLevelUpLogs(std::optional<int32_t> keep);
  static GameEventInt* Channel(std::unique_ptr<GameEventInt>& owned, const std::string& key);

  const PassiveSkillInfo* data_ = nullptr;
  int32_t skillLevel = 0;
  std::vector<platform::Toggle*> levelUpToggles;
  std::vector<int32_t> levelUpAmounts{1, 10, 100};
  int32_t levelUpCount = 1;
  bool isDirty = false;
  // Skills learned or levelled during this opening, whichever is shown at the close.
  std::set<int32_t> changedSkills;
  std::map<int32_t, LevelUpData> levelupLogs;
  std::unique_ptr<GameEventInt> changeSkillEvent;
  std::unique_ptr<GameEventInt> focusSkillEvent;

  static inline int32_t lastLevelUpCount = -1;
};
