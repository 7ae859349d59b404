/*
 * Runs one toast line through show, move, end and return to the pool. Link finds the parts once
 * and hooks the end of the sequence; both refresh methods meet in Show, which resets the look,
 * starts the sequence and clears isFinish. The sequence's completion leads to OnCompleteAnimation,
 * which sets isFinish, the value OnUpdate hands to its caller. Moving is a separate tween that
 * runs beside the sequence.
 */
#include "ui/hud/alert_text.h"

#include <utility>

#include "resources/resource_manager.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

// linked_ stays false in the copy, so its own Link still runs and does not share the source's part
// pointers.
AlertText::AlertText(const AlertText& other)
    : platform::Component(other), IPoolItem(other), textPath(other.textPath), iconPath(other.iconPath) {}

void AlertText::Link() {
  // Awake, OnCreat and Show all call this. The flag keeps the completion listener from being added
  // twice, and without a node it stays false so that a later call can still link.
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  label = UI::FindPart<platform::Label>(node(), textPath);
  icon = UI::FindPart<platform::Image>(node(), iconPath);
  layoutSorter = GetComponent<UILayoutSorter>();
  uiAnimationHandler = GetComponent<UI::UISequenceHandler>();
  images_ = node()->GetComponentsInChildren<platform::Image>(true);
  labels_ = node()->GetComponentsInChildren<platform::Label>(true);
  // The end of the show sequence ends the line.
  if (uiAnimationHandler != nullptr) {
    const platform::ObjectRef<AlertText> self(this);
    uiAnimationHandler->onComplete.push_back([self] {
      if (AlertText* line = self.Get()) line->OnCompleteAnimation();
    });
  }
}

// An unlinked line, or one without a label, reports 0.
float AlertText::Alpha() const { return label != nullptr ? label->color().a : 0.0f; }

void AlertText::SetAlpha(float alpha) {
  for (platform::Image* image : images_) image->SetAlpha(alpha);
  for (platform::Label* text : labels_) {
    platform::Color color = text->color();
    color.a = alpha;
    text->SetColor(color);
  }
}

float AlertText::Scale() const { return node() != nullptr ? node()->localScale().x : 0.0f; }

void AlertText::SetScale(float value) {
  // Zero becomes MIN_SCALE, so SetScale(0) leaves x and y at 0.01 and Scale() then returns 0.01,
  // not 0.
  if (value == 0.0f) value = MIN_SCALE;
  if (node() != nullptr) node()->SetLocalScale({value, value, 1.0f});
}

void AlertText::SetIcon(const std::string& spriteName) {
  iconSpriteName_ = spriteName;
  if (icon == nullptr) return;
  // A toast without an icon names none; a named one comes from the UI atlas (hidden when missing).
  icon->SetSprite(!spriteName.empty() && ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(spriteName)
                                                                        : nullptr);
  icon->node()->SetActive(icon->sprite() != nullptr);
}

void AlertText::Show(std::string text, const std::string& spriteName) {
  Link();
  if (label != nullptr) label->SetText(text);
  SetIcon(spriteName);
  SetAlpha(1.0f);
  SetScale(1.0f);
  // Runs after the text and icon are set, so the layout is worked out from the new content.
  if (layoutSorter != nullptr) layoutSorter->Refresh();
  if (uiAnimationHandler != nullptr) uiAnimationHandler->Play();
  isFinish = false;
  // A line shown anew stays where a running move has brought it.
  if (moveToTween.IsSet()) moveToTween.Kill();
}

void AlertText::Refresh(const std::string& stringKey, const std::string& spriteName, std::vector<std::string> param) {
  Show(StringManager::Instance()->GetText(stringKey, false, param), spriteName);
}

void AlertText::RefreshText(const std::string& text, const std::string& spriteName) { Show(text, spriteName); }

void AlertText::MoveTo(platform::Vector3 localPosition) {
  if (moveToTween.IsSet()) moveToTween.Kill();
  // Only y of the target is used. The setter reads the position afresh at each step, so x and z
  // keep whatever other code gives them during the move.
  platform::SceneNode* own = node();
  moveToTween = platform::Tweens::To<float>(
      *this, [own] { return own->localPosition().y; },
      [own](float y) {
        platform::Vector3 p = own->localPosition();
        p.y = y;
        own->SetLocalPosition(p);
      },
      localPosition.y, MOVE_DURATION);
}

void AlertText::OnCompleteAnimation() {
  if (uiAnimationHandler != nullptr) uiAnimationHandler->Rewind();
  isFinish = true;
  // The callback comes last: if it shows the line again, the rewind and isFinish above cannot undo
  // the new start.
  if (callbackComplete) callbackComplete();
}

void AlertText::OnPush() {
  if (label != nullptr) label->SetText("");
  // A sequence that has not been built yet is left alone. isFinish is not touched here; the next
  // Show clears it.
  if (uiAnimationHandler != nullptr && uiAnimationHandler->IsBuilt()) uiAnimationHandler->Rewind();
  if (moveToTween.IsSet()) moveToTween.Kill();
}

void AlertText::OnPoolDestroy() {
  if (label == nullptr) return;
  label->SetText("");
  label->SetFont(nullptr);
}
