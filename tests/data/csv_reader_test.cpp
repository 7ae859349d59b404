#include "data/table/csv_reader.h"

#include <gtest/gtest.h>

#include "core/table_dictionaries.h"
#include "data/table/csv_import_report.h"
#include "model/items/item_grade.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Holds the fields that CsvRow inherits, so the reader also has to fill members declared in a base
// class.
struct BaseRow {
  int32_t id = 0;
  std::string name;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &BaseRow::id), platform::Field("name", &BaseRow::name));
  }
};

// AssetFields puts the inherited fields in front of the row's own, which gives the reader one list
// of eight fields. The order matches kHeader, but columns are found by name.
struct CsvRow : BaseRow {
  static constexpr CSVData CSV_DATA{"CsvRows", "id"};
  bool flag = false;
  // The default is a grade that the test texts do not use, so a default that was kept can be told
  // from a value that was read.
  ItemGrade grade = ItemGrade::Magic;
  float rate = 0.0f;
  int64_t big = 0;
  std::vector<int32_t> list;
  Dic_Int_Int dic;
  static constexpr auto AssetFields() {
    return std::tuple_cat(BaseRow::AssetFields(),
                          std::make_tuple(platform::Field("flag", &CsvRow::flag), platform::Field("grade", &CsvRow::grade),
                                          platform::Field("rate", &CsvRow::rate), platform::Field("big", &CsvRow::big),
                                          platform::Field("list", &CsvRow::list), platform::Field("dic", &CsvRow::dic)));
  }
};

// Has fields but no CSV_DATA. Parsing into a list of this type succeeds and leaves the list empty,
// even when the text has data lines.
struct UnmarkedRow {
  int32_t id = 0;
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("id", &UnmarkedRow::id)); }
};

const char* kHeader = "id,name,flag,grade,rate,big,list,dic";

// Parses the text and returns the rows, recording issues in the caller's report or, without one,
// in a local report that is dropped. The local report is declared before the scope so that it
// outlives it. The parse is expected to return true, so texts too short to read have to call
// TryParseList directly.
std::vector<std::shared_ptr<CsvRow>> Read(const std::string& text, CsvImportReport* report = nullptr) {
  CsvImportReport local;
  CsvImportReport::Scope scope(report ? *report : local);
  platform::TextAsset asset{"rows.csv", text};
  std::vector<std::shared_ptr<CsvRow>> rows;
  EXPECT_TRUE(CSVReader::TryParseList(rows, &asset));
  return rows;
}

TEST(CSVReader, ReadsEveryColumnKindIncludingInheritedFields) {
  platform::LogCapture capture;
  // The text mixes LF and CRLF line ends. 9000000000 does not fit in 32 bits, so it checks that
  // the int64_t field is read at full width. The dictionary cells are quoted because their JSON
  // contains commas, and their inner quotes are doubled.
  const auto rows = Read(std::string(kHeader) + "\n" +
                         "7,\"Sword, long\",TRUE,Rare,0.5,9000000000,\"[1,2,3]\",\"{\"\"_keys\"\":[1,2],\"\"_values\"\":[10,20]}\"\r\n" +
                         "8,null,False,Legend2,-2,0,[],\"{\"\"_keys\"\":[],\"\"_values\"\":[]}\"");
  ASSERT_EQ(rows.size(), 2u);
  const CsvRow& a = *rows[0];
  EXPECT_EQ(a.id, 7);
  EXPECT_EQ(a.name, "Sword, long");
  EXPECT_TRUE(a.flag);
  EXPECT_EQ(a.grade, ItemGrade::Rare);
  EXPECT_EQ(a.rate, 0.5f);
  EXPECT_EQ(a.big, 9000000000LL);
  EXPECT_EQ(a.list, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(a.dic.size(), 2u);
  EXPECT_EQ(a.dic.at(2), 20);
  const CsvRow& b = *rows[1];
  EXPECT_EQ(b.name, "");  // "null" reads as the empty text
  EXPECT_FALSE(b.flag);
  EXPECT_EQ(b.grade, ItemGrade::Legend2);
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

TEST(CSVReader, CellTextRules) {
  // Row 1 loses all of its outer quotes, and row 2 turns a doubled inner quote into one. Only the
  // lower-case null reads as empty, so NULL stays as text.
  const auto rows = Read(std::string(kHeader) + "\n" +
                         "1,\"\"\"a\"\"\",true,Rare,,,[],{}\n"
                         "2,a\"\"b,true,Rare,,,[],{}\n"
                         "3,NULL,true,Rare,,,[],{}\n"
                         "4,,true,Rare,,,[],{}");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->name, "a");
  EXPECT_EQ(rows[1]->name, "a\"b");
  EXPECT_EQ(rows[2]->name, "NULL");
  EXPECT_EQ(rows[3]->name, "");
}

TEST(CSVReader, BadCellsLogKeepDefaultsAndAreReportedWithTheirPlace) {
  platform::LogCapture capture;
  CsvImportReport report;
  const auto rows = Read(std::string(kHeader) + "\n" + "1,a,true,Rar,x,,[1,{}\n", &report);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->grade, ItemGrade::Magic);  // the default stays
  EXPECT_EQ(rows[0]->rate, 0.0f);
  EXPECT_EQ(rows[0]->big, 0);  // empty: 0 without a warning
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "parse fail !! [Rar]:length-3 to enum type ItemGrade fieldName : grade"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "parse ValueType fail!! set default 0  fieldType :Single column : rate str : x"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  // "[1" is cut short by the split at the comma before "{}"; the reader rejects it.
  ASSERT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_EQ(capture.Texts(LogLevel::Error)[1].rfind("convert error :", 0), 0u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[1].find("  convertInfo : { name : list, type : List<Int32>, value : [1}"), std::string::npos);
  // The grade, rate and list cells make the three issues; the empty cell for big adds none.
  ASSERT_EQ(report.Issues().size(), 3u);
  EXPECT_TRUE(report.HasErrors());
  EXPECT_EQ(report.Issues()[0].file, "rows.csv");
  EXPECT_EQ(report.Issues()[0].line, 2);
  EXPECT_EQ(report.Issues()[0].column, "grade");
}

TEST(CSVReader, EmptyEnumCellIsAParseErrorOfLengthZero) {
  platform::LogCapture capture;
  // An empty number cell reads as 0, but an empty enum cell is an error, and the field keeps its
  // default.
  const auto rows = Read(std::string(kHeader) + "\n1,a,true,,,,[],{}");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->grade, ItemGrade::Magic);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "parse fail !! []:length-0 to enum type ItemGrade fieldName : grade"));
}

TEST(CSVReader, AnUnreadableBooleanStopsTheWholeFile) {
  platform::TextAsset asset{"rows.csv", std::string(kHeader) + "\n1,a,true,Rare,,,[],{}\n2,b,yes,Rare,,,[],{}"};
  std::vector<std::shared_ptr<CsvRow>> rows{std::make_shared<CsvRow>()};
  CsvImportReport report;
  CsvImportReport::Scope scope(report);
  // Unlike a bad grade or rate, which leaves the default and goes on, a boolean such as "yes" ends
  // the parse with an exception. The report lives outside the call, so the issue can still be read
  // afterwards.
  EXPECT_THROW(CSVReader::TryParseList(rows, &asset), CsvImportError);
  ASSERT_EQ(report.Issues().size(), 1u);
  EXPECT_EQ(report.Issues()[0].line, 3);
  EXPECT_EQ(report.Issues()[0].column, "flag");
}

TEST(CSVReader, ShortLinesAreSkippedAndEmptyLinesIgnored) {
  platform::LogCapture capture;
  CsvImportReport report;
  // The header maps columns 0..7, so a line needs 8 cells.
  const auto rows = Read(std::string(kHeader) + "\n1,a,true,Rare,,,[],{}\n\n2,a,true,Rare,,,[]\n3,a,true,Rare,,,[],{},extra", &report);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->id, 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "CsvRow Line 4 오류: 칼럼 갯수가 부족합니다."));
  ASSERT_EQ(report.Issues().size(), 1u);
  EXPECT_EQ(report.Issues()[0].line, 4);
}

TEST(CSVReader, HeaderMatchingIsExactAndUnknownColumnsAreReported) {
  platform::LogCapture capture;
  CsvImportReport report;
  // "Name" differs from the field only in case and so does not match. The trailing comma adds a
  // column with an empty header.
  const auto rows = Read("id,Name,flag,grade,rate,big,list,dic,\n1,a,true,Rare,,,[],{},", &report);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->name, "");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Field[name]를 찾을 수 없습니다. [Table<CsvRow>]"));
  ASSERT_EQ(report.Issues().size(), 2u);
  EXPECT_FALSE(report.Issues()[0].error);  // a field without a column is only a warning
  EXPECT_TRUE(report.Issues()[1].error);   // a column without a field is refused; the empty one is not
  EXPECT_EQ(report.Issues()[1].column, "Name");

  CsvImportReport twice;
  Read("id,name,flag,grade,rate,big,list,dic,name\n1,a,true,Rare,,,[],{},b", &twice);
  ASSERT_EQ(twice.Issues().size(), 1u);
  EXPECT_EQ(twice.Issues()[0].reason, "the column appears twice; only the first is read");
}

TEST(CSVReader, WithoutAnIdColumnRowsTakeTheirLineIndex) {
  platform::LogCapture capture;
  // The id is the line's index counted from 0 at the header: a stands at 1, the empty line at 2
  // and c at 3. This is one less than the line number a report would give.
  const auto rows = Read("name,flag,grade,rate,big,list,dic\na,true,Rare,,,[],{}\n\nc,true,Rare,,,[],{}");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, 1);
  EXPECT_EQ(rows[1]->id, 3);  // the empty line counts
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "IdFieldIndex 를 찾을 수 없습니다. [Table<CsvRow>] 자동으로 id 값을 배정합니다."));
}

TEST(CSVReader, TextsTooShortToReadLeaveTheListAlone) {
  // The list starts with one row, so the test can tell a list left alone from one that was
  // cleared.
  std::vector<std::shared_ptr<CsvRow>> rows{std::make_shared<CsvRow>()};
  platform::TextAsset empty{"e.csv", ""};
  platform::TextAsset headerOnly{"h.csv", kHeader};
  EXPECT_FALSE(CSVReader::TryParseList(rows, static_cast<const platform::TextAsset*>(nullptr)));
  EXPECT_FALSE(CSVReader::TryParseList(rows, &empty));
  EXPECT_FALSE(CSVReader::TryParseList(rows, &headerOnly));
  EXPECT_EQ(rows.size(), 1u);
  // The line end after the header makes a second, empty line. That is enough for the parse to run,
  // and it replaces the old content with no rows.
  platform::TextAsset headerAndLineEnd{"h.csv", std::string(kHeader) + "\n"};
  EXPECT_TRUE(CSVReader::TryParseList(rows, &headerAndLineEnd));
  EXPECT_TRUE(rows.empty());

  std::vector<std::shared_ptr<UnmarkedRow>> unmarked{std::make_shared<UnmarkedRow>()};
  platform::TextAsset some{"u.csv", "id\n1\n2"};
  EXPECT_TRUE(CSVReader::TryParseList(unmarked, &some));
  EXPECT_TRUE(unmarked.empty());
}

TEST(CSVReader, ParseKeysRowsByIdKeepingTheFirstAndReadsQuotedIds) {
  platform::LogCapture capture;
  CsvImportReport report;
  CsvImportReport::Scope scope(report);
  platform::TextAsset asset{"rows.csv", std::string(kHeader) + "\n\"5\",a,true,Rare,,,[],{}\n5,b,true,Rare,,,[],{}\n6,c,true,Rare,,,[],{}"};
  const auto table = CSVReader::Parse<CsvRow, Table<CsvRow>>(&asset);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Count(), 2u);
  EXPECT_EQ(table->TryGetValue(5)->name, "a");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "CsvRow Line 3 오류 : 이미 있는 키값입니다. id 중복[5]"));
  ASSERT_EQ(report.Issues().size(), 1u);
  EXPECT_EQ(report.Issues()[0].line, 3);
}

TEST(CSVReader, AnIntegerIdThatDoesNotReadIsReportedNotZero) {
  platform::LogCapture capture;
  CsvImportReport report;
  const auto rows = Read(std::string(kHeader) + "\nx5,a,true,Rare,,,[],{}", &report);
  ASSERT_EQ(rows.size(), 1u);
  // The row still enters the list, so the caller learns only from the report that its id was not
  // read.
  ASSERT_TRUE(report.HasErrors());
  EXPECT_EQ(report.Issues().back().column, "id");
  EXPECT_EQ(report.Issues().back().line, 2);
}

}  // namespace
