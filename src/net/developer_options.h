#pragma once
// The option page of the developer console: it changes the running hero, its purse and its records
// for testing. It exists only with the developer switch on (the console's), since it hands the
// playing account goods, undying and double damage. Options that need a hero do nothing without a
// current world or hero; the goods options use the current hero data and need no world.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/items/goods_type.h"

class DeveloperOptions {
 public:
  using PropertyChangedHandler = std::function<void(const std::string& name)>;

  static constexpr int64_t GOODS_200 = 200;
  static constexpr int64_t GOODS_MILLION = 1'000'000;
  static constexpr int64_t GOODS_HUNDRED_TRILLION = 100'000'000'000'000;
  static constexpr int64_t DUNGEON_TICKETS = 100;

  // The options of the console, made with it and registered in it; nullptr with the switch off.
  static DeveloperOptions* Current();
  // Forgets the options and the two flags (tests).
  static void Reset();

  // The last values written through the two flags; the hero takes the first on every refresh.
  static inline bool _heroUltimate = false;
  static inline bool _maxDamage = false;

  uint32_t SetExp = 0;
  int32_t PlayerLevel = 0;
  GoodsType ItemKey = GoodsType::Chaos;

  void AddExp();
  bool HeroUltimate() const;
  void HeroUltimate(bool value);
  bool MaxDamage() const;
  void MaxDamage(bool value);
  void SetPlayerLevel();
  void ResetShopRecords();
  void GetItem200();
  void GetItemMillion();
  void GetItemHundredTrillion();
  void AddDungeonTickets100();
  void HideAllText();
  void RestoreAllText();

  // The class's own change event; OnPropertyChanged raises it and the console's.
  std::vector<PropertyChangedHandler> PropertyChanged;
  void OnPropertyChanged(const std::string& name);

 private:
  void Register();
  void AddGoods(int64_t amount);
};
