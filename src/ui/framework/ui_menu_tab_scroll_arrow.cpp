/*
 * Decides from the current rectangles of viewport and contents whether an arrow is visible. Awake
 * fills in the links, then enabling the component and each scroll callback end in show_arrow,
 * which picks the horizontal or vertical test by direction. No scroll state is kept between calls.
 */
#include "ui/framework/ui_menu_tab_scroll_arrow.h"

#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"

namespace {

// A link that is already set wins over its path. An empty path or a node that is not found gives
// null, which the later methods tolerate.
template <class T>
T* Link(T* current, const platform::SceneNode* from, const std::string& path) {
  if (current != nullptr || path.empty()) return current;
  platform::SceneNode* found = platform::FindFromHere(from, path);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void UIMenuTabScrollArrow::Awake() {
  _rt_viewport = Link(_rt_viewport, node(), viewportPath);
  _rt_contents = Link(_rt_contents, node(), contentsPath);
  _img_arrow = Link(_img_arrow, node(), arrowPath);
  _img_deco = Link(_img_deco, node(), decoPath);
}

void UIMenuTabScrollArrow::UpdateScroll(platform::Vector2 position) {
  (void)position;
  show_arrow();
}

// Both images follow the same answer; direction None hides them.
void UIMenuTabScrollArrow::show_arrow() {
  bool visible = false;
  switch (_arrow_dir) {
    case ArrowDir::Left:
    case ArrowDir::Right: visible = enable_arrow_h(); break;
    case ArrowDir::Up:
    case ArrowDir::Down: visible = enable_arrow_v(); break;
    case ArrowDir::None: visible = false; break;
  }
  if (_img_arrow != nullptr) _img_arrow->SetEnabled(visible);
  if (_img_deco != nullptr) UIHelper::SetActive(_img_deco, visible);
}

// Needs at least half a button hidden on the arrow's side. With viewport 300, contents 500 and
// button value 80, half is 40: Right shows while x >= -160, Left while x <= -40, so at x = -100
// both would show. Contents that just fit count as nothing to scroll.
bool UIMenuTabScrollArrow::enable_arrow_h() const {
  if (_rt_viewport == nullptr || _rt_contents == nullptr) return false;
  const float viewport = _rt_viewport->rect().width;
  const float contents = _rt_contents->rect().width;
  if (viewport >= contents) return false;
  const int half = _menu_btn_value / 2;
  const float x = _rt_contents->anchoredPosition().x;
  if (_arrow_dir == ArrowDir::Right) return static_cast<float>(half) - (contents - viewport + x) <= 0.0f;
  if (_arrow_dir == ArrowDir::Left) return x + static_cast<float>(half) <= 0.0f;
  return false;
}

// Here the full button value counts and the comparison is strict. With viewport 300, contents 500
// and value 40, Down shows while y < 160 and Up while y > 40.
bool UIMenuTabScrollArrow::enable_arrow_v() const {
  if (_rt_viewport == nullptr || _rt_contents == nullptr) return false;
  const float viewport = _rt_viewport->rect().height;
  const float contents = _rt_contents->rect().height;
  if (viewport >= contents) return false;
  const float y = _rt_contents->anchoredPosition().y;
  if (_arrow_dir == ArrowDir::Down) return static_cast<float>(_menu_btn_value) < contents - viewport - y;
  if (_arrow_dir == ArrowDir::Up) return static_cast<float>(_menu_btn_value) < y;
  return false;
}
