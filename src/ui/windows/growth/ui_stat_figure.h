#pragma once
// The name and final figure of one basic stat on the growth page. Template values: statType (None:
// the figure shows nothing) and the label paths txtName and txtNumber.
#include <string>

#include "model/stats/stat_type.h"
#include "platform/component.h"

namespace platform {
class Label;
}

class UIStatFigure : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIStatFigure";

  UIStatFigure() = default;
  UIStatFigure(const UIStatFigure& other)
      : platform::Component(other), statType(other.statType), txtNamePath(other.txtNamePath),
        txtNumberPath(other.txtNumberPath) {}

  void Refresh();
  // The text of "str", "con", "wis", "dex", "wil" or "luc"; empty for any other type.
  std::string GetStatName() const;

  StatType statType = StatType::None;
  std::string txtNamePath;
  std::string txtNumberPath;
  platform::Label* txtName = nullptr;
  platform::Label* txtNumber = nullptr;

 protected:
  void Awake() override;
};
