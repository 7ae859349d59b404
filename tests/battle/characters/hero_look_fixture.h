#pragma once
// A few items of every look-bearing kind and a hero who can wear them, for the hero look tests.
#include <gtest/gtest.h>

#include "model/items/item_data.h"
#include "model/items/item_tables_fixture.h"
#include "model/player/hero_data.h"

namespace look_test {

class HeroLookTablesTest : public item_test::ItemTablesTest {
 protected:
  // Weapons 100 (sword), 101 (bow); sub-weapons 102 (shield), 103 (quiver); armour 110 with a hat
  // and a red body and cloth, 111 without a hat, blue, no cloth; 112 a row of another kind.
  void LoadItems() {
    AddItems("100,Weapon,Sword,s,n,sword_a,i,0,0\n101,Weapon,Bow,b,n,bow_a,i,0,0\n"
             "102,SubWeapon,Shield,sh,n,shield_a,i,0,0\n103,SubWeapon,Quiver,q,n,quiver_a,i,0,0\n"
             "110,Armor,Leather,l,n,leather_01,i,0,0\n111,Armor,Silk,k,n,,i,0,0\n112,Weapon,Sword,x,n,cloak_a,i,0,0\n");
    AddWeapons("100,Rare,2,true,,Melee,s\n101,Normal,1,true,arrow,Range,s\n112,Normal,1,true,,Melee,s\n");
    content.AddTable("SubWeaponItemTable", "SubWeaponItemTableInAsset",
                     "id,grade,rank,show,projectile,category,sound\n102,Normal,1,true,,Melee,s\n103,Normal,1,true,,Melee,s\n");
    AddArmors("110,Magic,3,true,red,cloth_leather_09\n111,Normal,1,true,blue,\n");
    LoadToEnd();
  }
  // Wears the item in the slot (0 empties it), at an upgrade step.
  void Wear(HeroData& hero, EquipSlot slot, int32_t itemNo, int32_t upgrade = 0) {
    if (itemNo > 0 && tables()->Get<Item::ItemInfo>(itemNo) != nullptr) {
      Item::ItemData* item = hero.AddItem(itemNo, 1);
      ASSERT_NE(item, nullptr);
      item->upgrade = upgrade;
    }
    hero.equip.Set(slot, itemNo);
  }
};

}  // namespace look_test
