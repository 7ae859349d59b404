#pragma once
// The alter ego's spin: the hero's, with the spin's skill taken from the alter data.
#include "battle/combat/hero_rotate.h"

namespace ZELRA {

class AlterRotate : public HeroRotate {
 public:
  using HeroRotate::HeroRotate;

 protected:
  int32_t CreateProjectile(const RotateData& data) override;
};

}  // namespace ZELRA
