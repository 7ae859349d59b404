/*
 * Floats a picked-up amount over a world point. Play stores the point, sets text and colour and
 * starts the tweens; OnUpdate then projects the point again on each call until a tween's
 * completion callback raises IsFinish. Link has to find the labels and tweens first, so creation,
 * Awake and Play all go through it. The colour table is static, so one label's colorInfos serve
 * all labels.
 */
#include "ui/hud/ui_goods_get_label.h"

#include "battle/world/battle_state.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "platform/camera_rig.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_sequence_handler.h"

namespace {

// The screen pixel of a world point seen by the orthographic main camera: the camera's centre at the
// screen's centre, half the screen's height per orthographic size.
platform::Vector2 ProjectToScreen(platform::Vector3 world) {
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  platform::Camera* camera = GameContext::MainCam();
  // Without a camera, world units count as pixels from the screen's centre.
  if (camera == nullptr || camera->node() == nullptr) return {width / 2.0f + world.x, height / 2.0f + world.y};
  const platform::Vector3 eye = camera->node()->position();
  const platform::CameraBrain* brain = camera->GetComponent<platform::CameraBrain>();
  const float size = brain != nullptr && brain->orthographicSize > 0.0f ? brain->orthographicSize : 5.0f;
  // The fallback size also keeps this division away from zero. With a height of 1080 and a size of
  // 5 a unit is 108 pixels, so a point 2 units right of the camera lands 216 pixels right of
  // centre.
  const float pixelsPerUnit = height / (2.0f * size);
  return {width / 2.0f + (world.x - eye.x) * pixelsPerUnit, height / 2.0f + (world.y - eye.y) * pixelsPerUnit};
}

}  // namespace

// Part pointers, tweens and linked_ keep their defaults, so a copy links to its own nodes and not
// to the template's.
UIGoodsGetLabel::UIGoodsGetLabel(const UIGoodsGetLabel& other)
    : platform::Component(other),
      IPoolItem(other),
      margin(other.margin),
      plusLabelPath(other.plusLabelPath),
      amountLabelPath(other.amountLabelPath),
      colorInfos(other.colorInfos) {}

platform::Color UIGoodsGetLabel::GetColor(GoodsType goodsType) {
  const auto it = colorTable_.find(goodsType);
  return it != colorTable_.end() ? it->second : defaultColor;
}

// Labels that are already linked return early from Link, so only a label linked after this call
// fills the table again.
void UIGoodsGetLabel::ResetColorTable() {
  colorTable_.clear();
  colorTableBuilt_ = false;
}

void UIGoodsGetLabel::Link() {
  // With no node yet, linked_ stays false and a later call tries again. Once set, it keeps the
  // completion callbacks below from being added twice.
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  canvasGroup = GetComponent<platform::CanvasGroup>();
  plusLabel = UI::FindPart<platform::Label>(node(), plusLabelPath);
  amountLabel = UI::FindPart<platform::Label>(node(), amountLabelPath);
  tweenAnimations = node()->GetComponentsInChildren<UI::UISequenceHandler>(true);
  const platform::ObjectRef<UIGoodsGetLabel> self(this);
  for (UI::UISequenceHandler* tween : tweenAnimations)
    tween->onComplete.push_back([self] {
      if (UIGoodsGetLabel* label = self.Get()) label->OnComplete();
    });
  // The first label to load builds the shared colours; the first entry of a type wins.
  if (!colorTableBuilt_) {
    colorTableBuilt_ = true;
    for (const ColorInfo& info : colorInfos) colorTable_.try_emplace(info.goodsType, info.color);
  }
}

void UIGoodsGetLabel::Place() {
  const platform::Vector2 screen = ProjectToScreen(targetPosition);
  node()->SetPosition({screen.x + margin.x, screen.y + margin.y, 0.0f});
}

void UIGoodsGetLabel::Play(platform::Vector3 worldPosition, GoodsType goodsType, int64_t amount) {
  if (BattleState::IsSleepMode) return;
  Link();
  targetPosition = worldPosition;
  if (amountLabel != nullptr) amountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(amount));
  Place();
  const platform::Color color = GetColor(goodsType);
  if (plusLabel != nullptr) plusLabel->SetColor(color);
  if (amountLabel != nullptr) amountLabel->SetColor(color);
  if (canvasGroup != nullptr) canvasGroup->SetAlpha(1.0f);
  for (UI::UISequenceHandler* tween : tweenAnimations) tween->Play();
  // A reused label still has IsFinish set from its last run, and the next OnUpdate would end it at
  // once.
  IsFinish = false;
}

bool UIGoodsGetLabel::OnUpdate() {
  if (BattleState::IsSleepMode) {
    IsFinish = true;
    return true;
  }
  Place();
  return IsFinish;
}

void UIGoodsGetLabel::OnPush() {
  for (UI::UISequenceHandler* tween : tweenAnimations)
    if (tween->IsBuilt()) tween->Rewind();
}
