#pragma once
// A picture a camera draws into instead of the screen, which an image widget then shows. Headless
// it is state only: its size, colour format and depth buffer, and whether it is created.
#include <cstdint>

namespace platform {

enum class RenderTextureFormat { Default = 0, ARGB32 = 1, ARGBHalf = 2 };

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default)
      : width_(width), height_(height), depth_(depth), format_(format) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Bits of the depth buffer.
  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }

  // Made on first use by a camera; Release frees its pixels and keeps its settings.
  void Create() { created_ = true; }
  void Release() { created_ = false; }
  bool IsCreated() const { return created_; }

 private:
  int width_;
  int height_;
  int depth_;
  RenderTextureFormat format_;
  bool created_ = false;
};

}  // namespace platform
