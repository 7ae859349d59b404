#pragma once
// Scales an item frame, drawn at 168 x 168, to a reference rectangle, once when it loads.
//
// The template's property "rt": the path of the reference rectangle below this node (empty: the
// node itself).
#include <string>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class RectTransform;
}

class EquipItemFrameSize : public platform::Component {
 public:
  static constexpr platform::Vector3 ORIGIN_SIZE{168.0f, 168.0f, 0.0f};
  static constexpr platform::Vector3 ORIGIN_SIZE_SCALE{1.4f, 1.4f, 0.0f};

  EquipItemFrameSize() = default;
  EquipItemFrameSize(const EquipItemFrameSize& other) : platform::Component(other), rtPath(other.rtPath) {}

  std::string rtPath;
  platform::RectTransform* rt = nullptr;

 protected:
  void Awake() override;
};
