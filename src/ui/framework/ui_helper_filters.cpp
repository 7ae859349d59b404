// UIHelper's sub-type filter lists of the inventory.
#include <map>
#include <utility>

#include "core/log_util.h"
#include "core/string_manager.h"
#include "platform/enum_names.h"
#include "ui/framework/ui_helper.h"

namespace {

// The two lists run in parallel: the name at an index belongs to the sub type at the same index,
// so both must be filled and reordered together.
struct FilterList {
  std::vector<std::string> names;
  std::vector<SubType> values;
};

// A std::map keeps its elements in place when others are added, so references to one type's lists
// survive the building of another's.
std::map<ItemType, FilterList>& Filters() {
  static std::map<ItemType, FilterList> filters;
  return filters;
}

// The entries of an item type's filter, in the order the filter shows them; each name is the text
// key of its entry.
std::vector<std::pair<const char*, SubType>> FilterEntries(ItemType type) {
  using enum SubType;
  // Both enums have names such as Weapon and Armor. Unqualified names in the entries are sub types
  // through the using declaration, which is why the cases spell out ItemType. Each list begins
  // with "all" paired with None, so index 0 is the unfiltered choice, and a type without a case
  // gets that entry alone.
  switch (type) {
    case ItemType::Weapon:
      return {{"all", None},     {"sword", Sword},       {"axe", Axe},         {"dagger", Dagger}, {"polearm", Polearm},
              {"mace", Mace},    {"scythe", Scythe},     {"bow", Bow},         {"crossbow", Crossbow},
              {"handgun", Handgun}, {"gun", Gun},        {"staff", Staff},     {"wand", Wand}};
    case ItemType::SubWeapon:
      return {{"all", None},         {"sword", Sword},     {"axe", Axe},         {"dagger", Dagger},
              {"mace", Mace},        {"crossbow", Crossbow}, {"handgun", Handgun}, {"wand", Wand},
              {"shield", Shield},    {"holster", Holster}, {"quiver", Quiver},   {"sorcery", Sorcery},
              {"witchcraft", Witchcraft}};
    case ItemType::Armor:
      return {{"all", None},     {"steel", Steel},   {"metal", Metal}, {"fabric", Fabric},
              {"wool", Wool},    {"leather", Leather}, {"silk", Silk}};
    case ItemType::Accessory:
      return {{"all", None},         {"ring", Ring},         {"orb", Orb},
              {"earring", Earring},  {"bracelet", Bracelet}, {"necklace", Necklace}};
    case ItemType::Boot: return {{"all", None}, {"boot", Boot}};
    case ItemType::Usable:
      return {{"all", None},        {"scroll", Scroll}, {"posion", Posion},       {"weapon", Weapon},
              {"sub_wpn", Sub_wpn}, {"armor", Armor},   {"accessory", Accessory}, {"buff", Buff},
              {"chest", Chest}};
    default: return {{"all", None}};
  }
}

// Built once per type; the names are fixed in the language active then.
const FilterList* CreateSubTypeOptions(ItemType type) {
  auto& filters = Filters();
  auto it = filters.find(type);
  if (it != filters.end()) return &it->second;
  FilterList list;
  for (const auto& [key, value] : FilterEntries(type)) {
    list.names.push_back(StringManager::Instance()->GetText(key));
    list.values.push_back(value);
  }
  if (list.names.empty()) {
    LogUtil::LogError("create fail sub type option filter list! [" + platform::EnumToString(type) + "]");
    return nullptr;
  }
  // The address is taken from the stored element, since the local list has been moved from and
  // ends with this call.
  return &filters.emplace(type, std::move(list)).first->second;
}

// The getters return references, so their failure path needs empty lists that outlive the call.
const std::vector<std::string> kNoNames;
const std::vector<SubType> kNoValues;

}  // namespace

// The sub types are copied into the caller's list, replacing what it held, while the names are
// returned as a reference into the cache. A caller that keeps the names beyond ResetCaches must
// copy them.
const std::vector<std::string>& UIHelper::GetSubTypeOptions(ItemType mainType, std::vector<SubType>& subTypeList) {
  const FilterList* list = CreateSubTypeOptions(mainType);
  if (list == nullptr) {
    subTypeList.clear();
    return kNoNames;
  }
  subTypeList = list->values;
  return list->names;
}

// The mirror of GetSubTypeOptions: here the names are copied out and the sub types are the
// reference into the cache.
const std::vector<SubType>& UIHelper::GetSubTypeOptionEnums(ItemType mainType, std::vector<std::string>& names) {
  const FilterList* list = CreateSubTypeOptions(mainType);
  if (list == nullptr) {
    names.clear();
    return kNoValues;
  }
  names = list->names;
  return list->values;
}

// Ends the life of every list reference the getters gave out from the cache. The next request
// builds its list again with the texts of the language active then.
void UIHelper::ResetFilterCaches() { Filters().clear(); }
