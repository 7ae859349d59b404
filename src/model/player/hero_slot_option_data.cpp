/*
 * Rolls, stores and sums the slot option lines of the hero's presets. Results are drawn ahead:
 * resetListRandomPreset fills a slot's list, PlayRandom copies the entry at indexRandomList into
 * the wait lines, and SetCurrentFromWait moves those to the current lines, which SumPresetStats
 * adds up for the selected preset. List and index are saved together, so a reload goes on with the
 * same results. ToServerData, WriteServerData and WriteServerDataKey walk the same fields in the
 * same order and must be changed together.
 */
#include "model/player/hero_slot_option_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/slot_option_data.h"
#include "data/table_manager.h"
#include "model/items/equip_slot_names.h"
#include "model/items/item_option_extension.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/random.h"

using namespace Game::Network::Server;

// One table shared by all instances: it holds the sums of whichever object last ran
// SumPresetStats.
core::OrderedDictionary<StatType, int64_t> HeroSlotOptionData::sumTable;

namespace {

const SlotOptionDataTable* SlotTable() { return TableManager::Instance()->GetTable<SlotOptionDataTable>(); }

// The row of a stored id, without the table's log for a missing one.
const SlotOptionData* SlotRow(int32_t id) { return TableManager::Instance()->Get<SlotOptionData>(id); }

// The list is returned by value because drawing a pair of lines erases rows from it. Without a
// table it is empty, which callers test before drawing.
HeroSlotOptionData::Candidates CandidatesOf(EquipSlot slot, int32_t grade) {
  const SlotOptionDataTable* table = SlotTable();
  return table != nullptr ? table->GetRandomList(slot, grade, ItemOption::None) : HeroSlotOptionData::Candidates{};
}

// Null records means that the caller wants no report. The index record passes a difference as
// incDec, while the line records pass the incoming value itself.
void AppendRecord(HeroSlotOptionData::Records* records, const std::string& code, int64_t prev, int64_t incDec,
                  int64_t now) {
  if (records != nullptr) records->emplace_back(code, prev, incDec, now);
}

// The lines of one stored result in the report form: {"0":[id,value],"1":[id,value]}.
void AppendResultText(std::string& text, const HeroSlotOptionRandomInfo& info) {
  // Braces are appended apart from Format, which reads them as placeholders. Lines (101, 5) and
  // (102, 7) give {"0":[101,5],"1":[102,7]}.
  text += '{';
  for (size_t line = 0; line < info.listInfo.size(); ++line) {
    if (line > 0) text += ',';
    text += core::Format("\"{0}\":[{1},{2}]", line, info.listInfo[line].id, info.listInfo[line].value);
  }
  text += '}';
}

// Appends one member, the slot's name with an array of its results, and no braces around it; the
// caller supplies those.
void AppendSlotText(std::string& text, EquipSlot slot, const HeroSlotOptionPresetEquipClassificationData& data) {
  text += core::Format("\"Slot_{0}\":", platform::EnumToString(slot));
  text += '[';
  for (size_t i = 0; i < data.listRandomInfo.size(); ++i) {
    if (i > 0) text += ',';
    AppendResultText(text, data.listRandomInfo[i]);
  }
  text += ']';
}

}  // namespace

// ---- stored results ----

HeroSlotOptionRandomInfo::HeroSlotOptionRandomInfo(const std::vector<HeroSlotOptionRandomResult>& listResult) {
  listInfo.reserve(listResult.size());
  for (const HeroSlotOptionRandomResult& result : listResult) listInfo.emplace_back(result);
}

// An entry without lines passes, since all_of holds for an empty list.
bool HeroSlotOptionRandomInfo::HasRows() const {
  return std::all_of(listInfo.begin(), listInfo.end(), [](const RandomInfo& info) { return SlotRow(info.id) != nullptr; });
}

// A stored line has just the row id and the value; slot, stat and grade are read from the row
// again, so they follow the table as it is now. The reference is to a member list that the next
// call on this object overwrites.
const std::vector<HeroSlotOptionRandomResult>& HeroSlotOptionRandomInfo::GetResult() {
  tempListResult.resize(listInfo.size());
  for (size_t i = 0; i < listInfo.size(); ++i) {
    HeroSlotOptionRandomResult& result = tempListResult[i];
    // The elements are reused between calls. Without this, a line whose row is gone would keep the
    // slot, stat and grade of an earlier result.
    result = HeroSlotOptionRandomResult();
    result.dataId = listInfo[i].id;
    result.statValue = listInfo[i].value;
    if (const SlotOptionData* row = SlotRow(listInfo[i].id)) {
      result.slot = row->slot;
      result.stat = row->stat;
      result.grade = row->grade;
    }
  }
  return tempListResult;
}

// ---- lines ----

void HeroSlotOptionPresetItemData::Init() {
  grade = -1;
  stat = ItemOption::None;
  value = 0;
}

void HeroSlotOptionPresetItemData::Reset(const HeroSlotOptionPresetItemResponse& response) {
  grade = response.grade;
  value = response.value;
  stat = ItemOption::None;
  // The option is saved by name, so renaming an ItemOption member sends older saves into this
  // branch. The line then has no option but keeps its saved grade and value.
  if (!EnumHelper<ItemOption>::TryParse(response.stat, stat)) {
    LogUtil::LogError("슬롯 데이터 파싱 에러! 있으면 안되!!");
    stat = ItemOption::None;
  }
}

HeroSlotOptionPresetItemResponse HeroSlotOptionPresetItemData::ToServerData() const {
  return {grade, platform::EnumToString(stat), value};
}

// ---- one slot ----

void HeroSlotOptionPresetEquipClassificationData::Init() {
  // The number of lines is fixed here. Reset, SetWait and SetCurrentFromWait overwrite lines that
  // exist and never add one.
  current.assign(HeroSlotOptionData::PRESET_ITEM_COUNT, HeroSlotOptionPresetItemData());
  wait.assign(HeroSlotOptionData::PRESET_ITEM_COUNT, HeroSlotOptionPresetItemData());
  // An index of -1 cannot be read by GetRandomResultList, so a roll on a slot in this state draws
  // the list first.
  indexRandomList = -1;
  listRandomInfo.clear();
  redrawnAtRoll = false;
  rolled = HeroSlotOptionRandomInfo();
}

void HeroSlotOptionPresetEquipClassificationData::Reset(const HeroSlotOptionPresetClassificationResponse& response) {
  // Saved lines past the fixed number are ignored, and lines missing from the save keep what they
  // hold.
  for (size_t i = 0; i < current.size(); ++i) {
    if (response.current && i < response.current->size()) current[i].Reset((*response.current)[i]);
    if (response.wait && i < response.wait->size()) wait[i].Reset((*response.wait)[i]);
  }
  // Without saved numbers the slot is left with index 0 and no results, which the next roll finds
  // unreadable and draws anew.
  indexRandomList = 0;
  listRandomInfo.clear();
  if (!response.listRand || response.listRand->empty()) return;
  // The layout is the index, then id and value of two lines per result. [1, 11, 5, 12, 7, 13, 6,
  // 14, 8] gives index 1 and two results, (11, 5) with (12, 7) and (13, 6) with (14, 8), so the
  // next roll takes the second.
  const IntArray& numbers = *response.listRand;
  indexRandomList = numbers[0];
  // Whole groups of four only: a cut tail would read past the saved numbers.
  for (size_t at = 1; at + 4 <= numbers.size(); at += 4) {
    HeroSlotOptionRandomInfo info;
    info.listInfo = {{numbers[at], numbers[at + 1]}, {numbers[at + 2], numbers[at + 3]}};
    listRandomInfo.push_back(std::move(info));
  }
}

void HeroSlotOptionPresetEquipClassificationData::SetWait(const std::vector<HeroSlotOptionRandomResult>& listResult) {
  for (size_t i = 0; i < wait.size() && i < listResult.size(); ++i) {
    wait[i].grade = listResult[i].grade;
    wait[i].stat = listResult[i].stat;
    wait[i].value = listResult[i].statValue;
  }
}

// Each wait line is emptied once it is copied, so a roll that was taken is no longer on offer.
void HeroSlotOptionPresetEquipClassificationData::SetCurrentFromWait() {
  for (size_t i = 0; i < current.size() && i < wait.size(); ++i) {
    current[i] = wait[i];
    wait[i].Init();
  }
}

// A single unfilled line makes this false, so a roll is taken whole or not at all.
bool HeroSlotOptionPresetEquipClassificationData::HaveWaitData() const {
  return std::all_of(wait.begin(), wait.end(), [](const HeroSlotOptionPresetItemData& line) { return line.IsFilled(); });
}

HeroSlotOptionPresetClassificationResponse HeroSlotOptionPresetEquipClassificationData::ToServerData() const {
  HeroSlotOptionPresetClassificationResponse saved;
  std::vector<HeroSlotOptionPresetItemResponse> lines;
  for (const auto& line : current) lines.push_back(line.ToServerData());
  saved.current = std::move(lines);
  // The vector was just moved from; clearing it puts it in a known empty state before it is filled
  // again.
  lines.clear();
  for (const auto& line : wait) lines.push_back(line.ToServerData());
  saved.wait = std::move(lines);
  // Reset reads this back in groups of four, so each result must hold two lines. One with a single
  // line would shift every number after it; GetRandomResultList keeps to two even when it can draw
  // only one.
  IntArray numbers;
  numbers.reserve(1 + listRandomInfo.size() * 4);
  numbers.push_back(indexRandomList);
  for (const HeroSlotOptionRandomInfo& info : listRandomInfo)
    for (const auto& line : info.listInfo) {
      numbers.push_back(line.id);
      numbers.push_back(line.value);
    }
  saved.listRand = std::move(numbers);
  return saved;
}

// ---- one preset ----

void HeroSlotOptionPresetData::init() {
  open = false;
  equip.clear();
  for (const EquipSlot slot : HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION)
    equip.insert_or_assign(slot, HeroSlotOptionPresetEquipClassificationData());
}

void HeroSlotOptionPresetData::Reset(const HeroSlotOptionPresetResponse& response) {
  // Any saved value other than 1 loads as closed.
  open = response.open == 1;
  if (!response.equip) return;
  // Saved slots carry no name and are matched by position, so this order is part of the saved
  // form. Moving a slot within it would hand its lines to another slot; slots past a shorter save
  // keep what they had.
  const auto& slots = HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION;
  for (size_t i = 0; i < slots.size() && i < response.equip->size(); ++i)
    equip.insert_or_assign(slots[i], HeroSlotOptionPresetEquipClassificationData(&(*response.equip)[i]));
}

HeroSlotOptionPresetEquipClassificationData* HeroSlotOptionPresetData::Slot(EquipSlot slot) {
  const auto found = equip.find(slot);
  return found == equip.end() ? nullptr : &found->second;
}

HeroSlotOptionPresetResponse HeroSlotOptionPresetData::ToServerData() const {
  HeroSlotOptionPresetResponse saved;
  saved.open = open ? 1 : 0;
  std::vector<HeroSlotOptionPresetClassificationResponse> slots;
  // A slot missing from the map still writes an entry, or the slots after it would load one
  // position too early.
  for (const EquipSlot slot : HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION) {
    const auto found = equip.find(slot);
    slots.push_back(found != equip.end() ? found->second.ToServerData()
                                         : HeroSlotOptionPresetEquipClassificationData().ToServerData());
  }
  saved.equip = std::move(slots);
  return saved;
}

// ---- the presets ----

void HeroSlotOptionData::Reset() {
  selectPreset = 0;
  listPreset.assign(PRESET_MAX_COUNT, HeroSlotOptionPresetData());
  // A preset made without a save starts open, here as in CopyFrom.
  for (HeroSlotOptionPresetData& preset : listPreset) preset.open = true;
}

void HeroSlotOptionData::CopyFrom(const HeroSlotOptionResponse* serverData) {
  if (serverData == nullptr) {
    // The presets must exist before the next call, which goes over listPreset to draw their first
    // lines.
    Reset();
    initPresetOptionValue();
    return;
  }
  selectPreset = serverData->select;
  listPreset.clear();
  // The result has PRESET_MAX_COUNT presets whatever the save holds. Preset i comes from the key
  // with that number, and keys outside the range are ignored: a save with just the key 0 loads
  // that preset and starts the others fresh.
  for (int32_t i = 0; i < PRESET_MAX_COUNT; ++i) {
    const HeroSlotOptionPresetResponse* saved = nullptr;
    if (serverData->preset) {
      const std::string key = std::to_string(i);
      for (const auto& [name, preset] : *serverData->preset)
        if (name == key) {
          saved = &preset;
          break;
        }
    }
    if (saved != nullptr) {
      // A preset keeps the open flag it was saved with: opening one is a purchase.
      listPreset.emplace_back(saved);
      continue;
    }
    listPreset.emplace_back();
    listPreset.back().open = true;
    // Called after the preset is in the list, because it finds the preset by index. It also raises
    // dirty, so the new draws get saved.
    initPresetOptionValue(i);
  }
}

HeroSlotOptionResponse HeroSlotOptionData::ToServerData() const {
  HeroSlotOptionResponse saved;
  saved.select = selectPreset;
  RecordMap<HeroSlotOptionPresetResponse> presets;
  for (size_t i = 0; i < listPreset.size(); ++i) presets.emplace_back(std::to_string(i), listPreset[i].ToServerData());
  saved.preset = std::move(presets);
  return saved;
}

namespace {

using OrderedJson = nlohmann::ordered_json;

// out as an empty object sized for its members; the members it holds then never move.
OrderedJson::object_t& NewObject(OrderedJson& out, size_t members) {
  // The returned reference points into out, so it goes stale once out is assigned again.
  out = OrderedJson(OrderedJson::value_t::object);
  auto& object = out.get_ref<OrderedJson::object_t&>();
  object.reserve(members);
  return object;
}

OrderedJson::array_t& NewArray(OrderedJson& out, size_t elements) {
  out = OrderedJson(OrderedJson::value_t::array);
  auto& array = out.get_ref<OrderedJson::array_t&>();
  array.reserve(elements);
  return array;
}

// The members of each object in the order of the saved records.
void WriteLines(OrderedJson& out, const std::vector<HeroSlotOptionPresetItemData>& lines) {
  auto& array = NewArray(out, lines.size());
  for (const HeroSlotOptionPresetItemData& line : lines) {
    auto& members = NewObject(array.emplace_back(), 3);
    // Members are appended straight to the vector under ordered_json's object, without its search
    // for an equal key, so each name must be added once.
    members.emplace_back("grade", line.grade);
    members.emplace_back("stat", platform::EnumToString(line.stat));
    members.emplace_back("value", line.value);
  }
}

void WriteSlot(OrderedJson& out, const HeroSlotOptionPresetEquipClassificationData& slot) {
  auto& members = NewObject(out, 3);
  // The member is added as null and then filled in place, so no finished subtree is copied into
  // its parent.
  WriteLines(members.emplace_back("current", nullptr).second, slot.current);
  WriteLines(members.emplace_back("wait", nullptr).second, slot.wait);
  // One number for the index and two for each line: three results of two lines need 1 + 3 * 2 * 2
  // = 13.
  size_t count = 1;
  for (const HeroSlotOptionRandomInfo& info : slot.listRandomInfo) count += info.listInfo.size() * 2;
  auto& numbers = NewArray(members.emplace_back("listRand", nullptr).second, count);
  numbers.emplace_back(slot.indexRandomList);
  for (const HeroSlotOptionRandomInfo& info : slot.listRandomInfo)
    for (const auto& line : info.listInfo) {
      numbers.emplace_back(line.id);
      numbers.emplace_back(line.value);
    }
}

// A slot missing from a preset is written as a new one.
const HeroSlotOptionPresetEquipClassificationData& SavedSlot(const HeroSlotOptionPresetData& preset, EquipSlot slot) {
  static const HeroSlotOptionPresetEquipClassificationData kNewSlot;
  const auto found = preset.equip.find(slot);
  return found != preset.equip.end() ? found->second : kNewSlot;
}

void WritePreset(OrderedJson& out, const HeroSlotOptionPresetData& preset) {
  auto& members = NewObject(out, 2);
  members.emplace_back("open", preset.open ? 1 : 0);
  const auto& order = HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION;
  auto& slots = NewArray(members.emplace_back("equip", nullptr).second, order.size());
  for (const EquipSlot slot : order) WriteSlot(slots.emplace_back(), SavedSlot(preset, slot));
}

// Each list with its length, so that no two different inputs run together.
void AppendLinesKey(std::vector<int64_t>& out, const std::vector<HeroSlotOptionPresetItemData>& lines) {
  out.push_back(static_cast<int64_t>(lines.size()));
  for (const HeroSlotOptionPresetItemData& line : lines) {
    out.push_back(line.grade);
    out.push_back(static_cast<int64_t>(line.stat));
    out.push_back(line.value);
  }
}

}  // namespace

// Builds the same records as ToServerData directly in JSON, without the vectors and record structs
// in between.
void HeroSlotOptionData::WriteServerData(nlohmann::ordered_json& out) const {
  auto& members = NewObject(out, 2);
  members.emplace_back("select", selectPreset);
  auto& presets = NewObject(members.emplace_back("preset", nullptr).second, listPreset.size());
  for (size_t i = 0; i < listPreset.size(); ++i)
    WritePreset(presets.emplace_back(std::to_string(i), nullptr).second, listPreset[i]);
}

// Flattens what WriteServerData would write into numbers, so that a change in the saved data shows
// as a change in the key. A field written there but left out here could change without the key
// showing it.
void HeroSlotOptionData::WriteServerDataKey(std::vector<int64_t>& out) const {
  // The caller keeps out from one save to the next, so its capacity already fits.
  out.clear();
  out.push_back(selectPreset);
  out.push_back(static_cast<int64_t>(listPreset.size()));
  for (const HeroSlotOptionPresetData& preset : listPreset) {
    out.push_back(preset.open ? 1 : 0);
    // No slot count is needed: the order is fixed and SavedSlot fills in for a missing slot, so
    // each preset writes the same number of slots.
    for (const EquipSlot slot : PRESET_EQUIP_CLASSIFICATION) {
      const HeroSlotOptionPresetEquipClassificationData& data = SavedSlot(preset, slot);
      AppendLinesKey(out, data.current);
      AppendLinesKey(out, data.wait);
      out.push_back(data.indexRandomList);
      out.push_back(static_cast<int64_t>(data.listRandomInfo.size()));
      for (const HeroSlotOptionRandomInfo& info : data.listRandomInfo) {
        out.push_back(static_cast<int64_t>(info.listInfo.size()));
        for (const auto& line : info.listInfo) {
          out.push_back(line.id);
          out.push_back(line.value);
        }
      }
    }
  }
}

void HeroSlotOptionData::initPresetOptionValue() {
  for (int32_t i = 0; i < static_cast<int32_t>(listPreset.size()); ++i) initPresetOptionValue(i);
  dirty = true;
}

// Gives each slot its first lines from the grade 1 candidates, passing them through wait as a
// taken roll would, which leaves wait empty. Without such candidates the lines stay as they are.
// The stored results are drawn in either case, as they come from a candidate list of their own.
void HeroSlotOptionData::initPresetOptionValue(int32_t presetIndex) {
  HeroSlotOptionPresetData* preset = GetPresetData(presetIndex);
  if (preset == nullptr) return;
  for (const EquipSlot slot : PRESET_EQUIP_CLASSIFICATION) {
    HeroSlotOptionPresetEquipClassificationData* data = preset->Slot(slot);
    if (data == nullptr) continue;
    Candidates candidates = CandidatesOf(slot, 1);
    if (!candidates.empty()) {
      data->SetWait(GetRandomResultList(candidates));
      data->SetCurrentFromWait();
    }
    resetListRandomPreset(presetIndex, slot);
  }
  // The draws are in memory alone until UpdateSaveFlag sees this flag and queues the save.
  dirty = true;
}

// Picks a row in proportion to its prob. With weights 10, 30 and 60, r runs from 0 to 99; r = 10
// fails the first sum of 10 and passes the second of 40, so the second row is picked for r from 10
// to 39. A row of weight 0 never raises the sum and is not picked by the loop. An empty list gives
// a default result.
HeroSlotOptionRandomResult HeroSlotOptionData::GetRandomResult(const Candidates& listRandom) {
  HeroSlotOptionRandomResult result;
  if (listRandom.empty()) return result;
  int32_t total = 0;
  for (const SlotOptionData* row : listRandom) total += row->prob;
  const int32_t r = platform::Random::Range(0, total);
  const SlotOptionData* picked = nullptr;
  int32_t sum = 0;
  for (const SlotOptionData* row : listRandom) {
    sum += row->prob;
    if (sum > r) {
      picked = row;
      break;
    }
  }
  // Reached when no running sum exceeds r, as when the weights are all 0. The first candidate is
  // then used so that the caller still gets a line.
  if (picked == nullptr) {
    LogUtil::LogError("슬롯 옵션 랜덤 오류! 있을 수 없다.");
    picked = listRandom.front();
  }
  result.dataId = picked->id;
  result.slot = picked->slot;
  result.stat = picked->stat;
  result.grade = picked->grade;
  // Range leaves out its upper bound, so the added 1 lets the maximum be drawn: 5 to 7 gives 5, 6
  // or 7.
  result.statValue = platform::Random::Range(picked->stat_min_value, picked->stat_max_value + 1);
  return result;
}

// Draws the two lines of one result with different options. The list passed in loses rows on the
// way, so a caller that needs it again must pass a copy.
std::vector<HeroSlotOptionRandomResult> HeroSlotOptionData::GetRandomResultList(Candidates& listRandom) {
  std::vector<HeroSlotOptionRandomResult> results;
  results.reserve(PRESET_ITEM_COUNT);
  results.push_back(GetRandomResult(listRandom));
  const ItemOption first = results.front().stat;
  // Removes the first line's option at whatever grade it appears, and the second draw weighs just
  // the rest: with options weighted 50, 30 and 20, once the first is drawn the second has 30
  // chances in 50.
  std::erase_if(listRandom, [first](const SlotOptionData* row) { return row->stat == first; });
  if (listRandom.empty()) {
    // The data build refuses such a table; a second line of the same option would break the rule.
    LogUtil::LogError("slot option candidates hold fewer than two options: the second line stays empty");
    results.emplace_back();
    return results;
  }
  results.push_back(GetRandomResult(listRandom));
  return results;
}

// Index and list are cleared before the candidates are looked up, so a slot without candidates
// ends with an empty list and its next roll returns null instead of an outdated result.
void HeroSlotOptionData::resetListRandomPreset(int32_t presetIndex, EquipSlot slot) {
  HeroSlotOptionPresetEquipClassificationData* data = GetPresetData(presetIndex, slot);
  if (data == nullptr) return;
  data->indexRandomList = 0;
  data->listRandomInfo.clear();
  data->listRandomInfo.reserve(RANDOM_LIST_COUNT);
  const Candidates candidates = CandidatesOf(slot, 0);
  if (candidates.empty()) return;
  Candidates fresh;
  for (int32_t i = 0; i < RANDOM_LIST_COUNT; ++i) {
    // Each result starts from the full candidates, because drawing the previous one erased rows
    // from this copy.
    fresh = candidates;
    data->listRandomInfo.emplace_back(GetRandomResultList(fresh));
  }
}

// Takes the stored result at the index and moves the index on; it does not touch the wait lines.
// The returned pointer leads into the slot's rolled member, so the next roll of the slot or a
// reload of the presets makes it stale.
const std::vector<HeroSlotOptionRandomResult>* HeroSlotOptionData::GetRandomResultList(int32_t presetIndex,
                                                                                      EquipSlot slot,
                                                                                      Records* records) {
  HeroSlotOptionPresetEquipClassificationData* data = GetPresetData(presetIndex, slot);
  if (data == nullptr) return nullptr;
  // Cleared at each roll, so that NeedToSave tells about the latest roll alone.
  data->redrawnAtRoll = false;
  const auto usableAt = [data](int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < data->listRandomInfo.size() &&
           data->listRandomInfo[static_cast<size_t>(index)].HasRows();
  };
  if (!usableAt(data->indexRandomList)) {
    // A slot saved without results, an index past them, or a result of a row that is gone: the
    // stored dice cannot be read, so the slot's list is drawn anew and saved.
    LogUtil::LogError(core::Format("slot option results of preset {0} slot {1} cannot be read at index {2}: drawn anew",
                                   presetIndex, platform::EnumToString(slot), data->indexRandomList));
    resetListRandomPreset(presetIndex, slot);
    data->redrawnAtRoll = true;
    // Still unreadable after a redraw, for example because the slot has no candidates: no result
    // is used up and the caller gets null.
    if (!usableAt(data->indexRandomList)) return nullptr;
  }
  const int32_t previous = data->indexRandomList;
  // Copied out: a redraw below replaces the list.
  HeroSlotOptionRandomInfo entry = data->listRandomInfo[static_cast<size_t>(previous)];
  // Taking the last result redraws the list at once and returns the index to 0. With 10 results
  // and index 9, the index reaches 10, the list is replaced, and the record reads 9, 1, 0.
  data->indexRandomList += 1;
  if (data->indexRandomList >= static_cast<int32_t>(data->listRandomInfo.size())) resetListRandomPreset(presetIndex, slot);
  AppendRecord(records, "Random Index", previous, 1, data->indexRandomList);
  // GetResult returns a reference into its own object, so the entry is kept in the slot; a local
  // one would be gone when the caller reads it.
  data->rolled = std::move(entry);
  return &data->rolled.GetResult();
}

// Puts the next stored result into the wait lines, replacing a roll that was not taken. The
// current lines, and so the hero's stats, do not change until SetCurrentFromWait.
const std::vector<HeroSlotOptionRandomResult>* HeroSlotOptionData::PlayRandom(int32_t presetIndex, EquipSlot slot,
                                                                             Records* records) {
  HeroSlotOptionPresetEquipClassificationData* data = GetPresetData(presetIndex, slot);
  if (data == nullptr) return nullptr;
  // Copied before SetWait overwrites the lines, since the records below report the former values.
  std::vector<HeroSlotOptionPresetItemData> before = data->wait;
  const std::vector<HeroSlotOptionRandomResult>* result = GetRandomResultList(presetIndex, slot, records);
  if (result == nullptr) return nullptr;
  data->SetWait(*result);
  if (records != nullptr) {
    for (size_t i = 0; i < data->wait.size() && i < result->size(); ++i) {
      const HeroSlotOptionPresetItemData& now = data->wait[i];
      const HeroSlotOptionRandomResult& rolled = (*result)[i];
      AppendRecord(records, core::Format("After {0} - 등급", i), before[i].grade, rolled.grade, now.grade);
      AppendRecord(records, core::Format("After {0} - 속성", i), static_cast<int64_t>(before[i].stat),
                   static_cast<int64_t>(rolled.stat),
                   static_cast<int64_t>(now.stat));
      AppendRecord(records, core::Format("After {0} - 값", i), before[i].value, rolled.statValue, now.value);
    }
  }
  return result;
}

bool HeroSlotOptionData::SetCurrentFromWait(int32_t presetIndex, EquipSlot slot, Records* records) {
  HeroSlotOptionPresetEquipClassificationData* data = GetPresetData(presetIndex, slot);
  // Returning false leaves both sets of lines and the records untouched.
  if (data == nullptr || !data->HaveWaitData()) return false;
  // Both sets are copied before the move, which overwrites current and empties wait, so that the
  // records can show old and new values.
  const std::vector<HeroSlotOptionPresetItemData> oldCurrent = data->current;
  const std::vector<HeroSlotOptionPresetItemData> accepted = data->wait;
  data->SetCurrentFromWait();
  if (records != nullptr) {
    // The records named After follow the wait lines from the accepted values to empty; those named
    // Before follow the current lines from the old values to the accepted ones.
    for (size_t i = 0; i < accepted.size(); ++i) {
      AppendRecord(records, core::Format("After {0} - 등급", i), accepted[i].grade, -1, data->wait[i].grade);
      AppendRecord(records, core::Format("After {0} - 속성", i), static_cast<int64_t>(accepted[i].stat), 0, 0);
      AppendRecord(records, core::Format("After {0} - 값", i), accepted[i].value, 0, 0);
    }
    for (size_t i = 0; i < accepted.size() && i < oldCurrent.size(); ++i) {
      const HeroSlotOptionPresetItemData& now = data->current[i];
      AppendRecord(records, core::Format("Before {0}-등급", i), oldCurrent[i].grade, accepted[i].grade, now.grade);
      AppendRecord(records, core::Format("Before {0} - 속성", i), static_cast<int64_t>(oldCurrent[i].stat),
                   static_cast<int64_t>(accepted[i].stat), static_cast<int64_t>(now.stat));
      AppendRecord(records, core::Format("Before {0} - 값", i), oldCurrent[i].value, accepted[i].value, now.value);
    }
  }
  return true;
}

// Tells whether the last roll replaced the stored list. Index 0 means that its last result was
// just taken and a new list drawn. A list redrawn at the start of the roll has its index at 1 by
// now, so redrawnAtRoll has to report that case. After other rolls the list is as before and just
// the index has moved.
bool HeroSlotOptionData::NeedToSave(int32_t presetIndex, EquipSlot slot) const {
  if (presetIndex < 0 || presetIndex >= static_cast<int32_t>(listPreset.size())) return false;
  const auto& equip = listPreset[static_cast<size_t>(presetIndex)].equip;
  const auto found = equip.find(slot);
  if (found == equip.end()) return false;
  return found->second.indexRandomList == 0 || found->second.redrawnAtRoll;
}

// The pointer leads into listPreset, so it is stale after Reset or CopyFrom rebuilds the list.
HeroSlotOptionPresetData* HeroSlotOptionData::GetPresetData(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(listPreset.size())) return nullptr;
  return &listPreset[static_cast<size_t>(index)];
}

HeroSlotOptionPresetEquipClassificationData* HeroSlotOptionData::GetPresetData(int32_t index, EquipSlot equipSlot) {
  HeroSlotOptionPresetData* preset = GetPresetData(index);
  return preset != nullptr ? preset->Slot(equipSlot) : nullptr;
}

void HeroSlotOptionData::AddStat(core::OrderedDictionary<StatType, int64_t>& table, StatType statType, int64_t value) {
  table[statType] += value;
}

bool HeroSlotOptionData::SumPresetStats() {
  // Cleared before the checks, so a missing or closed preset leaves an empty table rather than the
  // sums of an earlier call.
  sumTable.clear();
  HeroSlotOptionPresetData* preset = GetPresetData(selectPreset);
  if (preset == nullptr || !preset->open) return false;
  for (const EquipSlot slot : PRESET_EQUIP_CLASSIFICATION) {
    const HeroSlotOptionPresetEquipClassificationData* data = preset->Slot(slot);
    if (data == nullptr) continue;
    for (const HeroSlotOptionPresetItemData& line : data->current) {
      StatType stat = StatType::None;
      // An option that maps to no stat costs just its own line; the remaining lines still count
      // and the result stays true.
      if (!ItemOptionExtension::TryApplyStatForSlotOption(line.stat, stat)) {
        LogUtil::LogError(core::Format("not find stat type!! : {0}", platform::EnumToString(line.stat)));
        continue;
      }
      // Range and AttackSpeed are kept per side in the table: an AttackSpeed line of 5 adds 5 to
      // AttackSpeedWeapon and 5 to AttackSpeedSubWeapon, and nothing under AttackSpeed itself.
      switch (stat) {
        case StatType::Range:
          AddStat(sumTable, StatType::RangeRight, line.value);
          AddStat(sumTable, StatType::RangeLeft, line.value);
          break;
        case StatType::AttackSpeed:
          AddStat(sumTable, StatType::AttackSpeedWeapon, line.value);
          AddStat(sumTable, StatType::AttackSpeedSubWeapon, line.value);
          break;
        default:
          AddStat(sumTable, stat, line.value);
          break;
      }
    }
  }
  return true;
}

// The flag is lowered as the save is queued, so repeated calls send nothing until new lines are
// drawn by initPresetOptionValue.
void HeroSlotOptionData::UpdateSaveFlag() {
  if (!dirty) return;
  dirty = false;
  NetworkManager::Instance()->AddSaveDataType({SaveType::eqSlot});
  SendSlotOptionRandomPresetList();
}

// The presets are written as members with no braces around the whole, as in
// "Preset_0":{...},"Preset_1":{...}.
std::string HeroSlotOptionData::SlotOptionRandomPresetListText() const {
  std::string text;
  for (size_t i = 0; i < listPreset.size(); ++i) {
    if (i > 0) text += ',';
    text += core::Format("\"Preset_{0}\":", i);
    text += '{';
    // A preset may lack a slot, so the comma depends on what was written before and not on the
    // position in the loop.
    bool first = true;
    for (const EquipSlot slot : PRESET_EQUIP_CLASSIFICATION) {
      const auto found = listPreset[i].equip.find(slot);
      if (found == listPreset[i].equip.end()) continue;
      if (!first) text += ',';
      first = false;
      AppendSlotText(text, slot, found->second);
    }
    text += '}';
  }
  return text;
}

// Gives the same form for one slot of one preset. An empty text means that the preset or slot does
// not exist, and the sender then sends nothing.
std::string HeroSlotOptionData::SlotOptionRandomPresetListText(int32_t presetIndex, EquipSlot slot) const {
  if (presetIndex < 0 || presetIndex >= static_cast<int32_t>(listPreset.size())) return {};
  const auto& equip = listPreset[static_cast<size_t>(presetIndex)].equip;
  const auto found = equip.find(slot);
  if (found == equip.end()) return {};
  std::string text = core::Format("\"Preset_{0}\":", presetIndex);
  text += '{';
  AppendSlotText(text, slot, found->second);
  text += '}';
  return text;
}

void HeroSlotOptionData::SendSlotOptionRandomPresetList() const {
  NetworkManager::Instance()->RequestEtcLog("슬롯 옵션", SlotOptionRandomPresetListText(), "첫번째 랜덤 세팅 정보");
}

void HeroSlotOptionData::SendSlotOptionRandomPresetList(int32_t presetIndex, EquipSlot slot) const {
  const std::string text = SlotOptionRandomPresetListText(presetIndex, slot);
  if (text.empty()) return;
  NetworkManager::Instance()->RequestEtcLog("슬롯 옵션", text, "랜덤 세팅 정보");
}
