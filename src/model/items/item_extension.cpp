/*
 * Turns item rows, grades and colour codes into display values: colours, alphas and option names.
 * The worn armour's id leads through the item table to its row and from there to the armour kind
 * row, and each missing link ends in a neutral fallback instead of an error. Grade colours come
 * from two separate lists, one of hex text and one of numbers for lights, and the light colours
 * pass through the numeric colour conversion. Nothing here keeps state, so the calls can come in
 * any order.
 */
#include "model/items/item_extension.h"

#include <array>
#include <charconv>
#include <string>

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_equip_data.h"

platform::Color ItemExtension::ColorCodeToColor(uint32_t colorCode) {
  // Each channel is one byte scaled to 0..1: 0xDA7500 gives 218/255, 117/255 and 0. Bits above the
  // lower 24 are ignored.
  const auto channel = [colorCode](int shift) { return static_cast<float>((colorCode >> shift) & 0xFFu) / 255.0f; };
  return platform::Color(channel(16), channel(8), channel(0), 1.0f);
}

platform::Color ItemExtension::ColorCodeToColor(std::string_view colorCode, platform::Color defaultColor) {
  // The length is tested first, so exactly six characters remain after the prefix. The prefix must
  // have a lower-case x, while the digits may be in either case.
  if (colorCode.size() != 8 || !colorCode.starts_with("0x")) return defaultColor;
  const std::string_view digits = colorCode.substr(2);
  uint32_t value = 0;
  // from_chars stops at the first character that is no digit and still reports success: "0x12GG34"
  // yields 0x12. That is why the end position is compared as well as the error.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // A code with anything but hexadecimal digits after its prefix names no colour.
  if (error != std::errc() || end != digits.data() + digits.size()) return defaultColor;
  return ColorCodeToColor(value);
}

HeroPortraitData::BodyColor ItemExtension::GetBodyColor(const HeroEquipData* equipData) {
  if (equipData == nullptr || equipData->cloth == 0) return HeroPortraitData::BodyColor::gray;
  return GetBodyColor(equipData->cloth);
}

HeroPortraitData::BodyColor ItemExtension::GetBodyColor(int32_t armorId) {
  constexpr auto gray = HeroPortraitData::BodyColor::gray;
  if (armorId <= 0) return gray;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(armorId);
  if (row == nullptr || row->itemType != ItemType::Armor) return gray;
  // The cast also covers a missing kind row, since dynamic_cast of a null pointer gives null.
  const auto* kind = dynamic_cast<const ArmorItemInfo*>(row->GetSubInfo());
  if (kind == nullptr || kind->body_color == HeroPortraitData::BodyColor::none) return gray;
  return kind->body_color;
}

bool ItemExtension::IsWearHat(const HeroEquipData* equipData) {
  if (equipData == nullptr || equipData->cloth == 0) return false;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(equipData->cloth);
  // Unlike GetBodyColor, this does not look at the row's type; the image name alone decides.
  return row != nullptr && !row->img.empty();
}

std::string ItemExtension::GetItemColorCode(ItemGrade grade) {
  static constexpr std::array<const char*, 8> kCodes = {"000000", "b8b8b8", "00da1a", "006dd5",
                                                        "e200ff", "da0000", "da7500", "da7500"};
  const int index = static_cast<int>(grade);
  // The grade's number is the index, so the list must follow the order of ItemGrade, and a new
  // grade needs both an entry and a wider bound. Entry 0 doubles as the fallback.
  return index >= 1 && index <= 7 ? kCodes[index] : kCodes[0];
}

// These colours differ on purpose of use from GetItemColorCode and cannot replace it: Magic is
// FFFFFF here and 006dd5 there, and Rare and Legend differ too.
uint32_t ItemExtension::GetLightColorCodeFromGrade(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::Normal: return 0xB8B8B8;
    case ItemGrade::Superior: return 0x00DA1A;
    case ItemGrade::Magic: return 0xFFFFFF;
    case ItemGrade::Rare: return 0xDA7500;
    case ItemGrade::Unique: return 0xDA0000;
    case ItemGrade::Legend:
    case ItemGrade::Legend2: return 0xE200FF;
    default: return 0x000000;
  }
}

std::optional<platform::Color> ItemExtension::GetDropLightColor(const Item::ItemInfo* item) {
  // The threshold relies on the grade numbers rising from None to Legend2.
  if (item == nullptr || static_cast<int32_t>(item->Grade()) < static_cast<int32_t>(ItemGrade::Magic)) return std::nullopt;
  return GetItemLightFromGrade(item->Grade());
}

platform::Color ItemExtension::GetDropHaloColor(const Item::ItemInfo* item) {
  // There is no threshold as in GetDropLightColor: a missing row counts as None and gives opaque
  // black.
  return GetItemLightFromGrade(item != nullptr ? item->Grade() : ItemGrade::None);
}

float ItemExtension::ItemGradeToAlpha(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::Normal: return 0.2f;
    case ItemGrade::Superior: return 0.4f;
    case ItemGrade::Magic: return 0.6f;
    case ItemGrade::Rare: return 0.8f;
    case ItemGrade::Unique:
    case ItemGrade::Legend:
    case ItemGrade::Legend2: return 1.0f;
    default: return 0.1f;
  }
}

ItemOption ItemExtension::NameToItemOption(std::string_view itemOptionName) {
  ItemOption option = ItemOption::None;
  if (EnumHelper<ItemOption>::TryParse(itemOptionName, option)) return option;
  LogUtil::LogError("itemOptionName:" + std::string(itemOptionName) + "정의 되지 않은 아이템 옵션입니다.");
  return ItemOption::None;
}
