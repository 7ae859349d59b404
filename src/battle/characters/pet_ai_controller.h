#pragma once
// What the pet does by itself: walk to the drop nearest to it while that drop lies near the master,
// otherwise keep a spot just beside the master.
#include <cstdint>

#include "battle/combat/ai_controller.h"
#include "platform/enum_names.h"
#include "platform/math_types.h"
#include "platform/object.h"

class DropObject;

namespace ZELRA {

class Pet;

class PetAIController : public AIController {
 public:
  enum class Mode : int32_t { Idle = 0, Eat = 1, MoveToMaster = 2, WaitMaterRebirth = 3 };

  static constexpr float MAX_DISTANCE = 700.0f;
  static constexpr float MAX_DISTANCE_POW = 490000.0f;
  // The spot beside the master: this far from him, between these angles right of straight up.
  static constexpr float NEAR_MASTER_DISTANCE = 50.0f;
  static constexpr float NEAR_MASTER_MIN_ANGLE = 30.0f;
  static constexpr float NEAR_MASTER_MAX_ANGLE = 60.0f;

  explicit PetAIController(Pet* pet);

  // The base refresh, then no target and Idle.
  void Refresh() override;
  bool OnUpdate(float deltaTime) override;
  // The pooled pet forgets its target and starts over.
  void Clear() override;

  // Starts the walk to the spot beside the master when the pet is not already there.
  bool TryMoveToMasterStart();
  // False (stay) when the position is behind the master (greater y) within 50 on the ground plane;
  // otherwise true with a spot 50 from him at an angle of 30 to 60 degrees right of straight up.
  bool TryNearMasterPosition(platform::Vector3& position);

  Pet* owner = nullptr;
  // Drops are pooled; a destroyed one reads as none.
  platform::ObjectRef<DropObject> eatTarget;
  Mode mode = Mode::Idle;
  // Walks back to the master started, for the demo's count.
  int32_t moveToMasterCount = 0;

 private:
  void UpdateIdle();
  void UpdateEat();
};

}  // namespace ZELRA

template <class = void>
constexpr auto DescribeEnum(ZELRA::PetAIController::Mode) {
  using enum ZELRA::PetAIController::Mode;
  return platform::MakeEnumTable<ZELRA::PetAIController::Mode>(
      "Mode", {{"Idle", Idle}, {"Eat", Eat}, {"MoveToMaster", MoveToMaster}, {"WaitMaterRebirth", WaitMaterRebirth}});
}
