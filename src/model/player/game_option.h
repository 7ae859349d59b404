#pragma once
// What belongs to the device rather than to the saved player: the game speed, the inventory
// filter and the keyboard bindings. Stored, when at all, in the device preferences under a key made
// of the server name and the hero name.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/serializable_dictionary.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "model/player/key_set.h"
#include "platform/data_asset.h"

class GameOption {
 public:
  // The sub-type shown on each item-type page of the inventory.
  using InvenFilter = SerializableDictionary<ItemType, SubType>;
  static constexpr int INVEN_FILTER_CAPACITY = 6;

  static constexpr const char* SAVE_KEY = "GAME_OPTION_";
  static constexpr int HP_POTION_INDEX = 0;
  static constexpr int MP_POTION_INDEX = 1;
  static constexpr float MIN_GAME_SPEED = 0.01f;
  static constexpr float MAX_GAME_SPEED = 100.0f;
  static constexpr const char* LOAD_FAIL_ERROR =
      "디바이스에 저장된 데이터와 현재 옵션값의 구조가 다릅니다. 게임 옵션값을 초기화 합니다.[";

  // The stored record; the filter is written in the dictionary's own form (its keys and values).
  struct SaveData {
    std::string serverName;
    std::string heroName;
    InvenFilter invenFilter;

    // Sets the names of the target and replaces its filter with the saved entries.
    void CopyTo(GameOption& data) const;

    template <class Self = SaveData>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("serverName", &Self::serverName),
                             platform::Field("heroName", &Self::heroName),
                             platform::Field("invenFilter", &Self::invenFilter));
    }
  };

  GameOption() = default;
  GameOption(std::string serverName, std::string heroName)
      : serverName(std::move(serverName)), heroName(std::move(heroName)) {}

  // Stores the speed clamped to 0.01 .. 100.
  void ApplyGameSpeed(float gameSpeed);

  static std::string GetSaveKey(std::string_view serverName, std::string_view heroName);
  // Writes the names and the filter, as JSON, to the device preferences.
  void SaveToLocal() const;
  // Reads them back for these names; nothing stored, or a text that is not a record (logged),
  // gives the defaults: speed 1 and the default keys.
  void LoadFromLocal(const std::string& serverName, const std::string& heroName);
  // Names and speed into the target, whose key table is rebuilt from the defaults; not the filter.
  void CopyTo(GameOption& target) const;

  std::string serverName;
  std::string heroName;
  // Multiplier of the game clock.
  float GameSpeed = 1.0f;
  InvenFilter invenFilter{INVEN_FILTER_CAPACITY};
  KeySet keySet;
};
