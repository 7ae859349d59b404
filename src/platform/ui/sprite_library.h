#pragma once
// A sprite library of the content: sprites by category and label, each naming the atlas and the
// sprite it shows (a monster's parts swapped by label).
//   {"name": "slime", "categories": [{"name": "body", "labels": [{"name": "idle",
//     "atlas": "npc", "sprite": "slime_idle"}]}]}
#include <string>
#include <vector>

#include "platform/asset.h"

namespace platform {

class SpriteLibraryAsset : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "SpriteLibraryAsset";

  struct Entry {
    std::string category;
    std::string label;
    std::string atlasName;
    std::string spriteName;
  };

  const std::vector<Entry>& entries() const { return entries_; }
  // The entry of that category and label, or nullptr.
  const Entry* Find(const std::string& category, const std::string& label) const;
  void AddEntry(Entry entry) { entries_.push_back(std::move(entry)); }

  void ReadAsset(const AssetJson& json) override;
  std::string WriteAssetText() override;

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
