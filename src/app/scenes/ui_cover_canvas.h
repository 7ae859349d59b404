#pragma once
// The version label of the launch screen, set each time the canvas is enabled.
//
// The object's parts: "Version" (label) and "Info" (a label no code sets).
#include "platform/component.h"
#include "platform/ui/label.h"


class UICoverCanvas : public platform::Component {
 public:
  static constexpr const char* ClassName = "UICoverCanvas";

  platform::Label* _txt_version = nullptr;
  platform::Label* _txt_info = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

