/*
 * Shows a passive skill the hero has not learned: its point cost, whether it can be learned, and
 * the skills required before it. Refresh draws the base part, then fills the labels, the button
 * picture and the prerequisite icons from the skill's row and the hero's state. The caller decides
 * isLearnable; it steers the texts and the picture but is not worked out here. Clear empties and
 * hides what Refresh turned on, and a click on a prerequisite icon moves the open detail window to
 * that skill.
 */
#include "ui/windows/growth/ui_passive_not_learn_skill_layout.h"

#include <any>
#include <array>
#include <string>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

namespace {

constexpr platform::Color kRed{1, 0, 0, 1};

// Wraps the text in colour tags instead of colouring the label, so one label can mix red and plain
// parts.
std::string Red(const std::string& text) {
  std::string out;
  UIHelper::AppendOpenColorColde(out, kRed);
  return out.append(text).append(UIHelper::CLOSE_COLOR_TAG);
}

void ShowLabel(platform::Label* label, const std::string& text) {
  if (label == nullptr) return;
  label->SetText(text);
  // Clear deactivates the label's node, so setting the text alone would not bring it back.
  label->node()->SetActive(true);
}

}  // namespace

void UIPassiveNotLearnSkillLayout::Awake() {
  UIPassiveSkillLayout::Awake();
  pointStatusLabel = UI::FindPart<platform::Label>(node(), "Point");
  learnStatusLabel = UI::FindPart<platform::Label>(node(), "LearnStatus");
  preLearnSkilsLabel = UI::FindPart<platform::Label>(node(), "PreLearn");
  learnButtonImg = UI::FindPart<platform::Image>(node(), "LearnButton");
  // The order found here matters: icon i later shows prerequisite i.
  prevSkillIcons.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "PrevSkills"))
    prevSkillIcons = root->GetComponentsInChildren<UIPassiveSkillListIcon>(true);
}

void UIPassiveNotLearnSkillLayout::Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero,
                                           bool isLearnable) {
  UIPassiveSkillLayout::Refresh(row, skillLevel, hero);
  // The base has already handled the null case; this layout's own parts are left as they are.
  if (row == nullptr || hero == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const int32_t remain = hero->GetRemainSkillPoint();
  const std::string cost = texts->GetDigtStringWithComma(row->learnPoint);
  // Having exactly the cost counts as enough: 4 points against 4 is plain, 3 against 4 is red.
  ShowLabel(pointStatusLabel, remain < row->learnPoint ? Red(cost) : cost);
  if (learnStatusLabel != nullptr)
    ShowLabel(learnStatusLabel, texts->GetText("passive_state") +
                                    (isLearnable ? texts->GetText("passive_ability") : Red(texts->GetText("passive_impossible"))));
  if (learnButtonImg != nullptr && ResourceManager::HasInstance())
    learnButtonImg->SetSprite(
        ResourceManager::Instance()->GetUISprite(isLearnable ? enableLearnButtonSprite : disableLearnButtonSprite));
  if (preLearnSkilsLabel != nullptr) {
    // The text takes two names. With a single prerequisite the second stays empty, and a third
    // known one is not named.
    std::array<std::string, 2> args;
    if (row->prevSkills.empty()) {
      args[0] = texts->GetText("nolimit");
    } else {
      // Counts the filled places, not the prerequisites passed over.
      size_t argument = 0;
      for (const int32_t prev : row->prevSkills) {
        if (argument >= args.size()) break;
        const PassiveSkillInfo* prevRow = TableManager::Instance()->Get<PassiveSkillInfo>(prev);
        if (prevRow == nullptr) {
          // Written into the current argument, which the next prerequisite then takes over.
          LogUtil::LogError(core::Format("not find passive skill . id : {0}", prev));
          args[argument] = Red("unknown skill - " + std::to_string(prev) + "\n");
          continue;
        }
        const std::string name = texts->GetText(prevRow->name);
        // A name turns red only if the skill cannot be learned and this prerequisite is missing.
        // When only points are short, learned prerequisites stay plain.
        args[argument++] = !isLearnable && !hero->passiveSkill.IsLearn(prev) ? Red(name) : name;
      }
    }
    ShowLabel(preLearnSkilsLabel, texts->GetText("passive_leading_skill", false, {args[0], args[1]}));
  }
  const int32_t remainPoint = remain;
  // Stops at the shorter of the two lists. Icons are only switched on here, so going from a skill
  // with two prerequisites to one with a single one needs a Clear between them to hide the second
  // icon.
  for (size_t i = 0; i < prevSkillIcons.size() && i < row->prevSkills.size(); ++i) {
    const int32_t prev = row->prevSkills[i];
    const PassiveSkillInfo* prevRow = TableManager::Instance()->Get<PassiveSkillInfo>(prev);
    // The index still advances, so later icons keep their own prerequisite.
    if (prevRow == nullptr) continue;
    UIPassiveSkillListIcon* icon = prevSkillIcons[i];
    icon->node()->SetActive(true);
    icon->Refresh(prevRow, hero->passiveSkill.GetLevel(prev), hero->passiveSkill.IsLearn(prev),
                  hero->passiveSkill.IsLearnable(prev, remainPoint, false));
    // The handler is static and captures no layout, so it does not depend on this object's
    // lifetime.
    icon->SetOnClick(&UIPassiveNotLearnSkillLayout::OnClickPrevSkillIcon);
  }
}

void UIPassiveNotLearnSkillLayout::Clear() {
  for (platform::Label* label : {learnStatusLabel, preLearnSkilsLabel, pointStatusLabel}) {
    if (label == nullptr) continue;
    label->SetText("");
    label->node()->SetActive(false);
  }
  for (UIPassiveSkillListIcon* icon : prevSkillIcons) {
    // Emptied as well as hidden, so an old skill does not reappear when the node is activated
    // again.
    icon->Clear();
    icon->node()->SetActive(false);
  }
  UIPassiveSkillLayout::Clear();
}

void UIPassiveNotLearnSkillLayout::OnClickPrevSkillIcon(UIPassiveSkillListIcon* icon) {
  if (icon == nullptr || icon->Data() == nullptr || !UI::UIManager::HasInstance()) return;
  // Does nothing unless the detail window is active. The std::any holds the exact type of the id
  // field, and the window must read it back as that type.
  if (auto* window = UI::UIManager::Instance()->GetActiveWidget<PassiveSkillDetailWindow>())
    window->Refresh(std::any(icon->Data()->id));
}
