#pragma once
// A drop-down selector of text options that allows no selection (value -1). Its option view
// opens by its button (bound by the template to OnClickButton) once Initialize has run, and closes
// on a pick (with selectOnHide), on a touch outside any UI, or on a touch on UI that is neither one
// of its rows nor a clear marker.
//
// Template properties (paths from the drop-down's node): "selectLabel", "button", "content" (the
// option rows' parent), "pool"; "selectOnHide"; "select" and "normal" looks: {"textColor", "bgColor"}.
// The drop-down's own node carries the toggle group of its rows.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui/button.h"

namespace platform {
class Label;
class SceneNode;
class ToggleGroup;
struct Sprite;
}  // namespace platform

namespace UI {

class UIDropDownItem;
class UIDropDownItemPool;
class UIDropDownOptionView;

class UIDropDown : public platform::Component {
 public:
  struct ItemData {
    const platform::Sprite* bgSprite = nullptr;
    platform::Color textColor = platform::Color::white();
    platform::Color bgColor = platform::Color::white();
  };

  virtual int Value() const { return value_; }

  void Initialize(const std::vector<std::string>& options, int selectIndex);
  void SelectClear();
  bool Contains(const UIDropDownItem* item) const;
  virtual void OnClickButton();

  platform::Label* selectLabel = nullptr;
  ItemData select;
  ItemData normal;
  platform::Button* butotn = nullptr;
  platform::SceneNode* itemScrollContent = nullptr;
  UIDropDownItemPool* pool = nullptr;
  platform::UIEvent<int> onValueChanged;
  std::vector<std::string> options;
  bool selectOnHide = true;
  UIDropDownOptionView* optionView = nullptr;
  std::vector<UIDropDownItem*> itemList;

  std::string selectLabelPath;
  std::string buttonPath;
  std::string contentPath;
  std::string poolPath;

 protected:
  virtual void SetValue(int value) { value_ = value; }
  void Awake() override;

 private:
  void RefreshItem(int index, bool isSelect);
  void OnSelectItem(UIDropDownItem* row);
  std::string NoSelectionText() const;

  int value_ = -1;
  bool poolReady_ = false;
};

}  // namespace UI
