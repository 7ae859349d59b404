/*
 * Lays out the active skills as one column of icons per class, with a line for each skill that
 * needs an earlier one, and runs the paid reset of those skills. Awake finds the template parts
 * and makes the pools; Refresh then sets the hero and draws. The layout is built once, and later
 * refreshes and change notices update the same icons in place. A reset passes through a confirm
 * popup, the payment and a save request, and ends in OnResetSaved. Callbacks that may come late
 * hold an ObjectRef and do nothing once the page is gone.
 */
#include "ui/windows/growth/active_skill_content.h"

#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/game_context.h"
#include "core/game_event.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_info.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_prev_skill_condition_line.h"
#include "ui/windows/growth/ui_active_skill_icon.h"

ActiveSkillContent::ActiveSkillContent() = default;
// A copy takes over only the event key here; its own Awake finds the parts and makes the pools and
// the event.
ActiveSkillContent::ActiveSkillContent(const ActiveSkillContent& other)
    : SkillContent(other), resetActiveSkillEventKey(other.resetActiveSkillEventKey) {}
ActiveSkillContent::~ActiveSkillContent() = default;

void ActiveSkillContent::Awake() {
  skillPointLabel = UI::FindPart<platform::Label>(node(), "SkillPoint");
  resetCost = UI::FindPart<UIWealthCost>(node(), "ResetCost");
  _contens = UI::FindPart<platform::RectTransform>(node(), "Scroll/Content");
  lineRoot = UI::FindNode(node(), "Scroll/Content/Lines");
  iconRoot = UI::FindNode(node(), "Scroll/Content/Icons");
  iconStartPositionTransfrom = UI::FindPart<platform::RectTransform>(node(), "Scroll/Content/IconStart");
  bottomMarginObj = UI::FindPart<platform::RectTransform>(node(), "Scroll/Content/BottomMargin");
  _prefab_skill_item = UI::FindNode(node(), "Templates/Icon");
  _prefab_line = UI::FindNode(node(), "Templates/Line");
  if (platform::SceneNode* templates = UI::FindNode(node(), "Templates")) templates->SetActive(false);
  if (!resetActiveSkillEventKey.empty()) {
    resetActiveSkillEvent = std::make_unique<GameEvent<Character*>>();
    resetActiveSkillEvent->key = resetActiveSkillEventKey;
    resetActiveSkillEvent->name = resetActiveSkillEventKey;
    resetActiveSkillEvent->OnEnable();
  }
  // Comes last because the pools are built from the two prefabs found above.
  InitializePools();
}

void ActiveSkillContent::InitializePools() {
  if (_pool_skill_item == nullptr) {
    _pool_skill_item = ComponentPool<UISkillListIcon>::CreateComponentPool<UISkillListIconPool>(node(), _prefab_skill_item,
                                                                                               "IconPool");
    if (_pool_skill_item != nullptr) _pool_skill_item->Initialize(DEFAULT_POOL_SIZE, true, true);
  }
  if (linePool == nullptr) {
    linePool = ComponentPool<AcitveSkillPrevSkillConditionLine>::CreateComponentPool<AcitveSkillPrevSkillConditionLinePool>(
        node(), _prefab_line, "LinePool");
    if (linePool != nullptr) linePool->Initialize(DEFAULT_POOL_SIZE, true, true);
  }
}

AcitveSkillPrevSkillConditionLine* ActiveSkillContent::LineOf(int32_t skillNo) const {
  const auto it = _dic_skillConditionLine.find(skillNo);
  return it != _dic_skillConditionLine.end() ? it->second : nullptr;
}

void ActiveSkillContent::RefreshSkillPointLabel() {
  if (skillPointLabel == nullptr || heroData == nullptr) return;
  skillPointLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(heroData->GetRemainSkillPoint()));
}

void ActiveSkillContent::Refresh(HeroData* hero) {
  heroData = hero;
  if (heroData == nullptr) return;
  RefreshSkillPointLabel();
  if (resetCost != nullptr)
    resetCost->Refresh(GoodsType::Gem, ConstantDataTable::ActiveSkillResetPrice(), nullptr,
                       UIWealthCost::ValueFormatType::Comma);
  refresh_skill_list();
}

void ActiveSkillContent::refresh_skill_list() {
  const auto* columns = TableManager::HasInstance() ? TableManager::Instance()->hero_active_skill_data() : nullptr;
  if (columns == nullptr) return;
  // The layout is built on the first call that has the skill table; later calls only refill the
  // icons. The flag is set after the table check, so a call without the table does not use up the
  // one build.
  if (!built) {
    built = true;
    if (linePool != nullptr) linePool->Clear();
    if (_pool_skill_item != nullptr) _pool_skill_item->Clear();
    _dic_UISkillListIcon.clear();
    _dic_skillConditionLine.clear();
    if (iconStartPositionTransfrom != nullptr) {
      const platform::Vector2 at = iconStartPositionTransfrom->anchoredPosition();
      startPosition = platform::Vector3{at.x, at.y, iconStartPositionTransfrom->node()->localPosition().z};
    }
    float x = startPosition.x;
    float y = startPosition.y;
    const platform::ObjectRef<ActiveSkillContent> self(this);
    for (const auto& [classNo, rows] : *columns) {
      y = startPosition.y;
      // Starting with the first row itself means that row never counts as a grade change, so a
      // column has no gap at its top.
      const ActiveSkillInfo* previous = rows.empty() ? nullptr : rows.front();
      std::vector<UISkillListIcon*>& column = _dic_UISkillListIcon[classNo];
      for (const ActiveSkillInfo* row : rows) {
        // y falls by one step per row and by GRADE_SPACING more where the grade changes. If an
        // icon were 100, the row gap 20 and the grade gap 30, rows of grades 1, 1 and 2 would sit
        // at 0, -120 and -270 from the start.
        if (row->grade != previous->grade) y -= GRADE_SPACING;
        AcitveSkillPrevSkillConditionLine* line = nullptr;
        // A prevSkill below 1 means there is no earlier skill to connect, so no line is taken and
        // LineOf returns null for the row.
        if (row->prevSkill >= 1 && linePool != nullptr) {
          line = linePool->Pop(lineRoot);
          if (line != nullptr) _dic_skillConditionLine[row->no] = line;
        }
        UISkillListIcon* item = _pool_skill_item != nullptr ? _pool_skill_item->Pop(iconRoot) : nullptr;
        if (item != nullptr) {
          if (auto* rect = item->GetComponent<platform::RectTransform>()) {
            rect->SetSizeDelta({ICON_SIZE, ICON_SIZE});
            rect->SetAnchoredPosition({x, y});
          }
          // The icon keeps this callback, so it captures the ObjectRef and not the raw page
          // pointer.
          item->set_on_click([self](UIAcitveSkillIcon* touched) {
            if (ActiveSkillContent* page = self.Get()) page->on_click_item(touched);
          });
          column.push_back(item);
        }
        if (line != nullptr)
          if (auto* rect = line->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({x, y + ICON_SIZE / 2.0f});
        previous = row;
        y -= ICON_SIZE + ICON_SPACING_Y;
      }
      x += ICON_SIZE + ICON_SPACING_X;
    }
    if (bottomMarginObj != nullptr) {
      // y already stands one step below the last column's last row. With the sample sizes above, a
      // start of 0 and that column last, y is -390, the marker goes to -490 and the content
      // becomes 490 high. x has also moved one column on, so that step is taken back for the
      // marker.
      const float markerY = y - ICON_SIZE;
      bottomMarginObj->SetAnchoredPosition({x - (ICON_SIZE + ICON_SPACING_X), markerY});
      if (_contens != nullptr) _contens->SetSizeDelta({_contens->sizeDelta().x, startPosition.y - markerY});
    }
  }
  for (const auto& [classNo, rows] : *columns) {
    const auto it = _dic_UISkillListIcon.find(classNo);
    if (it == _dic_UISkillListIcon.end()) continue;
    // Rows and icons are paired by position, and the loop stops at the shorter of the two lists.
    for (size_t i = 0; i < rows.size() && i < it->second.size(); ++i) {
      UISkillListIcon* item = it->second[i];
      item->Refresh(rows[i]);
      // The line takes its learned and learnable states from the icon, so the icon has to be
      // refreshed first.
      if (AcitveSkillPrevSkillConditionLine* line = LineOf(rows[i]->no))
        line->Refresh(rows[i]->grade, item->IsLearn(), item->IsLearnable());
    }
  }
}

void ActiveSkillContent::RefreshConditions() {
  if (heroData == nullptr) return;
  const int32_t remain = heroData->GetRemainSkillPoint();
  for (auto& [classNo, column] : _dic_UISkillListIcon)
    for (UISkillListIcon* item : column) item->RefreshCondition(remain);
}

void ActiveSkillContent::OnSkillChange(int skillNo) {
  isRefresh = true;
  RefreshSkillPointLabel();
  if (!built || heroData == nullptr) return;
  const int32_t remain = heroData->GetRemainSkillPoint();
  for (auto& [classNo, column] : _dic_UISkillListIcon) {
    for (UISkillListIcon* item : column) {
      const ActiveSkillInfo* row = item->Data();
      // Only the changed skill is redrawn in full, with its line. The others get a condition
      // check, because all icons depend on the same remaining points.
      if (row != nullptr && row->no == skillNo) {
        item->Refresh(row);
        if (AcitveSkillPrevSkillConditionLine* line = LineOf(row->no)) line->Refresh(row->grade, item->IsLearn(), item->IsLearnable());
      } else {
        item->RefreshCondition(remain);
      }
    }
  }
}

void ActiveSkillContent::OnHeroLevelUp() {
  RefreshSkillPointLabel();
  RefreshConditions();
}

void ActiveSkillContent::OnGoodsChange() { RefreshConditions(); }

void ActiveSkillContent::on_click_item(UIAcitveSkillIcon* item) {
  const ActiveSkillInfo* row = item != nullptr ? item->Data() : nullptr;
  if (row == nullptr) {
    LogUtil::LogError("유효하지 않은 스킬입니다.");
    return;
  }
  if (row->isLock) {
    UIAlert::Pop("update_text", false);
    return;
  }
  UI::UIManager::Instance()->CreateWidgetAsync<ActiveSkillDetailWindow>(row, nullptr, nullptr);
}

void ActiveSkillContent::OnClickResetButton() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // Both checks come before the popup: with no points used there is nothing to give back, and a
  // hero short of Gems is told so before being asked to confirm.
  if (hero->activeSkill.GetUsePoint() < 1) {
    UIAlert::Pop("dontneedskillreset", false);
    return;
  }
  const int64_t price = ConstantDataTable::ActiveSkillResetPrice();
  if (!hero->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::NotEnoughPop(GoodsType::Gem, false);
    return;
  }
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = price;
  const platform::ObjectRef<ActiveSkillContent> self(this);
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText("active_skill_reset_message"), spend),
                              [self](bool confirmed, std::shared_ptr<SpendListInfo::Spend> goods) {
                                if (ActiveSkillContent* page = self.Get()) page->on_confirm_reset(confirmed, std::move(goods));
                              });
}

void ActiveSkillContent::on_confirm_reset(bool confirmed, std::shared_ptr<SpendListInfo::Spend> goods) {
  if (!confirmed) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero == nullptr || network == nullptr) return;
  // The popup answers later, so the current hero is fetched again and the used points are checked
  // again. They may have changed while it was open, and nobody should pay for an empty reset.
  if (hero->activeSkill.GetUsePoint() < 1) {
    UIAlert::Pop("dontneedskillreset", false);
    return;
  }
  // The reset is handed over as a callback for the payment step, and the save is requested only
  // after this call returns.
  PayAndLogReset(*hero, goods.get(), [hero] { hero->activeSkill.Reset(); }, "액티브 스킬", SaveType::skill);
  // The answer's result decides whether the player hears of a failed save (the marks stay for the next one).
  const platform::ObjectRef<ActiveSkillContent> self(this);
  network->ApplyToHeroStatDataAndSave([self](NetworkRequestResult result, const std::string&) {
    if (ActiveSkillContent* page = self.Get()) page->OnResetSaved(result == NetworkRequestResult::Success);
  });
}

void ActiveSkillContent::OnResetSaved(bool saved) {
  // The result decides only whether the alert appears. The mark is cleared and the event raised
  // for both outcomes, so listeners are also told when the save failed.
  if (!saved) UIAlert::Pop("error_request_fail", false, "", {"skill reset"});
  isRefresh = false;
  // The event is null when the template gave no key; then nothing is raised.
  if (resetActiveSkillEvent != nullptr) resetActiveSkillEvent->Raise(CharacterManager::MyCharacter.Get());
}
