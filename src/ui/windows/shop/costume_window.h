#pragma once
// The costume window: the hair shop and the dressing room, chosen by tabs over one hero preview.
// A reopened window shows the page shown last.
//
// The template's parts: "Popup/Tabs" (its children with a Toggle, one per page in PageType order,
// bound to onTab), "Popup/HeroImage" (UICharacterImage, optional), "Popup/Pages/HairShop"
// (PanelCostumeHairShop) and "Popup/Pages/DressingRoom" (PanelCostumeDressingRoom). The close
// button is bound to OnClickClose.
#include <cstdint>
#include <vector>

#include "battle/characters/character_direction.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Toggle;
}
class CharacterData;
class HeroData;
class PanelCostume;
class PanelCostumeDressingRoom;
class PanelCostumeHairShop;
class UICharacterImage;

class CostumeWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "CostumeWindow";
  enum class PageType : int32_t { None = -1, HairShop = 0, ClothShop = 1 };

  CostumeWindow() = default;
  CostumeWindow(const CostumeWindow& other) : UI::UIWindow(other) {}

  // Opens the window; nothing while a creation is under way or while the costumes are
  // content-locked (a toast says so).
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;

  void RefreshPage(PageType page);
  void onTab(bool isOn);
  // The index of the first toggle that is on, 0 when none is.
  int32_t GetEnableIndex() const;
  void RefreshHeroImage(CharacterData* data, CharacterDirectionType direction);
  // The player's hero of the window's scene, for its pages.
  HeroData* SceneHero() const;

  PageType ActivePage() const { return activePage; }
  PanelCostumeHairShop* HairShop() const;
  PanelCostumeDressingRoom* DressingRoom() const;

  std::vector<platform::Toggle*> listToggle;
  std::vector<PanelCostume*> listContent;
  UICharacterImage* heroImg = nullptr;

 protected:
  void Awake() override;

 private:
  PageType activePage = PageType::None;

  static inline bool isLoading = false;
};
