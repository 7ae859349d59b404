/*
 * Gives item-name labels the font material of their grade. OnEnable builds a table from grade to
 * list position, and lookups go through it, so it must run again after the list changes.
 */
#include "model/items/item_font_material_set.h"

#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "platform/ui/label.h"

void ItemFontMaterialSet::OnEnable() {
  materialTable.clear();
  materialTable.reserve(materials.size());
  for (size_t i = 0; i < materials.size(); ++i) materialTable.try_emplace(materials[i].grade, i);
}

const platform::FontMaterial* ItemFontMaterialSet::operator[](ItemGrade grade) const {
  const auto it = materialTable.find(grade);
  // The position is checked against the list too, which may have shrunk since the table was built.
  if (it == materialTable.end() || it->second >= materials.size()) return nullptr;
  return &materials[it->second].material;
}

void ItemFontMaterialSet::SetItemNameLabel(platform::Label* label, const Item::ItemData* item) const {
  if (label == nullptr) return;
  const Item::ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  if (row == nullptr) {
    label->SetText("");
    return;
  }
  label->SetFontMaterial((*this)[row->Grade()]);
  label->SetText(StringManager::Instance()->GetText(row->name));
}
