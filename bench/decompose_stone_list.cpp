// The stat-stone decomposition page's list: the decomposable stones of an inventory of 1,000 stones
// of three kinds and every grade, as display copies sorted by level, grade and first main option
// (target 1 ms or less).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "sample_tables.h"

namespace {

// Fills an inventory with 1,000 generated stones and times how long listing the decomposable ones
// takes. GeneratedCsv writes the rows of three tables, which are loaded before the inventory is
// filled, and StoneNo gives a stone the same id in each table and in the inventory. The measured
// loop then repeats GetDecomposeStoneList over that one inventory, with a wide or a narrow filter.
constexpr int kStones = 1000;
const char* kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};
const char* kKinds[] = {"P_Stone", "S_Stone", "E_Stone"};
const char* kOptions[] = {"StatSton_p_dam", "StatSton_s_dam", "StatSton_exp_up"};

int32_t StoneNo(int i) { return 900001 + i; }

// Kinds turn by 3 and grades by 7, so any 21 stones in a row hold each pair of kind and grade
// once: stone 10, id 900011, is an S_Stone of grade Rare. Another address gives an empty text.
std::string GeneratedCsv(std::string_view address) {
  std::ostringstream csv;
  if (address == "ItemTable") {
    csv << "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n";
    for (int i = 0; i < kStones; ++i) csv << StoneNo(i) << ",Stone," << kKinds[i % 3] << ",c,n,i,i,0,0\n";
  } else if (address == "StoneItemTable") {
    csv << "id,grade,rank,show\n";
    for (int i = 0; i < kStones; ++i) csv << StoneNo(i) << "," << kGrades[i % 7] << ",1,true\n";
  } else if (address == "StoneItemStatTable") {
    csv << "id,speed";
    for (int k = 1; k <= 9; ++k) csv << ",stat" << k << ",stat" << k << "_value";
    for (int k = 1; k <= 5; ++k) csv << ",up_stat" << k << ",up_stat" << k << "_value";
    csv << "\n";
    for (int i = 0; i < kStones; ++i) {
      // Dividing by 3 first keeps the option out of step with the kind; with i % 3 alone every
      // P_Stone would carry StatSton_p_dam.
      csv << StoneNo(i) << ",0," << kOptions[(i / 3) % 3] << ",1";
      // The None pairs fill the row up to the header's 30 columns.
      for (int k = 2; k <= 9; ++k) csv << ",None,0";
      csv << "," << kOptions[(i / 3) % 3] << ",1";
      for (int k = 2; k <= 5; ++k) csv << ",None,0";
      csv << "\n";
    }
  }
  return csv.str();
}

// Arg 0: every grade of every kind; arg 1: one kind, three grades.
void BM_GetDecomposeStoneList(benchmark::State& state) {
  bench_support::LoadSampleTables(GeneratedCsv);
  InventoryData inventory;
  for (int i = 0; i < kStones; ++i) {
    Item::ItemData* stone = inventory.AddItem(StoneNo(i), 1 + i % 4);
    stone->level = i % 15;
    stone->lockDecompose = i % 10 == 0;
  }
  const bool narrow = state.range(0) == 1;
  // By kind and grade the narrow filter matches 143 of the 1,000 stones, before any lock counts.
  const std::vector<ItemGrade> grades =
      narrow ? std::vector<ItemGrade>{ItemGrade::Rare, ItemGrade::Unique, ItemGrade::Legend}
             : std::vector<ItemGrade>{ItemGrade::Normal, ItemGrade::Superior, ItemGrade::Magic, ItemGrade::Rare,
                                      ItemGrade::Unique, ItemGrade::Legend, ItemGrade::Legend2};
  std::vector<Item::ItemData> list;
  for (auto _ : state) {
    inventory.GetDecomposeStoneList(list, narrow ? SubType::S_Stone : SubType::None, grades);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["listed"] = static_cast<double>(list.size());
}
BENCHMARK(BM_GetDecomposeStoneList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
