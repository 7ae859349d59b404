// Rows that the pet, pet upgrade, title, mission, pass and attendance imports refuse fail the whole
// data build with their file, line and reason, and leave no output behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "test_paths.h"
#include "tools/data_build.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a private copy of the sample content under a temporary folder, which the
// destructor removes. A test appends rows to a copied table, runs the data build on the copy and
// looks for a message that starts with the table's path and the row's line number. Rows must be
// appended before lines are counted, since the expected line number is taken from the end of the
// file.
class MetaImportErrorsTest : public ::testing::Test {
 protected:
  MetaImportErrorsTest() {
    // The process id keeps test processes that run at the same time out of each other's folders;
    // tests within one process reuse the name one after the other.
    root = (fs::temp_directory_path() / ("rpg_meta_import_" + std::to_string(::getpid()))).string();
    // Clears what an earlier run with the same process id may have left, so no old output can
    // upset the checks that nothing was written.
    fs::remove_all(root);
    fs::create_directories(root);
    // The whole sample content: its tables refer to its texts, atlases, clips and skeletons.
    fs::copy(fs::path(test_paths::SourceDir()) / "content", root + "/content", fs::copy_options::recursive);
  }
  ~MetaImportErrorsTest() override { fs::remove_all(root); }

  // Appends a line to one of the sample tables.
  void AppendLine(const std::string& table, const std::string& line) {
    // Append mode keeps the sample rows, which must end in a newline or the new row would join the
    // last one. The temporary stream closes at the end of the statement, so the row is on disk
    // before the build reads it.
    std::ofstream(root + "/content/tables/" + table + ".csv", std::ios::app) << line << "\n";
  }
  // Counts newlines, which equals the 1-based number of the last line because AppendLine ends its
  // row with one: a header, three rows and one appended row give 5.
  int LineCount(const std::string& table) {
    std::ifstream in(root + "/content/tables/" + table + ".csv");
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
  }

  std::string root;
};

struct RefusedRow {
  const char* table;
  const char* line;
  const char* message;  // after "<file>:<line>: error: "
};
// GoogleTest finds this by argument lookup and prints the row as text in its output instead of as
// raw bytes.
void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.table << ": " << row.line; }
// Each table may appear only once here, because the table name becomes the test case's name and
// GoogleTest needs those to be unique.
const RefusedRow kRefusedRows[] = {
    {"PetDataTable", "90,n,9,img,t,1,1,0,0,pet_select,2,300,MoveSpeed,5,,0", "column stat1: pet 90 gives MoveSpeed a second value"},
    {"PlayerTitleDataTable", "90,t,1,c,Level,1,g,MaxHP,1,,0,,0", "column check: title 90: \"Level\" names no CheckPlay member"},
    {"MissionDailyDataTable", "90,mob_kill,m,1,2,10,2,20,0,1", "column reward_2: daily mission 90 gives item 2 in both rewards"},
    {"MissionAchievementDataTable", "gap_3,1,5,level_achieve,n,1,2,1,0,0,1",
     "column step: achievement group 1 has no step 4 before step 5"},
    {"MissionPassRewardDataTable", "2,1,99,1,1,1,1", "column id: pass group 1 repeats step 2"},
    {"EventPassRewardDataTable", "1,501,99,1,1,0,0,1,1,0,0", "column id: pass group 501 repeats step 1"},
    {"MissionPassGroupDataTable",
     "90,g,31.03.2027,1,1,i,ib,0,10,0,0,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,1|1|1,1|1|1",
     "column end_date: pass group 90: end date \"31.03.2027\" is not a UTC date"},
    {"AttendanceDataTable", "999,1,3,basic,0,1,1,1,2,1", "column group: attendance type 3 day 1 has group 0"},
    {"PetUpgradeDataTable", "9,Luck,10,i,t,1,0,10,1,0,stat6_value",
     "column id: id 9 is outside 0 to 6: the id indexes the saved list of pet upgrade levels"},
    {"SlotOptionDataTable", "999,Stone1,SlotOption_p_dam,1,1,2,10",
     "column stat: slot Stone1 has fewer than two options: a dice result needs two different ones"},
};

// One case per refused row, each on its own copy of the content, so that they run side by side.
class MetaImportRefusalTest : public MetaImportErrorsTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(MetaImportRefusalTest, EachRefusedRowFailsTheBuildAtItsPlace) {
  const RefusedRow& c = GetParam();
  const std::string out = root + "/out";
  const std::string file = root + "/content/tables/" + c.table + ".csv";
  AppendLine(c.table, c.line);
  const tools::DataBuildResult result = tools::RunDataBuild({root + "/content", out});
  EXPECT_FALSE(result.ok) << c.table;
  const std::string place = file + ":" + std::to_string(LineCount(c.table)) + ": error: " + c.message;
  bool found = false;
  // rfind with position 0 matches only at the start, so this is a prefix test: a message may go on
  // after the expected text, and other messages may stand beside it.
  for (const std::string& message : result.messages) found = found || message.rfind(place, 0) == 0;
  EXPECT_TRUE(found) << place << "\n" << (result.messages.empty() ? "(none)" : result.messages.front());
  EXPECT_FALSE(fs::exists(out + "/catalog.json")) << c.table;
  EXPECT_FALSE(fs::exists(out + "/tables")) << c.table;
}

INSTANTIATE_TEST_SUITE_P(Rows, MetaImportRefusalTest, ::testing::ValuesIn(kRefusedRows),
                         [](const ::testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.table); });

TEST_F(MetaImportErrorsTest, TheSampleContentItselfBuilds) {
  // The baseline for the refusals: with no row added the same content builds, so a failure
  // elsewhere comes from the appended rows.
  EXPECT_TRUE(tools::RunDataBuild({root + "/content", root + "/out"}).ok);
}

TEST_F(MetaImportErrorsTest, ASlotWhoseGradeOneRowsGiveOneOptionFailsTheBuildAtItsFirstLine) {
  AppendLine("SlotOptionDataTable", "998,Stone2,SlotOption_p_dam,1,1,2,10");
  // Stone2 now has two options in all but only one in grade 1, so the check on the total passes
  // and the check on grade 1 has to refuse it.
  AppendLine("SlotOptionDataTable", "999,Stone2,SlotOption_s_dam,2,1,2,10");
  const tools::DataBuildResult result = tools::RunDataBuild({root + "/content", root + "/out"});
  EXPECT_FALSE(result.ok);
  const std::string place = root + "/content/tables/SlotOptionDataTable.csv:" +
                            std::to_string(LineCount("SlotOptionDataTable") - 1) +
                            ": error: column grade: slot Stone2 has fewer than two grade-1 options";
  bool found = false;
  for (const std::string& message : result.messages) found = found || message.rfind(place, 0) == 0;
  EXPECT_TRUE(found) << place << "\n" << (result.messages.empty() ? "(none)" : result.messages.front());
}

}  // namespace
