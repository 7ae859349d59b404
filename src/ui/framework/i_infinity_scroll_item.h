#pragma once
// The contracts of the items of the recycling lists.
#include <functional>

namespace UI {

// An item of a recycling list: shows one data item and reports its clicks with itself.
template <class TUI, class TData>
class IInfinityScrollItem {
 public:
  virtual ~IInfinityScrollItem() = default;
  virtual void Refresh(const TData& data) = 0;
  virtual void SetOnClick(std::function<void(TUI*)> onClick) = 0;
  virtual void OnClick() = 0;
};

// An item whose size can change after it is shown (the variable-height list re-measures then).
class IChangeSizeItem {
 public:
  virtual ~IChangeSizeItem() = default;
  virtual void SetOnChangeSize(std::function<void()> onChangeSize) = 0;
};

}  // namespace UI
