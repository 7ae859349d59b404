#pragma once
// The item-name font set: the font material of each item grade, for labels that show item names in
// their grade's look.
#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "platform/data_asset.h"
#include "platform/ui/font_material.h"

namespace platform {
class Label;
}
namespace Item {
class ItemData;
}

class ItemFontMaterialSet : public platform::DataAssetOf<ItemFontMaterialSet>,
                            public platform::ISerializationCallbackReceiver {
 public:
  static constexpr const char* TYPE_NAME = "ItemFontMaterialSet";

  struct GradeMaterial {
    ItemGrade grade = ItemGrade::None;
    platform::FontMaterial material;

    template <class Self = GradeMaterial>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("grade", &Self::grade),
                             platform::Field("material", &Self::material));
    }
  };

  std::vector<GradeMaterial> materials;
  // Grade -> position in materials. Positions rather than pointers, so a copied set never points
  // into the list of the set it was copied from.
  std::unordered_map<ItemGrade, size_t> materialTable;

  // Rebuilds the table from the list in order; a grade listed twice keeps its first material.
  void OnEnable();

  // The grade's material, or nullptr. The set owns it: labels given it must not outlive the set
  // (or a change of its list).
  const platform::FontMaterial* operator[](ItemGrade grade) const;

  // Nothing without a label. Without an item or its row the text is emptied; otherwise the label
  // gets this set's material of the row's grade and the row's localised name.
  void SetItemNameLabel(platform::Label* label, const Item::ItemData* item) const;

  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override { OnEnable(); }

  template <class Self = ItemFontMaterialSet>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("materials", &Self::materials));
  }
};
