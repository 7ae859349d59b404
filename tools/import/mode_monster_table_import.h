#pragma once
// The import of a dungeon mode's monster table, for the modes' importers to register: the rows as
// the CSV gives them, then each row takes its UI image as its look and is keyed again.
#include "data/mode_monster_table.h"
#include "data/table/row_import.h"
#include "platform/text_asset.h"

namespace mode_monster_import {

template <class TAsset>
void ImportMonsterRows(TAsset& asset, const platform::TextAsset* textAsset) {
  row_import::ImportRows(asset, textAsset);
  for (auto& entry : asset.list) {
    if (!entry.d) continue;
    entry.d->img = entry.d->mob_img;
    entry.c = asset.MakeCheckKey(*entry.d);
  }
}

}  // namespace mode_monster_import
