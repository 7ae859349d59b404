#pragma once
// The rows of the visual effects by name, the weapon rows made for thrown weapons, the table that
// indexes the skeleton sets the rows name, and its asset.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "platform/data_asset.h"
#include "battle/characters/effect_attach_type.h"
#include "platform/enum_names.h"

namespace platform {
struct Sprite;
}

namespace Game::Effect {

// A missing anchor reads as the empty text: a string has no null state, so the stored form needs no
// serialisation hooks to say so.
class EffectInfo {
 public:
  static constexpr CSVData CSV_DATA{"EffectTable", "name"};

  virtual ~EffectInfo() = default;

  virtual bool IsWeaponFx() const { return false; }

  std::string name;  // the key, and the clip a skeleton effect plays
  bool isLoop = false;
  float scale = 1.0f;
  bool isWorld = false;
  bool ignoreRotation = false;
  EffectAttachType attachType = EffectAttachType::None;
  float baseAngle = 0.0f;
  std::string baseBone;      // empty: the "main" anchor
  std::string spineAddress;  // the skeleton set
  bool isBg = false;

  template <class Self = EffectInfo>
  static constexpr auto AssetFields() {
    using E = Self;
    using platform::Field;
    return std::make_tuple(Field("name", &E::name), Field("isLoop", &E::isLoop), Field("scale", &E::scale),
                           Field("isWorld", &E::isWorld), Field("ignoreRotation", &E::ignoreRotation),
                           Field("attachType", &E::attachType), Field("baseAngle", &E::baseAngle),
                           Field("baseBone", &E::baseBone), Field("spineAddress", &E::spineAddress),
                           Field("isBg", &E::isBg));
  }
};

// A thrown weapon drawn from hero-skin sprites: one sprite, or numbered frames of a prefix.
class WeaponEffectInfo : public EffectInfo {
 public:
  bool IsWeaponFx() const override { return true; }

  // preStr alone when endFrame is 0 and preStr does not end in "_", else preStr + 0 .. endFrame.
  // Built on first use and kept.
  const std::vector<std::string>& SpriteNames() const;
  // The hero-skin sprites of those names (none for a missing one), looked up once and kept.
  const std::vector<const platform::Sprite*>& Sprites() const;

  float lifeTime = 0.0f;
  std::string preStr;
  int endFrame = 0;

 private:
  mutable std::vector<std::string> spriteNames;
  mutable std::vector<const platform::Sprite*> sprites;
  mutable bool hasSpriteNames = false;
  mutable bool hasSprites = false;
};

class EffectTable : public TableByStringKey<EffectInfo> {
 public:
  using TableByStringKey<EffectInfo>::TableByStringKey;

  static constexpr int SPINE_OBJECT_COUNT = 3;
  static constexpr const char* SPINE_ADDRESS_ROOT = "spine/fx/";

  std::string GetStringKey(const EffectInfo& row) const override { return row.name; }
  // Indexes each distinct skeleton set in row order and refills the set addresses.
  void OnLoad() override;

  // "spine/fx/" + name, made once per name and kept.
  static const std::string& GetSpineAddressByName(const std::string& name);
  // The set's index, or -1 (logged) for a set no row names.
  static int GetObjectIndex(const std::string& name);

  static std::unordered_map<std::string, int> nameToObjectIndexTable;
  static std::unordered_map<std::string, std::string> spineAddressTable;
};

class EffectTableInAsset : public TableAsset<EffectInfo, EffectTable> {
 public:
  ~EffectTableInAsset() override;
  std::unique_ptr<EffectTable> CreateTable(int capacity) override { return std::make_unique<EffectTable>(capacity); }
  // The id remembered for the row's name, else a new one from the name, remembered.
  int32_t GetKey(EffectInfo& row) override;
  std::string GetAssetKey(EffectInfo& row) override { return row.name; }
  // Nine values joined by ",": every column but isBg, attachType as its number.
  std::string GetDataString(EffectInfo& row) override;

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

}  // namespace Game::Effect

extern template class Table<Game::Effect::EffectInfo>;
extern template class TableByStringKey<Game::Effect::EffectInfo>;
extern template class TableAsset<Game::Effect::EffectInfo, Game::Effect::EffectTable>;
