#pragma once
// Switches the analytics service's data collection on once its dependencies are confirmed on the
// device: it asks when its scene starts and logs the outcome; it logs no event itself.
#include "platform/component.h"

class AnalyticsManager : public platform::Component {
 public:
  static constexpr const char* ClassName = "AnalyticsManager";

 protected:
  void Start() override;
};
