#pragma once
// Game-wide static helpers.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/string_parse.h"
#include "platform/enum_names.h"
#include "model/items/equip_slot.h"
#include "model/items/item_option.h"
#include "model/items/item_type.h"

class HeroData;

namespace ZELRA {

// Why the player is sent back to the title scene for good.
struct RestartInfo {
  RestartInfo(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}

  std::string title;
  std::string message;
};

class ZELRAStatics {
 public:
  // The generic parsers of core/string_parse.h.
  template <platform::DescribedEnum T>
  static T ConvertStringToType(std::string_view type) {
    return core::ConvertStringToType<T>(type);
  }
  static std::vector<int32_t> StringToArray(std::string_view str, const std::vector<int32_t>& defaultValue) {
    return core::StringToArray(str, defaultValue);
  }
  static std::vector<int64_t> StringToArray(std::string_view str, const std::vector<int64_t>& defaultValue) {
    return core::StringToArray(str, defaultValue);
  }

  // The pending restart reason; once set it stays for the rest of the process.
  static const std::optional<RestartInfo>& GetRestartInfo() { return restartInfo; }
  static void SetRestartInfo(RestartInfo info) { restartInfo = std::move(info); }
  // None, as a new process starts (the tests start each case so).
  static void ClearRestartInfo() { restartInfo.reset(); }

  // The store page of the app; the link is a setting, made from the package identifier by default.
  static std::string StoreLink();
  static void SetStoreLink(std::string link) { storeLink = std::move(link); }
  static void GoStore();
  // Asks the review service for a review flow and launches it when granted; an error is ignored.
  static void show_review();
  // "ver." followed by the app's version text.
  static std::string GetAppVersion();

  // The values of the item type's sub-type enumeration, ascending; [0] for a type without one.
  // Cached per type.
  static const std::vector<int32_t>& GetListSubType(ItemType mainType);
  // The option's name in the player's language.
  static std::string ToTextName(ItemOption itemOption);
  // The name of the item type worn in the slot: both accessory slots name the accessory type,
  // every slot above them the usable type.
  static std::string ToTextName(EquipSlot equipSlot);

  // Automatic resurrections of the current battle scene: the hero's AutoResurrection option bounds
  // how many may be used.
  static int32_t GetRemainResurrectionCount(const HeroData* heroData);
  // Counts one more when the option allows it.
  static bool AddResurrectionCount(const HeroData* heroData);
  static int32_t GetAutoRebirthCount() { return _resurrection_count; }
  static void ResetResurrctionCount() { _resurrection_count = 0; }

 private:
  static inline std::optional<RestartInfo> restartInfo;
  static inline std::unordered_map<ItemType, std::vector<int32_t>> subTypeOptionsEnum;
  static inline std::optional<std::string> storeLink;
  static inline int32_t _resurrection_count = 0;
};

}  // namespace ZELRA
