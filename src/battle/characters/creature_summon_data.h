#pragma once
// The summon record of one master, kept by the world for creatures and alter egos alike: the live
// summons of each skill, at most eight skills at once, and the ids of summons removed lately, so
// that kills made by their last projectiles still count for the master.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/class_pool.h"
#include "core/ordered_dictionary.h"

namespace ZELRA {

class CreatureSummonData : public IReusableClass {
 public:
  static constexpr int MAX_SLOT = 8;
  static constexpr int MAX_REMOVE_ID_COUNT = 48;

  // The characters one use of a summon skill called up.
  class SummonData : public IReusableClass {
   public:
    SummonData() { idList.reserve(6); }
    void Reset() override {
      summonTime = 0;
      idList.clear();
    }
    int PoolSize() const override { return 10; }
    bool Contains(int32_t id) const;

    // The real clock at the summon, in 100-nanosecond ticks.
    int64_t summonTime = 0;
    std::vector<int32_t> idList;
  };

  CreatureSummonData();

  void Reset() override;
  int PoolSize() const override { return 2; }

  // Fills removeList (emptied first) with the ids that must go before a summon by the skill: its
  // own earlier summons, else, with all eight slots taken, the oldest skill's (the first met on a
  // tie). The skill giving the ids leaves the record. False when nothing has to go.
  bool TryGetRemoveList(int currentSkillId, std::vector<int32_t>& removeList);
  // Records the spawned characters under the skill at the real clock now; a skill already recorded
  // keeps its entry and the new one is dropped with a log line.
  template <class T>
  void Add(int skillId, const std::vector<T*>& creatures);
  // Moves the skill's ids to the removed list, which keeps the latest 48; a group larger than that
  // is logged and none of it is kept.
  void Remove(int skillId);
  // Whether the id belongs to a recorded summon or, when asked, to a removed one.
  bool Contains(int32_t runtimeId, bool incudeRemoveID) const;

  const core::OrderedDictionary<int, std::shared_ptr<SummonData>>& Summons() const { return summons; }
  const std::vector<int32_t>& RemovedIdList() const { return removedIdList; }

 private:
  void AddEntry(int skillId, std::shared_ptr<SummonData> entry);

  core::OrderedDictionary<int, std::shared_ptr<SummonData>> summons;
  // Oldest first.
  std::vector<int32_t> removedIdList;
};

template <class T>
void CreatureSummonData::Add(int skillId, const std::vector<T*>& creatures) {
  std::shared_ptr<SummonData> entry = ClassPool<SummonData>::Get(true);
  for (const T* creature : creatures)
    if (creature != nullptr) entry->idList.push_back(creature->RuntimeID());
  AddEntry(skillId, std::move(entry));
}

}  // namespace ZELRA
