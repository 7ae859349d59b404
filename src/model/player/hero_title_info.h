#pragma once
// The titles the hero owns and the one it wears. Saved in the user sheet: "titEquip" (the worn id)
// and "titHold" (the owned ids).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/items/item_option.h"

class HeroTitleInfo {
 public:
  int32_t EquipId() const { return equipId; }

  void Reset();
  bool HaveTitle(int32_t id) const;
  // False for an id without a title row (logged) or one already owned.
  bool AddTitle(int32_t id);
  // An id without a row is logged and changes nothing; ownership is not checked.
  void SetEquip(int32_t id);
  // True when a title was worn.
  bool SetRelease();

  // Owned, or its condition met by the current hero and account (false without a row).
  bool GetIt(int32_t id) const;

  // "titHold" split at ","; each piece that is an int naming a title row is owned once, in order.
  void LoadData(int32_t titEquip, const std::string& titHold);
  // The owned ids joined by ",", or "0" when none is owned.
  std::string GetHoldTitleToServerData() const;
  void CopyTo(HeroTitleInfo& target) const;

  // The stat effects of the titles: each owned title's owned effects in list order, then the worn
  // title's equip effect. Ids without a row give nothing.
  void ForEachEffect(const std::function<void(ItemOption, float)>& effect) const;

  std::vector<int32_t> listHaveId;  // owned ids in the order acquired
  int32_t equipId = 0;              // 0: none worn
};
