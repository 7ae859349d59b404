#pragma once
// The hero's slot-option presets: two presets of two option lines for each of six equipment slots,
// and for every slot of every preset 50 dice results drawn in advance. A roll takes the next stored
// result as the slot's pending lines; accepting moves them into the current lines, which the
// selected open preset adds to the hero's stats. Saved as the part "eqSlot".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ordered_dictionary.h"
#include "model/items/equip_slot.h"
#include "model/items/item_option.h"
#include "model/stats/stat_type.h"
#include "net/log_goods_data.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class SlotOptionData;

// One rolled line: the slot-option row, its slot, option and grade, and the rolled value.
class HeroSlotOptionRandomResult {
 public:
  int32_t dataId = 0;
  EquipSlot slot = EquipSlot::None;
  ItemOption stat = ItemOption::None;
  int32_t grade = 0;
  int32_t statValue = 0;
};

// One stored dice result: (row id, value) of each of its two lines.
class HeroSlotOptionRandomInfo {
 public:
  class RandomInfo {
   public:
    RandomInfo() = default;
    RandomInfo(int32_t id, int32_t value) : id(id), value(value) {}
    explicit RandomInfo(const HeroSlotOptionRandomResult& result) : id(result.dataId), value(result.statValue) {}
    bool operator==(const RandomInfo&) const = default;

    int32_t id = 0;
    int32_t value = 0;
  };

  HeroSlotOptionRandomInfo() = default;
  explicit HeroSlotOptionRandomInfo(const std::vector<HeroSlotOptionRandomResult>& listResult);

  // Whether every stored line names an existing slot-option row.
  bool HasRows() const;
  // The stored lines as results, with option, slot and grade from their rows; the list is reused
  // by the next call. A line whose row is missing stays empty.
  const std::vector<HeroSlotOptionRandomResult>& GetResult();

  std::vector<RandomInfo> listInfo;
  std::vector<HeroSlotOptionRandomResult> tempListResult;
};

// One option line: grade -1, option None and value 0 when empty.
class HeroSlotOptionPresetItemData {
 public:
  HeroSlotOptionPresetItemData() = default;
  explicit HeroSlotOptionPresetItemData(const Game::Network::Server::HeroSlotOptionPresetItemResponse& response) {
    Reset(response);
  }

  void Init();
  // Grade and value as saved; a name that is no option is logged and read as None.
  void Reset(const Game::Network::Server::HeroSlotOptionPresetItemResponse& response);
  bool IsFilled() const { return grade >= 1 && stat != ItemOption::None && value >= 1; }
  Game::Network::Server::HeroSlotOptionPresetItemResponse ToServerData() const;

  int32_t grade = -1;
  ItemOption stat = ItemOption::None;
  int32_t value = 0;
};

// One slot of a preset.
class HeroSlotOptionPresetEquipClassificationData {
 public:
  HeroSlotOptionPresetEquipClassificationData() { Init(); }
  explicit HeroSlotOptionPresetEquipClassificationData(
      const Game::Network::Server::HeroSlotOptionPresetClassificationResponse* response) {
    Init();
    if (response != nullptr) Reset(*response);
  }

  // Two empty current and two empty pending lines, index -1, no stored result.
  void Init();
  // The saved lines by position; listRand gives the index, then whole groups of four numbers.
  void Reset(const Game::Network::Server::HeroSlotOptionPresetClassificationResponse& response);
  // Pending line i takes grade, option and value of result i.
  void SetWait(const std::vector<HeroSlotOptionRandomResult>& listResult);
  // The current lines take the pending ones, which become empty.
  void SetCurrentFromWait();
  // Both pending lines filled.
  bool HaveWaitData() const;
  Game::Network::Server::HeroSlotOptionPresetClassificationResponse ToServerData() const;

  std::vector<HeroSlotOptionPresetItemData> current;
  std::vector<HeroSlotOptionPresetItemData> wait;
  int32_t indexRandomList = -1;
  std::vector<HeroSlotOptionRandomInfo> listRandomInfo;
  // The last roll had to draw the list anew before it could take a result.
  bool redrawnAtRoll = false;
  // The result the last roll took; its lines are the roll's answer until the next roll.
  HeroSlotOptionRandomInfo rolled;
};

class HeroSlotOptionPresetData {
 public:
  HeroSlotOptionPresetData() { init(); }
  explicit HeroSlotOptionPresetData(const Game::Network::Server::HeroSlotOptionPresetResponse* response) {
    init();
    if (response != nullptr) Reset(*response);
  }

  // Closed, six new slots.
  void init();
  // The open flag as saved; the i-th saved slot fills the i-th slot of the classification order.
  void Reset(const Game::Network::Server::HeroSlotOptionPresetResponse& response);
  HeroSlotOptionPresetEquipClassificationData* Slot(EquipSlot slot);
  Game::Network::Server::HeroSlotOptionPresetResponse ToServerData() const;

  bool open = false;
  core::OrderedDictionary<EquipSlot, HeroSlotOptionPresetEquipClassificationData> equip;
};

class HeroSlotOptionData : public IServerDataConverter<Game::Network::Server::HeroSlotOptionResponse> {
 public:
  static constexpr int32_t RANDOM_LIST_COUNT = 50;
  static constexpr int32_t PRESET_MAX_COUNT = 2;
  static constexpr int32_t PRESET_ITEM_COUNT = 2;
  static constexpr double STAT_VALUE_REFERENCE = 10000.0;
  // The order of every walk over the slots and of the saved equip array.
  static constexpr std::array<EquipSlot, 6> PRESET_EQUIP_CLASSIFICATION = {
      EquipSlot::Weapon, EquipSlot::SubWeapon, EquipSlot::Armor,
      EquipSlot::Boot,   EquipSlot::Accessory1, EquipSlot::Accessory2};

  using Records = std::vector<LogGoodsData>;
  using Candidates = std::vector<const SlotOptionData*>;

  int32_t SelectPreset() const { return selectPreset; }
  void SetSelectPreset(int32_t index) { selectPreset = index; }
  bool Dirty() const { return dirty; }

  // Preset 0 selected; two open presets with empty lines and no stored result.
  void Reset();
  // No saved part: a new player's first values and lists. Otherwise the saved presets, each with
  // its saved open flag; a preset missing from the save is new, open, with first values.
  void CopyFrom(const Game::Network::Server::HeroSlotOptionResponse* serverData) override;
  Game::Network::Server::HeroSlotOptionResponse ToServerData() const override;
  // The saved part as JSON, the very value that to_json gives of ToServerData(), written straight
  // from the presets: every save writes the part, and its dice lists are most of the document.
  void WriteServerData(nlohmann::ordered_json& out) const;
  // Everything WriteServerData reads, flat into out: two equal keys write the same part, so a
  // writer may keep the part it wrote while the key stays the same.
  void WriteServerDataKey(std::vector<int64_t>& out) const;

  // First values and lists for every slot of every preset, or of one preset (nothing for an index
  // out of range); both set dirty.
  void initPresetOptionValue();
  void initPresetOptionValue(int32_t presetIndex);

  // One weighted draw among the candidates, its value uniform in the row's range.
  static HeroSlotOptionRandomResult GetRandomResult(const Candidates& listRandom);
  // Two lines of different options; the candidates lose line 0's option. With fewer than two
  // options the second line is empty (logged).
  static std::vector<HeroSlotOptionRandomResult> GetRandomResultList(Candidates& listRandom);
  // Draws the slot's 50 stored results anew, index 0.
  void resetListRandomPreset(int32_t presetIndex, EquipSlot slot);
  // Takes the slot's next stored result, drawing the list anew at its end (or first, logged, when
  // no usable entry stands at the index). Appends "Random Index" to records when given.
  const std::vector<HeroSlotOptionRandomResult>* GetRandomResultList(int32_t presetIndex, EquipSlot slot,
                                                                    Records* records);
  // A roll: the next stored result becomes the slot's pending lines. None for a preset or slot
  // out of range.
  const std::vector<HeroSlotOptionRandomResult>* PlayRandom(int32_t presetIndex, EquipSlot slot, Records* records);
  // Accepts the pending lines when both are filled.
  bool SetCurrentFromWait(int32_t presetIndex, EquipSlot slot, Records* records);
  // The slot's list was just drawn anew: the caller saves at once and reports it.
  bool NeedToSave(int32_t presetIndex, EquipSlot slot) const;

  HeroSlotOptionPresetData* GetPresetData(int32_t index);
  HeroSlotOptionPresetEquipClassificationData* GetPresetData(int32_t index, EquipSlot equipSlot);

  // The stats the selected open preset adds: each current line's value / 1,000,000 (in single
  // precision); Range and AttackSpeed go to both sides. False when it adds nothing.
  template <class TMap>
  bool GetApplyPresetData(TMap& applyStats);
  static void AddStat(core::OrderedDictionary<StatType, int64_t>& table, StatType statType, int64_t value);

  // When dirty: clears it, marks "eqSlot" for saving and reports every list.
  void UpdateSaveFlag();
  // The report texts: every list, or one slot's list.
  std::string SlotOptionRandomPresetListText() const;
  std::string SlotOptionRandomPresetListText(int32_t presetIndex, EquipSlot slot) const;
  void SendSlotOptionRandomPresetList() const;
  void SendSlotOptionRandomPresetList(int32_t presetIndex, EquipSlot slot) const;

  int32_t selectPreset = 0;
  bool dirty = false;
  std::vector<HeroSlotOptionPresetData> listPreset;

 private:
  // Sums of the current lines of the selected preset by stat; false when it gives none.
  bool SumPresetStats();
  static core::OrderedDictionary<StatType, int64_t> sumTable;
};

template <class TMap>
bool HeroSlotOptionData::GetApplyPresetData(TMap& applyStats) {
  applyStats.clear();
  if (!SumPresetStats()) return false;
  for (const auto& [stat, sum] : sumTable)
    applyStats[stat] = static_cast<double>(static_cast<float>(sum) / 1000000.0f);
  return !applyStats.empty();
}
