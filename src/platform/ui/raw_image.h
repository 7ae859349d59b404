#pragma once
// A UI picture of a render texture (a camera's off-screen view: a hero preview, a pet's frame),
// tinted by a colour, showing the part of it its uv rectangle names. Headless: state only.
#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class RenderTexture;

class RawImage : public Component {
 public:
  RawImage();
  RawImage(const RawImage& other);
  ~RawImage() override;

  // Not owned; nullptr shows nothing.
  RenderTexture* texture() const { return texture_; }
  void SetTexture(RenderTexture* texture) { texture_ = texture; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The part of the texture shown, in fractions of it from its bottom-left corner.
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& uv) { uvRect_ = uv; }

 private:
  RenderTexture* texture_ = nullptr;
  Color color_ = Color::white();
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
