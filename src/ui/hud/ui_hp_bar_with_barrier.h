#pragma once
// The HP gauge with the MP-barrier layer. The HP slider sits inside the fill of the barrier slider,
// so its share of HP + barrier covers HP / max HP of the whole bar.
//
// The template's parts: "Barrier" (the HP-plus-barrier slider), "Barrier/Fill/Hp" (the HP
// slider inside its fill) and the optional "Label".
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

class UIHpBarWithBarrier : public platform::Component {
 public:
  static constexpr const char* BARRIER_PATH = "Barrier";
  static constexpr const char* HP_PATH = "Barrier/Fill/Hp";

  UIHpBarWithBarrier() = default;
  UIHpBarWithBarrier(const UIHpBarWithBarrier& other) : platform::Component(other) {}

  void Initialize(int64_t hp, int64_t barrier, int64_t hpMax);
  // Keeps the maximum.
  void Set(double hp, double barrier);

  platform::Slider* hpBar = nullptr;
  platform::Slider* barrierBar = nullptr;
  platform::Label* label = nullptr;
  double CurrentHp = 0.0;
  double HpMax = 0.0;
  double CurrentBarrier = 0.0;
  double BarrierMax = 0.0;

 protected:
  void Awake() override;

 private:
  void Layout();

  std::string labelText;
};
