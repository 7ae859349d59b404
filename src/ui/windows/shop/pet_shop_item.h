#pragma once
// One row of the pet shop: the pet's icon and name and one button whose action follows the pet's
// state (buy, equip, release), with the price of a pet not owned and an information action.
//
// The template's parts (part/pet_shop_item.json): "Name" (label), "PetIcon" (PetItemIcon),
// "BtnSelect" (button, bound to OnBtnSelect), "WealthCost" (UIWealthCost), the markers "Free",
// "Select" and "Release", and "BtnInfo" (bound to ShowInfoPopup). "BtnIcon" over the icon is bound
// to ShowInfoPopup too, so that a pet on sale can be looked at.
#include <cstdint>
#include <functional>
#include <string>

#include "model/items/goods_type.h"
#include "platform/component.h"

namespace platform {
class Button;
class Label;
class SceneNode;
}  // namespace platform
class PetData;
class PetItemIcon;
class UIWealthCost;

class PetShopItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "PetShopItem";
  enum class Status : int { None = 0, Selectable = 1, Purchase = 2, Release = 3 };
  // The row's index and the pet now equipped (0 for a release).
  using SelectCallback = std::function<void(int32_t index, int32_t selectedPetId)>;

  PetShopItem() = default;
  PetShopItem(const PetShopItem& other) : platform::Component(other) {}
  static void RegisterType();

  // The pet is a table row, kept while the row is shown.
  void Refresh(int32_t index, const PetData* pet, SelectCallback callback);
  void UpdateStatus();
  void UpdateButton();
  void SetName(const std::string& key);
  // The cost row of a priced pet; false (and an error log) when its price item names no goods.
  bool SetPrice();

  void OnBtnSelect();
  void RunSelect();
  void RunRelease();
  void RunPurchase();
  void ShowInfoPopup();
  void ShowPurchasePopup();
  void OnPurchasePopup(bool purchased, const PetData& pet);

  Status status = Status::None;
  GoodsType priceType = GoodsType::None;
  int32_t index = -1;
  bool runPurchase = false;
  const PetData* Data() const { return petData; }

  platform::Label* txtName = nullptr;
  PetItemIcon* uiPetIcon = nullptr;
  platform::Button* btnSelect = nullptr;
  UIWealthCost* uiWealthCost = nullptr;
  platform::SceneNode* objFree = nullptr;
  platform::SceneNode* objSelect = nullptr;
  platform::SceneNode* objRelease = nullptr;
  platform::SceneNode* objBtnInfo = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool Owned() const;
  std::string PetName() const;

  const PetData* petData = nullptr;
  SelectCallback selectCallback;
};
