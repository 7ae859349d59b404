#pragma once
// One running buff of a character: its row, its saved entry and the conditions that do its work.
// Parked buffs are reused for their own number only, so their conditions always match their row.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/buffs/buff_type.h"
#include "model/items/item_option.h"

class BuffCondition;
class BuffConditionInfo;
class BuffController;
class BuffData;
class BuffInfo;

class Buff {
 public:
  Buff(BuffController* controller, const BuffInfo* buffInfo, int bufferID);
  ~Buff();

  // The condition of the row's kind; none for an undefined kind or a row the kind rejects.
  static std::unique_ptr<BuffCondition> CreateBuffCondition(Buff* parent, const BuffConditionInfo* info);

  bool IsHostile() const;
  const BuffInfo* Info() const { return info; }
  int Level() const;

  void Refresh(BuffData* data, bool isNew);
  void OnEnter();
  // True when the buff's time is over (the conditions are then not stepped).
  bool OnUpdate(float deltaTime, int64_t nowTicks);
  void OnExit();
  void Reset();
  void ClearEffect();
  // The first condition of the type, valued at the buff's level.
  bool TryConditionValue(BuffConditionType type, float& value) const;
  // Appends the option and value of every stat bonus currently lent; returns HasStatCondition.
  bool TryGetStatBonusList(std::vector<ItemOption>& optionList, std::vector<float>& valueList) const;

  int BufferID = -1;
  BuffController* Controller = nullptr;
  int No = 0;
  BuffData* Data = nullptr;
  std::vector<std::unique_ptr<BuffCondition>> conditions;
  bool HasStatCondition = false;
  bool HasMpBarrier = false;
  // The runtime id of the row's visual effect, -1 for none.
  int effectID = -1;

 private:
  const BuffInfo* info = nullptr;
};
