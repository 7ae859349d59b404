#pragma once
// Placed in a scene for the store's in-app updates; it has no behaviour of its own.
#include "platform/component.h"

class InAppUpdateManager : public platform::Component {
 public:
  static constexpr const char* ClassName = "InAppUpdateManager";
};
