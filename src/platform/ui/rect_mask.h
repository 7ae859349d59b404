#pragma once
// Clips what lies below its node to the node's rectangle. Headless: state only; a renderer honours it.
#include "platform/component.h"

namespace platform {

class RectMask : public Component {
 public:
  static constexpr const char* TYPE_NAME = "RectMask";
};

}  // namespace platform
