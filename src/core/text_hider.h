#pragma once
// Blanks every label on screen and brings the texts back (a developer option).
#include <cstdint>
#include <map>
#include <string>

#include "platform/component.h"
#include "platform/ui/label.h"
#include "platform/object.h"

class TextHider : public platform::Component {
 public:
  // The last one loaded, or nullptr.
  static TextHider* Instance() { return instance.Get(); }

  // Every label of the loaded scenes, inactive ones included: its localised string is switched off,
  // its text stored (only the first time) and blanked.
  void HideAllText();
  // Every stored label that still exists gets its localised string switched on and its stored text
  // back. The stored texts stay, so a later hide and restore brings back the first ones again.
  void RestoreAllText();

 protected:
  void Awake() override { instance = platform::ObjectRef<TextHider>(this); }

 private:
  struct Stored {
    platform::ObjectRef<platform::Label> label;
    std::string text;
  };

  static inline platform::ObjectRef<TextHider> instance;
  // By the label's instance id, in the order the labels were first hidden.
  std::map<int64_t, Stored> originalTexts;
};
