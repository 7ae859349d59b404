#pragma once
// The active skill tab: every hero active skill of the table as an icon tree (one column per class
// number, rows in table order, a line above each skill with a prerequisite), the remaining skill
// points, and the reset of all active skills for gems. A touched icon opens the skill's detail.
//
// The template's parts: "SkillPoint" (label), "ResetCost" (UIWealthCost), "Scroll/Content" (the
// scroll content; its height follows the tree) with "Lines", "Icons", "IconStart" (its position is
// the first icon's) and "BottomMargin" (placed below the tree), and the hidden cell templates
// "Templates/Icon" (UISkillListIcon) and "Templates/Line" (AcitveSkillPrevSkillConditionLine). The
// reset button is bound to OnClickResetButton. Template value: the reset channel key
// resetActiveSkillEvent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "platform/math_types.h"
#include "ui/framework/spend_list_info.h"
#include "ui/windows/growth/skill_window.h"

class ActiveSkillInfo;
class AcitveSkillPrevSkillConditionLine;
class AcitveSkillPrevSkillConditionLinePool;
class Character;
class UIAcitveSkillIcon;
class UISkillListIcon;
class UISkillListIconPool;
class UIWealthCost;
template <class T>
class GameEvent;
namespace platform {
class Label;
class RectTransform;
class SceneNode;
}  // namespace platform

class ActiveSkillContent : public SkillContent {
 public:
  static constexpr const char* ClassName = "ActiveSkillContent";
  static constexpr int DEFAULT_POOL_SIZE = 36;
  static constexpr float ICON_SIZE = 80.0f;
  static constexpr float ICON_SPACING_X = 30.0f;
  static constexpr float ICON_SPACING_Y = 24.0f;
  static constexpr float GRADE_SPACING = 42.0f;

  ActiveSkillContent();
  ActiveSkillContent(const ActiveSkillContent& other);
  ~ActiveSkillContent() override;

  Kind PageKind() const override { return Kind::Active; }
  void Refresh(HeroData* heroData) override;
  void OnSkillChange(int skillNo) override;
  void OnHeroLevelUp() override;
  void OnGoodsChange();
  void refresh_skill_list();
  void on_click_item(UIAcitveSkillIcon* item);
  void OnClickResetButton();
  void on_confirm_reset(bool confirmed, std::shared_ptr<SpendListInfo::Spend> goods);

  // The icons of each column, by class number, in row order; empty before the first build.
  const core::OrderedDictionary<int32_t, std::vector<UISkillListIcon*>>& Icons() const { return _dic_UISkillListIcon; }
  AcitveSkillPrevSkillConditionLine* LineOf(int32_t skillNo) const;
  bool IsBuilt() const { return built; }

  std::string resetActiveSkillEventKey;

  platform::Label* skillPointLabel = nullptr;
  UIWealthCost* resetCost = nullptr;
  platform::SceneNode* _prefab_skill_item = nullptr;
  platform::SceneNode* _prefab_line = nullptr;
  platform::RectTransform* bottomMarginObj = nullptr;
  platform::RectTransform* _contens = nullptr;
  platform::SceneNode* lineRoot = nullptr;
  platform::SceneNode* iconRoot = nullptr;
  platform::RectTransform* iconStartPositionTransfrom = nullptr;

 protected:
  void Awake() override;

 private:
  void InitializePools();
  void RefreshSkillPointLabel();
  void RefreshConditions();
  void OnResetSaved(bool saved);

  std::unique_ptr<GameEvent<Character*>> resetActiveSkillEvent;
  platform::Vector3 startPosition{};
  bool built = false;
  core::OrderedDictionary<int32_t, std::vector<UISkillListIcon*>> _dic_UISkillListIcon;
  std::map<int32_t, AcitveSkillPrevSkillConditionLine*> _dic_skillConditionLine;
  UISkillListIconPool* _pool_skill_item = nullptr;
  AcitveSkillPrevSkillConditionLinePool* linePool = nullptr;
  HeroData* heroData = nullptr;
};
