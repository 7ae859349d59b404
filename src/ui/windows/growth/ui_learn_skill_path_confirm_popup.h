#pragma once
// Asks before learning a skill together with its missing prerequisites, showing the summed skill
// points and gold (red when the hero cannot pay them). It answers once per opening, at its close:
// (true, skill) after the confirm button, (false, skill) for every other way out. Only one popup
// is in creation at a time: a Show meanwhile is ignored.
//
// The template's parts: "Popup" (the panel), "Popup/Sp/Count" and "Popup/Gold/Count" (labels);
// "Popup/BtnOk" and "Popup/BtnCancel" are bound on the template.
#include <cstdint>
#include <functional>

#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class UILearnSkillPathConfirmPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UILearnSkillPathConfirmPopup";
  using Callback = std::function<void(bool confirm, int32_t skillId)>;

  UILearnSkillPathConfirmPopup() = default;
  UILearnSkillPathConfirmPopup(const UILearnSkillPathConfirmPopup& other) : UI::UIWindow(other) {}

  static void Show(int32_t skillId, int64_t spCount, int64_t goldCount, Callback callback);
  static bool IsLoading() { return isLoading; }
  static void ResetStatics() { isLoading = false; }

  bool Reusable() const override { return true; }
  void init(int32_t skillId, int64_t spCount, int64_t goldCount, Callback callback);
  void OnBtnConfirm();
  void OnClose() override;

  int32_t SkillId() const { return skillId; }
  int64_t SpCount() const { return spCount; }
  int64_t GoldCount() const { return goldCount; }

  platform::SceneNode* objBoard = nullptr;
  platform::Label* txtSp = nullptr;
  platform::Label* txtGold = nullptr;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  Callback callback;
  int32_t skillId = 0;
  int64_t spCount = 0;
  int64_t goldCount = 0;
  bool confirm = false;
};
