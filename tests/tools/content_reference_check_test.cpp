#include "tools/content_reference_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "data/table/csv_text.h"
#include "platform/component_types.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// A small content folder that refers cleanly: one weapon with its name text, hero sprite, outline
// mask and icon, a pet paid with it, a town map whose NPC has its skeleton and texts, a window
// template whose images name their sprites, a monster sprite library, the grade marks and the hit
// number glyphs.
class ContentReferenceCheckTest : public ::testing::Test {
 protected:
  ContentReferenceCheckTest()
      : root(test_paths::TempFolder("rpg_refs_", ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root);
    Write("tables/ItemTable.csv",
          "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
          "30501,Weapon,Sword,sword_normal1,item_name_30501,sword_01,icon_sword_01,0,0\n"
          "10001,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_gold,0,0\n");
    Write("tables/PetDataTable.csv",
          "id,name,sort,img,thumbnail,grade,open,price_id,price_value,sound\n"
          "1,pet_name_1,1,pet_puppy,icon_pet_1,1,1,0,0,\n"
          "2,pet_name_2,2,pet_owl,icon_pet_2,3,1,10001,300,\n");
    Write("texts/GameTextTable.csv",
          "key,ko,en\n"
          "item_name_30501,Sword,Sword\n"
          "goods_gold,Gold,Gold\n"
          "pet_name_1,Puppy,Puppy\n"
          "pet_name_2,Owl,Owl\n"
          "npc_name_smith,Smith,Smith\n");
    Write("atlas/new_hero.json",
          R"({"name": "new_hero", "sprites": [{"name": "sword_01"}, {"name": "sword_01_outline_mask"}]})");
    Write("atlas/ui/common.json",
          R"({"name": "ui_common", "sprites": [{"name": "icon_sword_01"}, {"name": "icon_goods_gold"},
              {"name": "icon_pet_1"}, {"name": "icon_pet_2"}, {"name": "grade_mark_normal"}]})");
    Write("atlas/ui/battle.json",
          R"({"name": "ui_battle", "sprites": [{"name": "dmg_font_0"}, {"name": "dmg_font_1"}]})");
    Write("atlas/npc.json", R"({"name": "npc", "sprites": [{"name": "mob_slime"}]})");
    Write("sprite_library/monster_set.json", MonsterSet("mob_slime"));
    Write("templates/prefab/window/shop.json",
          ShopWindow("icon_goods_gold", R"("atlas": "ui_battle", "sprite": "dmg_font_1")"));
    Write("ui_data/item_grade.json", R"({"table": {"keys": [1], "values": ["grade_mark_normal"]}})");
    Write("ui_data/damage_font.json", R"({"preStr": "dmg_font_", "charSet": "0110"})");
    Write("tables/CharacterShadowTable.csv", "id,skin\n1,npc_smith\n2,npc_keeper\n3,npc_nobody\n");
    Write("spine/npc/npc_smith.json", "{}");
    Write("spine/pet/pet_puppy.json", "{}");
    Write("spine/pet/pet_owl.json", "{}");
    Write("maps/map_town.json", TownMap("npc_smith", "npc_name_smith"));
  }
  ~ContentReferenceCheckTest() override { fs::remove_all(root); }

  static std::string TownMap(const std::string& img, const std::string& name, const std::string& extra = "") {
    return R"({"name": "map_town", "children": [{"name": "npcs", "children": [{"name": "npc_a", "components": [
        {"type": "NpcSpawnPosition", "spawnInfo": {"img": ")" +
           img + R"(", "name": ")" + name + "\"" + extra + "}}]}]}]}";
  }

  static std::string MonsterSet(const std::string& sprite) {
    return R"({"list": [{"name": "slime", "categories": [{"name": "body", "labels": [)"
           R"({"name": "idle", "atlas": "npc", "sprite": ")" +
           sprite + R"("}]}]}]})";
  }

  // An image on the common atlas (the default) and one that names its atlas.
  static std::string ShopWindow(const std::string& commonSprite, const std::string& namedAtlas) {
    return R"({"name": "shop", "children": [{"name": "Gold", "components": [{"type": "Image", "sprite": ")" +
           commonSprite + R"("}]}, {"name": "Hit", "components": [{"type": "Image", )" + namedAtlas + "}]}]}";
  }

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }

  bool Check(std::vector<std::string>& messages) {
    return tools::CheckContentReferences(root.string(), messages);
  }

  std::string File(const std::string& path) const { return (root / path).generic_string(); }

  fs::path root;
};

TEST_F(ContentReferenceCheckTest, ContentThatRefersCleanlyPasses) {
  std::vector<std::string> messages;
  EXPECT_TRUE(Check(messages));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ContentReferenceCheckTest, ADanglingReferenceFailsWithItsFileRowAndKey) {
  struct Case {
    const char* file;
    std::string text;
    std::vector<std::string> messages;  // each whole message, after the file it names
    const char* reported = nullptr;     // the file the messages name, when not the one changed
  };
  const Case cases[] = {
      // The pet is paid with item 2, which no item row has.
      {"tables/PetDataTable.csv",
       "id,name,sort,img,thumbnail,grade,open,price_id,price_value,sound\n"
       "1,pet_name_1,1,pet_puppy,icon_pet_1,1,1,0,0,\n"
       "2,pet_name_2,2,pet_owl,icon_pet_2,3,1,2,300,\n",
       {":3: error: column price_id: row 2: no ItemTable row \"2\""}},
      // The weapon's name has no text.
      {"tables/ItemTable.csv",
       "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
       "30501,Weapon,Sword,sword_normal1,item_name_30502,sword_01,icon_sword_01,0,0\n"
       "10001,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_gold,0,0\n",
       {":2: error: column name: row 30501: no text key \"item_name_30502\""}},
      // The weapon's hero image is not in the hero atlas, nor the outline mask made from its name.
      {"tables/ItemTable.csv",
       "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
       "30501,Weapon,Sword,sword_normal1,item_name_30501,sword_12,icon_sword_01,0,0\n"
       "10001,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_gold,0,0\n",
       {":2: error: column img: row 30501: no sprite of atlas/new_hero \"sword_12\"",
        ":2: error: column img: row 30501: no sprite of atlas/new_hero \"sword_12_outline_mask\""}},
      // Only the mask is missing.
      {"atlas/new_hero.json", R"({"name": "new_hero", "sprites": [{"name": "sword_01"}]})",
       {":2: error: column img: row 30501: no sprite of atlas/new_hero \"sword_01_outline_mask\""},
       "tables/ItemTable.csv"},
      // The gold's icon is not in the common UI atlas.
      {"tables/ItemTable.csv",
       "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
       "30501,Weapon,Sword,sword_normal1,item_name_30501,sword_01,icon_sword_01,0,0\n"
       "10001,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_silver,0,0\n",
       {":3: error: column icon: row 10001: no sprite of atlas/ui/common \"icon_goods_silver\""}},
      // Images that name no atlas look in the common one: a missing icon, and a glyph only the
      // battle atlas has; then an image whose named atlas lacks its sprite.
      {"templates/prefab/window/shop.json", ShopWindow("icon_goods_silver", R"("sprite": "dmg_font_1")"),
       {": error: node shop/Gold: Image.sprite: no sprite of atlas ui_common \"icon_goods_silver\"",
        ": error: node shop/Hit: Image.sprite: no sprite of atlas ui_common \"dmg_font_1\""}},
      {"templates/prefab/window/shop.json",
       ShopWindow("icon_goods_gold", R"("atlas": "ui_battle", "sprite": "dmg_font_2")"),
       {": error: node shop/Hit: Image.sprite: no sprite of atlas ui_battle \"dmg_font_2\""}},
      // An image names its atlas by the atlas's own name, not by its address.
      {"templates/prefab/window/shop.json",
       ShopWindow("icon_goods_gold", R"("atlas": "atlas/ui/battle", "sprite": "dmg_font_1")"),
       {": error: node shop/Hit: Image.sprite: no sprite of atlas/ui/battle \"dmg_font_1\""}},
      // A map's ground names a sprite of the map atlas.
      {"maps/map_town.json",
       R"({"name": "map_town", "children": [{"name": "ground", "components": [)"
       R"({"type": "SpriteRenderer", "sprite": "map_ground_snow"}]}]})",
       {": error: node map_town/ground: SpriteRenderer.sprite: no sprite of atlas/map \"map_ground_snow\""}},
      // A library label whose atlas lacks its sprite.
      {"sprite_library/monster_set.json", MonsterSet("mob_wolf"),
       {": error: label slime/body/idle: no sprite of atlas npc \"mob_wolf\""}},
      // A grade mark, and a hit-number glyph named by its prefix and character.
      {"ui_data/item_grade.json", R"({"table": {"keys": [1, 2], "values": ["grade_mark_normal", "grade_mark_rare"]}})",
       {": error: field table.values[]: no sprite of atlas/ui/common \"grade_mark_rare\""}},
      {"ui_data/damage_font.json", R"({"preStr": "dmg_font_", "charSet": "01-1"})",
       {": error: field charSet: no sprite of atlas/ui/battle \"dmg_font_-\""}},
      // The NPC's skeleton address is made from its look: "spine/npc/" + img.
      {"maps/map_town.json", TownMap("npc_keeper", "npc_name_smith"),
       {": error: node map_town/npcs/npc_a: NpcSpawnPosition.spawnInfo.img: no skeleton \"spine/npc/npc_keeper\""}},
      {"maps/map_town.json", TownMap("npc_smith", "npc_name_keeper"),
       {": error: node map_town/npcs/npc_a: NpcSpawnPosition.spawnInfo.name: no text key \"npc_name_keeper\""}},
  };
  for (const Case& c : cases) {
    std::string before;
    {
      std::ifstream in(root / c.file, std::ios::binary);
      before.assign(std::istreambuf_iterator<char>(in), {});
    }
    Write(c.file, c.text);
    std::vector<std::string> messages;
    EXPECT_FALSE(Check(messages)) << c.file;
    std::vector<std::string> expected;
    for (const std::string& message : c.messages)
      expected.push_back(File(c.reported != nullptr ? c.reported : c.file) + message);
    EXPECT_EQ(messages, expected) << c.file;
    Write(c.file, before);
  }
}

TEST_F(ContentReferenceCheckTest, WhatARowNamesOnlyForSomeKindsIsCheckedOnlyThere) {
  // Goods are no hero look: their img names no hero sprite.
  Write("tables/ItemTable.csv",
        "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
        "10001,Goods,Goods,Gold,goods_gold,no_such_sprite,icon_goods_gold,0,0\n");
  // "null" reads as the empty text, and 0 as no row.
  Write("tables/PetDataTable.csv", "id,name,price_id,sound\n1,pet_name_1,0,null\n2,null,10001,\n");
  // An NPC with a skeleton address of its own names none from its look; an empty one names none.
  Write("maps/map_town.json", TownMap("npc_nobody", "npc_name_smith", R"(, "spineDataAddress": "")"));
  // Outside a map a sprite renderer's sprite is bound by whoever places it: no atlas is known.
  Write("templates/prefab/fx.json",
        R"({"name": "fx", "components": [{"type": "SpriteRenderer", "sprite": "fx_spark"}]})");
  std::vector<std::string> messages;
  EXPECT_TRUE(Check(messages));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ContentReferenceCheckTest, AMissableKindWarnsOncePerFileWithEachKeyOnce) {
  Write("tables/PetDataTable.csv",
        "id,name,img\n1,pet_name_1,pet_puppy\n2,pet_name_2,pet_cat\n3,pet_name_1,pet_cat\n4,pet_name_2,pet_fox\n");
  const std::vector<tools::ColumnReference> columns = {
      {"PetDataTable", "img", {tools::ReferenceKind::Skeleton, nullptr, nullptr,
                               [](std::string_view name) { return "spine/pet/" + std::string(name); }},
       tools::ReferenceSeverity::Warning},
      {"PetDataTable", "name", {tools::ReferenceKind::Text}},
  };
  std::vector<std::string> messages;
  EXPECT_TRUE(tools::CheckContentReferences(root.string(), columns, {}, messages));
  EXPECT_EQ(messages, std::vector<std::string>{File("tables/PetDataTable.csv") +
                                               ":3: warning: no skeleton for \"spine/pet/pet_cat\" (column img), "
                                               "\"spine/pet/pet_fox\" (column img)"});
}

TEST_F(ContentReferenceCheckTest, NumberedColumnsAndProductListsAreRead) {
  Write("tables/SelectBoxTable.csv", "id,item_1,item_2,item_10\n22101,30501,0,30599\n");
  Write("tables/ShopTable.csv", "id,product\nbox,\"[item,10001,5][wealth,Gold,100][item,20001,1]\"\n");
  std::vector<std::string> messages;
  EXPECT_FALSE(Check(messages));
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                File("tables/SelectBoxTable.csv") + ":2: error: column item_10: row 22101: no ItemTable row \"30599\"",
                File("tables/ShopTable.csv") + ":2: error: column product: row box: no ItemTable row \"20001\""}));
}

// A declaration that names no column of its table would check nothing: every declared column is
// one of the sample table's, and every declared table and key column exists.
TEST(ContentReferencesTest, EveryDeclaredColumnIsAColumnOfTheSampleContent) {
  const auto header = [](const std::string& table) {
    std::ifstream in(test_paths::SourceDir() + "/content/tables/" + table + ".csv", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> cells;
    const std::vector<std::string_view> lines = csv_text::SplitLines(text);
    if (!lines.empty())
      for (std::string_view cell : csv_text::SplitCells(lines[0])) cells.push_back(csv_text::Unquote(cell));
    return cells;
  };
  for (const tools::ColumnReference& reference : tools::ColumnReferences()) {
    const std::vector<std::string> columns = header(reference.table);
    ASSERT_FALSE(columns.empty()) << reference.table;
    bool found = false;
    for (const std::string& column : columns) found = found || tools::ColumnMatches(reference.column, column);
    EXPECT_TRUE(found) << reference.table << "." << reference.column;
    if (reference.whenColumn != nullptr) {
      EXPECT_NE(std::find(columns.begin(), columns.end(), reference.whenColumn), columns.end()) << reference.table;
    }
    if (reference.target.kind == tools::ReferenceKind::Row) {
      const std::vector<std::string> target = header(reference.target.scope);
      ASSERT_FALSE(target.empty()) << reference.target.scope;
      if (reference.target.keyColumn != nullptr) {
        EXPECT_NE(std::find(target.begin(), target.end(), reference.target.keyColumn), target.end())
            << reference.target.scope << "." << reference.target.keyColumn;
      }
    }
  }
}

// A declared component the game does not know would check nothing.
TEST(ContentReferencesTest, EveryDeclaredComponentIsATemplateType) {
  RegisterContentTypes();
  for (const tools::TemplateReference& reference : tools::TemplateReferences())
    EXPECT_TRUE(platform::ComponentTypes::Has(reference.component)) << reference.component << "." << reference.field;
}

// A declared field that a mistyped path makes read nothing would check nothing: alone with an
// empty atlas folder, each field of the sample asset reports the names it holds as missing.
TEST(ContentReferencesTest, EveryDeclaredDataAssetFieldNamesSpritesInTheSampleContent) {
  const fs::path root = test_paths::TempFolder("rpg_refs_", "data_assets");
  for (const tools::DataAssetReference& reference : tools::DataAssetReferences()) {
    fs::remove_all(root);
    const fs::path asset = fs::path(reference.asset).replace_extension(".json");
    fs::create_directories((root / asset).parent_path());
    fs::copy_file(fs::path(test_paths::SourceDir()) / "content" / asset, root / asset);
    std::vector<std::string> messages;
    tools::CheckContentReferences(root.string(), {}, {}, {reference}, messages);
    EXPECT_FALSE(messages.empty()) << reference.asset << " " << reference.field;
  }
  fs::remove_all(root);
}

}  // namespace
