#pragma once
// What layout asks of an element for sizing: its least and its preferred size.
namespace platform {

class ILayoutElement {
 public:
  virtual float minWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float preferredHeight() const = 0;

 protected:
  ~ILayoutElement() = default;
};

}  // namespace platform
