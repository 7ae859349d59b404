/*
 * Runs the passive skill tab: it redraws the tree from the hero's passive skills and handles taps,
 * zoom, the stat filter and the paid reset. Build fills iconTable once, by skill number, and later
 * redraws walk that table. Refresh keeps the hero it is given for the other methods until OnClose
 * or OnDisable drops it. A single changed skill comes in through OnSkillChange, while a reset goes
 * from OnClickReset through a confirm popup to OnComfirmReset, which pays, resets and saves, and
 * ends in OnSaveCompletePassiveReset.
 */
#include "ui/windows/growth/passive_skill_content.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/passive_skill_filter.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"
#include "ui/windows/growth/ui_passive_skill_stats.h"

void PassiveSkillContent::Awake() {
  remainPointLabel = UI::FindPart<platform::Label>(node(), "RemainPoint");
  resetCostUI = UI::FindPart<UIWealthCost>(node(), "ResetCost");
  iconScroll = UI::FindPart<platform::ScrollRect>(node(), "Tree");
  scrollRoot = UI::FindNode(node(), "Tree/Content");
  stats = UI::FindPart<UIPassiveSkillStats>(node(), "Stats");
  filter = UI::FindPart<PassiveSkillFilter>(node(), "Filter");
}

void PassiveSkillContent::Start() { Build(); }

void PassiveSkillContent::OnDisable() { heroData = nullptr; }

// Called from both Start and Refresh, so it works whichever comes first. The built flag keeps the
// filter listener from being added twice and the nodes from being taken for duplicates of
// themselves.
void PassiveSkillContent::Build() {
  if (built) return;
  built = true;
  const std::vector<UIPassiveSkillIconSet*> nodes = node()->GetComponentsInChildren<UIPassiveSkillIconSet>(false);
  const platform::ObjectRef<PassiveSkillContent> self(this);
  for (UIPassiveSkillIconSet* set : nodes) {
    if (UIPassiveSkillListIcon* icon = set->Icon())
      icon->SetOnClick([self](UIPassiveSkillListIcon* clicked) {
        if (PassiveSkillContent* page = self.Get()) page->OnClickIcon(clicked);
      });
    if (iconTable.contains(set->SkillNo())) {
      // The first node of a number keeps it.
      LogUtil::LogWarning(core::Format("duplicated key! skill no : {0}", set->SkillNo()));
      // Hidden as well as left out: redraws walk iconTable only, so this node would go on showing
      // its template look.
      set->node()->SetActive(false);
      continue;
    }
    iconTable.try_emplace(set->SkillNo(), set);
  }
  if (filter != nullptr) {
    filter->Initialize();
    filter->onValueChanged.AddListener([self](int index) {
      if (PassiveSkillContent* page = self.Get()) page->OnFilterChange(index);
    });
  }
}

void PassiveSkillContent::RefreshRemainPoint() {
  if (remainPointLabel != nullptr && heroData != nullptr)
    remainPointLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(heroData->GetRemainSkillPoint()));
}

// The caller must have checked heroData, which is used here without a test. The remaining points
// and the filter option are passed in so that a redraw works them out once, not once per node. A
// number without a table row is logged and its node keeps the look it had.
void PassiveSkillContent::RefreshNode(UIPassiveSkillIconSet* set, int remain, ItemOption option) {
  const int32_t no = set->SkillNo();
  const PassiveSkillInfo* row = TableManager::Instance()->Get<PassiveSkillInfo>(no);
  if (row == nullptr) {
    LogUtil::LogError(core::Format("not found skill id :{0}", no));
    return;
  }
  const bool learned = heroData->passiveSkill.IsLearn(no);
  set->Refresh(row, heroData->passiveSkill.GetLevel(no), learned, heroData->passiveSkill.IsLearnable(no, remain, false),
               option);
}

void PassiveSkillContent::Refresh(HeroData* hero) {
  Build();
  heroData = hero;
  if (heroData == nullptr) return;
  const int remain = heroData->GetRemainSkillPoint();
  RefreshRemainPoint();
  if (resetCostUI != nullptr)
    resetCostUI->Refresh(GoodsType::Gem, ConstantDataTable::PassiveSkillResetPrice(), nullptr, UIWealthCost::ValueFormatType::Comma);
  const ItemOption option = filter != nullptr ? filter->GetSelectedOption() : ItemOption::None;
  for (const auto& [no, set] : iconTable) RefreshNode(set, remain, option);
  if (stats != nullptr) stats->Refresh(heroData->passiveSkill);
  // Only the first drawing moves the tree to its starting place; later refreshes leave the
  // player's scroll position alone. StopMovement drops any scroll speed that could carry the tree
  // off again.
  if (isFrstLoading) {
    isFrstLoading = false;
    if (iconScroll != nullptr) {
      iconScroll->SetNormalizedPosition(firstScrollOffset);
      iconScroll->StopMovement();
    }
  }
}

void PassiveSkillContent::OnClose() {
  SkillContent::OnClose();
  heroData = nullptr;
}

void PassiveSkillContent::OnSkillChange(int skillNo) {
  // Set before the checks, so the mark stays even when the tree has no such node or no hero is
  // held.
  SetIsRefresh(true);
  if (!iconTable.contains(skillNo) || heroData == nullptr) return;
  if (TableManager::Instance()->Get<PassiveSkillInfo>(skillNo) == nullptr) {
    LogUtil::LogError(core::Format("not found skill id :{0}", skillNo));
    return;
  }
  RefreshRemainPoint();
  if (stats != nullptr) stats->Refresh(heroData->passiveSkill);
  const ItemOption option = filter != nullptr ? filter->GetSelectedOption() : ItemOption::None;
  const int remain = heroData->GetRemainSkillPoint();
  // The other nodes are redrawn too, because the points left go into IsLearnable for each of them.
  // The changed skill is redrawn even at its max level, since it may have only just reached it.
  for (const auto& [no, set] : iconTable) {
    // A skill at its max level cannot change its look.
    if (no != skillNo && heroData->passiveSkill.IsMaxLevel(no)) continue;
    RefreshNode(set, remain, option);
  }
}

void PassiveSkillContent::OnHeroLevelUp() { RefreshRemainPoint(); }

void PassiveSkillContent::OnClickIcon(UIPassiveSkillListIcon* icon) {
  if (icon == nullptr || icon->Data() == nullptr) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr) return;
  scene->CreateWidgetAsync<PassiveSkillDetailWindow, int>(icon->Data()->id, nullptr);
}

void PassiveSkillContent::Zoom(float step) {
  // With the default values, 1.0 reaches 1.8 in four presses; a fifth asks for 2.0, is clamped
  // back to 1.8 and ends at the next test. Downwards, 0.4 is reached in three.
  const float scale = std::clamp(lastScale + step, scaleMin, scaleMax);
  if (std::fabs(scale - lastScale) < 1e-6f) return;
  lastScale = scale;
  if (scrollRoot != nullptr) scrollRoot->SetLocalScale({scale, scale, scale});
}

void PassiveSkillContent::OnClickPlus() { Zoom(scaleTerm); }
void PassiveSkillContent::OnClickMinus() { Zoom(-scaleTerm); }

void PassiveSkillContent::OnClickInfo() {
  if (!UI::UIManager::HasInstance()) return;
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>();
  if (popup == nullptr) return;
  StringManager* texts = StringManager::Instance();
  popup->Open(texts->GetText("passive_skill"), texts->GetText("passive_info"), "", texts->GetText("confirm2"), nullptr);
}

void PassiveSkillContent::OnFilterChange(int) {
  // The index that comes with the event is not used; the filter is asked for its option instead.
  // No hero is needed here, so this also works after heroData is dropped.
  const ItemOption option = filter != nullptr ? filter->GetSelectedOption() : ItemOption::None;
  for (const auto& [no, set] : iconTable) set->SetFilter(option);
}

void PassiveSkillContent::OnClickReset() {
  // heroData is null after OnClose or OnDisable, so the current hero stands in.
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  if (hero->passiveSkill.Count() == 0) {
    UIAlert::Pop("dontneedskillreset", false);
    return;
  }
  const int64_t price = ConstantDataTable::PassiveSkillResetPrice();
  if (!hero->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::NotEnoughPop(GoodsType::Gem, false);
    return;
  }
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = price;
  const platform::ObjectRef<PassiveSkillContent> self(this);
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText("passive_skill_reset_message"), spend),
                              [self](bool confirmed, std::shared_ptr<SpendListInfo::Spend> goods) {
                                if (PassiveSkillContent* page = self.Get()) page->OnComfirmReset(confirmed, goods);
                              });
}

void PassiveSkillContent::OnComfirmReset(bool confirmed, const std::shared_ptr<SpendListInfo::Spend>& goods) {
  if (!confirmed) return;
  // Looked up again rather than carried over from OnClickReset, because the page's hero may change
  // while the popup is open.
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero == nullptr || network == nullptr) return;
  // Checked whole before anything is paid, so a short purse changes nothing.
  if (goods != nullptr)
    for (const auto& [type, amount] : *goods)
      if (!hero->wealth.Enough(type, amount)) return;
  PayAndLogReset(*hero, goods.get(), [hero] { hero->passiveSkill.ResetDefault(); }, LOG_TITLE, SaveType::passive);
  // The answer's result decides whether the player hears of a failed save (the marks stay for the next one).
  const platform::ObjectRef<PassiveSkillContent> self(this);
  // The answer can arrive after the page is gone; then only the alert and the redraw are dropped.
  network->ApplyToHeroStatDataAndSave([self](NetworkRequestResult result, const std::string&) {
    if (PassiveSkillContent* page = self.Get()) page->OnSaveCompletePassiveReset(result == NetworkRequestResult::Success);
  });
}

void PassiveSkillContent::OnSaveCompletePassiveReset(bool saved) {
  if (!saved) UIAlert::Pop("error_request_fail", false, "", {"passive skill reset"});
  // Runs after a failed save as well, since the reset is not undone here and the window has to
  // show the hero as it now stands.
  SetIsRefresh(false);
  if (SkillWindow* window = ParentWindow()) window->Refresh();
}
