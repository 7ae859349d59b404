#pragma once
// One active skill row: learning it (alone, or with its missing prerequisites as one path), levelling
// it by the chosen amount within the maximum level, the skill points and the gold, and opening the
// quick-slot registration. Reusable: the chosen amount survives a close.
//
// The template's parts, below "Popup": "SkillLayoutCurrentNotLearn" (UIActiveSkillLayoutCurrent),
// "LearnRoot" with "LearnRoot/SkillLayoutCurrentLearn" (UIActiveSkillLayoutCurrent) and
// "LearnRoot/NextLevelLayout" (ActiveSkillNextLevelLayout), "LearnButton" (its Image shows one of the
// two sprites the component names), "RegistButton", "ToggleRoot" (the amount toggles, one child each). Buttons and toggles are
// bound on the template; the change channel and the level-up channel are keys of the component.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "model/skills/active_skill_data.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"

namespace platform {
class Image;
class SceneNode;
class Toggle;
}  // namespace platform
class ActiveSkillInfo;
class ActiveSkillNextLevelLayout;
class Character;
class HeroData;
class UIAcitveSkillIcon;
class UIActiveSkillLayoutCurrent;
struct WealthChangeData;

class ActiveSkillDetailWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ActiveSkillDetailWindow";

  ActiveSkillDetailWindow();
  ActiveSkillDetailWindow(const ActiveSkillDetailWindow& other);
  ~ActiveSkillDetailWindow() override;

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  // Shows a `const ActiveSkillInfo*`; anything else leaves the window empty with an error log.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void RefreshCost();
  void OnToggleLevelUpAmount(bool isOn);
  void OnClickLearn();
  void LearnCmd();
  void OnConfirmLearn(UICommonPopup::Response response);
  void ShowLearnSkillPath(int32_t skillId, int64_t spCount, int64_t goldCount);
  void OnConfirmLearnSkillPath(bool confirm, int32_t skillId);
  void OnClickLevelUp();
  void OnClickMaxLevel();
  void OnClickRegistQuickSlot();
  void OnClickPrevSkill(UIAcitveSkillIcon* icon);
  void OnActiveSkillChange(int skillNo);
  void OnChanageWealth(const WealthChangeData& change);
  void OnCharacterLevelUp(Character* character);
  void Clear();

  // The learned skill shown, the display-only data while it is not learned, or none.
  ActiveSkillData* Data() const { return data; }
  int32_t LevelUpCount() const { return levelUpCount; }
  const std::vector<platform::Toggle*>& LevelUpToggles() const { return levelUpToggles; }
  // The weapon question of the last learn click, while it is open.
  UICommonPopup* WeaponConfirm() const { return weaponConfirm.Get(); }

  UIActiveSkillLayoutCurrent* skillLayoutCurrentNotLearn = nullptr;
  UIActiveSkillLayoutCurrent* skillLayoutCurrentLearn = nullptr;
  ActiveSkillNextLevelLayout* nextLevelLayout = nullptr;
  platform::SceneNode* learnRootObj = nullptr;
  platform::SceneNode* learnButtonObj = nullptr;
  platform::Image* learnButtonImg = nullptr;
  std::string learnButtonEnableSprite;
  std::string learnButtonDisableSprite;
  platform::SceneNode* registButtonObj = nullptr;
  platform::SceneNode* toggleRoot = nullptr;
  // Channel keys from the template.
  std::string skillActiveChangeEventKey;
  std::string levelUpEventKey;

 protected:
  void Awake() override;

 private:
  HeroData* Hero() const;
  const ActiveSkillInfo* Row() const;
  bool IsLearned() const { return data != nullptr && data != &tmpSkillData; }
  void RefreshLearnButtonSprite(const HeroData& hero, const ActiveSkillInfo& row);
  void RaiseSkillChange(int32_t skillNo);
  void RefreshData();

  ActiveSkillData* data = nullptr;
  FakeActiveSkillData tmpSkillData;
  std::vector<platform::Toggle*> levelUpToggles;
  std::vector<int32_t> levelUpAmounts{1, 10};
  int32_t levelUpCount = 1;
  GameEvent<int>* skillActiveChangeEvent = nullptr;
  platform::ObjectRef<UICommonPopup> weaponConfirm;
  UI::HudChannels channels;
};
