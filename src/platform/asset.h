#pragma once
// An asset of the content: an object made by its registered type name and filled from its JSON.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_asset.h"

namespace platform {

class Asset {
 public:
  virtual ~Asset() = default;

  // The name the asset was loaded under (its address).
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Fills the asset from its stored JSON; throws on a value of the wrong shape.
  virtual void ReadAsset(const AssetJson& json) = 0;
  // Fills the asset from its stored text; JSON unless the type stores another form.
  virtual void ReadAssetText(std::string_view text) { ReadAsset(ParseAssetText(text)); }
  // The stored text of the asset.
  virtual std::string WriteAssetText() = 0;

 private:
  std::string name_;
};

// A data asset whose stored form is the fields that T lists (AssetFields()), read with the
// serialisation hooks:  class GameConfig : public platform::DataAssetOf<GameConfig> { ... };
template <class T>
class DataAssetOf : public Asset {
 public:
  void ReadAsset(const AssetJson& json) override { FromAssetJson(json, static_cast<T&>(*this)); }
  std::string WriteAssetText() override { return WriteDataAsset(static_cast<T&>(*this)); }
};

// Asset types by the name the catalogue stores with each asset.
class AssetTypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Asset>()>;

  // Adds or replaces a type.
  static void Register(std::string typeName, Factory factory);
  template <class T>
  static void Register(std::string typeName) {
    Register(std::move(typeName), [] { return std::unique_ptr<Asset>(std::make_unique<T>()); });
  }
  static bool Has(std::string_view typeName);
  // A new asset of the type, or null for an unknown name.
  static std::unique_ptr<Asset> Create(std::string_view typeName);
  // Registered names, sorted.
  static std::vector<std::string> Names();
};

}  // namespace platform
