#pragma once
// A drop object: the gold, goods or usable item a dying monster leaves on the ground. It flies out
// in an arc, bounces and settles; the hero's body, a touch or a pulling pet picks it up, which
// raises its pickup channel with its runtime id once; it then rises and fades. It is finished when
// the rise is over or when its life time runs out, whatever it is doing. Pooled and updated by the
// drop object manager.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/unit.h"
#include "core/object_pool.h"
#include "model/items/goods_type.h"
#include "platform/math_types.h"

class Character;
class CollisionParts;
class DropSetting;
class GameEventInt;
namespace platform {
class Collider2D;
struct RaycastHit2D;
class SceneNode;
class SpriteRenderer;
}  // namespace platform

class DropObject : public Unit, public IPoolItem {
 public:
  enum class DropObjectType : int32_t { Gold = 0, ItemEquip = 1, ItemUse = 2, Goods = 3 };
  enum class State : int32_t { Sleep = 0, Drop = 1, Idle = 2, Get = 3, FollowTarget = 4, Finish = 5 };

  static constexpr const char* LAYER_NAME = "DropItem";
  static constexpr const char* COLLISION_TAG_NAME = "DropObject";
  static constexpr int MAX_COLLISION_COUNT = 100;
  // Where the pull ends: this close to the pet, the drop counts as arrived.
  static constexpr float FOLLOW_ARRIVE_DISTANCE = 50.0f;
  // The height a pulled drop moves toward, and how fast.
  static constexpr float FOLLOW_HEIGHT = 10.0f;
  static constexpr float FOLLOW_HEIGHT_SPEED = 100.0f;
  // Below this squared speed the drop comes to rest.
  static constexpr float REST_SQR_SPEED = 1e-10f;

  DropObject() = default;
  // A copy (an instantiated template) keeps the template's settings and channel, not the links to
  // its own parts, which OnCreat finds again.
  DropObject(const DropObject& other);

  UnitType GetUnitType() const override { return UnitType::DropObject; }
  bool OnUpdate(float deltaTime) override;

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override {}
  void OnDestroy() override;

  virtual DropObjectType Type() const = 0;
  // A new life: see the manager, which places the drop afterwards.
  virtual void Refresh(int amount);
  virtual void SetAlpha(float alpha);
  virtual void OnLand();
  virtual void OnDropBounceEnd() {}
  virtual bool FollowTarget(Character* pet);
  virtual bool Get();
  virtual GoodsType GetGoodsType() const { return GoodsType::None; }

  void OnTouch() { Get(); }
  void OnCollisionByHero();
  void OnCollisionByPet(Character* pet);
  bool IsActiveSensor() const;
  platform::Vector3 GetLabelPosition() const;
  void OnFinishGetAnimation() { state = State::Finish; }
  void SetSadowSize(float width);

  // The settings that drive the motion: the template's, else the asset it names, else the defaults.
  const DropSetting& Setting() const;

  static int GetCollisionMask();
  // The drops whose sensors overlap the circle (world units), in the shared queue; the caller
  // drains it before the next query.
  static std::deque<DropObject*>& GetDropObjectFromCollider(platform::Vector3 position, float radius);
  // The drops an unlimited ray from origin along direction meets, filtered as above.
  static std::deque<DropObject*>& GetDropObjectFromRaycast(platform::Vector3 origin, platform::Vector3 direction);

  int32_t Amount = 0;
  float elapsed = 0.0f;
  float endTime = 0.0f;
  bool IsGet = false;
  // The lifted visual, found by path when the object is created.
  std::string objectTransformPath = "root";
  platform::SceneNode* objectTransform = nullptr;
  platform::SpriteRenderer* shadowImg = nullptr;
  float showdowAlpha = 1.0f;
  platform::SceneNode* shadowTransform = nullptr;
  // Set on the template, or named by address there and found among the loaded data assets.
  const DropSetting* dropSetting = nullptr;
  std::string dropSettingAddress;
  int32_t bounceCount = 0;
  float getStartTime = 0.0f;
  platform::Vector2 currentGetStartPosition{};
  platform::Vector2 currentGetEndPosition{};
  bool isLanded = false;
  float followSpeed = 0.0f;
  int32_t followTargetId = -1;
  platform::Vector2 moveVec{};
  platform::Vector2 lastObjectPosition{};
  State state = State::Sleep;
  std::vector<CollisionParts*> sensors;
  // The pickup channel; a channel made from a key in a template is kept alive by the copies.
  GameEventInt* getEvent = nullptr;
  std::shared_ptr<GameEventInt> ownedGetEvent;

 protected:
  void SetObjectPosition(float x, float height);
  void SetSensors(bool on);

 private:
  void GetDropPosition(float deltaTime);
  void UpdateGet();
  void GetFollowPosition(float deltaTime);
  static void Collect(platform::Collider2D* collider);

  static inline int collisionMask = -1;
};

const char* ToString(DropObject::DropObjectType type);
