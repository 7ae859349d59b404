#pragma once
// What the player's mission progress and the mission window read of a mission of any kind.
#include <cstdint>
#include <string>

#include "core/table_dictionaries.h"
#include "data/mission_type.h"
#include "data/quest_type.h"
#include "data/quick_move.h"

namespace ZELRA::Data {

class IMissionData {
 public:
  virtual ~IMissionData() = default;

  // The mission id; an achievement answers its group id, since progress is kept per group.
  virtual int32_t GetId() const = 0;
  virtual MissionType GetMissionType() const = 0;
  virtual const std::string& GetName() const = 0;
  virtual QuestType GetQuestType() const = 0;
  virtual int64_t GetMissionValue() const = 0;
  virtual const Dic_Int_Int& GetDicReward() const = 0;
  virtual QuickMove GetQuickMove() const = 0;

 protected:
  IMissionData() = default;
  IMissionData(const IMissionData&) = default;
  IMissionData& operator=(const IMissionData&) = default;
};

}  // namespace ZELRA::Data
