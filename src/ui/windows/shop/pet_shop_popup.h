#pragma once
// The pet shop over the pet window: one row per open pet, by the table's sort order. Rows are made
// from the row template on demand and never destroyed. When the shop closes it tells its opener,
// once, whether a pet was equipped, released or bought and which pet is equipped now.
//
// The template's parts: "Popup/List/Content" (where rows go) and "Popup/List/RowTemplate" (a hidden
// PetShopItem). The close button is bound to OnClickClose.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/framework/ui_window.h"

namespace platform {
class SceneNode;
}
class PetData;
class PetShopItem;

class PetShopPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PetShopPopup";
  // Whether anything changed, and the pet equipped then (null: none).
  using SelectedCallback = std::function<void(bool changed, const PetData* selected)>;

  PetShopPopup() = default;
  PetShopPopup(const PetShopPopup& other) : UI::UIWindow(other) {}
  static void RegisterType();

  // Opens the shop; nothing while one is being created.
  static void Show(SelectedCallback selectedCallback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  using UI::UIWindow::Refresh;
  void Refresh() override;
  void OnClose() override;
  void OnSelectPetItem(int32_t uiPetItemIndex, int32_t selectedPetId);

  bool Dirty() const { return dirty; }
  int32_t SelectedIndex() const { return selectedUiPetItemIndex; }
  // The rows made so far, shown or not.
  const std::vector<PetShopItem*>& Rows() const { return listPetItem; }
  // The shown row of that pet, or null.
  PetShopItem* RowOf(int32_t petId) const;

  platform::SceneNode* objPrefabListItem = nullptr;
  platform::SceneNode* parentListItem = nullptr;

 protected:
  void Awake() override;

 private:
  PetShopItem* RowAt(size_t index);

  SelectedCallback selectedCallback;
  int32_t selectedUiPetItemIndex = -1;
  bool dirty = false;
  std::vector<PetShopItem*> listPetItem;

  static inline bool isLoading = false;
};
