#pragma once
// The read-only pet information the pet shop opens: the pet's icon and name, the stats it gives its
// companion and those it adds to the hero's collection bonus.
//
// The template's parts: "Popup/PetIcon" (PetItemIcon), "Popup/Name", "Popup/StatusApply" and
// "Popup/StatusHave" (labels). The close button is bound to OnClickClose.
#include <any>

#include "data/pet_data.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
class PetItemIcon;

class PetInfoPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PetInfoPopup";

  PetInfoPopup() = default;
  PetInfoPopup(const PetInfoPopup& other) : UI::UIWindow(other) {}
  static void RegisterType();

  // Opens the popup on a copy of the row; nothing while one is being created.
  static void Show(const PetData& data);
  // A pet's stats as both popups write them: the companion's own stats, then what it gives the hero.
  static void DrawStats(const PetData& pet, platform::Label* applyLabel, platform::Label* haveLabel);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  using UI::UIWindow::Refresh;
  // A PetData is shown; any other value is ignored.
  void Refresh(const std::any& data) override;
  void Refresh(const PetData& data);

  const PetData& Shown() const { return shown; }

  PetItemIcon* uiPetIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtStatusApply = nullptr;
  platform::Label* txtStatusHave = nullptr;

 protected:
  void Awake() override;

 private:
  PetData shown;

  static inline bool isLoading = false;
};
