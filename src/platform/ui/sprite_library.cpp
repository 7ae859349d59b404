/*
 * Keeps a flat list of entries and converts it to and from the nested categories and labels of the
 * JSON. Reading copies the category name into each of its labels' entries, and writing groups them
 * again. A category without labels makes no entry, so it is not written back.
 */
#include "platform/ui/sprite_library.h"

#include "platform/asset_json_read.h"

namespace platform {

// Compares both texts exactly, in list order; the first of any duplicates is returned.
const SpriteLibraryAsset::Entry* SpriteLibraryAsset::Find(const std::string& category, const std::string& label) const {
  for (const Entry& entry : entries_)
    if (entry.category == category && entry.label == label) return &entry;
  return nullptr;
}

void SpriteLibraryAsset::ReadAsset(const AssetJson& json) {
  if (!json.is_object()) throw AssetFormatError("sprite library: not an object");
  if (json.contains("name")) SetName(RequiredText(json, "name", "sprite library"));
  entries_.clear();
  const std::string what = "sprite library " + name();
  for (const AssetJson& category : OptionalList(json, "categories", what)) {
    const std::string categoryName = RequiredText(category, "name", what + ": a category");
    for (const AssetJson& label : OptionalList(category, "labels", what)) {
      const std::string where = what + ": category " + categoryName;
      entries_.push_back({categoryName, RequiredText(label, "name", where), RequiredText(label, "atlas", where),
                          RequiredText(label, "sprite", where)});
    }
  }
}

std::string SpriteLibraryAsset::WriteAssetText() {
  AssetJson categories = AssetJson::array();
  for (const Entry& entry : entries_) {
    // Only neighbours are grouped: body, body, head gives two categories, while body, head, body
    // gives three. Either way the entries read back in the same order.
    if (categories.empty() || categories.back()["name"] != entry.category)
      categories.push_back({{"name", entry.category}, {"labels", AssetJson::array()}});
    categories.back()["labels"].push_back({{"name", entry.label}, {"atlas", entry.atlasName}, {"sprite", entry.spriteName}});
  }
  return AssetJson{{"name", name()}, {"categories", categories}}.dump();
}

}  // namespace platform
