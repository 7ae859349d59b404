#pragma once
// One map button of an opened chapter group in the list-style quick move: the map's button
// picture, its monster, boss and drop texts, its name, and the cover of a map not open yet.
//
// The part's paths: "bgImg" (Image), "monsterInfoLabel", "bossInfoLabel", "dropItemInfoLabel" and
// "mapNameLabel" (Labels), "notOpenObj"; its button is bound to OnClick.
#include "core/object_pool.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class FieldMapInfo;
class MapProgress;
class UIMapGroupItem;

class UIMapItem : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "UIMapItem";

  UIMapItem() = default;
  UIMapItem(const UIMapItem& other) : platform::Component(other) {}

  void Refresh(UIMapGroupItem* parent, const FieldMapInfo* mapData, const MapProgress* progress);
  bool IsOpen(const MapProgress* progress) const;
  void OnClick();

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override { Clear(); }
  void OnPoolDestroy() override { Clear(); }

  const FieldMapInfo* Data() const { return data; }

  platform::Image* bgImg = nullptr;
  platform::Label* monsterInfoLabel = nullptr;
  platform::Label* bossInfoLabel = nullptr;
  platform::Label* dropItemInfoLabel = nullptr;
  platform::Label* mapNameLabel = nullptr;
  platform::SceneNode* notOpenObj = nullptr;

 protected:
  void Awake() override;

 private:
  void Clear();

  const FieldMapInfo* data = nullptr;
  UIMapGroupItem* parent = nullptr;
};

class UIMapItemPool : public ComponentPool<UIMapItem> {};
