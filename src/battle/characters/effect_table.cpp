/*
 * Turns effect rows into the names and addresses their resources are loaded by. A weapon row
 * derives its sprite names on first use, then its sprites from those names, and keeps both lists.
 * Loading the effect table numbers the distinct skeleton sets and fills the address cache, both of
 * which are static and so shared by all tables of this type. The asset class supplies row keys and
 * a one-line text form of a row.
 */
#include "battle/characters/effect_table.h"

#include "resources/resource_manager.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table/table_types.h"

// The braces give a starting bucket count, not an element: both maps begin empty.
std::unordered_map<std::string, int> Game::Effect::EffectTable::nameToObjectIndexTable{SPINE_OBJECT_COUNT};
std::unordered_map<std::string, std::string> Game::Effect::EffectTable::spineAddressTable{SPINE_OBJECT_COUNT};

namespace Game::Effect {

// For "axe_" with endFrame 2 the names are axe_0, axe_1 and axe_2; for "axe_" with endFrame 0
// there is just axe_0. The first call settles the list, so preStr and endFrame must be set before
// it.
const std::vector<std::string>& WeaponEffectInfo::SpriteNames() const {
  if (hasSpriteNames) return spriteNames;
  hasSpriteNames = true;
  if (endFrame == 0 && !preStr.ends_with('_')) {
    spriteNames.push_back(preStr);
  } else {
    for (int frame = 0; frame <= endFrame; ++frame) spriteNames.push_back(preStr + std::to_string(frame));
  }
  return spriteNames;
}

// A missing sprite is stored as null and not skipped, so index i here matches index i of
// SpriteNames. Users must therefore test each entry.
const std::vector<const platform::Sprite*>& WeaponEffectInfo::Sprites() const {
  if (hasSprites) return sprites;
  hasSprites = true;
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  for (const std::string& spriteName : SpriteNames()) {
    // A fallback image standing in for a missing name counts as none.
    const platform::Sprite* sprite = resources != nullptr ? resources->GetHeroSkinSprite(spriteName) : nullptr;
    sprites.push_back(sprite != nullptr && sprite->name == spriteName ? sprite : nullptr);
  }
  return sprites;
}

void EffectTable::OnLoad() {
  TableByStringKey<EffectInfo>::OnLoad();
  // The maps are static, so entries of an earlier load have to go before the new rows are
  // numbered.
  nameToObjectIndexTable.clear();
  for (const auto& entry : Entries()) {
    const std::string& set = entry.row->spineAddress;
    // The map's size before the insert is the next free index: rows naming sets a, b, a give a = 0
    // and b = 1.
    if (!nameToObjectIndexTable.contains(set))
      nameToObjectIndexTable.emplace(set, static_cast<int>(nameToObjectIndexTable.size()));
  }
  spineAddressTable.clear();
  // Called for its side effect of storing the address.
  for (const auto& [set, index] : nameToObjectIndexTable) GetSpineAddressByName(set);
}

// Also accepts a name no row uses. The returned reference survives later insertions, but not the
// clear in OnLoad, so don't hold it across a table load.
const std::string& EffectTable::GetSpineAddressByName(const std::string& name) {
  auto it = spineAddressTable.find(name);
  if (it == spineAddressTable.end()) it = spineAddressTable.emplace(name, SPINE_ADDRESS_ROOT + name).first;
  return it->second;
}

int EffectTable::GetObjectIndex(const std::string& name) {
  if (const auto it = nameToObjectIndexTable.find(name); it != nameToObjectIndexTable.end()) return it->second;
  LogUtil::LogError("not find object index. name [" + name + "]");
  return -1;
}

EffectTableInAsset::~EffectTableInAsset() = default;

int32_t EffectTableInAsset::GetKey(EffectInfo& row) { return RememberedStringKey(keyTable, idGenerator, row.name); }

// The order of the list is the order of the text, so moving an entry changes the result for every
// row.
std::string EffectTableInAsset::GetDataString(EffectInfo& row) {
  const auto text = [](const core::FormatArg& value) { return core::ToText(value); };
  std::string joined;
  joined.reserve(96);
  for (const std::string& field :
       {row.name, text(row.isLoop), text(row.scale), text(row.isWorld), text(row.ignoreRotation),
        std::to_string(static_cast<int32_t>(row.attachType)), text(row.baseAngle), row.baseBone, row.spineAddress}) {
    if (!joined.empty()) joined += ',';
    joined += field;
  }
  return joined;
}

}  // namespace Game::Effect

template class Table<Game::Effect::EffectInfo>;
template class TableByStringKey<Game::Effect::EffectInfo>;
template class TableAsset<Game::Effect::EffectInfo, Game::Effect::EffectTable>;

void RegisterEffectTableTypes() { TableTypes::Add<Game::Effect::EffectTableInAsset>("EffectTableInAsset"); }
