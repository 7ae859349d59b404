#pragma once
// A dropped pile of gold: a frame-by-frame coin animation on the lifted visual.
#include <string>
#include <vector>

#include "battle/characters/drop_object.h"

class WorldSpriteAnimator;

class DropGold : public DropObject {
 public:
  DropGold() = default;
  DropGold(const DropGold& other) : DropObject(other), frameAtlas(other.frameAtlas), frameNames(other.frameNames) {}

  DropObjectType Type() const override { return DropObjectType::Gold; }
  GoodsType GetGoodsType() const override { return GoodsType::Gold; }
  void OnCreat() override;
  void OnDestroy() override;
  void Refresh(int amount) override;
  bool OnUpdate(float deltaTime) override;
  void SetAlpha(float alpha) override;

  // The first world sprite animator among the children, found when the object is created.
  WorldSpriteAnimator* spriteAnimator = nullptr;
  // The coin frames by sprite name in an atlas, given to an animator that has none.
  std::string frameAtlas;
  std::vector<std::string> frameNames;
};
