#pragma once
// The header of one sub-type group of a select list: its name with the count, and an open button
// that reports the sub-type while the group has items.
//
// The template's parts: "ImgIcon" (Image, optional), "TxtGroupName" (Label), "BtnOpen" (Button),
// "DecoOpen" (shown while it opens).
#include <functional>

#include "model/items/sub_type.h"
#include "platform/component.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneNode;
}  // namespace platform

class EquipItemGroupNameBar : public platform::Component {
 public:
  using Callback = std::function<void(SubType)>;

  EquipItemGroupNameBar() = default;
  EquipItemGroupNameBar(const EquipItemGroupNameBar& other) : platform::Component(other) {}

  void Refresh(SubType type, int count, Callback onOpen);
  void OnBtnSelect();

  platform::Image* imgIcon = nullptr;
  platform::Label* txtGroupName = nullptr;
  platform::Button* btnOpen = nullptr;
  platform::SceneNode* decoOpen = nullptr;
  SubType subType = SubType::None;
  Callback callback;

 protected:
  void Awake() override;
  void OnDisable() override { callback = nullptr; }
  void OnDestroy() override { callback = nullptr; }
};
