/*
 * Turns a touch into a direction and fades the joystick while it is idle. OnTouch records where
 * the finger began, OnDrag moves the knob by the offset from there, and Dir reads the direction
 * back from the knob's own position. Release ends the hold and restarts the countdown that
 * OnUpdate turns into alpha.
 */
#include "ui/hud/joystick.h"

#include <algorithm>

#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_parts.h"

void Joystick::Awake() {
  canvasGroup = node()->GetComponent<platform::CanvasGroup>();
  pivotTransform = UI::FindPart<platform::RectTransform>(node(), "Pivot");
  activeObj = UI::FindNode(node(), "Active");
  if (pivotTransform != nullptr) localPosition = pivotTransform->anchoredPosition();
}

void Joystick::OnEnable() {
  showTime = MAX_SHOW_TIME;
  SetAlpha(1.0f);
  isDown = false;
  // Squared once here so OnDrag can compare without a root; a later change to maxRadius reaches
  // this limit only at the next enable.
  checkMaxRadius = maxRadius * maxRadius;
  if (activeObj != nullptr) activeObj->SetActive(false);
  SetKnob(localPosition);
}

platform::Vector2 Joystick::Dir() const {
  // The zero radius test also guards the divisions below.
  if (!isDown || pivotTransform == nullptr || maxRadius == 0.0f) return platform::Vector2::zero();
  const platform::Vector2 knob = pivotTransform->anchoredPosition();
  return platform::Vector2(knob.x / maxRadius, knob.y / maxRadius);
}

void Joystick::OnTouch(platform::Vector2 position) {
  showTime = MAX_SHOW_TIME;
  isDown = true;
  if (activeObj != nullptr) activeObj->SetActive(true);
  SetKnob(localPosition);
  pivotPosition = position;
  SetAlpha(1.0f);
}

void Joystick::OnDrag(platform::Vector2 position) {
  if (!isDown) return;
  platform::Vector2 offset = position - pivotPosition;
  // With a radius of 80, an offset of (120, 160) has length 200 and is cut to (48, 64), keeping
  // its direction.
  if (offset.sqrMagnitude() > checkMaxRadius) offset = offset.normalized() * maxRadius;
  SetKnob(localPosition + offset);
}

void Joystick::Release() {
  if (!isDown) return;
  isDown = false;
  if (activeObj != nullptr) activeObj->SetActive(false);
  localPosition = platform::Vector2::zero();
  SetKnob(platform::Vector2::zero());
  showTime = MAX_SHOW_TIME;
  SetAlpha(0.5f);
}

void Joystick::OnUpdate(float deltaTime) {
  if (isDown || showTime <= 0.0f) return;
  showTime = std::max(showTime - deltaTime, 0.0f);
  // The full 10 seconds give 0.5, the alpha Release sets, so the fade starts without a jump; 4
  // seconds left give 0.2.
  SetAlpha(showTime * 0.05f);
}

void Joystick::OnPointerDown(const platform::PointerEventData& eventData) { OnTouch(eventData.position); }
void Joystick::OnPointerUp(const platform::PointerEventData& eventData) {
  (void)eventData;
  Release();
}
void Joystick::OnPointerDrag(const platform::PointerEventData& eventData) {
  if (isDown) OnDrag(eventData.position);
}

float Joystick::Alpha() const { return canvasGroup != nullptr ? canvasGroup->alpha() : 1.0f; }

void Joystick::SetAlpha(float alpha) {
  if (canvasGroup != nullptr) canvasGroup->SetAlpha(alpha);
}

void Joystick::SetKnob(platform::Vector2 position) {
  if (pivotTransform != nullptr) pivotTransform->SetAnchoredPosition(position);
}
