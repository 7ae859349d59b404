#pragma once
// A small category tab bound to a category id and a title key; calls back with itself when it
// turns on.
//
// The template's parts: the Toggle on its own node and the "Label" title label.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform

// The shop's tab rows: each child of `tabs` with a Toggle gives its toggle, its "NotiBadge" node and
// its "Label" title, in order; the toggles join the toggle group on `tabs` when it has one.
void CollectShopTabs(platform::SceneNode* tabs, std::vector<platform::Toggle*>& toggles,
                     std::vector<platform::SceneNode*>& badges, std::vector<platform::Label*>& titles);

class UIShopCategoryToggle : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIShopCategoryToggle";
  using Callback = std::function<void(UIShopCategoryToggle*)>;

  UIShopCategoryToggle() = default;
  UIShopCategoryToggle(const UIShopCategoryToggle& other) : platform::Component(other) {}

  void set_toogle(const std::string& categoryId, const std::string& titleKey, Callback callback);
  bool isOn() const;
  void SetIsOn(bool value);
  const std::string& category() const { return category_; }
  void SetCategory(const std::string& value) { category_ = value; }
  const std::string& TitleKey() const { return _title_str_key; }

  void OnToggle(bool isActive);

  platform::Label* titleLabel = nullptr;
  platform::Toggle* toggle = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetTitle();

  std::string category_;
  Callback _callback;
  std::string _title_str_key;
};
