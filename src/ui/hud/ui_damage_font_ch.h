#pragma once
// One character image of a bitmap number, pooled and shared by every number on screen.
#include "core/object_pool.h"
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

class UIDamageFontCh : public platform::Component, public IPoolItem {
 public:
  UIDamageFontCh() = default;
  UIDamageFontCh(const UIDamageFontCh& other) : platform::Component(other), IPoolItem(other) {}

  // The sprite at its native size, in the colour.
  void Refresh(const platform::Sprite* sprite, platform::Color color);
  void SetColor(platform::Color color);
  // Red, green and blue stay.
  void SetAlpha(float alpha);

  void OnCreat() override { Link(); }
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override;

  platform::Image* img = nullptr;

 protected:
  void Awake() override { Link(); }

 private:
  void Link();
};

// The damage-font character pool. Without a template its items are made in code: a rectangle, an
// image and the character. The window manager makes the one shared pool when it starts.
class UIDamageFontChPool : public ComponentPool<UIDamageFontCh> {
 public:
  ~UIDamageFontChPool() override {
    if (shared_ == this) shared_ = nullptr;
  }
  // The window manager's pool; nullptr before a manager started or after it went.
  static UIDamageFontChPool* Shared() { return shared_; }
  static void SetShared(UIDamageFontChPool* pool) { shared_ = pool; }

 protected:
  UIDamageFontCh* CreateNewItem() override;

 private:
  static inline UIDamageFontChPool* shared_ = nullptr;
};
