/*
 * Runs the content build over small source folders and checks what it writes and what it reports.
 * A fixture lays out a source and an output folder inside the test's own content folder; a test
 * then writes its sources, calls the build, and looks at the result's flag, counts and messages
 * beside the files on disk. Source files and output both outlast a build within one test, so a
 * second build sees what the first left, and some tests rely on that while others clear it.
 * Failures are matched by file, line and reason, and by the absence of new output.
 */
#include "tools/data_build.h"

#include <gtest/gtest.h>

#include "test_paths.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/constant_data.h"
#include "data/table_test_support.h"
#include "platform/audio/audio_clip.h"

namespace {

namespace fs = std::filesystem;

// Starts with an empty CSV for the tables but none for the constants, so a test that expects a
// successful build must write ConstantDataTable first.
class DataBuildTest : public table_test::TableLoadTest {
 protected:
  DataBuildTest() {
    root = content.path() + "/build";
    source = root + "/content";
    out = root + "/out";
    // Must come before any WriteCsv, since opening a stream does not make missing folders. The
    // output folder is left for the build to make.
    fs::create_directories(source + "/tables");
    // Every table needs its CSV: the tables these tests do not look at get an empty one.
    for (const std::string& typeName : TableAssetTypeNames()) {
      // The type name carries a suffix that its CSV name, ConstantDataTable, does not.
      // EveryTableNeedsItsCsv depends on this file staying absent.
      if (typeName == "ConstantDataTableInAsset") continue;
      std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
      // The asset is made only to ask for its CSV name and is dropped at the end of the pass, so
      // the name is copied out. An asset that is not a table gives a null cast and is passed over.
      // The text is a lone newline rather than nothing, because a header without its line end is
      // refused.
      if (auto* table = dynamic_cast<ITableAsset*>(asset.get())) WriteCsv(std::string(table->CsvAddress()), "\n");
    }
  }

  // Replaces the table's whole text on each call. Binary mode keeps \r\n and the raw Latin-1 byte
  // as the tests spell them, and the temporary stream closes at the end of the statement, so the
  // text is on disk before Build reads it.
  void WriteCsv(const std::string& name, const std::string& text) {
    std::ofstream(source + "/tables/" + name + ".csv", std::ios::binary) << text;
  }

  tools::DataBuildResult Build() { return tools::RunDataBuild({source, out}); }

  // Matches by substring, so an expected text may stop before details such as a list of columns.
  // With no messages it returns false.
  static bool AnyMessage(const tools::DataBuildResult& result, const std::string& part) {
    for (const std::string& message : result.messages)
      if (message.find(part) != std::string::npos) return true;
    return false;
  }

  // Lies under the content folder, which lets tests read files back with content.Read and a path
  // starting with "build/".
  std::string root;
  std::string source;
  std::string out;
};

TEST_F(DataBuildTest, RoundTripFromCsvToLookup) {
  // Covers both line ends and quoting: the lines end in \r\n, and two cells hold commas that must
  // not split them.
  WriteCsv("ConstantDataTable",
           "id,value_type,value\r\n"
           "rebirth_gem_price,int,75\r\n"
           "tooltip_time,float,2.5\r\n"
           "photon_chat_region,string,\"eu, west\"\r\n"
           "equip_max_level_by_grade,Dic_ItemGrade_Int,\"{Rare,50,Legend2,100}\"\r\n");
  const tools::DataBuildResult result = Build();
  // The guard matters: messages may be empty, and indexing an empty vector is undefined.
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages[0]);
  EXPECT_EQ(result.tables, TableAssetTypeNames().size());
  // The constants, then the five lines that an empty pet candy sheet and an empty gold value sheet
  // each still make.
  EXPECT_EQ(result.rows, 4u + 5u + 5u);
  EXPECT_TRUE(fs::exists(out + "/catalog.json"));

  // From here the game's own loader reads the build's output. The capture has to exist before
  // LoadToEnd, or warnings logged while loading would go uncounted.
  platform::Assets::SetContentFolder(out);
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning) + capture.Count(platform::LogLevel::Error), 0u);
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
  EXPECT_EQ(ConstantDataTable::RebirthGemPrice(), 75);
  EXPECT_EQ(ConstantDataTable::TooltipTime(), 2.5f);
  EXPECT_EQ(ConstantDataTable::PhotonChatRegion(), "eu, west");
  // The cell {Rare,50,Legend2,100} is read as key and value pairs, so Legend2 gives 100. Normal is
  // not among the keys and gives 0.
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Weapon, ItemGrade::Legend2), 100);
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Armor, ItemGrade::Normal), 0);
}

TEST_F(DataBuildTest, ProblemsFailTheBuildWithTheirPlaceAndWriteNothing) {
  struct Case {
    const char* csv;
    const char* expected;  // part of one message
  };
  const Case cases[] = {
      {"id,value_type,value\na,int,12x\n", "ConstantDataTable.csv:2: error: column value: convert error. id : a"},
      {"id,value_type,value,note\na,int,1,x\n", "ConstantDataTable.csv:1: error: column note: "},
      {"id,value_type,value\na,int,1\nb,int,2\na,int,3\n", "ConstantDataTable.csv:4: error: column id: duplicate key a (first on line 2)"},
      {"id,value_type,value\na,int\n", "ConstantDataTable.csv:2: error: the line has 2 cells"},
      {"id,value_type,value", "ConstantDataTable.csv: error: the text needs a header line"},
      {"id,value_type,value\na,Dic_ItemGrade_Int,\"{Rare,1,Rare,2}\"\n", "ConstantDataTable.csv:2: error: column value: convert error. id : a error : the key Rare is given twice"},
      // A cell that is not UTF-8 (Latin-1 here) cannot be stored as JSON: named at its line.
      {"id,value_type,value\na,int,1\nb,string,caf\xe9\n", "ConstantDataTable.csv:3: error: not UTF-8: byte 13 of the line"},
  };
  for (const Case& c : cases) {
    WriteCsv("ConstantDataTable", c.csv);
    const tools::DataBuildResult result = Build();
    EXPECT_FALSE(result.ok) << c.csv;
    EXPECT_TRUE(AnyMessage(result, c.expected)) << c.csv << "\n" << (result.messages.empty() ? "(none)" : result.messages[0]);
    // The cases share one output folder and none succeeds, so a file written by any earlier case
    // would show up here as well.
    EXPECT_FALSE(fs::exists(out + "/catalog.json")) << c.csv;
    EXPECT_FALSE(fs::exists(out + "/tables/ConstantDataTable.json")) << c.csv;
  }
}

TEST_F(DataBuildTest, AFailedBuildLeavesThePreviousOutputWhole) {
  WriteCsv("ConstantDataTable", "id,value_type,value\na,int,1\n");
  ASSERT_TRUE(Build().ok);
  const std::string before = content.Read("build/out/tables/ConstantDataTable.json");
  // "one" is no int, so this build fails after a good one has filled the output folder.
  WriteCsv("ConstantDataTable", "id,value_type,value\na,int,one\n");
  EXPECT_FALSE(Build().ok);
  EXPECT_EQ(content.Read("build/out/tables/ConstantDataTable.json"), before);
  // Walks subfolders too, so a temporary file left beside a table is caught as well as one at the
  // top.
  for (const auto& entry : fs::recursive_directory_iterator(out))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(DataBuildTest, EveryTableNeedsItsCsv) {
  const tools::DataBuildResult result = Build();
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(AnyMessage(result, "error: the table ConstantDataTableInAsset has no CSV here"));
}

TEST_F(DataBuildTest, SoundClipsAreWrittenAtTheirLengthAndCatalogued) {
  WriteCsv("ConstantDataTable", "id,value_type,value\n");
  fs::create_directories(source + "/sounds");
  std::ofstream(source + "/sounds/clips.csv", std::ios::binary) << "address,seconds\nsound/sfx/hit1,0.25\nsound/bgm/town,3\n";
  const tools::DataBuildResult result = Build();
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages[0]);
  std::ifstream in(out + "/sound/sfx/hit1.wav", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  platform::AudioClip clip;
  clip.ReadAssetText(bytes);
  EXPECT_NEAR(clip.length(), 0.25, 1e-3);
  std::ifstream catalog(out + "/" + platform::Assets::CATALOG_FILE);
  const std::string listed((std::istreambuf_iterator<char>(catalog)), {});
  bool catalogued = false;
  // Held by value on purpose: the parsed document is a temporary, and looping over a reference
  // into it would leave the loop reading freed memory.
  const nlohmann::json assets = nlohmann::json::parse(listed)["assets"];
  for (const auto& asset : assets)
    catalogued |= asset["address"] == "sound/bgm/town" && asset["path"] == "sound/bgm/town.wav" && asset["type"] == "AudioClip";
  EXPECT_TRUE(catalogued) << listed;

  // A bad line fails the build with its place and writes nothing new.
  const struct {
    const char* line;
    const char* message;
  } bad[] = {{"../outside,1", "clips.csv:2: error: the address \"../outside\" is not a plain relative name"},
             {"sound/sfx/x,-1", "clips.csv:2: error: the length of sound/sfx/x is not a number"},
             {"sound/sfx/x,abc", "clips.csv:2: error: the length of sound/sfx/x is not a number"},
             {"sound/sfx/x,1\nsound/sfx/x,2", "clips.csv:3: error: the address sound/sfx/x is listed twice"}};
  for (const auto& c : bad) {
    std::ofstream(source + "/sounds/clips.csv", std::ios::binary | std::ios::trunc) << "address,seconds\n" << c.line << "\n";
    const tools::DataBuildResult failed = Build();
    EXPECT_FALSE(failed.ok) << c.line;
    EXPECT_TRUE(AnyMessage(failed, c.message)) << c.line << ": " << (failed.messages.empty() ? "" : failed.messages[0]);
  }
  // "../outside" taken relative to the output folder would land here, one level up.
  EXPECT_FALSE(fs::exists(root + "/outside.wav"));
  // The duplicate case begins with a valid one second clip of this name; it must not be written
  // either, as the build fails as a whole.
  EXPECT_FALSE(fs::exists(out + "/sound/sfx/x.wav"));
}

TEST_F(DataBuildTest, SkeletonsMapsAndSpriteLibrariesAreCheckedAndCatalogued) {
  WriteCsv("ConstantDataTable", "id,value_type,value\n");
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(source + "/" + file).parent_path());
    std::ofstream(source + "/" + file, std::ios::binary | std::ios::trunc) << text;
  };
  write("spine/npc/slime.json", R"({"name": "slime", "skeleton": {"animations": [{"name": "attack"}]}})");
  write("maps/map_town.json", R"({"name": "map_town", "children": [{"name": "StartPosition"}]})");
  write("sprite_library/monster_set.json", R"({"list": [{"name": "slime"}]})");
  // A file of another extension in a content folder neither fails the build nor enters the
  // catalogue.
  write("maps/notes.txt", "not content");
  const tools::DataBuildResult result = Build();
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages[0]);
  std::ifstream catalog(out + "/" + platform::Assets::CATALOG_FILE);
  const nlohmann::json assets = nlohmann::json::parse(catalog)["assets"];
  // Each remaining entry becomes one string of address, type, path and first label. The comparison
  // includes the catalogue's order, and shows that files in maps/ get addresses under map/.
  std::vector<std::string> listed;
  for (const auto& asset : assets)
    if (asset["type"] != "AudioClip" && asset["labels"][0] != "DataTable")
      listed.push_back(asset["address"].get<std::string>() + " " + asset["type"].get<std::string>() + " " +
                       asset["path"].get<std::string>() + " " + asset["labels"][0].get<std::string>());
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "spine/npc/slime SkeletonDataAsset spine/npc/slime.json DownloadAsset/spine",
                        "map/map_town Template maps/map_town.json DownloadAsset/map",
                        "sprite_library/monster_set MonsterSpriteLibrarySet sprite_library/monster_set.json "
                        "DownloadAsset/sprite_library"}));
  // The sample art step writes the skeletons, with their pictures; the maps are copied here.
  EXPECT_FALSE(fs::exists(out + "/spine/npc/slime.json"));
  EXPECT_TRUE(fs::exists(out + "/maps/map_town.json"));

  // A file its type cannot read fails the build with its place.
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } bad[] = {{"spine/npc/slime.json", R"({"skeleton": {"animations": [{"duration": 1}]}})",
              "slime.json: error: not a SkeletonDataAsset"},
             {"maps/map_town.json", R"({"children": []})", "map_town.json: error: not a Template"},
             {"sprite_library/monster_set.json", R"({"list": 3})", "monster_set.json: error: not a MonsterSpriteLibrarySet"}};
  for (const auto& c : bad) {
    // Keeps the good text so that it can be put back after the case; otherwise later builds would
    // also fail for earlier files.
    const std::string before = content.Read("build/content/" + std::string(c.file));
    write(c.file, c.text);
    const tools::DataBuildResult failed = Build();
    EXPECT_FALSE(failed.ok) << c.file;
    EXPECT_TRUE(AnyMessage(failed, c.message)) << c.file << ": " << (failed.messages.empty() ? "" : failed.messages[0]);
    write(c.file, before);
  }
}

// The constants CSV is missing here as well, so the build must go on to check references after
// that error for the expected message to appear.
TEST_F(DataBuildTest, ADanglingReferenceFailsTheBuildAndWritesNothing) {
  // A header without rows: the pet's price_id of 2 then has nothing to point at.
  WriteCsv("ItemTable", "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n");
  WriteCsv("PetDataTable", "id,name,sort,img,thumbnail,grade,open,price_id,price_value,sound,magnet_range,move_speed,"
                           "stat1,stat1_value,stat2,stat2_value\n2,,2,,,3,1,2,300,,3,320,,0,,0\n");
  const tools::DataBuildResult result = Build();
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(AnyMessage(result, "PetDataTable.csv:2: error: column price_id: row 2: no ItemTable row \"2\""))
      << (result.messages.empty() ? "(none)" : result.messages[0]);
  EXPECT_FALSE(fs::exists(out + "/catalog.json"));
}

TEST_F(DataBuildTest, TemplatesAreWrittenExpandedAndABrokenOneFailsTheBuild) {
  WriteCsv("ConstantDataTable", "id,value_type,value\n");
  const auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(source + "/templates/" + path).parent_path());
    std::ofstream(source + "/templates/" + path, std::ios::binary) << text;
  };
  write("part/box.json", R"({"name": "Box", "components": [{"type": "Image", "color": [0, 0, 0, 1]}]})");
  // The base path is relative to the templates folder, and the empty key in "set" means the
  // template's own root node. The box thus takes the part's Image with its color changed from [0,
  // 0, 0, 1] to [1, 1, 1, 1].
  write("prefab/window/box.json", R"({"name": "UIBox", "base": "part/box.json", "set": {"": {"Image": {"color": [1, 1, 1, 1]}}}})");
  tools::DataBuildResult result = Build();
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages[0]);
  std::ifstream in(out + "/templates/prefab/window/box.json");
  // Compares parsed values, so key order and spacing in the written file do not matter. Neither
  // "base" nor "set" may remain in it.
  EXPECT_EQ(nlohmann::json::parse(in),
            nlohmann::json::parse(R"({"name": "UIBox", "components": [{"type": "Image", "color": [1, 1, 1, 1]}]})"));
  EXPECT_FALSE(fs::exists(out + "/templates/part"));

  // Clears the good build's files; a failed build leaves earlier output in place, and the checks
  // for absence below would then fail.
  fs::remove_all(out);
  write("prefab/window/box.json", R"({"name": "UIBox", "base": "part/box.json", "set": {"": {"Label": {}}}})");
  result = Build();
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(AnyMessage(result, "prefab/window/box.json: error: node UIBox: \"set\" \"\": the node has no Label component "
                                 "(base \"part/box.json\")"))
      << (result.messages.empty() ? "(none)" : result.messages[0]);
  EXPECT_FALSE(fs::exists(out + "/catalog.json"));
  EXPECT_FALSE(fs::exists(out + "/templates"));
}

TEST_F(DataBuildTest, TheSampleContentBuildsCleanly) {
  // Reads the repository's own content instead of the fixture's source folder, but still writes
  // into the test's output folder.
  const tools::DataBuildResult result = tools::RunDataBuild({test_paths::SourceDir() + "/content", out});
  EXPECT_TRUE(result.ok);
  // Every field of every row has its column, and every reference its target: the only messages are
  // the warnings of what the game may miss (window art of windows not built yet, pet skeletons).
  for (const std::string& message : result.messages)
    EXPECT_NE(message.find(": warning: no "), std::string::npos) << message;
}

}  // namespace
