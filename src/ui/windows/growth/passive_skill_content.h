#pragma once
// The passive tab of the skill window: the tree drawn in the template, each node coloured by the
// hero's state and highlighted by the stat filter, the summary of the learned stats, the remaining
// points, zoom, an explanation, and a reset of every passive skill for gems.
//
// The template's parts: "RemainPoint" (label, optional), "ResetCost" (UIWealthCost, optional),
// "Tree" (ScrollRect) with its content "Tree/Content" (the zoomed root holding the
// UIPassiveSkillIconSet nodes), "Stats" (UIPassiveSkillStats), "Filter" (PassiveSkillFilter).
// Template properties: scaleMax, scaleMin, scaleTerm, firstScrollOffset. The zoom, info and reset
// buttons are bound to OnClickPlus, OnClickMinus, OnClickInfo and OnClickReset; the filter's
// value change reaches OnFilterChange from the tab's creation.
#include <cstdint>
#include <memory>

#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"
#include "platform/math_types.h"
#include "ui/framework/spend_list_info.h"
#include "ui/windows/growth/skill_window.h"

class PassiveSkillFilter;
class UIPassiveSkillIconSet;
class UIPassiveSkillListIcon;
class UIPassiveSkillStats;
class UIWealthCost;
namespace platform {
class Label;
class ScrollRect;
class SceneNode;
}  // namespace platform

class PassiveSkillContent : public SkillContent {
 public:
  static constexpr const char* ClassName = "PassiveSkillContent";
  static constexpr const char* LOG_TITLE = "패시브 스킬";

  PassiveSkillContent() = default;
  PassiveSkillContent(const PassiveSkillContent& other)
      : SkillContent(other),
        scaleMax(other.scaleMax),
        scaleMin(other.scaleMin),
        scaleTerm(other.scaleTerm),
        firstScrollOffset(other.firstScrollOffset) {}

  Kind PageKind() const override { return Kind::Passive; }
  void Refresh(HeroData* hero) override;
  void OnClose() override;
  void OnSkillChange(int skillNo) override;
  void OnHeroLevelUp() override;

  void OnClickIcon(UIPassiveSkillListIcon* icon);
  void OnClickPlus();
  void OnClickMinus();
  void OnClickInfo();
  void OnClickReset();
  void OnFilterChange(int selectIndex);
  void OnComfirmReset(bool confirmed, const std::shared_ptr<SpendListInfo::Spend>& goods);
  // The reset's save answered: a failure is told (the marks stay for the next save).
  void OnSaveCompletePassiveReset(bool saved);

  float LastScale() const { return lastScale; }
  const core::OrderedDictionary<int32_t, UIPassiveSkillIconSet*>& IconTable() const { return iconTable; }

  platform::Label* remainPointLabel = nullptr;
  UIWealthCost* resetCostUI = nullptr;
  platform::SceneNode* scrollRoot = nullptr;
  platform::ScrollRect* iconScroll = nullptr;
  float scaleMax = 1.8f;
  float scaleMin = 0.4f;
  float scaleTerm = 0.2f;
  platform::Vector2 firstScrollOffset{0.42f, 0.5f};
  UIPassiveSkillStats* stats = nullptr;
  PassiveSkillFilter* filter = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Build();
  void RefreshRemainPoint();
  void RefreshNode(UIPassiveSkillIconSet* node, int remain, ItemOption option);
  void Zoom(float step);

  core::OrderedDictionary<int32_t, UIPassiveSkillIconSet*> iconTable;
  HeroData* heroData = nullptr;
  float lastScale = 1.0f;
  bool isFrstLoading = true;
  bool built = false;
};
