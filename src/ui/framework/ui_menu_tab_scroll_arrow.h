#pragma once
// An arrow beside a scrolling tab strip, shown only while there is more to scroll in its direction.
// UpdateScroll is bound on the template to the strip's scroll value change.
//
// Template properties: "viewport", "contents", "arrow", "deco" (paths from the arrow's node upwards),
// "menuButtonValue", "arrowDir" ("None", "Left", "Right", "Up", "Down").
#include <string>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

class UIMenuTabScrollArrow : public platform::Component {
 public:
  enum class ArrowDir { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  // The position is not used: the rectangles tell.
  void UpdateScroll(platform::Vector2 position);

  platform::RectTransform* _rt_viewport = nullptr;
  platform::RectTransform* _rt_contents = nullptr;
  platform::Image* _img_arrow = nullptr;
  platform::Image* _img_deco = nullptr;
  int _menu_btn_value = 0;
  ArrowDir _arrow_dir = ArrowDir::None;

  std::string viewportPath;
  std::string contentsPath;
  std::string arrowPath;
  std::string decoPath;

 protected:
  void Awake() override;
  void OnEnable() override { show_arrow(); }

 private:
  void show_arrow();
  bool enable_arrow_h() const;
  bool enable_arrow_v() const;
};
