/*
 * Scrolls a label through a clipping box when its text is too long, and leaves it still otherwise.
 * MakeParant wraps the label in the box, Fit sizes the label to its text, and UpdateUi or
 * UpdateBilboard then chooses between rest and the scrolling routine. Update watches for changed
 * text and raises onUpdateBillboardText, which an enabled label answers with UpdateBilboard.
 * Positions are measured along the scroll axis from the box's near edge: left, or top when
 * vertical.
 */
#include "ui/hud/ui_billboard_text.h"

#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

using platform::ContentSizeFitter;
using platform::Vector2;

void UiBillboardText::Awake() { MakeParant(); }

void UiBillboardText::MakeParant() {
  platform::SceneNode* own = node();
  if (own == nullptr) return;
  _trBillboard = GetComponent<platform::RectTransform>();
  _tmpBillboard = GetComponent<platform::Label>();
  if (_trBillboard == nullptr || _tmpBillboard == nullptr) return;

  // The box is made once; a later call keeps it and only sets up the label again.
  if (_rectTransform == nullptr) {
    platform::SceneNode* parent = own->parent();
    // Read before the label moves into the box, because its index there no longer tells its old
    // place.
    const int siblingIndex = own->GetSiblingIndex();
    platform::Engine* engine = this->engine();
    if (engine == nullptr) return;
    platform::SceneNode* box = engine->CreateNode(platform::RectMask::TYPE_NAME, parent);
    box->SetLocalScale(platform::Vector3::one());
    _rectTransform = box->AddComponent<platform::RectTransform>();
    box->AddComponent<platform::RectMask>();
    // The box takes over the label's layout, so this copy must come before the label's own anchors
    // are changed below.
    _rectTransform->SetAnchorMin(_trBillboard->anchorMin());
    _rectTransform->SetAnchorMax(_trBillboard->anchorMax());
    _rectTransform->SetPivot(_trBillboard->pivot());
    _rectTransform->SetAnchoredPosition(_trBillboard->anchoredPosition());
    _rectTransform->SetSizeDelta(_trBillboard->sizeDelta());
    // The original pivot and size are kept for PlaceAtRest and Fit, since scrolling and fitting
    // overwrite them.
    _prevPivot = _trBillboard->pivot();
    _minSize = _trBillboard->rect().size();
    own->SetParent(box, false);
    // The box takes the text's place among its siblings.
    box->SetSiblingIndex(siblingIndex);
  }
  _contentSizeFitter = GetComponent<ContentSizeFitter>();
  if (_contentSizeFitter == nullptr) _contentSizeFitter = own->AddComponent<ContentSizeFitter>();

  // Both anchors go to one point on the near edge, so an anchored position of 0 lies on that edge
  // and the label does not stretch with the box.
  const Vector2 anchor = isVertical ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 0.5f};
  _trBillboard->SetAnchorMin(anchor);
  _trBillboard->SetAnchorMax(anchor);
  if (isVertical) {
    _contentSizeFitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    _contentSizeFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  } else {
    _contentSizeFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    _contentSizeFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
  Fit();
  if (!IsLonger()) {
    PlaceAtRest();
  } else {
    SetScrollPivot();
    _trBillboard->SetAnchoredPosition(offset);
  }
}

// Sizes the label to its content. A vertical label keeps its original width and at least its
// original height: from 200 by 40, content of 60 by 90 gives 200 by 90, and 60 by 25 gives 200 by
// 40.
void UiBillboardText::Fit() {
  if (_trBillboard == nullptr || _contentSizeFitter == nullptr) return;
  _contentSizeFitter->SetLayoutHorizontal();
  _contentSizeFitter->SetLayoutVertical();
  Vector2 size = _contentSizeFitter->size();
  // The label's least width is the width it had when the box was made.
  if (isVertical) size.x = _minSize.x;
  if (isVertical && size.y < _minSize.y) size.y = _minSize.y;
  _trBillboard->SetSizeDelta(size);
}

float UiBillboardText::BillboardSize() const {
  if (_trBillboard == nullptr) return 0.0f;
  return isVertical ? _trBillboard->rect().height : _trBillboard->rect().width;
}

// Distance of the label from the near edge, positive towards the far side. Vertical positions are
// negated because y grows upwards while the text starts at the top.
float UiBillboardText::BillboardPosition() const {
  if (_trBillboard == nullptr) return 0.0f;
  return isVertical ? -_trBillboard->anchoredPosition().y : _trBillboard->anchoredPosition().x;
}

// The box's length along the axis; a label placed there starts just beyond the far edge.
float UiBillboardText::StartPosition() const {
  if (_rectTransform == nullptr) return 0.0f;
  return isVertical ? _rectTransform->rect().height : _rectTransform->rect().width;
}

// Needs _trBillboard; callers test it first.
void UiBillboardText::PlaceAtRest() {
  _trBillboard->SetPivot(_prevPivot);
  _trBillboard->SetAnchoredPosition(offset);
}

// Puts the pivot on the label's near edge, so its anchored position is the position of that edge,
// which the comparisons in BillboardCycle rely on.
void UiBillboardText::SetScrollPivot() {
  _trBillboard->SetPivot(isVertical ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 0.5f});
}

void UiBillboardText::OnEnable() {
  UpdateUi();
  // An id of 0 means not registered, which keeps a repeated enable from adding a second callback.
  if (callbackId_ == 0) {
    const platform::ObjectRef<UiBillboardText> self(this);
    callbackId_ = onUpdateBillboardText.Add([self] {
      if (UiBillboardText* billboard = self.Get()) billboard->UpdateBilboard();
    });
  }
}

void UiBillboardText::OnDisable() {
  // Forgetting the text makes the first Update after enabling treat any non-empty text as new and
  // fit it again.
  _prevText.clear();
  onUpdateBillboardText.Remove(callbackId_);
  callbackId_ = 0;
}

void UiBillboardText::OnDestroy() {
  onUpdateBillboardText.Remove(callbackId_);
  callbackId_ = 0;
}

void UiBillboardText::Update() {
  if (_tmpBillboard == nullptr || _tmpBillboard->text() == _prevText) return;
  // Stored before the notice goes out, so the same text is handled once and not on each frame.
  _prevText = _tmpBillboard->text();
  Fit();
  UpdateUi();
  onUpdateBillboardText.Invoke();
}

void UiBillboardText::UpdateUi() {
  if (_trBillboard == nullptr) return;
  Clear();
  // A label exactly as long as the box passes this test; StartRoutine then decides with IsLonger
  // whether it scrolls.
  if (BillboardSize() < StartPosition()) {
    PlaceAtRest();
    return;
  }
  SetScrollPivot();
  StartRoutine();
}

// Answers the text notice: stops the current cycle, refits and starts over. A label hidden in the
// hierarchy is skipped.
void UiBillboardText::UpdateBilboard() {
  if (node() == nullptr || !node()->activeInHierarchy() || _trBillboard == nullptr) return;
  Clear();
  if (_tmpBillboard != nullptr) _prevText = _tmpBillboard->text();
  Fit();
  if (!IsLonger()) {
    PlaceAtRest();
    return;
  }
  SetScrollPivot();
  StartRoutine();
}

// Stops the running cycle before dropping its handle; otherwise two cycles could move the same
// label. The label also returns to offset.
void UiBillboardText::Clear() {
  if (_routineBillboardCyecle.IsSet()) StopRoutine(_routineBillboardCyecle);
  _routineBillboardCyecle = {};
  if (_trBillboard != nullptr) _trBillboard->SetAnchoredPosition(offset);
}

void UiBillboardText::StartRoutine() {
  Clear();
  // The qualified name is needed because this class's own StartRoutine hides the base one.
  if (IsLonger()) _routineBillboardCyecle = platform::Component::StartRoutine(BillboardCycle());
}

// One step towards the near side, left or up, so BillboardPosition falls by movingSpeed in both
// directions. The step is per call, which in the cycle means per frame.
void UiBillboardText::Move() {
  Vector2 p = _trBillboard->anchoredPosition();
  if (isVertical) p.y += movingSpeed;
  else p.x -= movingSpeed;
  _trBillboard->SetAnchoredPosition(p);
}

// Repeats until the routine is stopped. movingSpeed must be above 0, or the inner loops would not
// end.
platform::Routine UiBillboardText::BillboardCycle() {
  while (true) {
    co_await platform::WaitForSecondsRealtime{waitTime};
    // Out through the near side...
    while (BillboardSize() > -BillboardPosition()) {
      Move();
      co_await platform::NextFrame{};
    }
    // ...in from the far side, back to rest.
    _trBillboard->SetAnchoredPosition(isVertical ? Vector2{0.0f, -StartPosition()} : Vector2{StartPosition(), 0.0f});
    const float rest = isVertical ? -offset.y : offset.x;
    // From 200 with a step of 3 and rest at 0, the label reaches 2 and then -1, which ends the
    // loop.
    while (BillboardPosition() - rest > 0.0f) {
      Move();
      co_await platform::NextFrame{};
    }
    // Removes the overshoot of the last step, so errors do not add up over the cycles.
    _trBillboard->SetAnchoredPosition(offset);
  }
}
