// Other players' heroes: the room record both ways and the ranking detail.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/stats/stat_type.h"
#include "net/server_responses.h"
#include "platform/enum_names.h"

namespace {

using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::PhotonHeroData;

// Searches the enum's member table, since a cast alone would accept a code that names no stat.
// CopyFrom asks this before it casts a received code to StatType.
bool IsStatCode(int32_t code) {
  for (const auto& member : platform::kEnumTable<StatType>.members)
    if (static_cast<int32_t>(member.value) == code) return true;
  return false;
}

// The item of a saved array into the inventory and the slot; false (nothing changed) when its number
// names no item row. Filed straight into the table rather than through InventoryData::AddItem: that
// one announces a new item on the player's own inventory badges, and another player's gear is no
// news to this player.
bool PutOn(HeroData& hero, EquipSlot slot, const std::vector<int32_t>& array) {
  // The number is read from the array itself, and one below 1 never reaches the table lookup.
  const int32_t no = Item::ItemData::GetItemNo(array);
  const Item::ItemInfo* row = no >= 1 ? TableManager::Instance()->Get<Item::ItemInfo>(no) : nullptr;
  if (row == nullptr) return false;
  auto built = std::make_unique<Item::ItemData>(array, row);
  // One number has one entry in the inventory. If two slots carry the same number, the second
  // array is copied over the entry the first one made, and both slots then name that entry.
  if (Item::ItemData* held = hero.inventory.Get(no)) {
    built->CopyTo(*held);
  } else {
    hero.inventory.itemTable.emplace(no, std::move(built), row);
  }
  // The slot is set last, so it never names an item that the inventory does not hold yet.
  hero.equip.Set(slot, no);
  return true;
}

// The worn gear goes first: reset before the inventory whose items it names.
void ResetGear(HeroData& hero) {
  hero.equip.Reset();
  hero.inventory.Reset();
}

}  // namespace

// Gear is written by position and stats as pairs of code and value. CopyFrom relies on both forms
// when it reads the record back.
PhotonHeroData HeroData::ToPhotonHeroData() const {
  PhotonHeroData record;
  record.userId = userId;
  record.level = level;
  look.portrait.ToServerData(record.portrait);
  look.costume.ToServerData(record.costume);
  record.equipTitle = titleInfo.EquipId();
  record.equip.reserve(HeroEquipData::Slots.size());
  for (const EquipSlot slot : HeroEquipData::Slots) {
    const Item::ItemData* item = GetEquipItem(static_cast<int>(slot));
    // An entry is appended for an empty slot too and simply stays without a value. Skipping it
    // would shift the later items: with no sub weapon, the armor would arrive at index 1 and be
    // read as the sub weapon.
    auto& entry = record.equip.emplace_back();
    if (item != nullptr) entry = item->ToServerData();
  }
  const std::vector<StatType>& stats = RuntimeStat.GetSettingStatTypes();
  record.stat.reserve(stats.size());
  for (const StatType stat : stats) record.stat.emplace_back(static_cast<int32_t>(stat), RuntimeStat.Get(stat));
  return record;
}

// Null leaves the hero as it was. Otherwise each part is reset before it is filled, so nothing of
// the hero shown before shows through.
void HeroData::CopyFrom(const PhotonHeroData* serverData) {
  if (serverData == nullptr) return;
  userId = serverData->userId;
  level = serverData->level;

  look.Reset();
  look.portrait.CopyFrom(&serverData->portrait);
  look.costume.CopyFrom(&serverData->costume);

  titleInfo.Reset();
  // Title number 0 stands for no title worn, and the reset state is then kept.
  if (serverData->equipTitle != 0) {
    titleInfo.AddTitle(serverData->equipTitle);
    titleInfo.SetEquip(serverData->equipTitle);
  }

  ResetGear(*this);
  // Entry i belongs to Slots[i]. A shorter record leaves the remaining slots at 0, and entries
  // past the sixth are ignored.
  const size_t entries = std::min(serverData->equip.size(), HeroEquipData::Slots.size());
  for (size_t i = 0; i < entries; ++i)
    if (const auto& entry = serverData->equip[i]) PutOn(*this, HeroEquipData::Slots[i], *entry);

  RuntimeStat.Reset();
  // A code that names no StatType member is dropped, and the other stats still load.
  for (const auto& [code, value] : serverData->stat)
    if (IsStatCode(code)) RuntimeStat.Set(static_cast<StatType>(code), value);
}

void HeroData::CopyFrom(const GetUserInfoDetailResponse* serverData) {
  if (serverData == nullptr) return;
  userId = serverData->nickName;
  name = serverData->nickName;
  level = serverData->level;

  look.Reset();
  // Turns the optional part into a pointer to its value, or null when the response has none.
  look.portrait.CopyFrom(serverData->portrait ? &*serverData->portrait : nullptr);
  look.costume.CopyFrom(serverData->costume ? &*serverData->costume : nullptr);
  titleInfo.Reset();

  ResetGear(*this);
  // The ranking detail carries three pieces of gear; the other equipment slots stay empty after
  // ResetGear. The table holds pointers, so the saved arrays are not copied.
  const std::array<std::pair<EquipSlot, const std::optional<std::vector<int32_t>>*>, 3> gear = {
      {{EquipSlot::Weapon, &serverData->wpn}, {EquipSlot::SubWeapon, &serverData->swpn},
       {EquipSlot::Armor, &serverData->armor}}};
  for (const auto& [slot, array] : gear) {
    if (!*array) continue;
    const int32_t no = Item::ItemData::GetItemNo(**array);
    // Number 0 is an empty slot and passes silently. Another number that PutOn refuses is logged,
    // and the loop goes on to the next piece.
    if (no == 0) continue;
    if (!PutOn(*this, slot, **array)) LogUtil::LogError(core::Format("item is undefined ! no:{0}", no));
  }

  // The order the save writes "rankStat" in (CharacterRuntimeStat::ToRankStat).
  constexpr std::array<StatType, 6> kRankStat = {StatType::MaxHP,           StatType::MoveSpeed,
                                                 StatType::PhysicalDamage,  StatType::PhysicalDefence,
                                                 StatType::SpellDamage,     StatType::SpellDefence};
  // Reset before the early return, so a response without rankStat does not leave the previous
  // hero's stats in place.
  RuntimeStat.Reset();
  if (!serverData->rankStat) return;
  // Values are matched by position alone. With four values, MaxHP, MoveSpeed, PhysicalDamage and
  // PhysicalDefence are set, and the two spell stats stay as Reset left them.
  const size_t count = std::min(serverData->rankStat->size(), kRankStat.size());
  for (size_t i = 0; i < count; ++i) RuntimeStat.Set(kRankStat[i], static_cast<double>((*serverData->rankStat)[i]));
}
