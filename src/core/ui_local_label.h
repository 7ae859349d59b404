#pragma once
// A label bound to one text key: it shows the key's text each time it is enabled, and sizes the
// label to its first text once through the content-size fitter on the same object, if any.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "platform/object.h"

class UILocalLabel : public platform::Component {
 public:
  UILocalLabel() = default;
  explicit UILocalLabel(std::string key) : key(std::move(key)) {}

  const std::string& Key() const { return key; }
  // The label set on the template; when none is, the one on the same object is taken at load.
  void SetLabel(platform::Label* target) { label = platform::ObjectRef<platform::Label>(target); }
  platform::Label* Label() const { return label.Get(); }

  // Shows another key; the key already shown does nothing, even after a language change.
  void Refresh(std::string_view newKey);

 protected:
  void Awake() override;
  void OnEnable() override { ResolveString(); }

 private:
  void ResolveString();

  std::string key;
  platform::ObjectRef<platform::Label> label;
  platform::ObjectRef<platform::ContentSizeFitter> sizeFitter;
};
