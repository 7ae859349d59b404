#pragma once
// Learned skills with their levels, in learn order and by number. Active and passive skills each
// derive their inventory from it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/table_manager.h"

class SkillData {
 public:
  SkillData() = default;
  SkillData(int32_t no, int32_t level) : no(no), level(level) {}
  virtual ~SkillData() = default;

  virtual int32_t GetMaxLevel() const = 0;

  int32_t no = 0;
  int32_t level = 0;  // 1 after learning
  bool isEquip = false;  // sits in a quick slot (active skills only)
};

template <class TData, class TInfo>
class SkillInventory {
 public:
  virtual ~SkillInventory() = default;

  int32_t Count() const { return static_cast<int32_t>(list.size()); }
  // Learn order; the order saved.
  const std::vector<std::unique_ptr<TData>>& List() const { return list; }

  // The learned skill, or null.
  TData* Item(int32_t no) const {
    const auto it = table.find(no);
    return it == table.end() ? nullptr : it->second;
  }
  bool TryGetValue(int32_t no, TData*& data) const {
    data = Item(no);
    return data != nullptr;
  }
  bool IsLearn(int32_t no) const { return table.contains(no); }
  int32_t GetLevel(int32_t no) const {
    const TData* data = Item(no);
    return data == nullptr ? 0 : data->level;
  }
  bool IsMaxLevel(int32_t no) const {
    const TData* data = Item(no);
    return data != nullptr && data->level >= data->GetMaxLevel();
  }
  int32_t GetTotalLevel() const {
    int32_t total = 0;
    for (const auto& data : list) total += data->level;
    return total;
  }

  // False when held or when the skill has no row.
  bool Add(int32_t no, int32_t level) {
    if (IsLearn(no) || TableManager::Instance()->Get<TInfo>(no) == nullptr) return false;
    std::unique_ptr<TData> data = CreateData(no, level);
    table.emplace(no, data.get());
    list.push_back(std::move(data));
    return true;
  }

  // False when not held, already at the max level, or when the levels would pass it.
  bool LevelUp(int32_t no, int32_t levelUpCount) {
    TData* data = Item(no);
    if (data == nullptr) return false;
    const int32_t max = data->GetMaxLevel();
    if (data->level >= max || data->level + levelUpCount > max) return false;
    data->level += levelUpCount;
    return true;
  }

  virtual void Reset() {
    list.clear();
    table.clear();
  }
  virtual bool Learn(int32_t no) { return Add(no, 1); }
  virtual std::unique_ptr<TData> CreateData(int32_t no, int32_t level) { return std::make_unique<TData>(no, level); }

  // Rebuilds the index from the list; of two entries of one number the first stays.
  void OnLoad() {
    table.clear();
    for (const auto& data : list) table.try_emplace(data->no, data.get());
  }

 protected:
  std::vector<std::unique_ptr<TData>> list;
  std::unordered_map<int32_t, TData*> table;
};
