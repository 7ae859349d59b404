#pragma once
// A data asset holding a list of assets of one kind, found by key once the set is enabled. Entries
// are stored inside the set's own JSON: {"list": [{...entry...}, ...]}, each read by T.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/asset.h"
#include "platform/data_asset.h"
#include "platform/ui/sprite_library.h"
#include "platform/animation/skeleton_data.h"

template <class T>
class AssetSet : public platform::Asset {
 public:
  // The entry of that key, or nullptr (also before the table is built).
  T* operator[](const std::string& key) const {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
  }

  // The entry's asset name.
  virtual std::string GetKey(const T& entry) const { return entry.name(); }

  // Builds the table from the list; a key already present is logged and keeps the first entry.
  virtual void OnEnable() {
    table.clear();
    table.reserve(list.size());
    for (const std::unique_ptr<T>& entry : list) {
      if (!entry) continue;  // an entry lost from the content
      const std::string key = GetKey(*entry);
      if (!table.try_emplace(key, entry.get()).second)
        LogUtil::LogError(core::TypeNameOf(typeid(*this)) +
                          " 테이블 등록에 실패하였습니다. 중복된 키가 있는지 확인해 주세요. key :" + entry->name());
    }
  }

  // Reads the list and enables the set, as the content enables a data asset when it loads.
  void ReadAsset(const platform::AssetJson& json) override {
    list.clear();
    if (json.is_object() && json.contains("list")) {
      if (!json["list"].is_array()) throw platform::AssetFormatError("asset set: \"list\" is not a list");
      for (const platform::AssetJson& item : json["list"]) {
        if (item.is_null()) {
          list.push_back(nullptr);
          continue;
        }
        auto entry = std::make_unique<T>();
        entry->ReadAsset(item);
        if (item.is_object() && item.contains("name") && item["name"].is_string())
          entry->SetName(item["name"].template get<std::string>());
        list.push_back(std::move(entry));
      }
    }
    OnEnable();
  }

  std::string WriteAssetText() override {
    platform::AssetJson items = platform::AssetJson::array();
    for (const std::unique_ptr<T>& entry : list)
      items.push_back(entry ? platform::ParseAssetText(entry->WriteAssetText()) : platform::AssetJson());
    return platform::AssetJson{{"list", items}}.dump();
  }

  std::vector<std::unique_ptr<T>> list;
  std::unordered_map<std::string, T*> table;
};

// The sprite libraries of the monsters, by library name.
class MonsterSpriteLibrarySet : public AssetSet<platform::SpriteLibraryAsset> {
 public:
  static constexpr const char* TYPE_NAME = "MonsterSpriteLibrarySet";
};

// Skeleton data assets by their own names.
class SpineDataSet : public AssetSet<platform::SkeletonDataAsset> {
 public:
  static constexpr const char* TYPE_NAME = "SpineDataSet";
  std::string GetKey(const platform::SkeletonDataAsset& entry) const override { return entry.assetName(); }
};
