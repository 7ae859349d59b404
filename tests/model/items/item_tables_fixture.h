#pragma once
// Item, kind, stat and drop tables loaded the way the game loads them: either the sample content as
// the data build wrote it, or a few rows of a test's own imported into table assets.
#include <gtest/gtest.h>

#include <string>

#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"

namespace item_test {

class ItemTablesTest : public table_test::TableLoadTest {
 protected:
  TableManager* tables() { return TableManager::Instance(); }

  // Loads the built sample content; it loads without a warning.
  void LoadSampleContent() {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    platform::LogCapture capture;
    LoadToEnd();
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning) + capture.Count(platform::LogLevel::Error), 0u)
        << (capture.Lines().empty() ? "" : capture.Lines().front().text);
    EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);
  }

  // The constants the item rules read: level caps by grade and ten levels per upgrade step.
  void AddConstants() {
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\n"
                     "equip_max_level_by_grade,Dic_ItemGrade_Int,\"{Normal,20,Superior,30,Rare,50}\"\n"
                     "stone_max_level_by_grade,Dic_ItemGrade_Int,\"{Normal,10}\"\n"
                     "equip_max_level_by_upgrade_step,int,10\n");
  }

  void AddItems(const std::string& rows) {
    content.AddTable("ItemTable", "ItemTableInAsset", "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n" + rows);
  }
  void AddWeapons(const std::string& rows) {
    content.AddTable("WeaponItemTable", "WeaponItemTableInAsset", "id,grade,rank,show,projectile,category,sound\n" + rows);
  }
  void AddArmors(const std::string& rows) {
    content.AddTable("ArmorItemTable", "ArmorItemTableInAsset", "id,grade,rank,show,body_color,body_img\n" + rows);
  }
  void AddUsables(const std::string& rows) {
    content.AddTable("UseableItemTable", "UseableItemTableInAsset",
                     "id,grade,rank,show,use_1,use1_value,ctm,explain,limit_level,category_type\n" + rows);
  }
  void AddDrops(const std::string& rows) {
    content.AddTable("DropTable", "DropTableInAsset", "no,drop,dropItem,prob,minValue,maxValue\n" + rows);
  }
};

}  // namespace item_test
