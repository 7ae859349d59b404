/*
 * Builds the store link, version text and display names, asks for an app review, and counts
 * automatic resurrections against a hero's option. Its state is static and shared by the whole
 * process: sub-type lists are made on first request and then kept, while the resurrection count
 * grows through AddResurrectionCount until ResetResurrctionCount clears it. The hero is passed in
 * on each call, so a changed option counts at once.
 */
#include "model/player/zelra_statics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "model/items/sub_type.h"
#include "model/player/hero_data.h"
#include "platform/services/application.h"
#include "platform/services/review_service.h"

namespace ZELRA {
namespace {

// The option as a whole count, toward zero; 0 for a value with no such count.
int32_t TruncatedOption(float value) {
  const double truncated = std::trunc(static_cast<double>(value));
  // Tested before the cast, since casting NaN, infinity or a number outside int32 is undefined.
  // 2.9 gives 2, -2.9 gives -2.
  if (!std::isfinite(truncated) || truncated < -2147483648.0 || truncated > 2147483647.0) return 0;
  return static_cast<int32_t>(truncated);
}

template <platform::DescribedEnum E>
std::vector<int32_t> ValuesOf() {
  std::vector<int32_t> values;
  for (const auto& member : platform::kEnumTable<E>.members) values.push_back(static_cast<int32_t>(member.value));
  std::sort(values.begin(), values.end());
  return values;
}

float AutoResurrectionOption(const HeroData* heroData) {
  return heroData != nullptr ? heroData->optionInfo[HeroConfigData::ConfigType::AutoResurrection] : 0.0f;
}

}  // namespace

std::string ZELRAStatics::StoreLink() {
  // A link set to empty text still counts as set and is returned as it is.
  return storeLink ? *storeLink : "market://details?id=" + platform::Application::identifier();
}

void ZELRAStatics::GoStore() { platform::Application::OpenURL(StoreLink()); }

void ZELRAStatics::show_review() {
  platform::ReviewService::RequestReviewFlow([](platform::ReviewErrorCode error, const platform::ReviewInfo& info) {
    if (error != platform::ReviewErrorCode::NoError) return;
    platform::ReviewService::LaunchReviewFlow(info, nullptr);
  });
}

std::string ZELRAStatics::GetAppVersion() { return core::Format("ver.{0}", platform::Application::version()); }

const std::vector<int32_t>& ZELRAStatics::GetListSubType(ItemType mainType) {
  // The returned reference survives later additions, because an unordered_map does not move its
  // elements when it rehashes.
  if (auto cached = subTypeOptionsEnum.find(mainType); cached != subTypeOptionsEnum.end()) return cached->second;
  std::vector<int32_t> values;
  switch (mainType) {
    case ItemType::Weapon:
      values = ValuesOf<WeaponSubType>();
      break;
    case ItemType::SubWeapon:
      values = ValuesOf<SubWeaponSubType>();
      break;
    case ItemType::Armor:
      values = ValuesOf<ArmorSubType>();
      break;
    case ItemType::Accessory:
      values = ValuesOf<AccessorySubType>();
      break;
    case ItemType::Boot:
      values = ValuesOf<BootSubType>();
      break;
    case ItemType::Usable:
      values = ValuesOf<UseableSubType>();
      break;
    case ItemType::Stone:
      values = ValuesOf<StoneSubType>();
      break;
    default:
      values = {0};
      break;
  }
  return subTypeOptionsEnum.emplace(mainType, std::move(values)).first->second;
}

std::string ZELRAStatics::ToTextName(ItemOption itemOption) {
  return StringManager::Instance()->GetText(EnumHelper<ItemOption>::GetStringKey(itemOption));
}

std::string ZELRAStatics::ToTextName(EquipSlot equipSlot) {
  // Indexed by the slot's number, so the order must follow EquipSlot: 4 and 6 give Accessory,
  // while a negative number or 7 and above falls to Usable.
  static constexpr std::array<ItemType, 7> kSlotTypes = {ItemType::None,      ItemType::Weapon, ItemType::SubWeapon,
                                                         ItemType::Armor,     ItemType::Accessory, ItemType::Boot,
                                                         ItemType::Accessory};
  const int slot = static_cast<int>(equipSlot);
  const ItemType type = slot >= 0 && slot < static_cast<int>(kSlotTypes.size()) ? kSlotTypes[static_cast<size_t>(slot)]
                                                                                 : ItemType::Usable;
  return StringManager::Instance()->GetText(EnumHelper<ItemType>::GetStringKey(type));
}

// Goes negative when the option drops below the uses already counted: option 1.5 with 2 used gives
// 1 - 2 = -1.
int32_t ZELRAStatics::GetRemainResurrectionCount(const HeroData* heroData) {
  return TruncatedOption(AutoResurrectionOption(heroData)) - _resurrection_count;
}

bool ZELRAStatics::AddResurrectionCount(const HeroData* heroData) {
  // Compares the option with the count after this use: 2.5 with 1 used passes (2.5 against 2),
  // with 2 used it is refused (2.5 against 3).
  if (static_cast<double>(AutoResurrectionOption(heroData)) < static_cast<double>(_resurrection_count) + 1.0)
    return false;
  ++_resurrection_count;
  return true;
}

}  // namespace ZELRA
