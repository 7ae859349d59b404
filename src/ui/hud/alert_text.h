#pragma once
// One toast line: an optional icon and a rich-text label, laid out by its sorter and shown by its
// template's show sequence. The line has ended (isFinish) when that sequence completes; the toasts
// and the terms popup then take it away. A pool item: back in the pool it forgets its text.
//
// The template's parts: the sequence handler and layout sorter on the line's own node, the label at
// "textPath" (default "Pop/Fade/Text"), the icon at "iconPath" (default "Pop/Fade/Icon").
#include <functional>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_sequence_handler.h"

class AlertText : public platform::Component, public IPoolItem {
 public:
  static constexpr float MIN_SCALE = 0.01f;
  static constexpr float MOVE_DURATION = 0.2f;

  AlertText() = default;
  // A copy keeps the part paths; its parts are found on its own node.
  AlertText(const AlertText& other);

  std::string textPath = "Pop/Fade/Text";
  std::string iconPath = "Pop/Fade/Icon";

  // The localised text of the key filled with the parameters, the named UI sprite as icon; alpha
  // and scale 1; then the show sequence starts and the line is live again.
  void Refresh(const std::string& stringKey, const std::string& spriteName, std::vector<std::string> param);
  // The same with a literal text.
  void RefreshText(const std::string& text, const std::string& spriteName);
  // Animates the line's local height to the position's height, replacing a running move.
  void MoveTo(platform::Vector3 localPosition);
  // The show sequence ended (or was cut short): rewound, the line has ended, the callback runs.
  void OnCompleteAnimation();
  bool OnUpdate(float deltaTime) {
    (void)deltaTime;
    return isFinish;
  }
  void SetCallbackComplete(std::function<void()> callback) { callbackComplete = std::move(callback); }

  // The label's alpha; written to every graphic of the line.
  float Alpha() const;
  void SetAlpha(float alpha);
  float Scale() const;
  void SetScale(float value);

  bool IsFinish() const { return isFinish; }
  platform::Label* Label() const { return label; }
  platform::Image* Icon() const { return icon; }
  // The sprite the line asked for, empty for none. No UI atlas is loaded yet, so the icon stays
  // hidden whatever is asked.
  const std::string& IconSpriteName() const { return iconSpriteName_; }
  bool IsMoving() const { return moveToTween.IsActive(); }

  void OnCreat() override { Link(); }
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override;

 protected:
  void Awake() override { Link(); }

 private:
  void Link();
  void SetIcon(const std::string& spriteName);
  void Show(std::string text, const std::string& spriteName);

  platform::Image* icon = nullptr;
  platform::Label* label = nullptr;
  UILayoutSorter* layoutSorter = nullptr;
  UI::UISequenceHandler* uiAnimationHandler = nullptr;
  std::vector<platform::Image*> images_;
  std::vector<platform::Label*> labels_;
  platform::Tween moveToTween;
  bool isFinish = false;
  bool linked_ = false;
  std::function<void()> callbackComplete;
  std::string iconSpriteName_;
};

// The pool of toast lines.
class AlertTextPool : public ComponentPool<AlertText> {};
